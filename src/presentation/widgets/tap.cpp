/*
 * Remembers the number of a press that began hovered, and compares it at the release.
 */
#include "presentation/widgets/tap.h"

#include "core/input_mgr.h"

namespace avg {

void Tap::update(bool hovered, const PressOwner& owner) {
    const InputMgr& input = InputMgr::Instance();
    if (input.is_trigger_for(owner)) _press = hovered ? input.presses() : 0;
}

bool Tap::is_done() const {
    const InputMgr& input = InputMgr::Instance();
    // A press that update passed over leaves an older number here, which does not match.
    return _press != 0 && _press == input.presses() && input.is_release() && !input.is_swiping();
}

}  // namespace avg
