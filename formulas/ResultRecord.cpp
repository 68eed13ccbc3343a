/*
 * Filters a record's working by a case-sensitive line prefix, keeping order and duplicates; no
 * match gives an empty list.
 */
#include "formulas/ResultRecord.h"

QStringList ReferencesOf(const ResultRecord& record)
{
    static const QString prefix = QStringLiteral("Reference: ");
    QStringList references;
    for (const QString& line : record.working)
        if (line.startsWith(prefix))
            references << line.mid(prefix.size());
    return references;
}
