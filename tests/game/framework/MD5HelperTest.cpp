/*
 * Checks the two digest helpers and the byte formatter against known results. Text and file
 * digests differ in letter case and in how they treat empty input, so one cannot stand in for the
 * other.
 */
#include "framework/MD5Helper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <system_error>

#include "framework/ByteHelper.h"
#include "framework/Utils.h"
#include "support/EngineTest.h"

namespace {
class MD5HelperTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(MD5HelperTest, TextDigestIsUpperCaseOverAsciiBytes) {
    EXPECT_EQ(Utils::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Empty text gives empty text back, while an empty file below gives the real MD5 of zero
    // bytes.
    EXPECT_EQ(Utils::MD5(""), "");
    // Each character outside ASCII counts as one question mark (two beyond the basic plane).
    EXPECT_EQ(Utils::MD5("螳a"), Utils::MD5("?a"));
    EXPECT_EQ(Utils::MD5("\xf0\x9f\x90\x9b"), Utils::MD5("??"));
}

TEST_F(MD5HelperTest, FileDigestIsLowerCaseOverTheFileBytes) {
    const std::string path = mDataDir + "/digest.bin";
    std::ofstream(path, std::ios::binary) << "abc";
    EXPECT_EQ(MD5Helper::FileMD5(path), "900150983cd24fb0d6963f7d28e17f72");
    // The unnamed stream is closed at the end of this statement, which leaves the file empty
    // before it is read again.
    std::ofstream(path, std::ios::binary | std::ios::trunc);
    EXPECT_EQ(MD5Helper::FileMD5(path), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_THROW(MD5Helper::FileMD5(mDataDir + "/missing.bin"), std::system_error);
}

TEST_F(MD5HelperTest, ToHexWritesEveryByteWithTheFormat) {
    const uint8_t bytes[] = {0x0a, 0xff, 0x00};
    EXPECT_EQ(ByteHelper::ToHex(bytes, "x2"), "0aff00");
    EXPECT_EQ(ByteHelper::ToHex(bytes, "X2"), "0AFF00");
    // Without a width nothing is padded: 0a becomes "a" and 00 becomes "0", so the bytes can no
    // longer be told apart.
    EXPECT_EQ(ByteHelper::ToHex(bytes, "x"), "aff0");
    EXPECT_EQ(ByteHelper::ToHex(bytes, "d3"), "010255000");
    EXPECT_EQ(ByteHelper::ToHex({}, "x2"), "");
}
