/*
 * Feeds small JSON maps to the parser and checks the lookups that follow. Lookups fold the
 * spelling of the asked name, while names inside the map stay as written. Each parse replaces the
 * earlier contents, but within one map a later entry builds on an earlier one of the same name.
 */
#include "core/resources/resource_map.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace avg {
namespace {

// The status goes in unquoted, so it is a JSON number; doubled braces are fmt's escape for single
// ones.
std::string map_of(std::string_view entries, std::string_view status = "1") {
    return fmt::format(R"({{"status": {}, "data": [{}]}})", status, entries);
}

TEST(ResourceMap, FindsTheStoredNameByAnySpellingOfTheLogicalOne) {
    ResourceMap map;
    EXPECT_EQ(map.GetMd5("graphics/ui/back.png"), std::nullopt);

    // Some editors begin a file with a byte order mark.
    ASSERT_TRUE(map.parseJson("\xEF\xBB\xBF" + map_of(R"(["graphics\/ui\/back.png", 10, "a1.png", "0"],
                                                         ["audio/se/\u96e8.wav", "20", "b.2.wav"],
                                                         ["Graphics/Upper.png", 30, "c3"],
                                                         ["bare", 40, 1234])")));

    EXPECT_EQ(map.GetMd5(R"(Graphics\\UI\Back.PNG)"), "a1");
    EXPECT_EQ(map.GetMd5("Audio/SE/雨.wav"), "b.2");
    EXPECT_EQ(map.GetMd5("bare"), "1234");
    EXPECT_EQ(map.GetMd5("Graphics/Upper.png"), std::nullopt);  // the map's own names are taken as written
    EXPECT_EQ(map.GetMd5("graphics/ui/back"), std::nullopt);
}

TEST(ResourceMap, ASizeThatNoPictureCanHaveCountsAsNone) {
    // The size is the second item between commas, with its spaces dropped: "1 024 x 576" reads as
    // 1024 by 576, and what follows it is ignored. A lone "10x10" has no second item and so gives
    // no size.
    const std::vector<std::pair<std::string_view, std::optional<PixelSize>>> cases{
        {R"("1,1024x576")", PixelSize{1024, 576}},
        {R"("2048x1152, 1 024 x 576 ,7x7")", PixelSize{1024, 576}},
        {R"("0")", {}},
        {"0", {}},
        {"null", {}},
        {R"("")", {}},
        {R"("10x10")", {}},
        {R"("1,10")", {}},
        {R"("1,10x10x10")", {}},
        {R"("1,wide x 10")", {}},
        {R"("1,0x10")", {}},
        {R"("1,10x-10")", {}},
        {R"("1,100000x100000")", {}},
        {R"("1,99999999999x1")", {}},
    };
    ResourceMap map;
    // One map serves all the cases, so the size from the second case would show up in the third if
    // a parse kept old entries.
    for (const auto& [information, size] : cases) {
        ASSERT_TRUE(map.parseJson(map_of(fmt::format(R"(["a.png", 1, "r1", {}])", information))));
        EXPECT_EQ(map.GetPicSize("a.png"), size) << information;
        EXPECT_EQ(map.GetMd5("a.png"), "r1") << information;
    }
}

TEST(ResourceMap, ALaterEntryReplacesTheStoredNameAndASizeThatItGives) {
    ResourceMap map;
    ASSERT_TRUE(map.parseJson(map_of(R"(["a", 1, "a1", "1,1x1"], ["a", 1, "a2", "1,2x2"],
                                        ["b", 1, "b1", "1,3x3"], ["b", 1, "b2", "0"])")));

    EXPECT_EQ(map.GetMd5("a"), "a2");
    EXPECT_EQ(map.GetPicSize("a"), (PixelSize{2, 2}));
    EXPECT_EQ(map.GetMd5("b"), "b2");
    // The later entry for b gives no usable size, so the earlier 3 by 3 stays although the stored
    // name changes.
    EXPECT_EQ(map.GetPicSize("b"), (PixelSize{3, 3}));
}

TEST(ResourceMap, IsEmptyUnlessItsStatusIsAboveZero) {
    ResourceMap map;
    for (const std::string_view status : {"0", "-1"}) {
        ASSERT_TRUE(map.parseJson(map_of(R"(["a", 1, "r1"])")));
        // Parsing succeeds despite the broken entry, which a map with a status above zero would
        // refuse; the entry loaded just before is gone as well.
        EXPECT_TRUE(map.parseJson(map_of(R"(["a", 1, "r1"], ["broken"])", status)));
        EXPECT_EQ(map.GetMd5("a"), std::nullopt);
    }
}

TEST(ResourceMap, RefusesWhatIsNoJsonAndEntriesThatLackAName) {
    ResourceMap map;
    // Covers a top level that is no object, an unclosed entry, a missing or null name, and an
    // entry that is no array, even behind a good one.
    for (const std::string& text :
         {std::string(), std::string("[]"), map_of(R"(["a", 1, "r1")"), map_of(R"(["a", 1])"),
          map_of(R"([null, 1, "r1"])"), map_of(R"(["a", 1, null])"), map_of(R"(["a", 1, "r1"], "b")")}) {
        EXPECT_FALSE(map.parseJson(text)) << text;
    }
}

}  // namespace
}  // namespace avg
