/*
 * Checks that what the packer writes is what the game's readers expect, by comparing output with
 * literal values and by handing it to the reading side. Scripts are reduced to the text of their
 * first event and then read back whole, a built game goes through a temporary folder into
 * AssetStore, and media are compared byte by byte. Because the expected scripts and media are
 * spelled out by hand, a mistake that writer and reader share still shows.
 */
#include <limits>

#include <gmock/gmock.h>

#include "core/config/res_path.h"
#include "gamedata/reading.h"
#include "packer/byte_writer.h"
#include "platform/canvas/picture.h"
#include "platform/files/asset_store.h"
#include "platform/support/json.h"
#include "support/machine/temp_dir.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;

// The first event: its code, then its arguments.
std::string head_of(const Script& script) {
    // front() needs at least one event. Of a condition or a choice only the opening event is seen,
    // so bodies and end markers stay out of the comparison.
    const RawEvent& event = script.events().front();
    return std::to_string(static_cast<int>(event.code)) + ": " + joined(event.args, ' ');
}

TEST(Packer, WordsWriteTheArgumentsThatTheReaderTakes) {
    const std::pair<Script, std::string> cases[] = {
        {say("Hi").by("Ann", kBlack).face_at_right("f").speed(3).position(0),
         "100: Ann 0,0,0,255 Hi f 1 0 3 1"},
        {say("Hi").at(5, 6).in_window(1, true).as_credits(),
         "100:  255,255,255,255 Hi  0 2 0 1         0|1,5,6|0|1,0,1 1|1|0|0"},
        {add(3, 5), "207: 3 1 0 5 0 0"},
        {set(global_at(3), random_between(1, 6)), "213: 3 0 2 1|6 0 1"},
        {set(global(3), var_at(1) % 7), "216: EX|3 0 4 1 0 0 4 0 7"},
        {set(3, smallest({4, var(5), global(6)})), "216: 3 0 8 n|4,v|5,x|6 0 0 0 0 0"},
        {set_string_at(3, "text"), "3001: 4 text"},
        {if_(global(3) != var(4), {}, {}), "200: EX|3 5 1 4 1"},
        {if_(task_finished(9), {}), "200: 0 0 0 0 0 0 TA|9"},
        {if_(async_result() == 0, {}), "200:  0 0 0 0 0 AS"},
        {if_(var(3) < largest({4}), {}), "217: 1 0 0 1 3&4&3&n|4&0"},
        {if_(any_of({touching(1, 2, 3, 4, Touch::JustPressed), platform_id() == 2}), {}),
         "217: 0 0 0 2 MO&0&1,2,3,4&1&0 PT&0&0&2&0"},
        {choice({{"A", {}}}), "101: A"},
        {choice({{"A", {}, var(3) > 4}, {"B", {}}}), "1010: 0|2 1 0 0 0   0 0 A 3,3,0,4,0 B "},
        {choice({{"A", {}}}).at(5, 6).timeout(7, {}).time_bar("a", "b", 8, 9),
         "1010: 0|2 0 5 6 7 a b 8 9 A "},
        {choice({{"A", {}}}).as(Inst::TEXT_CHOICE_EX2), "1011: 1 1 0 0 0   0 0 0  0 0  0 A  "},
        {show_picture(1, "Graphics/a.png").at(2, 3).zoom(50).opacity(9).mirrored(),
         "400: 1 a.png 0 2 3 50 50 9 1 0"},
        {move_picture(1, 30).at_vars(2, 3), "402: 1  1 2 3 100 100 255 0 30"},
        {show_animated(1)
             .named_by_string(4)
             .action(0, PlayMode::Loop)
             .action(1, PlayMode::LipSync)
             .speaker("Ann"),
         "406: 1  0 0 0 100 100 255 0 0  1 4  0,1|1,2 Ann"},
        {play_se("Audio/SE/a.wav", 80), "502: SE/a.wav 80"},
        {load_slot(0), "218: 1 1 0"},
        {in_comments(wait(30)), "107: @i~210|1|30"},
    };
    // An empty argument leaves nothing between two joining spaces, hence the runs of spaces in
    // some expected lines. ReadScript covers what head_of leaves out, since it parses the whole
    // script as story 1.
    for (const auto& [script, expected] : cases) {
        EXPECT_EQ(head_of(script), expected);
        EXPECT_NO_THROW(ReadScript{script}) << expected;
    }
    EXPECT_THROW(set(largest({1}), 2), std::invalid_argument);
    // The window is written one lower than it is given: 1 becomes 0, and the smallest int becomes
    // -2147483649, which only a type wider than int can hold.
    EXPECT_THAT(head_of(say("").in_window(std::numeric_limits<int>::min())),
                testing::HasSubstr("-2147483649"));
}

TEST(Packer, WritesAFolderWhoseMapLeadsToItsResources) {
    const TempDir dir;
    // The declared size, 4 by 6, differs from the picture's real 2 by 3, so the "4x6" in the map
    // can only come from the declaration.
    const auto game =
        GameBuilder{}.resource("Graphics\\\"A\".png", packer::solid_png({2, 3}, kWhite), PixelSize{4, 6});
    game.write(dir.path());

    const AssetStore store(dir.path());
    EXPECT_EQ(store.load(ResPath::gamebin()), game.story_file());
    const Json map = Json::parse(as_text(store.load(ResPath::mapjson()).value())).value();
    const auto& entry = map["data"].elements().at(0).elements();
    EXPECT_EQ(entry.at(0).text(), "graphics/\"a\".png");
    EXPECT_EQ(entry.at(3).text(), "1,4x6");
    // The map gives the stored name, which is a file only once the sres prefix stands before it.
    const Bytes stored = store.load(ResPath::sres() + std::string(*entry.at(2).text())).value();
    EXPECT_EQ(Picture::decode(stored).value().at(1, 2), kWhite);
}

TEST(Packer, MediaAgreeWithBytesLaidOutByHand) {
    packer::ByteWriter animated;
    // Each list follows its own count: one group "idle" with one pair 3, 0, then one part. Groups
    // come before parts.
    animated.raw("KPXF").s16(0).s32(0).text("").text("B").s32(1).text("idle").s32(1, 3, 0).s32(1).text("P");
    EXPECT_EQ(packer::encode({.background = {'B'}, .parts = {{'P'}}, .groups = {{"idle", {{3, 0}}}}}),
              animated.bytes());

    packer::ByteWriter sound;
    // The 40 is 4 for "WAVE", 8 + 16 for the format chunk and 8 + 4 for the data; 16000 is 8000
    // samples of 2 bytes.
    sound.raw("RIFF").s32(40).raw("WAVEfmt ").s32(16).s16(1, 1).s32(8000, 16000).s16(2, 16);
    // -0.5 becomes -16384, while 1.0 stops at 32767, the largest 16-bit sample.
    sound.raw("data").s32(4).s16(-16384, 32767);
    EXPECT_EQ(packer::wav(std::vector{-0.5F, 1.0F}, 1, 8000), sound.bytes());
}

TEST(Packer, TheStandardGameUsesEveryScreenInEveryVersion) {
    for (const int version : {100, 104}) {
        const ReadGame game(standard_game().version(version));
        EXPECT_TRUE(game.has_ui_file && game.has_ui_cg && game.has_ui_bgm && game.has_ui_setting);
        const std::string choice = "graphics/button/" + game.system.text_choice_button()->image02_name();
        EXPECT_THAT(standard_game().map_json(), testing::HasSubstr(choice));
    }
}

}  // namespace
}  // namespace avg
