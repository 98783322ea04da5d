/*
 * Describes a custom screen as a list of controls plus the events that belong to the screen and to
 * each control. SimpleReader::read_list builds both types, using kMinBytes to check the count and
 * parse to fill each record.
 */
#pragma once

#include <cstddef>
#include <string>

#include "core/support/z_array_list.h"
#include "gamedata/events/event.h"
#include "gamedata/simple_reader.h"
#include "platform/support/color.h"

namespace avg {

// One control of a custom screen.
struct UISystemControl {
    // Fourteen fields of four bytes, tag included, with each text and event list counted as empty.
    // Too large a value would reject valid files.
    static constexpr std::size_t kMinBytes = 56;

    EventList click_events;
    int ctype = 0;  // one of Constant::CUI_CTRL_*
    bool use_string_path = false;
    std::string image01;
    std::string image02;
    int string_index = 0;
    bool use_var_position = false;
    int x = 0;
    int y = 0;
    bool use_index = false;
    int index = 0;
    int max_index = 0;
    Color color = kWhite;

    void parse(SimpleReader& sr);
};

// A screen that the game defines itself.
struct UICustomData {
    // Seven fields of four bytes, with all three lists empty.
    static constexpr std::size_t kMinBytes = 28;

    EventList preload_events;
    EventList loaded_events;
    ZArrayList<UISystemControl> controls;
    int show_effect = 0;
    bool enable_mouseexit = false;
    bool enable_escexit = false;

    void parse(SimpleReader& sr);
};

}  // namespace avg
