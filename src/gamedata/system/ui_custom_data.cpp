/*
 * Reads the screens that the game defines itself: two event lists, then the controls, then the
 * screen's settings. Each control carries the events of its click in front of its other fields.
 */
#include "gamedata/system/ui_custom_data.h"

#include "gamedata/events/event_reading.h"

namespace avg {
namespace {

constexpr int kControlEventId = 1;

}  // namespace

void UISystemControl::parse(SimpleReader& sr) {
    sr.skip_tag();
    // Control events are read with an explicit id, while the screen's own lists below use the
    // default of read_screen_events.
    click_events = read_screen_events(sr, kControlEventId);
    ctype = sr.read_s32();
    use_string_path = sr.read_bool();
    image01 = sr.read_string();
    image02 = sr.read_string();
    string_index = sr.read_s32();
    use_var_position = sr.read_bool();
    x = sr.read_s32();
    y = sr.read_s32();
    use_index = sr.read_bool();
    index = sr.read_s32();
    max_index = sr.read_s32();
    color = sr.read_color();
}

void UICustomData::parse(SimpleReader& sr) {
    sr.skip_tag();
    preload_events = read_screen_events(sr);
    loaded_events = read_screen_events(sr);
    // Each control is at least 56 bytes long, so a count that the rest of the data cannot hold
    // throws before any control is created.
    controls = sr.read_list<UISystemControl>();
    show_effect = sr.read_s32();
    enable_mouseexit = sr.read_bool();
    enable_escexit = sr.read_bool();
}

}  // namespace avg
