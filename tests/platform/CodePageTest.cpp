#include "platform/core/CodePage.h"

#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

TEST(Windows1252, DecodesEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = platform::decodeWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x41], QChar(u'A'));
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x96], QChar(0x2013));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0xB5], QChar(0x00B5));
    EXPECT_EQ(text[0xE9], QChar(0x00E9));
    EXPECT_EQ(text[0x81], QChar(0x0081)) << "undefined bytes map to the C1 control";
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_FALSE(platform::isWindows1252Defined(static_cast<unsigned char>(b))) << b;
    EXPECT_TRUE(platform::isWindows1252Defined(0x80));
}
