// The working of one calculation, written out by the same code that computes it.
#pragma once

#include <QString>
#include <QStringList>

// The working of one calculation: the lines a clinician would write out, in order.
class Working {
public:
    void add(const QString& line);
    const QStringList& lines() const;

private:
    QStringList m_lines;
};
