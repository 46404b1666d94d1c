/*
 * Checks the checksum against well-known CRC-32 values, with 0 for empty text, and makes sure a
 * change in the last character alters it.
 */
#include "framework/Crc32.h"

#include <gtest/gtest.h>

TEST(Crc32Test, MatchesTheStandardCheckValues) {
    EXPECT_EQ(Crc32::GetCrc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32::GetCrc32(""), 0u);
    EXPECT_EQ(Crc32::GetCrc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    // Chinese text is summed over its UTF-8 bytes.
    EXPECT_EQ(Crc32::GetCrc32("螳螂"), Crc32::GetCrc32("\xe8\x9e\xb3\xe8\x9e\x82"));
    EXPECT_NE(Crc32::GetCrc32("Sound/MainBgm.mp3"), Crc32::GetCrc32("Sound/MainBgm.mp4"));
}
