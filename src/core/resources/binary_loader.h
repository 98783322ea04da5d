#pragma once

#include <array>
#include <deque>
#include <string>

#include "core/resources/binary_item.h"

namespace avg {

// Loads packaged files in the background, first come first served, five at a time.
class BinaryLoader {
public:
    void add_task(std::string url, BinaryItem::Callback FinshAction);

private:
    struct Task {
        std::string url;
        BinaryItem::Callback FinshAction;
    };

    void start_next_task();

    std::deque<Task> _task_queue_list;
    std::array<BinaryItem, 5> _pool_item_list;
};

}  // namespace avg
