/*
 * Measures the progress bar in captured frames, stepping the scheduler and the clock by hand. The
 * drawn bar follows the value that was set, one unit a step upwards but at once downwards.
 */
#include "core/notices/zo_progress.h"

#include <gmock/gmock.h>

#include "support/machine/bare_platform.h"

namespace avg {
namespace {

using testing::ElementsAre;

class ProgressPanel : public testing::Test {
protected:
    // The bright pixels of the bar, which is 100 wide, after each of the next steps.
    std::vector<int> steps(int count) {
        std::vector<int> widths;
        for (; count > 0; --count) {
            bare.platform.scheduler().run();
            bare.clock.advance(kTickDuration);
            const Picture screen = bare.platform.capture();
            int& width = widths.emplace_back();
            // Row 90 is halfway down the canvas and crosses the bar; the count of its bright
            // pixels is the filled width.
            for (int x = 0; x < 200; ++x) width += screen.at(x, 90).r > 128 ? 1 : 0;
        }
        return widths;
    }

    BarePlatform bare{{200, 180}};
    ZoProgress progress{bare.platform.canvas(), bare.platform.scheduler()};
};

TEST_F(ProgressPanel, ClimbsOneUnitAStepAndDropsAtOnce) {
    progress.Init(3, 5, "loading");
    // One unit of five is 20 pixels, so the value 3 is reached in three steps and then holds at
    // 60.
    EXPECT_THAT(steps(4), ElementsAre(20, 40, 60, 60));
    progress.Set(1);
    EXPECT_THAT(steps(2), ElementsAre(20, 20));
    // A value above the total fills the bar to 100 and no further.
    progress.Set(99);
    EXPECT_THAT(steps(5), ElementsAre(40, 60, 80, 100, 100));
}

TEST_F(ProgressPanel, StartsOverFromNothing) {
    progress.Init(4, 4, "first");
    steps(2);
    progress.Init(2, 2, "second");
    // Two steps of the first run had filled half the bar; without a reset this would begin above
    // 50.
    EXPECT_THAT(steps(2), ElementsAre(50, 100));
    progress.Stop();
    EXPECT_THAT(steps(1), ElementsAre(0));
}

}  // namespace
}  // namespace avg
