#pragma once

#include <string>

#include "core/support/z_array_list.h"
#include "gamedata/simple_reader.h"
#include "gamedata/system/items.h"
#include "gamedata/system/ui_button.h"

namespace avg {

// The layouts of the built-in screens. A `back_image` lies under "Graphics/UI/". In a grid, entry i stands at
// (span_col * (i % column), span_row * (i / column)) within `vp`.

// The area of a scrolling list.
struct UIViewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    void parse(SimpleReader& sr);
};

struct UITitle {
    // A button acts by its place in the list.
    enum Button { kNewGame, kContinue, kPictureGallery, kMusicGallery, kSettings, kExit };

    bool show_logo = true;
    FileName logo_image;
    FileName title_image;
    bool draw_title = true;
    ItemMusic bgm;
    ZArrayList<UIButton> ui_buttons;

    void parse(SimpleReader& sr, ButtonForm form);
};

struct UIGameMenu {
    enum Button { kSave, kLoad, kTextLog, kAutoPlay, kSettings, kBack };

    FileName back_image;
    ZArrayList<UIButton> ui_buttons;

    void parse(SimpleReader& sr, ButtonForm form);
};

// The picture gallery.
struct UICG {
    FileName back_image;
    int column = 0;
    int span_row = 0;
    int span_col = 0;
    bool show_message = false;
    int msg_x = 0;
    int msg_y = 0;
    int zoom = 0;
    int cg_x = 0;
    int cg_y = 0;
    FileName no_pic;
    ZArrayList<ItemCG> cg_list;
    UIViewport vp;
    UIButton btn_back;
    UIButton btn_close;

    void parse(SimpleReader& sr, ButtonForm form);
};

// The music gallery.
struct UIBGM {
    FileName back_image;
    int column = 0;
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
    FileName no_pic;
    ZArrayList<ItemBGM> bgm_list;
    UIViewport vp;
    UIButton btn_select;
    UIButton btn_close;

    void parse(SimpleReader& sr, ButtonForm form);
};

// The save and load screen.
struct UISaveData {
    bool show_story_name = false;
    bool show_date = false;
    FileName back_image;
    int max_slot = 0;
    int column = 0;
    int span_row = 0;
    int span_col = 0;
    bool show_screenshot = false;
    int name_x = 0;
    int name_y = 0;
    int date_x = 0;
    int date_y = 0;
    int screenshot_x = 0;
    int screenshot_y = 0;
    int zoom = 0;
    UIViewport vp;
    UIButton btn_back;
    UIButton btn_close;

    void parse(SimpleReader& sr, ButtonForm form);
};

// The box that holds a message.
struct UIWinMessage {
    enum Button { kSave, kLoad };

    int back_x = 0;
    int back_y = 0;
    FileName back_image;
    FileName face_border_image;
    int face_border_x = 0;
    int face_border_y = 0;
    int text_x = 0;
    int back_x2 = 0;
    int text_y = 0;
    int back_y2 = 0;
    ZArrayList<UIButton> ui_buttons;

    void parse(SimpleReader& sr, ButtonForm form);
};

// The box that holds the speaker's name.
struct UIWinName {
    int back_x = 0;
    int back_y = 0;
    FileName back_image;
    bool is_center = true;
    int text_x = 0;
    int text_y = 0;

    void parse(SimpleReader& sr);
};

struct UIMessageBox {
    int face_style = 0;           // 1: the face sits inside the message box
    int choice_button_index = 0;  // in the global button list
    UIWinMessage win_message;
    UIWinName win_name;

    void parse(SimpleReader& sr, ButtonForm form);
};

// The text log.
struct UIReplay {
    FileName back_image;
    UIButton btn_close;
    UIViewport vp;

    void parse(SimpleReader& sr, ButtonForm form);
};

// The settings screen.
struct UIOption {
    FileName back_image;
    FileName bar_none;
    FileName bar_move;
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
    UIButton btn_close;
    UIButton btn_fullscreen;
    UIButton btn_windowmode;
    UIButton btn_auto_on;
    UIButton btn_auto_off;
    UIButton btn_totitle;

    void parse(SimpleReader& sr, ButtonForm form);
};

}  // namespace avg
