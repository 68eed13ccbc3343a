// The catalogue: the program's one document, a fixed table of 50 calculator entries (the built-in
// calculators of catalogue/Calculators.h in the first slots), saved to and loaded from the binary
// data file "data.ves".
#pragma once

#include "catalogue/Calculators.h"
#include "platform/core/Document.h"
#include "platform/core/RuntimeClass.h"

#include <QString>
#include <array>
#include <cstdint>

// One catalogue entry: what the user can change about a calculator, and the selections its form
// had when it last closed.
class dlgPref : public platform::CObject {
public:
    static constexpr int kSavedChoiceCount = 10;
    using Numbers = std::array<std::int32_t, 10>;

    // One field of the record as the file holds it: a counted text, an int32, or ten int32s. The
    // table of them, in file order, drives loading, saving and quorvane-cli's dump and restore.
    struct Field {
        enum class Kind { Text, Number, Numbers };
        const char* name; // as the dump names it
        Kind kind;
        QString dlgPref::*text = nullptr;
        std::int32_t dlgPref::*number = nullptr;
        Numbers dlgPref::*numbers = nullptr;
    };
    static constexpr int kFieldCount = 10;
    static const std::array<Field, kFieldCount>& Fields();

    const platform::RuntimeClass* GetRuntimeClass() const override;
    void Serialize(platform::Archive& ar) override;

    std::int32_t GetSavedChoice(int k) const { return savedChoices[static_cast<std::size_t>(k)]; }
    void SetSavedChoice(int k, std::int32_t v) { savedChoices[static_cast<std::size_t>(k)] = v; }

    static const platform::RuntimeClass classdlgPref;

    std::int32_t id = 0; // set by the defaults only; the slot is the identity, not the file
    QString name;
    QString system;
    QString comment;
    std::int32_t backgroundId = 0;
    std::int32_t iconIndex = 0;
    std::int32_t favorite = 0;
    std::int32_t reserved1 = 0;
    Numbers reservedValues{};
    std::int32_t reserved2 = 0;
    Numbers savedChoices{}; // kSavedChoiceCount of them
};

class CQuorvaneDoc : public platform::Document {
public:
    static constexpr int kEntryCount = 50;
    // The handheld's calculators, slots 0 to 22.
    static constexpr int kCalculatorCount = 23;
    // The handheld's and the newer calculators in the spare slots after them; the rest stay spare.
    static constexpr int kBuiltInCount = kCalculatorRows;

    // Writes the built-in defaults into the built-in slots; other fields and the spare slots keep
    // theirs.
    bool OnNewDocument() override;
    // Loading ends by filling the empty built-in spare slots (FillEmptyBuiltInSlots).
    void Serialize(platform::Archive& ar) override;

    // Gives each built-in slot after the handheld's that has no name its built-in entry, so a file from the
    // handheld, or one written before these calculators, gains them. A slot with a name is kept as
    // it is, and so is every field the defaults do not set.
    void FillEmptyBuiltInSlots();

    dlgPref& entry(int slot) { return entries[static_cast<std::size_t>(slot)]; }
    const dlgPref& entry(int slot) const { return entries[static_cast<std::size_t>(slot)]; }

    std::array<dlgPref, kEntryCount> entries;

protected:
    QString KindName() const override { return QStringLiteral("catalogue"); }
    // The first few of FindUnwrittenValues, in words.
    QString UnwrittenValues() const override;
    // Blanks for control characters and halves of a character; the slot's built-in picture and
    // background (none for a spare slot) for numbers the pages do not offer.
    void RepairUnwrittenValues() override;
    // Entry by entry: one only the file changed is taken from it, one only this document changed
    // is kept, one both changed differently is a clash.
    OutsideChange MergeOutsideChange(const QByteArray& base, const QByteArray& current) override;
};
