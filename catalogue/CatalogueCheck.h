// Values that no version of the program writes into a catalogue: the sign of a damaged or foreign
// file that still reads to its end.
#pragma once

#include <QString>
#include <vector>

class CQuorvaneDoc;

namespace catalogue {

struct UnwrittenValue {
    int slot;
    const char* field;
    QString text; // what is wrong, in words
};

// What in a text no one typed: control characters, and halves of a character. Empty when nothing.
QString TextProblem(const QString& text);
// The text with a blank for each of those.
QString WithoutTextProblems(QString text);

// Every field of every slot holding what the program never writes: texts with TextProblem, a
// picture or background number the program does not offer (catalogue/EntryPictures; 0 is a
// background too: none, as in a spare slot never filled).
std::vector<UnwrittenValue> FindUnwrittenValues(const CQuorvaneDoc& doc);

} // namespace catalogue
