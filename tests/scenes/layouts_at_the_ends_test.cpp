// Games whose layouts put the numbers of a screen at the ends of an int. Each screen draws what fits of
// itself, or nothing, and the story goes on once it is left. An overflow of their sums shows under the
// sanitizers.

#include <array>
#include <initializer_list>
#include <limits>

#include <fmt/format.h>

#include "scenes/screens.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;

// Both ends are needed: adding to the largest int overflows, and so does subtracting from the
// smallest.
constexpr std::array kEnds{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
// The variable in which the choices and the floating button leave their mark.
constexpr int kAnswer = 0;

// Width and height go to the end as well, so the far edge of the area, x + width, is out of range
// too.
void set_all(packer::Area& area, int end) {
    area = {end, end, end, end};
}

void set_all(packer::SaveScreen& layout, int end) {
    layout.column = layout.span_row = layout.span_col = end;
    layout.name_x = layout.name_y = layout.date_x = layout.date_y = end;
    layout.screenshot_x = layout.screenshot_y = layout.zoom = end;
    set_all(layout.vp, end);
    layout.btn_back.x = layout.btn_back.y = end;
}

// Opens the window that the story asks for, taps where its layout put things before, and closes it.
void visit_window(TestPlayer& player, Color color, std::initializer_list<Vec2> taps = {}) {
    // kBare is a point where a window shows its own background, so this colour means that the
    // window is open.
    player.run_until([&] { return player.pixel(kBare) == color; }, "the window");
    // The points are those of the usual layout. With the layout at an end they may hit nothing,
    // which must be harmless too. The ticks let the tap take effect before the next one.
    for (const Vec2 point : taps) {
        player.tap(point);
        player.tick(2);
    }
    player.tap(kClose.centre());
}

// One row of the test. lay_out changes the game's data before the game starts, shows is the part
// of story 1 that brings the screen up, and visit must leave the screen again, or the story never
// reaches its last message.
struct Screen {
    const char* name;
    // Every number of its layout at that end, but the place of its close button.
    void (*lay_out)(packer::System& system, int end);
    Script shows;
    void (*visit)(TestPlayer& player);
};

const Screen kScreens[] = {
    {"the save screen", [](packer::System& system, int end) { set_all(system.ui_savedata, end); },
     menu(Constant::MENUID_SAVE),
     [](TestPlayer& player) { visit_window(player, kSaveScreenColor, {kSlots.at(0).centre()}); }},
    {"the slots of the save screen",
     [](packer::System& system, int end) {
         // The grid keeps its place here, unlike in the row before, so the tap does reach slot 0,
         // whose name, date and thumbnail are drawn at the ends.
         packer::SaveScreen& layout = system.ui_savedata;
         layout.name_x = layout.name_y = layout.date_x = layout.date_y = end;
         layout.screenshot_x = layout.screenshot_y = layout.zoom = end;
     },
     menu(Constant::MENUID_SAVE),
     [](TestPlayer& player) { visit_window(player, kSaveScreenColor, {kSlots.at(0).centre()}); }},
    {"the slots of the load screen",
     [](packer::System& system, int end) {
         // zoom keeps its value, which leaves slot 0, saved earlier in the story, a thumbnail to
         // be placed. The slot is not tapped, since that would load the save instead of letting
         // the story go on.
         packer::SaveScreen& layout = system.ui_savedata;
         layout.name_x = layout.name_y = layout.date_x = layout.date_y = end;
         layout.screenshot_x = layout.screenshot_y = end;
     },
     menu(Constant::MENUID_LOAD), [](TestPlayer& player) { visit_window(player, kSaveScreenColor); }},
    {"the text log",
     [](packer::System& system, int end) { set_all(system.ui_replay.vp, end); },
     {say("logged"), menu(Constant::MENUID_PLAYBACK)},
     [](TestPlayer& player) {
         // The log needs an entry to lay out, so a message is read and dismissed before the log
         // opens.
         player.play_until_message("logged");
         player.dismiss_message();
         player.run_until([&] { return player.pixel(kBare) == kTextLogColor; }, "the text log");
         // Scrolling does sums with the log's area, which is at the end here.
         player.turn_wheel(-1);
         player.tap(kClose.centre());
     }},
    {"the settings",
     [](packer::System& system, int end) {
         packer::Settings& layout = system.ui_option;
         layout.tb_bgm_x = layout.tb_bgm_y = layout.tb_se_x = layout.tb_se_y = end;
         layout.tb_voice_x = layout.tb_voice_y = end;
         for (packer::Button* const button :
              {&layout.btn_fullscreen, &layout.btn_windowmode, &layout.btn_auto_on, &layout.btn_auto_off,
               &layout.btn_totitle}) {
             button->x = button->y = end;
         }
     },
     menu(Constant::MENUID_SETTING),
     [](TestPlayer& player) {
         // Taps where the music slider and a button usually are; both have moved away.
         visit_window(player, kSettingsColor, {kMusicSlider.centre(), kAutoOn.centre()});
     }},
    // The grid is that of the save screen, and stays where it can be tapped.
    {"the picture gallery",
     [](packer::System& system, int end) {
         packer::PictureGallery& layout = system.ui_cg;
         layout.msg_x = layout.msg_y = layout.zoom = layout.cg_x = layout.cg_y = end;
     },
     menu(Constant::MENUID_CG),
     [](TestPlayer& player) {
         // The first tap opens picture 0, which the story has unlocked. The second takes it away,
         // as the closing tap would otherwise be spent on that.
         visit_window(player, kPictureGalleryColor, {kPictures.at(0).centre(), kBare});
     }},
    {"the music gallery",
     [](packer::System& system, int end) {
         packer::MusicGallery& layout = system.ui_bgm;
         layout.p_x = layout.p_y = layout.m_x = layout.m_y = layout.n_x = layout.n_y = end;
     },
     menu(Constant::MENUID_BGM),
     [](TestPlayer& player) { visit_window(player, kMusicGalleryColor, {kTracks.at(0).centre()}); }},
    {"the message window",
     [](packer::System& system, int end) {
         packer::MessageWindow& layout = system.ui_msg;
         // With style 1 the face gets its frame, so the place of the frame is worked out as well.
         layout.face_style = 1;
         packer::MessageBox& box = layout.win_message;
         box.face_border_image = "message.png";
         box.back_x = box.back_y = box.text_x = box.text_y = end;
         box.face_border_x = box.face_border_y = box.back_x2 = box.back_y2 = end;
         packer::NameBox& name = layout.win_name;
         // A centred name does not use text_x and text_y, so centring would hide their part of the
         // sums.
         name.is_center = false;
         name.back_x = name.back_y = name.text_x = name.text_y = end;
     },
     {say("boxed").by("Ann").face("ann.png"), say("middle").by("Bob").position(1).in_window(1),
      say("top").position(0).in_window(1)},
     [](TestPlayer& player) {
         // The three messages stand at the bottom, in the middle and at the top, each with a sum
         // of its own for its place.
         for (const char* const text : {"boxed", "middle", "top"}) {
             player.play_until_message(text);
             player.dismiss_message();
         }
     }},
    {"the choices",
     [](packer::System& system, int end) { system.ui_buttons[0].x = system.ui_buttons[0].y = end; },
     {image_choice({{0, kEnds[0], kEnds[1], set(kAnswer, 1)}, {0, 100, 100, set(kAnswer, 2)}}),
      choice({{"late", {}}}).at(kEnds[1], kEnds[0]).timeout(1, {})},
     [](TestPlayer& player) {
         // The first option lies at opposite ends, the smallest x and the largest y, whichever end
         // is being tested. The second starts at 100, 100, so the tap at 120, 120 must choose it
         // and store 2.
         player.run_until([&] { return player.is_choosing(); }, "the image choice");
         player.tap({120, 120});
         EXPECT_EQ(player.variable(kAnswer), 2);
         player.run_until([&] { return player.is_choosing(); }, "the text choice");
         // The text choice is out of reach at the largest x and the smallest y, so only its
         // timeout can end it.
         player.run_until([&] { return !player.is_choosing(); }, "the end of its time");
     }},
    {"the floating buttons",
     [](packer::System& system, int end) {
         // The button and its elements are both at the end, so adding an element's place to that
         // of its button overflows a plain int.
         system.float_button_data.push_back(
             {.x = end,
              .y = end,
              .element_list = {{.ctype = packer::ElementKind::Picture, .x = end},
                               {.ctype = packer::ElementKind::String, .y = end},
                               {.ctype = packer::ElementKind::Variable, .x = end}},
              .event_list = set(kAnswer, 1)});
     },
     {set_string(0, "afloat"), show_float_buttons(true), wait(5)},
     [](TestPlayer& player) { player.tick(10); }},
    {"a custom screen",
     [](packer::System& system, int end) {
         // The first control keeps its default place and returns to the game. It is the only way
         // out, as the others all go to the end.
         packer::CustomScreen screen{.controls = {{.click_events = back_to_game()}}};
         for (const auto kind :
              {packer::ControlKind::Button, packer::ControlKind::String, packer::ControlKind::Variable,
               packer::ControlKind::Picture, packer::ControlKind::Bar}) {
             screen.controls.push_back({.ctype = kind, .x = end, .y = end, .image01 = "message.png"});
         }
         system.ui_custom_datas.push_back(screen);
     },
     {set_string(0, "custom"), menu(0)},
     [](TestPlayer& player) {
         player.run_into_story(5);
         player.tap(kChoiceButton.centre());
     }},
};

TEST(LayoutsAtTheEnds, EachScreenDrawsWhatFitsAndTheStoryGoesOnAfterIt) {
    for (const Screen& screen : kScreens) {
        for (const int end : kEnds) {
            // Names the screen and the end in each failure below, as one test runs through all of
            // them.
            SCOPED_TRACE(fmt::format("{} at {}", screen.name, end));
            // Each pair of screen and end gets a game of its own. The unlocks and the save come
            // first, so that the galleries and the slots have something to draw and to tap.
            TestPlayer player{
                standard_game()
                    .system([&](packer::System& system) { screen.lay_out(system, end); })
                    .story(1, {unlock_picture(0), unlock_music(0), save_slot(0), screen.shows, say("back")})};
            player.run_to_story();
            screen.visit(player);
            // This message follows the screen in the story, so it appears only if the screen was
            // left properly.
            player.play_until_message("back");
        }
    }
}

}  // namespace
}  // namespace avg
