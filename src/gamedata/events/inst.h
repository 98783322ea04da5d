#pragma once

namespace avg {

// The code of a story command, as the story file holds it. An event may also carry a number not named here.
enum class Inst : int {
    SHOW_TEXT = 100,
    TEXT_CHOICE = 101,
    TEXT_CHOICE_END = 102,
    AUTO_PLAY = 103,
    FAST_PLAY = 104,
    INPUT_VARIABLE = 105,
    TIPS_BOX = 106,
    COMMENT = 107,
    TEXT_CHOICE_ITEM = 108,
    HIDE_MSGBOX = 109,
    OPEN_URL = 110,
    SWITCH_MENU_STATE = 111,
    SWITCH_FLOATBTN = 112,
    REFRESH_CUSTOM_UI = 150,
    BACKTO_GAME = 151,
    IF = 200,
    IF_END = 201,
    LOOP = 202,
    LOOP_ABOVE = 203,
    IMAGE_CHOICE = 204,
    IMAGE_CHOICE_END = 205,
    JUMP = 206,
    VARIABLE_OP = 207,
    RETURN_TITLE = 208,
    LOOP_BREAK = 209,
    WAIT = 210,
    ELSE = 211,
    IMAGE_CHOICE_ITEM = 212,
    VARIABLEEX_OP = 213,
    CALLMENU = 214,
    STRING_OP = 215,
    VARIABLE_EX = 216,
    IF_EX = 217,
    EVENT_SL = 218,
    LIFE_LINE = 219,
    CALL = 251,
    WEATHER = 301,
    SHAKE = 302,
    SCREEN_FLASH = 303,
    TRANS_READY = 304,
    TRANS_START = 305,
    ADJUST_TONE = 306,
    ADD_BGM = 307,
    ADD_CG = 308,
    SHOW_PICTURE = 400,
    HIDE_PICTURE = 401,
    MOVE_PICTURE = 402,
    SHOW_MOOD = 403,
    PRELOAD = 405,
    SHOW_ACTIVE_PICTURE = 406,
    PLAY_BGM = 501,
    PLAY_SE = 502,
    PLAY_VOICE = 503,
    PLAY_BGS = 504,
    FADEOUT_BGM = 505,
    STOP_SE = 506,
    STOP_VOICE = 507,
    FADEOUT_BGS = 508,
    TEXT_CHOICE_EX = 1010,
    TEXT_CHOICE_EX2 = 1011,
    INTERNAL_STRING_INDEX_OP = 3001,
};

// The commands that offer a choice and wait for it.
constexpr bool is_choice(Inst code) {
    return code == Inst::TEXT_CHOICE || code == Inst::IMAGE_CHOICE || code == Inst::TEXT_CHOICE_EX ||
           code == Inst::TEXT_CHOICE_EX2;
}

}  // namespace avg
