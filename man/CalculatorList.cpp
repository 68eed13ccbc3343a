// Writes the manual's list of calculators (scdoc) from the calculator table, so the page names
// exactly the calculators the program has; with --readme, the README's list (Markdown) instead.
#include "catalogue/Calculators.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

// `text` with a backslash before each of `specials`: scdoc reads * and _ as emphasis and \ as an
// escape, Markdown [ and ] as a link as well.
std::string escaped(const std::string& text, const char* specials)
{
    std::string out;
    for (const char c : text) {
        if (std::strchr(specials, c))
            out += '\\';
        out += c;
    }
    return out;
}

std::string plain(const std::string& text)
{
    return escaped(text, "*_\\");
}

std::string markdown(const std::string& text)
{
    return escaped(text, "*_\\[]");
}

// The README's list: every calculator by system, in catalogue order, with its id; the scores marked.
void printReadmeList()
{
    std::vector<std::string> systems;
    for (const CalculatorDescriptor& c : kCalculators) {
        bool known = false;
        for (const std::string& s : systems)
            known = known || s == c.system;
        if (!known)
            systems.emplace_back(c.system);
    }
    std::printf("The %d calculators by system, each with the id `quorvane-cli` takes (a score adds up as you "
                "answer it):\n\n",
                kCalculatorRows);
    for (const std::string& system : systems) {
        std::string line = "- **" + markdown(system) + "**: ";
        bool first = true;
        for (const CalculatorDescriptor& c : kCalculators) {
            if (system != c.system)
                continue;
            line += (first ? "" : ", ") + markdown(c.name) + " (" + std::to_string(c.id) +
                    (std::strcmp(c.formClass, "ScoreForm") == 0 ? ", score)" : ")");
            first = false;
        }
        std::printf("%s\n", line.c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--readme") == 0) {
        printReadmeList();
        return 0;
    }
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
