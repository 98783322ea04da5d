#pragma once

#include "packer/records.h"
#include "platform/support/bytes.h"

namespace avg::packer {

// The file in the version that its header names. What that version cannot hold is left out.
Bytes encode(const StoryFile& file);

}  // namespace avg::packer
