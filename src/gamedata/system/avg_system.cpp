/*
 * Reads the game settings, the built-in screens, the global button list and the custom screens, in
 * the order of the file. The layouts come before the list that their short buttons refer to, so
 * those buttons are tied to it in a second step. The floating buttons are read by a separate call,
 * once the reader has passed the stories.
 */
#include "gamedata/system/avg_system.h"

#include "core/config/ex.h"

namespace avg {

void AvgSystem::parse(SimpleReader& sr, const Header& header) {
    sr.skip_tag();
    fontname = sr.read_string();
    fontsize = sr.read_s32();
    // A positive Ex::fontsize wins over the file. The field is read first in either case, so that
    // the reader stays in step.
    if (Ex::fontsize > 0) fontsize = Ex::fontsize;
    font_talk_color = sr.read_color();
    font_ui_color = sr.read_color();
    // Version 100 goes straight on to skip_title; reading a style there would shift every later
    // field.
    if (header.has_font_style()) font_style = sr.read_s32();
    skip_title = sr.read_bool();
    start_story_id = sr.read_s32();
    auto_update = sr.read_bool();
    icon_name.parse(sr);
    show_ad = sr.read_bool();
    author_words = sr.read_string();
    author_words_timing = sr.read_s32();
    auto_run = sr.read_bool();
    show_system_menu = sr.read_bool();
    se_click.parse(sr);
    se_move.parse(sr);
    se_cancel.parse(sr);
    se_error.parse(sr);

    // Version 101 still stores full buttons; 102 is the first with short ones.
    const ButtonForm form = header.has_short_buttons() ? ButtonForm::Short : ButtonForm::Full;
    ui_title.parse(sr, form);
    ui_gamemenu.parse(sr, form);
    ui_cg.parse(sr, form);
    ui_bgm.parse(sr, form);
    ui_savedata.parse(sr, form);
    ui_msg.parse(sr, form);
    ui_replay.parse(sr, form);
    ui_option.parse(sr, form);

    // Full in every version, since these entries supply the pictures of the short buttons.
    ui_buttons = sr.read_list<UIButton>(ButtonForm::Full);
    // Must wait until the list is complete: the buttons keep pointers to its entries, which adding
    // or removing entries later could leave dangling.
    resolve_buttons();

    init_savedata = sr.read_bool();
    if (header.has_custom_screens()) {
        ui_custom_datas = sr.read_list<UICustomData>();
        menu_index = sr.read_s32();
    }
}

void AvgSystem::parse_new(SimpleReader& sr, const Header& header) {
    if (header.has_float_buttons()) float_button_data = sr.read_list<FloatButtonData>();
}

// Covers the buttons of all the built-in layouts. One that is added to a layout must be added here
// too, or its short form stays without pictures.
void AvgSystem::resolve_buttons() {
    for (auto* list : {&ui_title.ui_buttons, &ui_gamemenu.ui_buttons, &ui_msg.win_message.ui_buttons}) {
        for (UIButton& button : *list) button.resolve(ui_buttons);
    }
    for (UIButton* button : {&ui_cg.btn_back, &ui_cg.btn_close, &ui_bgm.btn_select, &ui_bgm.btn_close,
                             &ui_savedata.btn_back, &ui_savedata.btn_close, &ui_replay.btn_close,
                             &ui_option.btn_close, &ui_option.btn_fullscreen, &ui_option.btn_windowmode,
                             &ui_option.btn_auto_on, &ui_option.btn_auto_off, &ui_option.btn_totitle}) {
        button->resolve(ui_buttons);
    }
}

}  // namespace avg
