/*
 * Tests cp1252 decode, encode and canEncode on known byte pairs, on the full byte range and on
 * characters outside the code page.
 */
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, DiffersFromLatin1InTheC1Range)
{
    const QByteArray bytes("\x80\x93\x94\x96\xE7\xE3", 6);
    EXPECT_EQ(vqt::cp1252::decode(bytes), QString::fromUtf8("€“”–çã"));
    EXPECT_EQ(vqt::cp1252::encode(QString::fromUtf8("€“”–çã")), bytes);
}

TEST(Cp1252, EveryByteRoundTrips)
{
    // All 256 byte values, so bytes that cp1252 leaves undefined must also survive decode followed
    // by encode.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(vqt::cp1252::encode(vqt::cp1252::decode(all)), all);
}

TEST(Cp1252, UnencodableCharactersAreReplaced)
{
    EXPECT_EQ(vqt::cp1252::encode(QString::fromUtf8("a→b")), QByteArray("a?b"));
    EXPECT_FALSE(vqt::cp1252::canEncode(QString::fromUtf8("a→b")));
    EXPECT_TRUE(vqt::cp1252::canEncode(QString::fromUtf8("São Paulo – €")));
}

} // namespace
