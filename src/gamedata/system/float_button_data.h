#pragma once

#include <cstddef>
#include <string>

#include "core/support/z_array_list.h"
#include "gamedata/events/event.h"
#include "gamedata/simple_reader.h"
#include "platform/support/color.h"

namespace avg {

// Holds whatever number the file gives, also one without a name.
enum class FloatItemKind : int { Picture = 0, String = 1, Variable = 2 };

// One element of a floating button, placed relative to it.
struct FloatButtonItemData {
    static constexpr std::size_t kMinBytes = 36;

    FloatItemKind ctype = FloatItemKind::Picture;
    int x = 0;
    int y = 0;
    std::string image;        // under "Graphics/Other/"
    bool isStrImage = false;  // the game string `indexOfImageStr` names the picture
    int indexOfImageStr = 0;
    int strIndex = 0;
    int varIndex = 0;
    Color fontColor = kWhite;

    void parse(SimpleReader& sr);
};

// A group of elements above the story that runs `event_list` when it is tapped.
struct FloatButtonData {
    static constexpr std::size_t kMinBytes = 20;

    EventList event_list;
    int x = 0;
    int y = 0;
    std::string name;
    ZArrayList<FloatButtonItemData> element_list;

    void parse(SimpleReader& sr);
};

}  // namespace avg
