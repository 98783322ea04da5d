/*
 * Checks how Pointer turns input that arrives between ticks into one state a tick. Button changes
 * queue up with their positions, while wheel turns add up until a read takes them.
 */
#include "platform/runtime/pointer.h"

#include <tuple>

#include <gtest/gtest.h>

namespace avg {
namespace {

// x, went down, went up, wheel.
std::tuple<int, bool, bool, int> next(Pointer& pointer) {
    const PointerState state = pointer.next_state();
    return {static_cast<int>(state.position.x), state.went_down, state.went_up, state.wheel};
}

TEST(Pointer, HandsOverOneButtonChangeATickAtItsOwnPosition) {
    Pointer pointer;
    pointer.press({1, 0});
    pointer.release({2, 0});
    pointer.press({3, 0});
    pointer.move({4, 0});

    EXPECT_EQ(next(pointer), std::tuple(1, true, false, 0));
    EXPECT_EQ(next(pointer), std::tuple(2, false, true, 0));
    EXPECT_EQ(next(pointer), std::tuple(3, true, false, 0));
    // With the queue empty, the latest move shows, without a button change.
    EXPECT_EQ(next(pointer), std::tuple(4, false, false, 0));
}

TEST(Pointer, PressesAndReleasesAlternate) {
    Pointer pointer;
    // No press came before this release, so it is dropped and x = 1 is not handed over.
    pointer.release({1, 0});
    pointer.press({2, 0});
    // The button is already down, so this counts as a move to 3 and not as a second press.
    pointer.press({3, 0});

    EXPECT_EQ(next(pointer), std::tuple(2, true, false, 0));
    EXPECT_EQ(next(pointer), std::tuple(3, false, false, 0));
}

TEST(Pointer, SumsTheWheelUntilItIsRead) {
    Pointer pointer;
    pointer.turn_wheel(3);
    pointer.turn_wheel(-1);

    EXPECT_EQ(pointer.next_state().wheel, 2);
    EXPECT_EQ(pointer.next_state().wheel, 0);
}

}  // namespace
}  // namespace avg
