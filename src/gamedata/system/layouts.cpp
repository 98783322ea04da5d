/*
 * Reads the layout of each built-in screen, field by field in file order. Nothing in the data
 * names a field, so a read that is added, dropped or moved shifts everything after it, in this
 * screen and in the ones that follow. The caller passes the form in which the screens' buttons are
 * stored. Short buttons have no pictures yet when these functions return; AvgSystem ties them to
 * the global list later.
 */
#include "gamedata/system/layouts.h"

#include "core/config/ex.h"

namespace avg {

void UIViewport::parse(SimpleReader& sr) {
    sr.skip_tag();
    x = sr.read_s32();
    y = sr.read_s32();
    width = sr.read_s32();
    height = sr.read_s32();
}

void UITitle::parse(SimpleReader& sr, ButtonForm form) {
    sr.skip_tag();
    show_logo = sr.read_bool();
    logo_image.parse(sr);
    title_image.parse(sr);
    draw_title = sr.read_bool();
    bgm.parse(sr);
    // The order of the list has a meaning: by UITitle::Button, place 0 starts a new game and place
    // 5 exits.
    ui_buttons = sr.read_list<UIButton>(form);
}

void UIGameMenu::parse(SimpleReader& sr, ButtonForm form) {
    sr.skip_tag();
    back_image.parse(sr);
    ui_buttons = sr.read_list<UIButton>(form);
}

void UICG::parse(SimpleReader& sr, ButtonForm form) {
    sr.skip_tag();
    back_image.parse(sr);
    column = sr.read_s32();
    span_row = sr.read_s32();
    span_col = sr.read_s32();
    show_message = sr.read_bool();
    msg_x = sr.read_s32();
    msg_y = sr.read_s32();
    zoom = sr.read_s32();
    cg_x = sr.read_s32();
    cg_y = sr.read_s32();
    no_pic.parse(sr);
    // The entries vary in length, so the viewport and the buttons behind them are reached only by
    // reading the whole list.
    cg_list = sr.read_list<ItemCG>();
    vp.parse(sr);
    btn_back.parse(sr, form);
    btn_close.parse(sr, form);
}

void UIBGM::parse(SimpleReader& sr, ButtonForm form) {
    sr.skip_tag();
    back_image.parse(sr);
    column = sr.read_s32();
    span_row = sr.read_s32();
    span_col = sr.read_s32();
    show_pic = sr.read_bool();
    show_msg = sr.read_bool();
    p_x = sr.read_s32();
    p_y = sr.read_s32();
    m_x = sr.read_s32();
    m_y = sr.read_s32();
    n_x = sr.read_s32();
    n_y = sr.read_s32();
    no_name = sr.read_string();
    no_pic.parse(sr);
    bgm_list = sr.read_list<ItemBGM>();
    vp.parse(sr);
    btn_select.parse(sr, form);
    btn_close.parse(sr, form);
}

void UISaveData::parse(SimpleReader& sr, ButtonForm form) {
    sr.skip_tag();
    show_story_name = sr.read_bool();
    show_date = sr.read_bool();
    back_image.parse(sr);
    max_slot = sr.read_s32();
    // A positive Ex::max_slot replaces the number just read, which has to be consumed anyway. With
    // 30 in the file, an override of 50 gives 50, and one of 0 leaves 30.
    if (Ex::max_slot > 0) max_slot = Ex::max_slot;
    column = sr.read_s32();
    span_row = sr.read_s32();
    span_col = sr.read_s32();
    show_screenshot = sr.read_bool();
    name_x = sr.read_s32();
    name_y = sr.read_s32();
    date_x = sr.read_s32();
    date_y = sr.read_s32();
    screenshot_x = sr.read_s32();
    screenshot_y = sr.read_s32();
    zoom = sr.read_s32();
    vp.parse(sr);
    btn_back.parse(sr, form);
    btn_close.parse(sr, form);
}

void UIWinMessage::parse(SimpleReader& sr, ButtonForm form) {
    sr.skip_tag();
    back_x = sr.read_s32();
    back_y = sr.read_s32();
    back_image.parse(sr);
    face_border_image.parse(sr);
    face_border_x = sr.read_s32();
    face_border_y = sr.read_s32();
    text_x = sr.read_s32();
    // Lies between text_x and text_y in the file; grouping these reads by name would swap the
    // values of two fields.
    back_x2 = sr.read_s32();
    text_y = sr.read_s32();
    back_y2 = sr.read_s32();
    ui_buttons = sr.read_list<UIButton>(form);
}

void UIWinName::parse(SimpleReader& sr) {
    sr.skip_tag();
    back_x = sr.read_s32();
    back_y = sr.read_s32();
    back_image.parse(sr);
    is_center = sr.read_bool();
    text_x = sr.read_s32();
    text_y = sr.read_s32();
}

void UIMessageBox::parse(SimpleReader& sr, ButtonForm form) {
    sr.skip_tag();
    face_style = sr.read_s32();
    choice_button_index = sr.read_s32();
    win_message.parse(sr, form);
    // The name box has no buttons, so it needs no form.
    win_name.parse(sr);
}

void UIReplay::parse(SimpleReader& sr, ButtonForm form) {
    sr.skip_tag();
    back_image.parse(sr);
    btn_close.parse(sr, form);
    // Here the viewport follows the button, while the galleries and the save screen store it
    // before theirs.
    vp.parse(sr);
}

void UIOption::parse(SimpleReader& sr, ButtonForm form) {
    sr.skip_tag();
    back_image.parse(sr);
    bar_none.parse(sr);
    bar_move.parse(sr);
    tb_bgm_x = sr.read_s32();
    tb_bgm_y = sr.read_s32();
    tb_se_x = sr.read_s32();
    tb_se_y = sr.read_s32();
    tb_voice_x = sr.read_s32();
    tb_voice_y = sr.read_s32();
    show_full = sr.read_bool();
    show_auto = sr.read_bool();
    show_bgm = sr.read_bool();
    show_se = sr.read_bool();
    show_voice = sr.read_bool();
    show_totitle = sr.read_bool();
    // All six buttons are stored whatever the flags above say. Skipping the read of a hidden one
    // would misplace those behind it.
    btn_close.parse(sr, form);
    btn_fullscreen.parse(sr, form);
    btn_windowmode.parse(sr, form);
    btn_auto_on.parse(sr, form);
    btn_auto_off.parse(sr, form);
    btn_totitle.parse(sr, form);
}

}  // namespace avg
