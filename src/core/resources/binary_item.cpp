/*
 * Hands a url to the asset store, has the scheduler run poll until the request is done, then
 * passes the bytes on.
 */
#include "core/resources/binary_item.h"

#include <utility>

#include "platform/platform.h"

namespace avg {

void BinaryItem::Request(std::string_view url, Callback callback) {
    Platform& platform = Platform::Instance();
    _request = platform.assets().load_in_background(url);
    _callback = std::move(callback);
    _routine = platform.scheduler().until_done([this] { return poll(); });
}

bool BinaryItem::poll() {
    if (!_request->is_done()) return false;
    auto bytes = _request->take();
    // Makes isDone true, so that the callback finds this item idle.
    _request.reset();
    // The callback may give this item its next request.
    std::exchange(_callback, nullptr)(std::move(bytes));
    return true;
}

}  // namespace avg
