// quorvane-cli describe: what each calculator form offers a script, in the form's own words.

#include "cli/Commands.h"
#include "cli/FormNames.h"

#include "calculators/FormRegistry.h"
#include "catalogue/QuorvaneDoc.h"

#include <cstdio>

namespace {

// The form opened as the list opens it, with the default saved choices.
QByteArray describeOne(int id)
{
    std::unique_ptr<CalculatorForm> form = CreateCalculatorForm(id);
    if (!form)
        return {};
    PrepareCalculatorForm(*form, FormOpening{});
    form->create();
    return DescribeFormJson(id, *form, ReadFormWords(*form));
}

} // namespace

int runDescribeCommand(const QStringList& args)
{
    if (args.size() > 1) {
        std::fputs("Usage: quorvane-cli describe [CALCULATOR]\n", stderr);
        return 2;
    }
    QByteArray out;
    if (args.size() == 1) {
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
            if (!one.isEmpty())
                out += (out.isEmpty() ? "[" : ",") + one;
        }
        out += ']';
    }
    out += '\n';
    std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
    return 0;
}
