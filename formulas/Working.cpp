#include "formulas/Working.h"

void Working::add(const QString& line)
{
    m_lines.append(line);
}

const QStringList& Working::lines() const
{
    return m_lines;
}
