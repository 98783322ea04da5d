#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace avg {

// The items of a list (item_lists.h), one at a time, as pieces of its text: a long list costs nothing more.
class ItemReader {
public:
    explicit ItemReader(std::string_view list);

    // Nothing after the last item.
    std::optional<std::string_view> next();
    std::optional<std::string_view> peek() const;
    // How many items are left; it counts them.
    std::size_t remaining() const;

    // What an item says: in an escaped list, "%7C" and "%25" are read back.
    void append_text(std::string& text, std::string_view item) const;
    std::string text(std::string_view item) const;

private:
    std::string_view _rest;  // the items left, without the "|" after the last
    bool _has_items = false;
    bool _is_escaped = false;
};

}  // namespace avg
