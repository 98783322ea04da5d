#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/files/asset_store.h"
#include "platform/runtime/scheduler.h"

namespace avg {

// One background load at a time, polled once a frame.
class BinaryItem {
public:
    // Receives nothing when there is no such file. The item is free again by then.
    using Callback = std::function<void(std::optional<Bytes>)>;

    bool isDone() const { return !_request; }
    void Request(std::string_view url, Callback callback);

private:
    bool poll();

    std::optional<AssetStore::Request> _request;
    Callback _callback;
    Scheduler::Task _routine;
};

}  // namespace avg
