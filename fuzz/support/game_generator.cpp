#include "fuzz/support/game_generator.h"

#include "fuzz/support/script_generator.h"
#include "fuzz/support/stock.h"

namespace avg::fuzz {
namespace {

using namespace packer;

int& any_number(Dice& dice, Area& area) {
    return *dice.one_of({&area.x, &area.y, &area.width, &area.height});
}

int& any_number_of_grid(Dice& dice, auto& screen) {
    return *dice.one_of({&screen.column, &screen.span_row, &screen.span_col, &any_number(dice, screen.vp),
                         &screen.btn_close.x, &screen.btn_close.y});
}

int& any_number(Dice& dice, System& system) {
    SaveScreen& saves = system.ui_savedata;
    PictureGallery& pictures = system.ui_cg;
    MusicGallery& music = system.ui_bgm;
    MessageBox& box = system.ui_msg.win_message;
    NameBox& name = system.ui_msg.win_name;
    switch (dice.below(9)) {
        case 0: return any_number_of_grid(dice, saves);
        case 1: return any_number_of_grid(dice, pictures);
        case 2: return any_number_of_grid(dice, music);
        case 3: return any_number(dice, system.ui_replay.vp);
        case 4:
            return *dice.one_of({&saves.zoom, &saves.name_x, &saves.name_y, &saves.date_x, &saves.date_y,
                                 &saves.screenshot_x});
        case 5:
            return *dice.one_of({&pictures.zoom, &pictures.msg_x, &pictures.cg_y, &music.p_x, &music.n_y});
        case 6:
            return *dice.one_of({&box.back_x, &box.back_y, &box.text_x, &box.text_y, &box.face_border_y,
                                 &name.back_x, &name.text_y});
        case 7:
            return *dice.one_of({&system.ui_option.tb_se_x, &system.ui_option.tb_voice_y,
                                 &system.se_click.volume, &system.ui_title.bgm.volume});
        default:
            return *dice.one_of({&system.menu_index, &system.ui_msg.face_style,
                                 &system.ui_msg.choice_button_index, &system.start_story_id});
    }
}

std::string& any_picture(Dice& dice, System& system) {
    return *dice.one_of({&system.ui_msg.win_message.back_image, &system.ui_msg.win_name.back_image,
                         &system.ui_option.bar_none, &system.ui_option.bar_move,
                         &system.ui_option.btn_auto_on.image01, &system.ui_savedata.btn_back.image01,
                         &system.ui_savedata.btn_back.image02, &system.ui_savedata.back_image,
                         &system.ui_cg.no_pic, &system.ui_cg.cg_list[0].cg_path,
                         &system.ui_cg.btn_back.image01, &system.ui_bgm.bgm_list[0].pic_path,
                         &system.ui_bgm.bgm_list[0].bgm_path, &system.ui_gamemenu.ui_buttons[0].image02,
                         &system.ui_title.title_image, &system.ui_buttons[0].image01});
}

void vary_skin(Dice& dice, ScriptGenerator& scripts, System& system) {
    system.skip_title = !dice.one_in(8);
    system.ui_title.show_logo = dice.one_in(8);
    system.ui_savedata.show_screenshot = !dice.one_in(4);
    system.ui_msg.win_name.is_center = dice.toss();
    for (int count = dice.below(4); count > 0; --count) any_number(dice, system) = dice.wild_number();
    // A thumbnail is tiny or impossible: instrumented, the scaler takes seconds for one of the screen's size.
    if (int& zoom = system.ui_savedata.zoom; zoom >= 0 && zoom < 10'000) zoom = 1;
    if (dice.one_in(4)) any_picture(dice, system) = scripts.picture_name();
    if (dice.one_in(16)) system.ui_cg.cg_list.clear();
    if (dice.one_in(16)) system.ui_bgm.bgm_list.clear();
}

CustomScreen custom_screen(Dice& dice, ScriptGenerator& scripts) {
    CustomScreen screen{.preload_events = scripts.events(1), .loaded_events = scripts.events(2)};
    screen.controls.push_back({.x = x_of_place(0), .y = kYOfPlaces, .click_events = script::back_to_game()});
    for (int count = dice.below(4); count > 0; --count) {
        const auto kind = dice.toss() ? ControlKind::Button : ControlKind{dice.number(5)};
        screen.controls.push_back({
            .ctype = kind,
            .x = dice.one_in(8) ? scripts.index() : x_of_place(count),
            .y = kYOfPlaces,
            .use_var_position = dice.one_in(8),
            .index = scripts.index(),
            .use_index = dice.toss(),
            .max_index = scripts.index(),
            .image01 = scripts.picture_name(),
            .image02 = scripts.picture_name(),
            .use_string_path = dice.toss(),
            .string_index = scripts.index(),
            .click_events = scripts.events(kind == ControlKind::Button ? 3 : 0),
        });
    }
    return screen;
}

FloatButton float_button(Dice& dice, ScriptGenerator& scripts, int place) {
    FloatButton button{.x = x_of_place(place), .y = kYOfPlaces, .event_list = scripts.events(3)};
    for (int count = dice.below(3); count > 0; --count) {
        button.element_list.push_back({
            .ctype = ElementKind{dice.number(3)},
            .x = dice.number(1),
            .image = scripts.picture_name(),
            .isStrImage = dice.one_in(4),
            .indexOfImageStr = scripts.index(),
            .strIndex = scripts.index(),
            .varIndex = scripts.index(),
        });
    }
    return button;
}

}  // namespace

StoryFile generate_game(ByteView decisions) {
    static const StoryFile kStock = stock_game().records();
    StoryFile file = kStock;
    Dice dice(decisions);
    ScriptGenerator scripts(dice);

    file.header.version = dice.one_in(8) ? 100 + dice.below(4) : 104;
    if (dice.one_in(32)) file.header.design_width = dice.one_of({1, 961, 16384});
    if (dice.one_in(32)) file.header.design_height = dice.one_of({1, 541, 16384});
    vary_skin(dice, scripts, file.system);

    file.stories.push_back({1, scripts.text(), {script::show_float_buttons(true), scripts.story(16)}});
    for (int place = 0; place < 2; ++place) {
        file.system.float_button_data.push_back(float_button(dice, scripts, place));
    }
    for (int id = 0; id < kCustomScreens; ++id) {
        file.system.ui_custom_datas.push_back(custom_screen(dice, scripts));
    }
    for (int id = 2; id <= kStories; ++id) file.stories.push_back({id, "", scripts.story(6)});
    return file;
}

}  // namespace avg::fuzz
