#pragma once

namespace avg {

struct Constant {
    // No menu; also the request to close the open custom screen.
    static constexpr int MENUID_INVALID = -999;
    // Custom screens have the ids below this one.
    static constexpr int MENUID_MAXCUSTOMUI = 10000;
    static constexpr int MENUID_GAMEMENU = 10001;
    static constexpr int MENUID_PLAYBACK = 10002;
    static constexpr int MENUID_CG = 10003;
    static constexpr int MENUID_BGM = 10004;
    static constexpr int MENUID_SAVE = 10005;
    static constexpr int MENUID_LOAD = 10006;
    static constexpr int MENUID_SETTING = 10007;
    static constexpr int MENUID_EXITGAME = 10008;
    static constexpr int MENUID_AUTOPLAY = 10009;

    // The kinds of control on a custom screen.
    static constexpr int CUI_CTRL_BUTTON = 0;
    static constexpr int CUI_CTRL_STRING = 1;
    static constexpr int CUI_CTRL_VARIABLE = 2;
    static constexpr int CUI_CTRL_PICTURE = 3;
    static constexpr int CUI_CTRL_BAR = 4;

    static constexpr int DEFAULT_REPLAY_MSG_MAX_COUNT = 100;
    // What a condition on the platform compares.
    static constexpr int PLATFORM_ID = 2;
    // Line height as a multiple of the text's height.
    static constexpr float LINE_SPACE_FACTOR = 1.5F;
    // The number of picture slots.
    static constexpr int SCREEN_IMAGE_INIT_COUNT = 50;
};

}  // namespace avg
