#pragma once

#include "packer/game_builder.h"

namespace avg::sample {

// Adds the chapters, the tea table and the floating buttons.
void add_story(GameBuilder& game);

}  // namespace avg::sample
