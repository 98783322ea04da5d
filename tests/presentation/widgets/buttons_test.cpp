/*
 * Presses, moves and releases a pointer over buttons and reads back their answers, their callbacks
 * and the colour they show. Red stands for a button at rest and green for a lit one, so a single
 * pixel tells the state. The fixture's helpers tick the stage and then update one widget, which is
 * the order in which input becomes visible to it. Where several buttons share a spot, the tests
 * settle which of them owns the press.
 */
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "presentation/language/z_language.h"
#include "presentation/widgets/simple_button.h"
#include "presentation/widgets/sprite_button.h"
#include "presentation/widgets/sprite_group_box.h"
#include "support/empty_stage.h"

namespace avg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kAtRest = kPureRed;
constexpr Color kLit = kPureGreen;
constexpr Vec2 kInside{5, 5};

class ButtonTest : public testing::Test {
protected:
    // Each is one tick, in which the widget's owner updates it.
    void press(auto& widget, Vec2 point) {
        stage.press(point);
        hold(widget);
    }
    void release(auto& widget) {
        stage.release({});
        hold(widget);
    }
    void hold(auto& widget) {
        stage.tick();
        widget.update();
    }

    // Shared by both kinds of button, which must lie at the stage's origin and be visible. The
    // click lasts for one update while the light lasts as long as the press, and the enter event
    // fires once at its start. Hidden, the button must answer nothing, so the count stays at 1.
    void expect_to_answer_a_press(auto& button) {
        int entered = 0;
        button.enter_event = [&] { ++entered; };

        press(button, kInside);
        EXPECT_TRUE(button.is_clicked());
        hold(button);
        EXPECT_FALSE(button.is_clicked());
        EXPECT_EQ(stage.pixel(kInside), kLit);
        EXPECT_EQ(entered, 1);
        release(button);
        EXPECT_EQ(stage.pixel(kInside), kAtRest);

        button.set_visible(false);
        press(button, kInside);
        EXPECT_FALSE(button.is_clicked());
        EXPECT_EQ(entered, 1);
    }

    EmptyStage stage;
    // The right half of each is transparent.
    ButtonImages images{bitmap_of({200, 40}, {kAtRest, kTransparent}),
                        bitmap_of({200, 40}, {kLit, kTransparent})};
};

TEST_F(ButtonTest, ASpriteButtonClicksOnceAndIsLitUntilTheRelease) {
    SpriteButton button(images, HitTest::Rectangle);
    // A sprite button stays hidden until it is shown, unlike the simple button below, which
    // answers at once.
    EXPECT_EQ(stage.drawn_area(), Rect{});
    button.show_at({});
    expect_to_answer_a_press(button);
}

TEST_F(ButtonTest, ASimpleButtonClicksOnceAndIsLitUntilTheRelease) {
    SimpleButton button(nullptr, images);
    expect_to_answer_a_press(button);
}

TEST_F(ButtonTest, IsTappedByAPressThatBeganOnItAndDidNotBecomeASwipe) {
    struct Case {
        Vec2 from;
        Vec2 to;
        bool is_tapped;
    };
    // The threshold holds for each axis by itself: 20 across and 20 down is still a tap, though
    // that is about 28 in a straight line, while 25 across is a swipe. The last two begin below
    // the button, which ends at y = 40, so even the one that slides onto it is no tap.
    const std::vector<Case> cases{
        {kInside, kInside, true},  {{5, 30}, {25, 50}, true},  // off the button, but within the threshold
        {kInside, {30, 5}, false},                             // still on the button
        {{5, 60}, {5, 45}, false}, {{5, 60}, {5, 20}, false},
    };
    SpriteButton sprite_button(images, HitTest::Rectangle);
    sprite_button.show_at({});
    SimpleButton simple_button(nullptr, images);
    const auto try_on = [&](auto& button) {
        for (const auto& [from, to, is_tapped] : cases) {
            SCOPED_TRACE(testing::Message() << from.x << ", " << from.y << " to " << to.x << ", " << to.y);
            press(button, from);
            stage.move(to);
            hold(button);
            EXPECT_FALSE(button.is_tapped());
            stage.release(to);
            hold(button);
            EXPECT_EQ(button.is_tapped(), is_tapped);
            hold(button);
            // The tap, too, is reported for one update only.
            EXPECT_FALSE(button.is_tapped());
        }
    };
    try_on(sprite_button);
    try_on(simple_button);
}

TEST_F(ButtonTest, IsTappedByAPressThatItClaimedButNotByOneThatAnotherDid) {
    SpriteButton button(images, HitTest::Rectangle);
    SpriteButton above(images, HitTest::Rectangle);
    for (SpriteButton* const claimer : {&button, &above}) {
        claimer->show_at({});
        stage.press(kInside);
        stage.tick();
        EXPECT_TRUE(claimer->claim_press());
        // In the second round this button lies under the same press and is updated as usual, but
        // the press already belongs to the other one.
        button.update();
        release(button);
        EXPECT_EQ(button.is_tapped(), claimer == &button);
    }
}

// One made where another has gone is another button all the same.
TEST_F(ButtonTest, ThatComesAfterTheOneThatClaimedAPressDoesNotShareIt) {
    std::optional<SpriteButton> button;
    button.emplace(images, HitTest::Rectangle).show_at({});
    const SpriteButton* const first = &*button;
    stage.press(kInside);
    stage.tick();
    ASSERT_TRUE(button->claim_press());

    // Destroys the first button and builds the next in the same storage, with the press still
    // held. A claim remembered by address alone would pass to the newcomer.
    button.emplace(images, HitTest::Rectangle).show_at({});
    // Without the same address the test would prove nothing.
    ASSERT_EQ(&*button, first);
    hold(*button);
    EXPECT_FALSE(button->is_selected());
    EXPECT_EQ(stage.pixel(kInside), kAtRest);
}

TEST_F(ButtonTest, ASelectingButtonStaysLitWithoutEnteringAgain) {
    SpriteButton button(images, HitTest::Rectangle);
    button.show_at({});
    button.set_selecting(true);
    hold(button);
    // Set after the first update, so that only an enter event caused by the press would fail the
    // test.
    button.enter_event = [] { ADD_FAILURE(); };

    press(button, kInside);
    EXPECT_TRUE(button.is_clicked());
    release(button);
    EXPECT_EQ(stage.pixel(kInside), kLit);
}

TEST_F(ButtonTest, OfOverlappingButtonsTheFirstThatIsHitTakesThePress) {
    // A deque keeps its elements in place as it grows, so the addresses compared below stay valid.
    std::deque<SpriteButton> buttons;
    buttons.emplace_back(images, HitTest::OpaquePixels).show_at({});
    buttons.emplace_back(images, HitTest::Rectangle).show_at({});
    const auto hovered_at = [&](Vec2 point) {
        stage.move(point);
        stage.tick();
        return update_first_hovered(buttons);
    };
    stage.press({300, 100});
    EXPECT_EQ(hovered_at({300, 100}), nullptr);

    // The first button is transparent here and is tested by its pixels, so the hit falls through
    // to the second, whose whole rectangle counts.
    EXPECT_EQ(hovered_at({150, 5}), &buttons[1]);
    EXPECT_EQ(stage.pixel(kInside), kLit);
    // Both are hit here. The order in the container decides, not the order of drawing, and the
    // second one loses its light.
    EXPECT_EQ(hovered_at(kInside), &buttons[0]);
    EXPECT_EQ(stage.pixel(kInside), kAtRest);  // the second button, which is drawn on top
}

TEST_F(ButtonTest, ALabelIsCutAtItsMarkerConvertedAndCentredAndSurvivesAPress) {
    ZLanguage::isSTC = true;
    SpriteButton button(images, HitTest::Rectangle);
    button.set_label("头发/c0c0/hidden");
    button.show_at({20, 0});
    SpriteButton other(images, HitTest::Rectangle);
    other.set_label("a c0c0 b");
    other.show_at({20, 100});
    press(button, {25, 5});

    // The first label ends where "/c0c0" begins, and what remains is turned into traditional
    // characters. The same letters without the slash are ordinary text.
    EXPECT_THAT(stage.texts(), ElementsAre("頭髮", "a c0c0 b"));
    // The button spans 20 to 220, so its centre is 120. Two full-width characters are two font
    // sizes wide and start one size to the left of it: at 100 for a size of 20.
    EXPECT_EQ(stage.lines().front().position, (Vec2{120 - to_float(button.draw_bitmap().font.size), 0}));
}

TEST_F(ButtonTest, ARadioGroupReportsOnlyTheBoxesThatATapChanges) {
    SpriteGroupBox group;
    std::vector<std::string> changes;
    for (int index = 0; index < 3; ++index) {
        SpriteCheckBox& box = group.add_checkbox(images, nullptr);
        box.set_y(to_float(index) * 50);
        box.set_visible(true);
        // The index is captured by value because the loop changes it, and the callback runs later.
        box.check_event = [&, index](bool on) {
            changes.push_back(std::to_string(index) + (on ? "+" : "-"));
        };
    }
    const auto shown = [&] {
        return std::vector{stage.pixel({5, 5}), stage.pixel({5, 55}), stage.pixel({5, 105})};
    };
    group.check_index(0, /*fire_event=*/false);
    EXPECT_THAT(shown(), ElementsAre(kLit, kAtRest, kAtRest));
    EXPECT_THAT(changes, IsEmpty());

    // The second tap meets a box that is already checked, so the list of changes must not grow.
    // The box that goes off is reported before the one that comes on.
    for (int taps = 0; taps < 2; ++taps) {
        press(group, {5, 105});
        release(group);
        EXPECT_THAT(shown(), ElementsAre(kAtRest, kAtRest, kLit));
        EXPECT_THAT(changes, ElementsAre("0-", "2+"));
    }

    // A press that slides onto a box lights it, and checks nothing.
    press(group, {300, 55});
    stage.move({5, 55});
    hold(group);
    EXPECT_THAT(shown(), ElementsAre(kAtRest, kLit, kLit));
    release(group);
    EXPECT_THAT(shown(), ElementsAre(kAtRest, kAtRest, kLit));
}

}  // namespace
}  // namespace avg
