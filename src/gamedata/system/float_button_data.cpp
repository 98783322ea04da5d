/*
 * Reads the floating buttons, each with its events first, then its position and name, then its
 * elements. Unlike most records, neither kind skips a tag here, so the first field starts the
 * record.
 */
#include "gamedata/system/float_button_data.h"

#include "gamedata/events/event_reading.h"

namespace avg {

// Nine fields of at least four bytes each make up the 36 of kMinBytes; an empty text still takes
// its length.
void FloatButtonItemData::parse(SimpleReader& sr) {
    ctype = FloatItemKind{sr.read_s32()};
    x = sr.read_s32();
    y = sr.read_s32();
    image = sr.read_string();
    isStrImage = sr.read_bool();
    indexOfImageStr = sr.read_s32();
    strIndex = sr.read_s32();
    varIndex = sr.read_s32();
    fontColor = sr.read_color();
}

void FloatButtonData::parse(SimpleReader& sr) {
    event_list = read_screen_events(sr);
    x = sr.read_s32();
    y = sr.read_s32();
    name = sr.read_string();
    element_list = sr.read_list<FloatButtonItemData>();
}

}  // namespace avg
