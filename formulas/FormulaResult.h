// What every formula computation returns.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

// One result of a computation, as its field shows it.
struct ShownResult {
    // The text the field shows; nothing when the result was not computed (the field is emptied).
    std::optional<QString> text{};
    // Why the result was not computed or does not apply, in words for the hint line; empty when the
    // formula cannot say more than the inputs' own hints.
    QString why{};
    // The number behind the text, for a form that keeps its last result as a number.
    std::optional<double> value{};
    friend bool operator==(const ShownResult&, const ShownResult&) = default;
};

// The results of one computation in the order the form declares them, and the conditions the
// computation met on the way (an eGFR outside the equation's population). A formula with several
// results names them by an enum of its own that ends with `Count` (`enum class QtcResult { Bazett,
// ..., Count }`), and its conditions by another; a formula with one result uses the unnamed
// accessors. "Not computed" is always an empty `text`, never an empty string.
class FormulaResult {
public:
    // One result, not computed.
    FormulaResult()
        : m_results(1)
    {
    }
    // One result showing `text`; an empty text is not computed. Implicit, so that a formula with one
    // result returns its text.
    FormulaResult(const QString& text);
    FormulaResult(const std::optional<QString>& text);
    FormulaResult(std::nullopt_t)
        : FormulaResult()
    {
    }
    // One result, not computed, saying why.
    static FormulaResult notComputed(const QString& why);
    // One result showing `text`, with the number it shows.
    static FormulaResult withValue(const QString& text, double value);
    // The results named by `Name`, none computed yet.
    template <typename Name> static FormulaResult named()
    {
        static_assert(std::is_enum_v<Name>);
        return FormulaResult(static_cast<std::size_t>(Name::Count), 0);
    }

    std::size_t size() const { return m_results.size(); }
    const std::vector<ShownResult>& results() const { return m_results; }

    // A result of several, by its name.
    template <typename Name> ShownResult& operator[](Name name) { return m_results.at(index(name)); }
    template <typename Name> const ShownResult& operator[](Name name) const
    {
        return m_results.at(index(name));
    }
    template <typename Name> const std::optional<QString>& text(Name name) const
    {
        return (*this)[name].text;
    }
    // The text, or an empty string when not computed.
    template <typename Name> QString shown(Name name) const { return text(name).value_or(QString()); }
    // Sets a result's text; an empty text leaves it not computed.
    template <typename Name> void show(Name name, const QString& text)
    {
        (*this)[name].text = textOrNothing(text);
    }

    // The only (or the first) result.
    const ShownResult& only() const { return m_results.front(); }
    ShownResult& only() { return m_results.front(); }
    const std::optional<QString>& text() const { return only().text; }
    QString shown() const { return text().value_or(QString()); }
    bool computed() const { return text().has_value(); }
    const QString& why() const { return only().why; }

    // The conditions met, by the formula's own enum of them, with their words for the hint line
    // where the formula has them.
    template <typename Condition> void set(Condition condition, const QString& words = {})
    {
        met(code(condition), words);
    }
    template <typename Condition> bool has(Condition condition) const
    {
        return find(code(condition)) != nullptr;
    }
    // The words of a condition met, empty when it was not met.
    template <typename Condition> QString words(Condition condition) const
    {
        const Met* met = find(code(condition));
        return met ? met->words : QString();
    }

    friend bool operator==(const FormulaResult&, const FormulaResult&) = default;

private:
    FormulaResult(std::size_t count, int)
        : m_results(count)
    {
    }
    static std::optional<QString> textOrNothing(const QString& text);
    template <typename Name> static std::size_t index(Name name)
    {
        static_assert(std::is_enum_v<Name>);
        return static_cast<std::size_t>(name);
    }
    template <typename Condition> static int code(Condition condition)
    {
        static_assert(std::is_enum_v<Condition>);
        return static_cast<int>(condition);
    }
    struct Met {
        int code = 0;
        QString words{};
        friend bool operator==(const Met&, const Met&) = default;
    };
    const Met* find(int code) const;
    void met(int code, const QString& words);

    std::vector<ShownResult> m_results;
    std::vector<Met> m_conditions; // by code, so that the order they were met in does not count
};
