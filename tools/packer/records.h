/*
 * Plain values that nest into one StoryFile: a header, the system settings with a record for each
 * screen, and the stories. GameBuilder holds such a StoryFile, fills it through its setters and
 * edit functions, and passes it whole to encode(). The records do not check themselves or each
 * other, so indexes, ids and versions must be made to agree by whoever fills them in. Scripts are
 * held by value, so a record keeps its own copy of the events.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "packer/script/events.h"
#include "platform/support/color.h"

// What a story file holds, as plain values to fill in. Fields bear the names that the player gives them, and
// a picture or a sound is just its name.
namespace avg::packer {

struct Header {
    std::string magic_number = "AVGPAK";  // cut or padded to six bytes
    // Fields of System that are marked with a version keep their values in memory whatever this
    // number is; lowering it does not clear them.
    int version = 104;
    int design_width = 960;
    int design_height = 540;
    int max_texture_width = 2048;
    int max_texture_height = 2048;
    std::string project_guid = "packed-game";
    std::string project_title = "Packed game";
    int release_version = 1;
    // GameBuilder leaves this at 0 unless an edit passed to header() sets it.
    std::uint32_t crc32 = 0;
};

// From version 102 on, a layout's buttons are written as references into the global list. One that has
// pictures and no `index` gets an entry at the end of that list.
struct Button {
    std::string image01;
    std::string image02;
    int x = 0;
    int y = 0;
    std::string uiname;
    // Absent is not the same as 0, which names the first global button.
    std::optional<int> index;  // in a layout: take the pictures of this global button
};

struct Sound {
    std::string filename;
    int volume = 100;
};

// An Area left alone is 0 x 0, so a screen that relies on one needs its width and height set.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Title {
    bool show_logo = false;
    std::string logo_image;
    std::string title_image;
    bool draw_title = true;
    Sound bgm;
    std::vector<Button> ui_buttons;
};

struct GameMenu {
    std::string back_image;
    std::vector<Button> ui_buttons;
};

// unlock_picture() names an entry by its place in the list, from 0. Putting a new entry in the
// middle shifts the numbers that stories already use.
struct PictureEntry {
    std::string name;
    std::string cg_path;
    std::string desc;
};

struct PictureGallery {
    std::string back_image;
    int column = 1;
    int span_row = 0;
    int span_col = 0;
    bool show_message = false;
    int msg_x = 0;
    int msg_y = 0;
    int zoom = 0;
    int cg_x = 0;
    int cg_y = 0;
    std::string no_pic;
    std::vector<PictureEntry> cg_list;
    Area vp;
    Button btn_back;
    Button btn_close;
};

// Numbered like PictureEntry, but for unlock_music().
struct MusicEntry {
    std::string name;
    std::string bgm_path;
    std::string pic_path;
    std::string desc;
};

struct MusicGallery {
    std::string back_image;
    int column = 1;
    int span_row = 0;
    int span_col = 0;
    bool show_pic = false;
    bool show_msg = false;
    int p_x = 0;
    int p_y = 0;
    int m_x = 0;
    int m_y = 0;
    int n_x = 0;
    int n_y = 0;
    std::string no_name;
    std::string no_pic;
    std::vector<MusicEntry> bgm_list;
    Area vp;
    Button btn_select;
    Button btn_close;
};

struct SaveScreen {
    bool show_story_name = false;
    bool show_date = false;
    std::string back_image;
    // Stories count slots from 0, so four slots are save_slot(0) to save_slot(3), while the events
    // themselves hold 1 to 4.
    int max_slot = 4;
    int column = 1;
    int span_row = 0;
    int span_col = 0;
    bool show_screenshot = false;
    int name_x = 0;
    int name_y = 0;
    int date_x = 0;
    int date_y = 0;
    int screenshot_x = 0;
    int screenshot_y = 0;
    // Not the default of PictureGallery::zoom, which is 0.
    int zoom = 10;
    Area vp;
    Button btn_back;
    Button btn_close;
};

struct MessageBox {
    int back_x = 0;
    int back_y = 0;
    std::string back_image;
    std::string face_border_image;
    int face_border_x = 0;
    int face_border_y = 0;
    int text_x = 0;
    int text_y = 0;
    int back_x2 = 0;
    int back_y2 = 0;
    std::vector<Button> ui_buttons;
};

struct NameBox {
    int back_x = 0;
    int back_y = 0;
    std::string back_image;
    bool is_center = true;
    int text_x = 0;
    int text_y = 0;
};

struct MessageWindow {
    int face_style = 0;
    // Lists count from 0, so -1 names no entry.
    int choice_button_index = -1;
    MessageBox win_message;
    NameBox win_name;
};

struct TextLog {
    std::string back_image;
    Button btn_close;
    Area vp;
};

// The show flags are separate from the positions and buttons: filling in btn_totitle, say, leaves
// show_totitle false, so both have to be set.
struct Settings {
    std::string back_image;
    std::string bar_none;
    std::string bar_move;
    int tb_bgm_x = 0;
    int tb_bgm_y = 0;
    int tb_se_x = 0;
    int tb_se_y = 0;
    int tb_voice_x = 0;
    int tb_voice_y = 0;
    bool show_full = false;
    bool show_auto = false;
    bool show_bgm = false;
    bool show_se = false;
    bool show_voice = false;
    bool show_totitle = false;
    Button btn_close;
    Button btn_fullscreen;
    Button btn_windowmode;
    Button btn_auto_on;
    Button btn_auto_off;
    Button btn_totitle;
};

// The enumerators number 0 to 4 in this order. One added in the middle would change the number of
// those after it, for any code that converts them.
enum class ControlKind { Button, String, Variable, Picture, Bar };

// One flat record serves all five kinds. `ctype` tells them apart, and setting it neither clears
// nor fills the other fields.
struct Control {
    ControlKind ctype = ControlKind::Button;
    int x = 0;
    int y = 0;
    bool use_var_position = false;
    int index = 0;
    bool use_index = false;
    int max_index = 0;
    std::string image01;
    std::string image02;
    bool use_string_path = false;
    int string_index = 0;
    Color color = kWhite;
    script::Script click_events;
};

// Stories open a screen with menu() and its place in System::ui_custom_datas: the first one added
// is menu(0).
struct CustomScreen {
    script::Script preload_events;
    script::Script loaded_events;
    std::vector<Control> controls;
    int show_effect = 0;
    bool enable_mouseexit = false;
    bool enable_escexit = false;
};

// Numbered apart from ControlKind: Picture is 0 here and 3 there, so the two cannot be converted
// into each other by number.
enum class ElementKind { Picture, String, Variable };

struct FloatElement {
    ElementKind ctype = ElementKind::Picture;
    int x = 0;
    int y = 0;
    std::string image;
    bool isStrImage = false;
    int indexOfImageStr = 0;
    int strIndex = 0;
    int varIndex = 0;
    Color fontColor = kWhite;
};

// `event_list` belongs to the whole button; its elements carry no events of their own.
struct FloatButton {
    int x = 0;
    int y = 0;
    std::string name;
    std::vector<FloatElement> element_list;
    script::Script event_list;
};

struct System {
    std::string fontname;
    int fontsize = 28;
    Color font_talk_color = kWhite;
    Color font_ui_color = kWhite;
    int font_style = 0;  // from version 101 on
    bool skip_title = true;
    // Matches a story's id, not its place in the list, so a game with default settings needs a
    // story 1.
    int start_story_id = 1;
    bool auto_update = false;
    std::string icon_name;
    bool show_ad = false;
    std::string author_words;
    int author_words_timing = 0;
    bool auto_run = false;
    bool show_system_menu = false;
    Sound se_click;
    Sound se_move;
    Sound se_cancel;
    Sound se_error;
    Title ui_title;
    GameMenu ui_gamemenu;
    PictureGallery ui_cg;
    MusicGallery ui_bgm;
    SaveScreen ui_savedata;
    MessageWindow ui_msg;
    TextLog ui_replay;
    Settings ui_option;
    // The global list. Button::index and the button numbers of image_choice() count into it from
    // 0, so the order of the calls to GameBuilder::button() fixes them: the first adds 0, the
    // second 1.
    std::vector<Button> ui_buttons;
    bool init_savedata = false;
    std::vector<CustomScreen> ui_custom_datas;   // from version 103 on
    int menu_index = 10001;                      // from version 103 on
    std::vector<FloatButton> float_button_data;  // from version 104 on
};

// jump() and call() name a story by `id`. The name plays no part in them, so it can change without
// touching any script.
struct Story {
    int id = 0;
    std::string name;
    script::Script events;
};

// `project_name` is separate from the title in the header: GameBuilder::project_name() sets only
// the former, and the title is reached through header().
struct StoryFile {
    Header header;
    System system;
    std::string project_name = "packed-game";
    std::vector<Story> stories;
};

}  // namespace avg::packer
