// The catalogue: the program's one document, a fixed table of 50 calculator entries (23 in use),
// saved to and loaded from the binary data file "data.ves".
#pragma once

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
    std::array<std::int32_t, 10> reservedValues{};
    std::int32_t reserved2 = 0;
    std::array<std::int32_t, kSavedChoiceCount> savedChoices{};
};

class CQuorvaneDoc : public platform::Document {
public:
    static constexpr int kEntryCount = 50;
    static constexpr int kCalculatorCount = 23;
    // The handheld's 23 and the newer calculators in spare slots 23 to 30; the rest stay spare.
    static constexpr int kBuiltInCount = 31;

    // Writes the built-in defaults into slots 0..30; other fields and the spare slots keep theirs.
    bool OnNewDocument() override;
    // Loading ends by filling the empty built-in spare slots (FillEmptyBuiltInSlots).
    void Serialize(platform::Archive& ar) override;

    // Gives each of the slots 23 to 30 that has no name its built-in entry, so a file from the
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
