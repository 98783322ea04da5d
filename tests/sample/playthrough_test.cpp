#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>

#include <gmock/gmock.h>

#include "core/resources/resource_map.h"
#include "gamedata/data_game.h"
#include "presentation/language/z_language.h"
#include "presentation/text/system_font.h"
#include "sample/sample_game.h"
#include "scenes/message/window_message.h"
#include "scenes/modules/module_game.h"

namespace avg::sample {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::StartsWith;

// A reader's answers. Between them, the three routes take every branch.
struct Route {
    int greeting;
    int spoonfuls;
    int gift;
    std::optional<int> rescue;  // none: too slow
    int parting;
};
constexpr std::array kRoutes{Route{0, 3, 0, 0, 0}, Route{1, 1, 1, 1, 1}, Route{0, 0, 2, std::nullopt, 0}};

// Plays the sample by taps alone.
class Sample : public testing::Test {
protected:
    void tap(Spot spot) {
        player.tap(center_of(spot));
        player.settle();
    }

    void start() {
        player.run_to_title();
        tap(kTitleButtons[kTitleStart]);
        player.run_to_story();
    }

    bool is_over() const { return player.module() != ModuleList::EModuleGame; }
    static bool is_at_tea_table() { return ModuleGame::Instance().custom_ui_id() >= 0; }
    bool is_waiting() const {
        return is_over() || is_at_tea_table() || player.is_choosing() || player.message();
    }

    // Until the reader is asked for something, and all has come to rest.
    void play_on() {
        int ticks_at_rest = 0;
        player.run_until([&] {
            each_tick();
            return is_waiting() && ++ticks_at_rest == 200;
        });
    }

    // Taps through the messages until the story waits at a place where `done` holds.
    void read_until(const std::function<bool()>& done) {
        for (play_on(); !done(); play_on()) {
            ASSERT_TRUE(player.message()) << "the story has taken another turn";
            at_rest();
            messages.push_back(*player.message());
            player.tap();
        }
        at_rest();
    }

    void read_to_choice() {
        read_until([&] { return player.is_choosing(); });
    }

    void read_snowfall(const Route& route) {
        read_to_choice();
        tap(kChoices[route.greeting]);
    }

    void read_the_rest(const Route& route) {
        read_until(is_at_tea_table);
        for (int spoon = 0; spoon < route.spoonfuls; ++spoon) {
            tap(kIngredients[spoon]);
            play_on();
            at_rest();
        }
        tap(kServe);
        player.run_until([] { return !is_at_tea_table(); }, "the tea");

        read_to_choice();
        tap(kGifts[route.gift]);
        read_to_choice();
        if (route.rescue) tap(kChoices[*route.rescue]);
        player.run_until([&] { return !player.is_choosing(); }, "the rescue");
        read_to_choice();
        tap(kChoices[route.parting]);
        read_until([&] { return player.message().value_or("").find("Thank you") != std::string::npos; });
        messages.push_back(player.message().value_or(""));
        player.tap();
    }

    void play(const Route& route) {
        start();
        read_snowfall(route);
        read_the_rest(route);
    }

    TestPlayer player{sample_dir()};
    std::vector<std::string> messages;
    // What a test does along the way.
    std::function<void()> each_tick = [] {};
    std::function<void()> at_rest = [] {};
};

TEST_F(Sample, ReachesBothEndingsAcrossASaveAndARestart) {
    start();
    read_snowfall(kRoutes[0]);
    for (const Spot spot : {kMenuButton, kMenuButtons[kMenuSave], kSaveSlots[1], kClose}) tap(spot);
    read_the_rest(kRoutes[0]);
    EXPECT_THAT(messages, Contains(HasSubstr("Ending 1")));
    EXPECT_THAT(messages.back(), HasSubstr("another ending"));

    player.restart();
    player.run_to_title();
    messages.clear();
    for (const Spot spot : {kTitleButtons[kTitleContinue], kSaveSlots[1]}) tap(spot);
    player.run_to_story();
    read_the_rest(kRoutes[1]);
    EXPECT_THAT(messages.front(), HasSubstr("biscuit crumbs"));
    EXPECT_THAT(messages, Contains(HasSubstr("Ending 2")));
    EXPECT_THAT(messages.back(), HasSubstr("both endings"));

    player.run_to_title();
    tap(kTitleButtons[kTitleMusic]);
    EXPECT_THAT(player.texts(), Contains(HasSubstr("The Way Home")));
    for (const Spot spot : {kClose, kTitleButtons[kTitlePictures]}) tap(spot);
    player.press(center_of(kPictures[5]));
    player.tick(2);
    EXPECT_THAT(player.texts(), Contains(HasSubstr("A Third Teacup")));

    // Only what the player says when all is well.
    EXPECT_THAT(player.log(), Each(AnyOf("Start", HasSubstr("高级文本框"), StartsWith("额外框"),
                                         StartsWith("高级显示文本"), StartsWith("已存数目"))));
}

// A picture that is missing leaves no line in the log.
TEST_F(Sample, HasEveryFileThatItsStoriesName) {
    player.run_to_title();
    std::vector<std::string> paths;
    for (int id = 1; const Story* const story = DataGame::Instance().getStoryFromId(id); ++id) {
        for (const Event& event : story->events) {
            switch (event.code) {
                case Inst::SHOW_PICTURE:
                case Inst::SHOW_ACTIVE_PICTURE: paths.push_back(event.picture().filename); break;
                case Inst::PLAY_BGM:
                case Inst::PLAY_BGS:
                case Inst::PLAY_SE:
                case Inst::PLAY_VOICE: paths.push_back(event.sound().filename); break;
                case Inst::SHOW_TEXT:
                    if (const auto& face = event.message().face_name) paths.push_back(Folder::kFace + *face);
                    break;
                default: break;
            }
        }
    }
    EXPECT_THAT(paths, Contains(HasSubstr("dawn")));
    for (const std::string& path : paths) EXPECT_TRUE(ResourceMap::Instance().GetMd5(path)) << path;
}

// The player wraps nothing.
TEST_F(Sample, EveryLineFitsItsBoxInBothScripts) {
    at_rest = [&] {
        const Bitmap ruler({1, 1}, system_font());
        for (const auto& [text, position, color] : player.lines()) {
            if (position.x > 960) continue;  // a floating button that is put away
            // Short of the boxes' ornaments. A message that ends there also fits the text log.
            const float edge = player.is_choosing() ? 786 : position.x > 400 ? 870 : 886;
            EXPECT_LE(position.x + to_float(ruler.text_width(text)), edge) << text;
        }
    };
    for (const Route& route : kRoutes) play(route);
    for (const Route& route : kRoutes) {
        start();
        // The script carries over from one game to the next.
        if (!ZLanguage::isSTC) tap(kScriptButton);
        read_snowfall(route);
        read_the_rest(route);
    }
}

TEST_F(Sample, NeverClips) {
    float peak = 0;
    each_tick = [&] {
        for (const float sample : player.mix(1.0 / 60)) peak = std::max(peak, std::abs(sample));
    };
    play(kRoutes[1]);
    EXPECT_GT(peak, 0.3F);
    EXPECT_LT(peak, 0.95F);
}

TEST_F(Sample, ASaveMadeAnywhereLoadsTheSameStage) {
    // Every fourth row above the countdown. Of the message boxes a load brings back only the one being read.
    const auto stage = [&] {
        WindowMessage& boxes = SpritesetScreen::Instance().window_message();
        boxes.hide();
        const Picture screen = screen_in_fair_weather(player);
        boxes.show();
        std::vector<Color> pixels;
        for (int y = 0; y < 340; y += 4) std::ranges::copy(screen.row(y), std::back_inserter(pixels));
        return pixels;
    };
    std::vector<std::vector<Color>> expected;  // by slot
    int slots = 0;
    int ticks = 0;
    each_tick = [&] {
        if (!is_waiting() && ++ticks % 15 == 0) player.save(slots++);  // in the middle of moves and fades
    };
    at_rest = [&] {
        if (is_at_tea_table()) return;  // it has no way to the menu
        player.save(slots++);
        expected.resize(static_cast<std::size_t>(slots), stage());
    };
    play(kRoutes[0]);

    each_tick = [] {};
    for (; !expected.empty(); expected.pop_back()) {
        player.load(--slots);
        play_on();
        EXPECT_TRUE(stage() == expected.back()) << "slot " << slots << ": " << player.message().value_or("");
    }
}

}  // namespace
}  // namespace avg::sample
