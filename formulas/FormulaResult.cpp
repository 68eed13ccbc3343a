/*
 * Keeps two rules for the results a computation returns: an empty text is stored as no text at
 * all, so "not computed" has a single form, and conditions stay sorted by code with one entry per
 * code. The constructors apply the first rule, met() the second.
 */
#include "formulas/FormulaResult.h"

#include <algorithm>

FormulaResult::FormulaResult(const QString& text)
    : m_results(1)
{
    only().text = textOrNothing(text);
}

FormulaResult::FormulaResult(const std::optional<QString>& text)
    : m_results(1)
{
    if (text)
        only().text = textOrNothing(*text);
}

FormulaResult FormulaResult::notComputed(const QString& why)
{
    FormulaResult result;
    result.only().why = why;
    return result;
}

// An empty text leaves the result not computed, yet the number is still stored.
FormulaResult FormulaResult::withValue(const QString& text, double value)
{
    FormulaResult result(text);
    result.only().value = value;
    return result;
}

std::optional<QString> FormulaResult::textOrNothing(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

const FormulaResult::Met* FormulaResult::find(int code) const
{
    const auto it = std::find_if(m_conditions.begin(), m_conditions.end(),
                                 [code](const Met& met) { return met.code == code; });
    return it == m_conditions.end() ? nullptr : &*it;
}

void FormulaResult::met(int code, const QString& words)
{
    // Finds the first entry not below the code: with 0 and 2 held, 1 goes between them, while a
    // second 2 only replaces the words.
    const auto it = std::lower_bound(m_conditions.begin(), m_conditions.end(), code,
                                     [](const Met& met, int c) { return met.code < c; });
    if (it != m_conditions.end() && it->code == code)
        it->words = words;
    else
        m_conditions.insert(it, {code, words});
}
