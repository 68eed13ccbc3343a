// The results of the session, one row per Calculate that showed a result: held in memory only, and
// gone on New Patient and at exit.
#pragma once

#include "formulas/ResultRecord.h"

#include <QDateTime>
#include <QString>
#include <vector>

struct HistoryRow {
    QDateTime time;
    QString calculator;
    QString inputs;      // "Weight 70 kg; Height 175 cm"
    QString results;     // "BMI 22.9 kg/m2"
    QString categories;  // "BMI: Normal weight (WHO 18.5-24.9)"
    QString record;      // the Copy Result text, with the working
    ResultRecord result; // the same, for export and print
    quint64 source = 0;  // the form that added it, one number per form opened
};

class ResultHistory {
public:
    void add(HistoryRow row) { m_rows.push_back(std::move(row)); }
    // Puts `row` in the place of the newest row (there must be one).
    void replaceNewest(HistoryRow row) { m_rows.back() = std::move(row); }
    // Oldest first.
    const std::vector<HistoryRow>& rows() const { return m_rows; }
    void clear() { m_rows.clear(); }
    bool isEmpty() const { return m_rows.empty(); }

private:
    std::vector<HistoryRow> m_rows;
};

// The session's history, which every form adds to.
ResultHistory& SessionHistory();

// A new number for a form's rows.
quint64 NextHistorySource();
