// quorvane-cli describe: what each calculator form offers a script, in the form's own words.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/FormNames.h"

#include "calculators/FormRegistry.h"
#include "catalogue/CatalogueSynonyms.h"
#include "catalogue/QuorvaneDoc.h"

#include <QCommandLineParser>
#include <cstdio>

namespace {

// The form opened as the list opens it, with the default saved choices.
QByteArray describeOne(int id)
{
    // An id for which no form is created gives empty bytes, and the loop over all calculators
    // leaves it out on that sign.
    std::unique_ptr<CalculatorForm> form = CreateCalculatorForm(id);
    if (!form)
        return {};
    PrepareCalculatorForm(*form, FormOpening{});
    // Created before it is described: DescribeFormJson reads the list entries and the unit now
    // showing from the form itself.
    form->create();
    return DescribeFormJson(id, *form, ReadFormWords(*form));
}

// Each calculator's name as a script writes it, then each alias that names it alone.
QByteArray nameLines()
{
    QByteArray lines;
    for (int id = 0; id < CQuorvaneDoc::kEntryCount; ++id) {
        const QString name = CalculatorName(id);
        if (name.isEmpty())
            continue;
        // The name comes first. An alias is kept when ChooseCalculator leads it back to this id:
        // one shared by two calculators with forms gives -1, and one that is another calculator's
        // name gives that one's id. Aliases that NameOf makes equal are written once.
        QStringList words{NameOf(name)};
        for (const QString& alias : CatalogueSynonyms(id))
            if (ChooseCalculator(alias).id == id && !words.contains(NameOf(alias)))
                words << NameOf(alias);
        for (const QString& word : words)
            lines += (word + QLatin1Char('\t') + name + QLatin1Char('\n')).toUtf8();
    }
    return lines;
}

} // namespace

int runDescribeCommand(const QStringList& arguments)
{
    constexpr const char* usage =
        "Usage: quorvane-cli describe [CALCULATOR]\n"
        "  print what the form of CALCULATOR (an id, a catalogue name or an alias) offers a script,\n"
        "  as JSON: its inputs, lists, check boxes, dates and results with their labels and names;\n"
        "  without CALCULATOR, an array of every calculator\n"
        "  --names  print every word a CALCULATOR may be, one a line with the calculator's name\n"
        "           after a tab (what shell completion offers)\n";
    QCommandLineParser parser;
    const QCommandLineOption names(QStringLiteral("names"));
    parser.addOption(names);
    if (const std::optional<int> done = cli::parse(parser, arguments, "describe", usage))
        return *done;
    const QStringList args = parser.positionalArguments();
    if (args.size() > 1 || (parser.isSet(names) && !args.isEmpty())) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (parser.isSet(names)) {
        cli::out(nameLines());
        return 0;
    }
    QByteArray out;
    if (args.size() == 1) {
        // The id may be used only when the error is empty, since an unknown number comes back in
        // it too.
        const CalculatorChoice choice = ChooseCalculator(args.first());
        if (!choice.error.isEmpty()) {
            std::fprintf(stderr, "quorvane-cli: %s\n", qPrintable(choice.error));
            return 2;
        }
        out = describeOne(choice.id);
    } else {
        // Every calculator that has a form and a catalogue entry, by id.
        for (int id = 0; id < CQuorvaneDoc::kEntryCount; ++id) {
            if (CalculatorName(id).isEmpty())
                continue;
            const QByteArray one = describeOne(id);
            // The bracket goes in with the first form and a comma before each later one, so a
            // skipped id leaves no stray comma.
            if (!one.isEmpty())
                out += (out.isEmpty() ? "[" : ",") + one;
        }
        out += ']';
    }
    out += '\n';
    // The text is written in one piece when complete. A failed write does not change the 0
    // returned here: cli::finish in main turns it into 1.
    cli::out(out);
    return 0;
}
