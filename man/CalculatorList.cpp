// Writes the manual's list of calculators (scdoc) from the calculator table, so the page names
// exactly the calculators the program has.
#include "catalogue/Calculators.h"

#include <cstdio>
#include <string>

namespace {

// UTF-8 of a text of the table; the synonyms are within the Basic Multilingual Plane.
std::string utf8(const char16_t* text)
{
    std::string out;
    for (; *text; ++text) {
        const char32_t c = *text;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// scdoc reads * and _ as emphasis and \ as an escape.
std::string plain(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '*' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

} // namespace

int main()
{
    std::puts("# CALCULATORS\n");
    std::puts("Each calculator by its id, with its name, its system and the other names it is found by.\n");
    for (const CalculatorDescriptor& c : kCalculators) {
        std::string aliases;
        for (const char16_t* word : c.synonyms)
            aliases += (aliases.empty() ? "" : ", ") + plain(utf8(word));
        std::printf("*%d* %s (%s)\n\t%s\n\n", c.id, plain(c.name).c_str(), plain(c.system).c_str(),
                    aliases.c_str());
    }
    return 0;
}
