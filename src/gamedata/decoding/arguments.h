#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/support/z_args.h"
#include "platform/support/color.h"

namespace avg {

// Arguments that do not fit their command.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A typed view of an event's arguments, or of the parts of one of them. An argument past the end is absent,
// but a missing part is an error, unless the parts stand for arguments. Every error throws ArgumentError.
class Arguments {
public:
    explicit Arguments(const ZArgs& argv) : _argv(&argv) {}

    int count() const { return _argv ? _argv->Length() : static_cast<int>(_parts.size()); }
    std::optional<std::string_view> item(int index) const;

    // Empty when absent.
    std::string_view view(int index) const { return item(index).value_or(""); }
    std::string text(int index) const { return std::string(view(index)); }
    std::optional<std::string> optional_text(int index) const {
        return std::optional<std::string>(item(index));
    }
    // 0 when absent.
    int number(int index) const;
    bool flag(int index) const { return number(index) != 0; }
    Color color(int index) const;
    // Of an argument that is present.
    Arguments split(int index, char separator) const;
    // The same parts, read as arguments: one past the end is absent.
    Arguments split_as_arguments(int index, char separator) const;

    // How many entries to decode of a list that declares `declared` and takes `stride` arguments for each,
    // from `first` on. Entries beyond the arguments are empty; only a few of them are kept.
    int list_length(int declared, int first, int stride) const;

private:
    Arguments(std::vector<std::string_view> parts, int whole, bool ends_open)
        : _parts(std::move(parts)), _whole(whole), _ends_open(ends_open) {}

    [[noreturn]] void fail(int index, std::string_view fault) const;

    const ZArgs* _argv = nullptr;
    std::vector<std::string_view> _parts;
    int _whole = 0;  // the argument that the parts come from
    bool _ends_open = false;
};

}  // namespace avg
