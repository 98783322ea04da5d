#pragma once

#include <string>

#include "platform/support/json.h"

namespace avg {

// `{"a":"1", "b":{}}`: the one-line form that the player writes, of any tree; a null is written as null.
std::string to_line(const Json& json);

}  // namespace avg
