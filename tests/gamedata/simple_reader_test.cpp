/*
 * Feeds small byte buffers to SimpleReader and checks both the values it returns and where it
 * refuses, clips or pads, with the read position carrying over from one call to the next.
 */
#include "gamedata/simple_reader.h"

#include <climits>

#include <gmock/gmock.h>

#include "gamedata/game_data_error.h"
#include "packer/byte_writer.h"

namespace avg {
namespace {

using packer::ByteWriter;
using namespace std::string_literals;

TEST(SimpleReader, ReadsLittleEndianNumbersUntilTheDataEnds) {
    const Bytes data{0x01, 0x02, 0x03, 0x84, 0xFE, 0xFF, 0xFF, 0xFF, 0, 1, 0, 0, 7, 7, 7};
    SimpleReader sr(data);
    EXPECT_EQ(sr.read_u32(), 0x84030201U);
    EXPECT_EQ(sr.read_s32(), -2);
    EXPECT_TRUE(sr.read_bool());
    // The bool took four bytes, 0 1 0 0, so 12 of the 15 are used and three are too few for a
    // number.
    EXPECT_THAT([&] { sr.read_s32(); }, testing::ThrowsMessage<GameDataError>(testing::HasSubstr("byte 12")));
    sr.set_pos(4);
    EXPECT_EQ(sr.read_s32(), -2);
}

TEST(SimpleReader, ReadsRunsOfBytesAsFarAsTheyGo) {
    const Bytes data = ByteWriter{}.text("a\xFFz").s32(-1, INT_MAX).raw("abc").bytes();
    SimpleReader sr(data);
    EXPECT_EQ(sr.read_string(), "a\uFFFDz");
    // The length -1 is consumed before the throw, so the next read starts at INT_MAX, which is cut
    // to the three bytes left.
    EXPECT_THROW(sr.read_string(), GameDataError);
    EXPECT_EQ(sr.read_string(), "abc");
    EXPECT_EQ(sr.remaining(), 0U);

    sr.set_pos(data.size() - 2);
    EXPECT_EQ(sr.read(4), "bc\0\0"s);
}

TEST(SimpleReader, ReadsColours) {
    const auto color = [](std::string_view text) {
        return SimpleReader(ByteWriter{}.text(text).bytes()).read_color();
    };
    EXPECT_EQ(color("255, +1,0"), (Color{255, 1, 0, 255}));
    EXPECT_EQ(color("10,20,30,40"), (Color{10, 20, 30, 40}));
    // A wrong number of parts gives black; a bad part throws.
    for (const char* text : {"", "1,2", "1,2,3,4,5"}) EXPECT_EQ(color(text), kBlack) << text;
    for (const char* text : {"256,0,0", "r,g,b"}) EXPECT_THROW(color(text), GameDataError) << text;
}

TEST(SimpleReader, ChecksACountAgainstTheBytesThatRemain) {
    const auto count = [](int declared) {
        return SimpleReader(ByteWriter{}.s32(declared, 0, 0, 0, 0).bytes()).read_count(8);
    };
    // After the count itself 16 bytes remain, room for two items of 8 but not three.
    EXPECT_EQ(count(2), 2);
    EXPECT_EQ(count(-5), 0);
    EXPECT_THROW(count(3), GameDataError);
}

}  // namespace
}  // namespace avg
