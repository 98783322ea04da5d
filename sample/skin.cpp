/*
 * Fills in the player's system record: colours, system sounds, the title screen and the windows
 * for messages, saves, galleries, log and settings. apply_skin() assigns what the local builder
 * functions return, and most positions in those come from the layout constants. The picture and
 * music lists serve twice, as content of the galleries and, through entry_of(), as the place where
 * the stage directions look up file names. Positions in these lists and in the global button list
 * are the numbers of the enums in skin.h, so both sides have to change together.
 */
#include "sample/skin.h"

#include <array>
#include <string>

#include "sample/layout.h"

namespace avg::sample {
namespace {

using namespace packer;

// Indexed by Scenery: kBeam is 3 and finds "beam.png". change_scenery() loads the same file name
// from "Background/".
const auto kPictureList = std::to_array<PictureEntry>({
    {"shore", "shore.png", "最长的一夜  The longest night"},
    {"kitchen", "kitchen.png", "先烧水  Kettle first"},
    {"lamp_room", "lamp_room.png", "九十九级台阶之上  Ninety-nine steps up"},
    {"beam", "beam.png", "借来的光  Borrowed light"},
    {"home_star", "home_star.png", "结局一：归航星  Ending 1: The Homeward Star"},
    {"dawn", "dawn.png", "结局二：第三只茶杯  Ending 2: A Third Teacup"},
});

// In the order of Music. The WAV names have to match the "BGM/" paths in make_sounds(), since
// music() builds its path from them.
const auto kMusicList = std::to_array<MusicEntry>({
    {"雪的圆舞曲  Snow Waltz", "snow_waltz.wav", "snow_waltz.png", "八音盒与竖琴  For music box and harp"},
    {"水壶小调  Kettle Song", "kettle_song.wav", "kettle_song.png",
     "炉边的拇指琴  A thumb piano by the stove"},
    {"归航  The Way Home", "way_home.wav", "way_home.png", "写给每一条晚归的船  For every boat out late"},
});

// Most windows share it: a full-screen picture is 2 MB of memory.
constexpr auto kBackdrop = "backdrop.png";

Button button(const std::string& name, Spot spot = {}) {
    // The plain picture comes first, the "_on" one second. The slot, frame and track buttons name
    // no spot and keep the default.
    return {name + ".png", name + "_on.png", spot.x, spot.y};
}

// A check box names its checked picture first.
Button check_box(const std::string& name, Spot spot) {
    return {name + "_on.png", name + ".png", spot.x, spot.y};
}

std::vector<Button> buttons(const std::vector<std::string>& names, const Grid& grid = {}) {
    std::vector<Button> list;
    list.reserve(names.size());
    // The n-th name takes the n-th cell of the grid, so reordering the names moves the buttons on
    // the screen.
    for (int index = 0; const std::string& name : names) list.push_back(button(name, grid[index++]));
    return list;
}

// Reaches to the screen's edges, so that nothing in it scrolls.
Area area_of(const Grid& grid) {
    // A grid that starts at (60, 100) gets an area 900 wide and 440 high.
    return {grid.first.x, grid.first.y, 960 - grid.first.x, 540 - grid.first.y};
}

Title title() {
    return {
        .show_logo = true,
        .logo_image = "logo.png",
        .title_image = "title.png",
        .bgm = {entry_of(kSnowWaltz).bgm_path, 80},
        .ui_buttons = buttons({"start", "continue", "pictures", "music", "settings", "quit"}, kTitleButtons)};
}

MessageWindow message_window() {
    // kChoiceButton is a position in ui_buttons, which apply_skin() fills separately.
    return {
        .choice_button_index = kChoiceButton,
        .win_message = {.back_x = 20, .back_y = 14, .back_image = "message.png", .text_x = 30, .text_y = 28},
        .win_name = {.back_x = 168, .back_y = -26, .back_image = "name.png"}};
}

SaveScreen save_screen() {
    // The row step and the area come from the same grid, so a change to it in the layout reaches
    // both.
    return {.show_story_name = true,
            .show_date = true,
            .back_image = kBackdrop,
            .span_row = kSaveSlots.row_step,
            .show_screenshot = true,
            .name_x = 184,
            .name_y = 32,
            .date_x = 574,
            .date_y = 32,
            .screenshot_x = 14,
            .screenshot_y = 8,
            .zoom = 15,
            .vp = area_of(kSaveSlots),
            .btn_back = button("slot"),
            .btn_close = button("close_saves", kClose)};
}

PictureGallery picture_gallery() {
    return {.back_image = kBackdrop,
            .column = kPictures.columns,
            .span_row = kPictures.row_step,
            .span_col = kPictures.column_step,
            .show_message = true,
            .msg_x = 62,
            .msg_y = 468,
            .cg_x = 6,
            .cg_y = 6,
            .no_pic = "locked.png",
            .cg_list = {kPictureList.begin(), kPictureList.end()},
            .vp = area_of(kPictures),
            .btn_back = button("frame"),
            .btn_close = button("close_pictures", kClose)};
}

MusicGallery music_gallery() {
    return {.back_image = kBackdrop,
            .span_row = kTracks.row_step,
            .show_pic = true,
            .show_msg = true,
            .p_x = 612,
            .p_y = kTracks.first.y,
            .m_x = 62,
            .m_y = 448,
            .n_x = 86,
            .n_y = 25,
            .no_name = "还没听过  Not heard yet",
            .bgm_list = {kMusicList.begin(), kMusicList.end()},
            .vp = area_of(kTracks),
            .btn_select = button("track"),
            .btn_close = button("close_music", kClose)};
}

Settings settings() {
    // The player always builds the boxes for full screen and window, and they change nothing.
    const Button out_of_sight = check_box("disable", {-1000, -1000});
    // The sliders take their spots in the order music, effects, voice.
    return {.back_image = "settings.png",
            .bar_none = "slider.png",
            .bar_move = "slider_fill.png",
            .tb_bgm_x = kSliders[0].x,
            .tb_bgm_y = kSliders[0].y,
            .tb_se_x = kSliders[1].x,
            .tb_se_y = kSliders[1].y,
            .tb_voice_x = kSliders[2].x,
            .tb_voice_y = kSliders[2].y,
            .show_bgm = true,
            .show_se = true,
            .show_voice = true,
            .btn_close = button("close_settings", kClose),
            .btn_fullscreen = out_of_sight,
            .btn_windowmode = out_of_sight,
            .btn_auto_on = check_box("enable", kAutoReading[0]),
            .btn_auto_off = check_box("disable", kAutoReading[1]),
            .btn_totitle = button("to_title", kToTitle)};
}

}  // namespace

const PictureEntry& entry_of(Scenery scenery) {
    // The reference points into the static list, so callers may keep it. at() throws on a number
    // outside the list.
    return kPictureList.at(scenery);
}

const MusicEntry& entry_of(Music music) {
    return kMusicList.at(music);
}

void apply_skin(System& system) {
    system.font_talk_color = kCream;
    system.font_ui_color = kCream;
    system.skip_title = false;
    system.show_system_menu = true;
    // These four files are made by make_sounds() under "SE/".
    system.se_click = {"click.wav"};
    system.se_move = {"cursor.wav"};
    system.se_cancel = {"cancel.wav"};
    system.se_error = {"error.wav"};
    // Has to follow SharedButton: "choice" is 0, "mitten" 1 and "serve" 7. The story offers its
    // gifts by these numbers.
    system.ui_buttons = buttons({"choice", "mitten", "bell", "book", "ginger", "honey", "blossom", "serve"});
    system.ui_title = title();
    system.ui_gamemenu = {"menu.png",
                          buttons({"save", "load", "log", "auto", "settings", "resume"}, kMenuButtons)};
    system.ui_msg = message_window();
    system.ui_savedata = save_screen();
    // Ends at 62 + 880 = 942 across and 108 + 396 = 504 down, short of the screen's edges, unlike
    // the areas from area_of().
    system.ui_replay = {kBackdrop, button("close_log", kClose), {62, 108, 880, 396}};
    system.ui_cg = picture_gallery();
    system.ui_bgm = music_gallery();
    system.ui_option = settings();
}

}  // namespace avg::sample
