#pragma once

#include "core/support/z_args.h"
#include "gamedata/events/event_fields.h"
#include "gamedata/events/inst.h"

namespace avg {

// The typed fields of a command; none for a code that has no group. Throws ArgumentError.
EventFields generate_args(Inst code, const ZArgs& argv);

}  // namespace avg
