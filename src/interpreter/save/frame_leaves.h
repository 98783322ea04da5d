#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <optional>
#include <string_view>

#include "interpreter/indent_records.h"
#include "presentation/screen/layer_state.h"

namespace avg {

struct ShownMessage;

// What the leaves of a frame say, each read from its text as the frame holds it (docs/formats.md).

// A leaf that does not read: the game is lost.
struct DamagedLeaf : std::exception {};

// The first item of an indent record's text.
enum RecordKind : int { kIf = 0, kLoop = 1, kBranch = 2 };

inline constexpr std::size_t kFieldsPerLayer = 7;

int read_integer(std::string_view text);
// A finite one.
float read_decimal(std::string_view text);
// Nothing for an entry that is too short to have a kind, or has an unknown one. A choice of more targets than
// that is damaged, before any of them is read.
std::optional<IndentRecord> read_indent_record(std::string_view text, std::size_t max_targets);
// One that cannot be read says that nothing shows; it never throws.
ShownMessage read_message(std::string_view text);
LayerStates read_layers(std::string_view text);
// Nothing for a text that is no number, or a time outside the years 1 to 9999.
std::optional<std::chrono::local_seconds> read_save_time(std::string_view text);

}  // namespace avg
