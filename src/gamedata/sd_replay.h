#pragma once

#include "core/support/z_array_list.h"
#include "gamedata/constant.h"
#include "gamedata/events/event_position.h"

namespace avg {

// The latest messages, oldest first: what the text log shows. It is never part of a save.
struct SDReplay {
    ZArrayList<EventPosition> view_list;

    void add(EventPosition ep) {
        view_list.push_back(ep);
        if (view_list.Count() > Constant::DEFAULT_REPLAY_MSG_MAX_COUNT) view_list.erase(view_list.begin());
    }
    void user_load() { view_list.clear(); }
};

}  // namespace avg
