// The plain-text record of one calculation that Copy Result puts on the clipboard: one value a line,
// so it pastes cleanly into a clinical note.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

struct CopyRecord {
    struct Value {
        QString label;    // "Weight", "BMI"
        QString value;    // as shown: "70", "22.9"; empty when the box is empty
        QString unit;     // "kg"; empty when the value has none
        QString category; // results only: "Normal weight (WHO 18.5-24.9)"
    };

    QString calculator; // "Body Mass Index"
    std::vector<Value> inputs;
    std::vector<Value> results;
    QStringList warnings;
    QDateTime when;
    QString program; // "Quorvane"
    QString version;
};

// Calculator, each input, each result with its category after a semicolon, the warnings, the date and time,
// the program and version; lines end with "\n".
QString CopyRecordText(const CopyRecord& record);
