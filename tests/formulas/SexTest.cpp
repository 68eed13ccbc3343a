// The sex lists, the patient file and the equations agree on what a pick means.
#include "formulas/Sex.h"

#include <gtest/gtest.h>

TEST(Sex, AListsPickIsTheSexNamedAtThatPosition)
{
    const QStringList entries = SexListEntries();
    ASSERT_EQ(entries.size(), 2);
    for (int position = 0; position < entries.size(); ++position) {
        EXPECT_EQ(SexName(SexOfPick(position)), entries[position]);
        EXPECT_EQ(SexOfName(entries[position]), SexOfPick(position));
    }
    // The loop would also pass with the two sexes swapped throughout, so this pins which one comes
    // first.
    EXPECT_EQ(SexOfPick(0), Sex::Male);
}

TEST(Sex, NoPickAndForeignTextsAreNoSex)
{
    // 2 is the first position past the two entries.
    for (const int position : {-1, 2, 100})
        EXPECT_EQ(SexOfPick(position), Sex::None) << position;
    // The match is exact: case, an abbreviation or a trailing space makes a name foreign.
    for (const char* text : {"", "female", "F", "Female "})
        EXPECT_EQ(SexOfName(QString::fromLatin1(text)), Sex::None) << text;
    EXPECT_EQ(SexName(Sex::None), QString());
}
