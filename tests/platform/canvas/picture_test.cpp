/*
 * Decodes small pictures kept as hex text and checks the pixels that come out, then the inputs
 * that must be turned away: files cut short, sizes past the limits and sizes above what the caller
 * asked for. from_hex() turns the text into bytes, and edited_jpeg() makes variants of one JPEG by
 * swapping digits before that step. One test goes the other way, from a picture built in memory
 * through encode_png() and back, and expects no pixel to change.
 */
#include "platform/canvas/picture.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace avg {
namespace {

// Files of 2 x 2 pixels.
constexpr std::string_view kInterlacedPalettePng =
    "89504e470d0a1a0a0000000d4948445200000002000000020803000001326fcd8000000006504c54450000ffff0000c5fa8b"
    "d30000000174524e530040e6d8660000000c4944415408d76360640041000013000485cffda60000000049454e44ae426082";
constexpr std::string_view kDeepGreyPng =
    "89504e470d0a1a0a0000000d4948445200000002000000021000000000074d8ebb000000124944415408d7636c6860606062"
    "6060600000089e01042a21a8e20000000049454e44ae426082";
constexpr std::string_view kOneBitPng =
    "89504e470d0a1a0a0000000d49484452000000020000000201000000005acd30890000000c4944415408d76338c070000003"
    "040181c53ba2a90000000049454e44ae426082";
constexpr std::string_view kGreyAlphaPng =
    "89504e470d0a1a0a0000000d4948445200000002000000020804000000d8bfc5af000000124944415408d7636c4863606062"
    "606060000007ce00ea30f97c2c0000000049454e44ae426082";
constexpr std::string_view kProgressiveGreyJpeg =
    "ffd8ffe000104a46494600010100000100010000ffdb00430001010101010101010101010101010101010101010101010101"
    "010101010101010101010101010101010101010101010101010101010101010101010101010101ffc2000b08000200020101"
    "1100ffc40014000100000000000000000000000000000000ffda00080101000000017fffc400141001000000000000000000"
    "00000000000000ffda00080101000105027fffc40014100100000000000000000000000000000000ffda0008010100063f02"
    "7fffc40014100100000000000000000000000000000000ffda0008010100013f217fffda00080101000000107fffc4001410"
    "0100000000000000000000000000000000ffda0008010100013f107fffd9";
// edited_jpeg() starts from this file, so the digits that tests search for, "ffda" and
// "0800020002", must stay in it.
constexpr std::string_view kColorJpeg =
    "ffd8ffe000104a46494600010100000100010000ffdb00430001010101010101010101010101010101010101010101010101"
    "010101010101010101010101010101010101010101010101010101010101010101010101010101ffdb004301010101010101"
    "0101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101"
    "0101010101010101ffc00011080002000203011100021101031101ffc40014000100000000000000000000000000000006ff"
    "c40014100100000000000000000000000000000000ffc40014010100000000000000000000000000000009ffc40014110100"
    "000000000000000000000000000000ffda000c03010002110311003f003e2bcd83ffd9";
constexpr std::string_view kCmykJpeg =
    "ffd8ffee000e41646f626500640000000002ffdb004300010101010101010101010101010101010101010101010101010101"
    "01010101010101010101010101010101010101010101010101010101010101010101010101ffdb0043010101010101010101"
    "0101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101"
    "010101010101ffc00014080002000204011100021101031101041100ffc40015000101000000000000000000000000000008"
    "0affc40014100100000000000000000000000000000000ffc4001401010000000000000000000000000000000affc4001411"
    "0100000000000000000000000000000000ffda000e040100021103110400003f001f9540d7a981ffd9";

// Takes two digits at a time, so "ffd8" gives the bytes 255 and 216. The number of digits must be
// even, as remove_prefix(2) may not go past the end.
Bytes from_hex(std::string_view hex) {
    Bytes bytes;
    for (; !hex.empty(); hex.remove_prefix(2)) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string{hex.substr(0, 2)}, nullptr, 16)));
    }
    return bytes;
}

// Replaces the first match only, by digits that may be more than those taken out. If there is no
// match, find() returns npos and replace() throws std::out_of_range.
Bytes edited_jpeg(std::string_view from, std::string_view to) {
    std::string hex{kColorJpeg};
    return from_hex(hex.replace(hex.find(from), from.size(), to));
}

TEST(Picture, DecodesEveryKindOfFileButNoneThatIsCutShort) {
    const std::pair<std::string_view, Color> cases[] = {{kInterlacedPalettePng, {255, 0, 0, 255}},
                                                        {kDeepGreyPng, {128, 128, 128, 255}},
                                                        {kOneBitPng, kWhite},
                                                        {kGreyAlphaPng, {128, 128, 128, 102}},
                                                        {kProgressiveGreyJpeg, {128, 128, 128, 255}},
                                                        {kColorJpeg, {200, 100, 50, 255}},
                                                        {kCmykJpeg, {204, 101, 0, 255}}};
    for (const auto& [hex, color] : cases) {
        SCOPED_TRACE(hex);
        const Bytes file = from_hex(hex);
        const Picture picture = Picture::decode(file).value();
        EXPECT_EQ(picture.size(), (PixelSize{2, 2}));
        EXPECT_EQ(picture.at(0, 1), color);
        // The checksum of the closing chunk of a PNG is never read.
        for (std::size_t length = 0; length < file.size() - 4; ++length) {
            // The longest prefix tried lacks five bytes, so of a PNG it misses the checksum and
            // the last letter of the closing chunk's type.
            EXPECT_FALSE(Picture::decode(ByteView{file}.first(length))) << length;
        }
    }
    EXPECT_EQ(Picture::decode(from_hex(kInterlacedPalettePng)).value().at(1, 1).a, 0);
    // FF D8 is how a JPEG starts, so a look at the first two bytes is not enough to refuse this
    // text.
    EXPECT_FALSE(Picture::decode(as_bytes("\xFF\xD8 is not enough to make a picture")));
}

TEST(Picture, DecodesAJpegWithStrayBytesBetweenItsSegments) {
    // The bytes 01 02 land right before FF DA, the marker that starts the scan, where they belong
    // to no segment.
    EXPECT_TRUE(Picture::decode(edited_jpeg("ffda", "0102ffda")));
}

TEST(Picture, SurvivesEncoding) {
    Picture picture{{3, 2}, {1, 2, 3, 4}};
    // A pixel with colour but no opacity: its 250 and 9 must come back too, and would not if
    // transparent pixels were cleared or premultiplied.
    picture.row(1)[2] = {250, 0, 9, 0};
    const Picture decoded = Picture::decode(picture.encode_png()).value();

    ASSERT_EQ(decoded.size(), picture.size());
    for (const int y : {0, 1}) EXPECT_TRUE(std::ranges::equal(decoded.row(y), picture.row(y)));
}

TEST(Picture, RefusesSizesBeyondTheLimits) {
    for (const PixelSize size : {PixelSize{1, 1}, {16384, 1}, {8000, 8000}}) {
        EXPECT_TRUE(Picture::is_valid_size(size));
    }
    // Sides and area are bounded separately: 8000 x 8000 is 64,000,000 pixels and passes, while
    // 8000 x 8001 fails with both sides well below 16384. The area alone would not do either, as
    // -2 x -2 gives 4 and 65536 x 65536 wraps to 0 in 32 bits.
    for (const PixelSize size : {PixelSize{0, 1}, {-2, -2}, {1, 16385}, {8000, 8001}, {65536, 65536}}) {
        EXPECT_FALSE(Picture::is_valid_size(size));
    }

    // Both declare 60000 x 60000.
    EXPECT_FALSE(Picture::decode(edited_jpeg("0800020002", "08ea60ea60")));
    EXPECT_FALSE(
        Picture::decode(from_hex("89504e470d0a1a0a0000000d494844520000ea600000ea60080600000080d27542")));
}

TEST(Picture, DecodesNoneLargerThanAskedFor) {
    for (const std::string_view hex : {kInterlacedPalettePng, kProgressiveGreyJpeg}) {
        SCOPED_TRACE(hex);
        EXPECT_TRUE(Picture::decode(from_hex(hex), {2, 2}));
        // One side over the limit is enough to refuse, whatever room the other has left.
        for (const PixelSize largest : {PixelSize{1, 2}, {2, 1}, {-1, 9}}) {
            EXPECT_FALSE(Picture::decode(from_hex(hex), largest));
            EXPECT_FALSE(decode_shared(from_hex(hex), largest));
        }
    }
}

}  // namespace
}  // namespace avg
