/*
 * Checks the text helpers for paths, colours and whole numbers with plain tables of inputs and
 * results.
 */
#include "core/support/utils.h"

#include <climits>

#include <gmock/gmock.h>

namespace avg {
namespace {

TEST(Utils, PathsLoseTheirCaseAndTheirBackslashes) {
    EXPECT_EQ(Utils::RegularFilename(R"(Graphics\\UI\Back.PNG)"), "graphics/ui/back.png");
    // A run of backslashes becomes one slash, but slashes already there are not merged, so "/\"
    // gives two. Lower case reaches beyond ASCII, as É shows.
    EXPECT_EQ(Utils::RegularFilename(R"(\A//B/\背景É\\)"), "/a//b//背景é/");
    EXPECT_EQ(Utils::RemoveSlash(R"(Graphics\UI/Back)"), "graphicsuiback");
}

TEST(Utils, ColoursHaveThreeOrFourBytes) {
    // A wrong number of parts gives black, while a right number with an unusable part gives no
    // colour; "1,2,3," counts as four parts, the last one unusable.
    const std::vector<std::pair<std::string_view, std::optional<Color>>> cases{
        {"255,0,0", Color{255, 0, 0, 255}},
        {" 1, +2 ,3,4", Color{1, 2, 3, 4}},
        {"", kTransparent},
        {"red", kBlack},
        {"1,2", kBlack},
        {"1,2,3,4,5", kBlack},
        {"1,2,256", {}},
        {"1,2,-1", {}},
        {"1,2,x", {}},
        {"1,2,3,", {}},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(Utils::ParseColor(text), color) << text;
}

TEST(Utils, NumbersAreDecimalAndFitThirtyTwoBits) {
    EXPECT_EQ(Utils::ParseInt("\t+007 \r\n"), 7);
    EXPECT_EQ(Utils::ParseInt("-2147483648"), INT_MIN);
    // The last text is one above INT_MAX and is refused rather than wrapped or clamped.
    for (const std::string_view text : {"", " ", "+", "+-1", "- 1", "1 2", "1.0", "0x1", "2147483648"}) {
        EXPECT_EQ(Utils::ParseInt(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace avg
