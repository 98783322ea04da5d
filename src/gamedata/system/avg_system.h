#pragma once

#include <string>

#include "core/support/z_array_list.h"
#include "gamedata/constant.h"
#include "gamedata/header.h"
#include "gamedata/simple_reader.h"
#include "gamedata/system/float_button_data.h"
#include "gamedata/system/items.h"
#include "gamedata/system/layouts.h"
#include "gamedata/system/ui_button.h"
#include "gamedata/system/ui_custom_data.h"
#include "platform/support/color.h"

namespace avg {

// The game's settings and the layout of every screen. A field that the file's version lacks keeps its
// default.
struct AvgSystem {
    std::string fontname;
    int fontsize = 0;
    Color font_talk_color = kWhite;
    Color font_ui_color = kWhite;
    int font_style = 0;
    bool skip_title = true;
    int start_story_id = 1;
    bool auto_update = false;
    FileName icon_name;
    bool show_ad = true;
    std::string author_words;
    int author_words_timing = 0;
    bool auto_run = false;
    bool show_system_menu = false;

    ItemMusic se_click;
    ItemMusic se_move;
    ItemMusic se_cancel;
    ItemMusic se_error;

    UITitle ui_title;
    UIGameMenu ui_gamemenu;
    UICG ui_cg;
    UIBGM ui_bgm;
    UISaveData ui_savedata;
    UIMessageBox ui_msg;
    UIReplay ui_replay;
    UIOption ui_option;

    // The global button list, to which layouts, choices and custom screens refer by index.
    ZArrayList<UIButton> ui_buttons;
    bool init_savedata = false;
    // An entry's index is its menu id.
    ZArrayList<UICustomData> ui_custom_datas;
    // The menu that stands for the game menu.
    int menu_index = Constant::MENUID_GAMEMENU;
    ZArrayList<FloatButtonData> float_button_data;

    void parse(SimpleReader& sr, const Header& header);
    // Reads the floating buttons, which follow the stories.
    void parse_new(SimpleReader& sr, const Header& header);

    // Null when the global list has no such entry.
    const UIButton* text_choice_button() const { return ui_buttons.Item(ui_msg.choice_button_index); }

private:
    void resolve_buttons();
};

}  // namespace avg
