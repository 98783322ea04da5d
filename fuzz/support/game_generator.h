#pragma once

#include "packer/records.h"
#include "platform/support/bytes.h"

namespace avg::fuzz {

// A story file for the resources of stock_game(): stories, custom screens, floating buttons and a few wild
// numbers in the layouts, all decided by `decisions`. Any bytes will do.
packer::StoryFile generate_game(ByteView decisions);

}  // namespace avg::fuzz
