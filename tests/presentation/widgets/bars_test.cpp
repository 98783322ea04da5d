/*
 * Drives a status bar and a track bar on an otherwise empty stage and judges them by the width of
 * fill that is drawn. The track bar is also judged by the values it hands to a callback, which the
 * fixture collects. Pointer input reaches a bar only when the stage ticks and the bar is then
 * updated, so the helpers do both after every change.
 */
#include <climits>
#include <vector>

#include <gmock/gmock.h>

#include "presentation/widgets/bars/status_bar.h"
#include "presentation/widgets/bars/track_bar.h"
#include "support/empty_stage.h"

namespace avg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BarTest : public testing::Test {
protected:
    // The frame is black and does not count towards the drawn area, which leaves the fill.
    float filled() { return stage.drawn_area().width; }

    // Presses, or moves a press, for one tick.
    void point_at(TrackBar& bar, Vec2 point) {
        InputMgr::Instance().is_pointer_down() ? stage.move(point) : stage.press(point);
        stage.tick();
        bar.update();
    }
    void let_go(TrackBar& bar) {
        stage.release({});
        stage.tick();
        bar.update();
    }

    EmptyStage stage;
    BitmapPtr frame = bitmap_of({200, 10}, {kBlack});
    BitmapPtr fill = bitmap_of({200, 10}, {kPureRed, kPureBlue});
    std::vector<int> changes;
    std::function<void(int)> note = [this](int value) { changes.push_back(value); };
};

TEST_F(BarTest, AStatusBarUncoversItsFillFromTheLeftAndStaysBetweenEmptyAndFull) {
    StatusBar bar(nullptr, frame, fill, 1, 4);
    EXPECT_EQ(stage.drawn_area(), (Rect{0, 0, 50, 10}));
    // The fill is red up to 100 and blue from there. Squeezed into 50, it would turn blue at 25.
    EXPECT_EQ(stage.pixel({49, 5}), kPureRed);  // cut off, not squeezed

    struct Case {
        int value, maximum;
        float width;
    };
    // With no positive maximum the value alone decides between empty and full. The last two would
    // overflow in int arithmetic: INT_MIN / -1, and INT_MAX times a width of 200.
    for (const Case& c : {Case{3, 4, 150},
                          {3, 6, 100},
                          {-1, 4, 0},
                          {5, 4, 200},
                          {0, 0, 0},
                          {1, 0, 200},
                          {INT_MIN, -1, 0},
                          {INT_MAX, INT_MAX, 200}}) {
        bar.set_values(c.value, c.maximum);
        EXPECT_EQ(filled(), c.width) << c.value << " of " << c.maximum;
    }
}

TEST_F(BarTest, ATrackBarFollowsAPressThatStartedOnItUntilTheRelease) {
    TrackBar bar(nullptr, frame, fill, 50, note);
    bar.set_position({20, 0});
    point_at(bar, {121, 5});
    // 101 of 200 pixels is still the value 50, so nothing is reported and the fill stays at 100.
    EXPECT_EQ(filled(), 100);
    point_at(bar, {123, 5});
    // 103 pixels make the value 51, yet the fill goes to the pointer itself and not to 102.
    EXPECT_EQ(filled(), 103);
    point_at(bar, {5, 150});
    EXPECT_EQ(filled(), 0);
    point_at(bar, {300, 150});
    let_go(bar);
    EXPECT_EQ(filled(), 200);
    EXPECT_THAT(changes, ElementsAre(51, 0, 100));
}

TEST_F(BarTest, ATrackBarReportsNeitherAPressFromElsewhereNorAValueThatIsSet) {
    TrackBar bar(nullptr, frame, fill, 500, note);
    point_at(bar, {50, 150});
    point_at(bar, {50, 5});
    // The starting value of 500 shows as a full bar, and sliding onto the bar with a press from
    // elsewhere leaves it so.
    EXPECT_EQ(filled(), 200);
    bar.set_val(25);
    EXPECT_EQ(filled(), 50);
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(BarTest, AFillWithoutWidthShowsNothingAndChangesNothing) {
    const BitmapPtr nothing = Bitmap::CreatOr(nullptr, 0, 10);
    const StatusBar status(nullptr, frame, nothing, 1, 2);
    TrackBar track(nullptr, frame, nothing, 50, note);
    point_at(track, {50, 5});
    EXPECT_EQ(filled(), 0);
    EXPECT_THAT(changes, IsEmpty());
}

}  // namespace
}  // namespace avg
