/*
 * Draws small scenes through the canvas and its rasteriser and reads the result back as letters,
 * one for each pixel. Tests build a tree of objects under one of the canvas's roots, change their
 * properties through edit, and compare a row of the frame or the draw list itself. With the
 * default design of 6 by 2 and no other window size, one unit is one pixel. The text tests use a
 * larger canvas and measure the box that the ink covers.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/drawing/rasteriser.h"

namespace avg {
namespace {

using testing::ElementsAre;

// Pictures are written as rows of letters. A small letter is its capital at half strength, over black.
const std::map<char, Color> kPalette{
    {'R', {255, 0, 0, 255}}, {'G', {0, 255, 0, 255}}, {'B', {0, 0, 255, 255}}, {'W', kWhite},
    {'.', kBlack},           {'r', {128, 0, 0, 255}}, {'g', {0, 128, 0, 255}}, {'w', {128, 128, 128, 255}},
    {' ', kTransparent}};

// The rows must be of equal length, and there must be at least one. A letter missing from the
// palette throws.
PicturePtr picture(const std::vector<std::string>& rows) {
    Picture result{{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())}};
    int y = 0;
    for (const std::string& row : rows) {
        std::ranges::transform(row, result.row(y++).begin(), [](char letter) { return kPalette.at(letter); });
    }
    return std::make_shared<Picture>(result);
}

CanvasObject show(const CanvasObject& parent, const std::vector<std::string>& rows, Vec2 position = {},
                  std::optional<SortKey> sorting = {}) {
    CanvasObject object = parent.add_child();
    object.edit([&](CanvasProperties& p) {
        p.image.picture = picture(rows);
        p.position = position;
        // As large as the picture, so that each letter covers one pixel unless a test scales it.
        p.size = {static_cast<float>(rows[0].size()), static_cast<float>(rows.size())};
        p.sorting = sorting;
    });
    return object;
}

class CanvasTest : public testing::Test {
protected:
    explicit CanvasTest(PixelSize design_size = {6, 2}) : canvas(design_size, AVG_RESOURCE_DIR "/font.ttc") {}

    Picture render() {
        // The frame holds only the canvas's area, so row 0 is the top of that area and not of the
        // window.
        Picture frame{canvas.area().size()};
        rasterise(canvas.draw_list(), PixelBox::of(frame.size()), frame);
        return frame;
    }

    std::string row(int y = 0) {
        const Picture frame = render();
        std::string letters;
        for (const Color pixel : frame.row(y)) {
            // Colours must match exactly; one that isn't in the palette becomes '?'.
            const auto entry =
                std::ranges::find(kPalette, pixel, [](const auto& pair) { return pair.second; });
            letters += entry == kPalette.end() ? '?' : entry->first;
        }
        return letters;
    }

    Canvas canvas;
    // Taken from the canvas above, so it has to come after it.
    CanvasObject root = canvas.scaled_root();
};

TEST_F(CanvasTest, DrawsByLayerThenOrderThenCreation) {
    show(canvas.overlay_root(), {"W"}, {}, SortKey{0, -9});
    show(root, {"RR"}, {}, SortKey{1, 0});
    const CanvasObject earlier = show(root, {"GGGG"}, {}, SortKey{0, 5});
    show(root, {"BBB"}, {}, SortKey{0, 5});
    show(earlier, {"WWWWW"}, {}, SortKey{0, 4});
    // Attaching it anew must not count as creation: with equal keys, BBB still covers GGGG.
    earlier.move_under(root);

    // From the left: the overlay's W wins in spite of its low order, R has the higher layer, B was
    // created after G, and the last W lies under its own parent because 4 comes before 5.
    EXPECT_EQ(row(), "WRBGW.");
}

TEST_F(CanvasTest, AnObjectWithoutAKeyFollowsItsParentInTheOrderOfAttachment) {
    const CanvasObject parent = show(root, {"RRRRR"}, {}, SortKey{});
    show(root, {"W"}, {}, SortKey{});
    const CanvasObject first = show(parent, {"GGGG"});
    show(parent, {"BBB"});
    // B and G are drawn right after their parent, so the later W with the same key covers them
    // all.
    EXPECT_EQ(row(), "WBBGR.");

    // Moving it to the parent it already has makes it the last one attached, so G now covers B.
    first.move_under(parent);
    EXPECT_EQ(row(), "WGGGR.");
}

TEST_F(CanvasTest, ShowsEachPropertyOfAnImage) {
    const struct {
        void (*change)(CanvasProperties&);
        const char* expected;
    } cases[] = {
        {[](CanvasProperties&) {}, ".RGBW."},
        {[](CanvasProperties& p) { p.position.x = -2; }, "BW...."},
        {[](CanvasProperties& p) { p.position.x = 1.4F; }, ".RGBW."},
        {[](CanvasProperties& p) { p.position.x = 5, p.scale.x = -1; }, ".WBGR."},
        {[](CanvasProperties& p) { p.position.y = 2, p.scale.y = -1; }, ".WWRR."},
        {[](CanvasProperties& p) { p.position.x = 5, p.scale.x = -1, p.image.fill_amount = 0.5F; }, "...GR."},
        {[](CanvasProperties& p) { p.image.fill_amount = 0.75F; }, ".RGB.."},
        {[](CanvasProperties& p) { p.image.alpha = 0.5F; }, ".rg?w."},
        {[](CanvasProperties& p) { p.image.alpha = 7; }, ".RGBW."},
        {[](CanvasProperties& p) {
             // The tint is multiplied in: red and white come out red, green and blue come out
             // black.
             p.image.color = {255, 0, 0, 255};
         },
         ".R..R."},
        {[](CanvasProperties& p) {
             // Left, top, width and height: the single pixel G is stretched over all four.
             p.image.source = {1, 0, 1, 1};
         },
         ".GGGG."},
        {[](CanvasProperties& p) {
             // The source reaches two pixels past the picture. That part stays empty, and B and W
             // keep their width.
             p.image.source = {2, 0, 4, 2};
         },
         ".BW..."},
        {[](CanvasProperties& p) { p.image.override_picture = picture({"B"}); }, ".BBBB."},
        {[](CanvasProperties& p) {
             // The object runs from -1e9 to 7e9, so the frame lies an eighth of the way in, within
             // the first of its four pixels.
             p.position = {-1e9, 0}, p.scale = {2e9, 1};
         },
         "RRRRRR"},
        {[](CanvasProperties& p) { p.size.x = -1; }, "......"},
    };
    for (const auto& [change, expected] : cases) {
        // Unchanged, it covers columns 1 to 4. A negative scale mirrors it about its position, so
        // cases that flip it move that to 5. The fill is cut in the picture's own direction: half
        // of a mirrored picture leaves R and G at the right.
        const CanvasObject object = show(root, {"RGBW", "WWRR"}, {1, 0});
        object.edit(change);
        EXPECT_EQ(row(), expected);
        // Otherwise it would show beneath the next case's object.
        object.destroy();
    }
}

TEST_F(CanvasTest, ChildrenTakeTransformGroupAlphaAndClipButNotImageAlpha) {
    const CanvasObject parent = show(root, {"B"}, {1, 0});
    show(parent, {"WW"}, {0.5, 0}, SortKey{1, 0});
    parent.edit([](CanvasProperties& p) { p.scale.x = 2, p.image.alpha = 0; });
    // The child starts at 1 + 2 * 0.5 = 2 and is 2 * 2 = 4 wide. The parent's own image is
    // invisible now.
    EXPECT_EQ(row(), "..WWWW");

    parent.edit([](CanvasProperties& p) { p.group_alpha = 0.5F; });
    EXPECT_EQ(row(), "..wwww");

    parent.edit([](CanvasProperties& p) { p.clips_children = true; });
    // The parent spans columns 1 and 2, and the child begins at 2, so one column is left.
    EXPECT_EQ(row(), "..w...");
}

TEST_F(CanvasTest, StretchesBilinearlyWithoutDarkFringes) {
    const CanvasObject object = show(root, {".W"});
    object.edit([](CanvasProperties& p) { p.scale.x = 2; });
    const Picture frame = render();
    // The four pixel centres fall 0, 1/4, 3/4 and all of the way from the black pixel to the white
    // one.
    EXPECT_THAT((std::vector{frame.at(0, 0).r, frame.at(1, 0).r, frame.at(2, 0).r, frame.at(3, 0).r}),
                ElementsAre(0, 64, 191, 255));

    show(root, {"WWWWWW"});
    show(root, {" W "}).edit([](CanvasProperties& p) { p.scale.x = 2; });
    // The half transparent edges of the stretched W must be pure white; any colour taken from the
    // transparent pixels would show as grey.
    EXPECT_EQ(row(), "WWWWWW");
}

TEST_F(CanvasTest, WildNumbersStayInsideTheFrame) {
    using Limits = std::numeric_limits<float>;
    const std::vector<float> values{
        0, 1, -1, 1e-30F, 1e9, -1e9, Limits::max(), Limits::infinity(), Limits::quiet_NaN()};
    const CanvasObject parent = show(root, {"RG"});
    const CanvasObject child = show(parent, {"RG", "BW"});
    // Tries all 9 * 9 * 9 combinations, each number serving several properties at once.
    for (const float a : values) {
        for (const float b : values) {
            for (const float c : values) {
                parent.edit([&](CanvasProperties& p) {
                    p.position = {a, a}, p.scale = {b, b}, p.size = {c, c}, p.clips_children = a > 0;
                });
                child.edit([&](CanvasProperties& p) {
                    p.image.source = {a, 0, c, 2}, p.image.fill_amount = b, p.image.alpha = c;
                    p.text = {"x", a < 0 ? std::numeric_limits<int>::max() : 3};
                });
                // The answer doesn't matter here, only that the call copes with such numbers.
                child.contains({1, 1});
                render();
                for (const Quad& quad : canvas.draw_list()) {
                    // Nothing visible may reach outside the area, not even by way of infinities or
                    // NaN.
                    ASSERT_EQ(quad.visible.intersected(canvas.area()), quad.visible);
                }
            }
        }
    }
}

TEST_F(CanvasTest, FitsTheDesignIntoTheWindowAndFindsPointsThere) {
    const CanvasObject object = show(root, {"RR"}, {5, 0});
    show(canvas.unscaled_root(), {"G"}).edit([](CanvasProperties& p) { p.size = {480, 540}; });
    canvas.set_window_size({12, 10});

    // The scale is the smaller of 12 / 6 and 10 / 2, so 2. The design becomes 12 by 4, and the 6
    // rows left over are split evenly above and below.
    EXPECT_EQ(canvas.area(), (PixelBox{0, 3, 12, 7}));
    // Under the unscaled root, 480 units fill half the width, while the other object is placed in
    // design units: 5 * 2 = 10.
    EXPECT_EQ(row(0), "GGGGGG....RR");
    EXPECT_EQ(row(3), "GGGGGG......");
    // Window to local: 11 / 2 - 5 = 0.5 across and (4 - 3) / 2 = 0.5 down.
    EXPECT_EQ(object.to_local({11, 4}), (Vec2{0.5, 0.5}));
    EXPECT_TRUE(object.contains({10, 3}));
    // The object covers rows 3 and 4; its lower edge no longer belongs to it.
    EXPECT_FALSE(object.contains({10, 5}));

    object.edit([](CanvasProperties& p) { p.scale.x = -1; });
    // Mirrored, it now reaches from 10 back to 6.
    EXPECT_TRUE(object.contains({7, 3}));
    object.edit([](CanvasProperties& p) { p.scale.x = 0; });
    // A scale of zero can't be undone, so there is no local point.
    EXPECT_EQ(object.to_local({10, 3}), std::nullopt);
}

TEST_F(CanvasTest, HandlesNoticeThatTheirObjectIsGone) {
    const CanvasObject parent = show(root, {"R"});
    const CanvasObject child = show(parent, {"GG"});
    const CanvasObject other = show(root, {"B"}, {3, 0});
    // An object can't go beneath its own child. The call changes nothing, and all three stay where
    // they were.
    parent.move_under(child);
    EXPECT_EQ(row(), "GG.B..");
    EXPECT_EQ(canvas.object_count(), 3U);

    parent.destroy();
    // Destroying takes the child along, and a second call on the dead handle does nothing.
    parent.destroy();
    // The function must not even be called for a dead object.
    child.edit([](CanvasProperties&) { FAIL(); });
    EXPECT_FALSE(child.contains({0, 0}));
    EXPECT_FALSE(child.add_child().alive());
    EXPECT_EQ(row(), "...B..");

    // Moving an object under a dead one destroys it, which leaves the canvas empty.
    other.move_under(child);
    EXPECT_EQ(canvas.object_count(), 0U);
}

class CanvasText : public CanvasTest {
protected:
    CanvasText() : CanvasTest({200, 100}) {}

    CanvasObject write(const std::string& text, float x = 0) {
        CanvasObject field = root.add_child();
        // The field is narrower than its text, which runs on past the right edge, and as tall as
        // the canvas, so centred text sits at 50.
        field.edit([&](CanvasProperties& p) { p.position.x = x, p.size = {10, 100}, p.text = {text, 20}; });
        return field;
    }

    PixelBox ink() {
        const Picture frame = render();
        PixelBox box;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                // The threshold leaves out the faint pixels at the edges of the letters.
                if (frame.at(x, y).r > 100) box = box.united({x, y, x + 1, y + 1});
            }
        }
        return box;
    }
};

TEST_F(CanvasText, MeasuresAlikeAtEveryWindowSize) {
    const float line = write("").preferred_size().y;
    EXPECT_NEAR(line, 23.5, 0.5);
    for (const PixelSize window : {PixelSize{200, 100}, PixelSize{733, 411}}) {
        canvas.set_window_size(window);
        // Two glyphs of 20 each; the tab and the carriage return add nothing.
        EXPECT_EQ(write("我\t\r们").preferred_size(), (Vec2{40, line}));
        // The longest line counts for the width, and the final line break opens a third, empty
        // line.
        EXPECT_EQ(write("我\n我们的\n").preferred_size(), (Vec2{60, 3 * line}));
        // Letters are set without kerning, so a pair is as wide as its parts.
        EXPECT_EQ(write("AV").preferred_size().x,
                  write("A").preferred_size().x + write("V").preferred_size().x);
    }
}

TEST_F(CanvasText, StartsAtTheLeftCentredOnTheHeightAtTheWindowsResolution) {
    write("国\x01国", 30);
    for (const int zoom : {1, 3}) {
        canvas.set_window_size({200 * zoom, 100 * zoom});
        const PixelBox box = ink();
        EXPECT_NEAR(box.left, 31 * zoom, 2 * zoom);
        EXPECT_NEAR(box.right, 69 * zoom, 2 * zoom);
        EXPECT_NEAR((box.top + box.bottom) / 2.0, 50 * zoom, 1.5 * zoom);
        // One quad for each visible letter; the control character between them gets none.
        ASSERT_EQ(canvas.draw_list().size(), 2U);
        // Glyphs are made at the size at which they appear, not stretched from a smaller one.
        EXPECT_EQ(canvas.draw_list()[0].target.height(), canvas.draw_list()[0].source.height());
    }
}

TEST_F(CanvasText, AnEndlessTextCostsOnlyWhatShows) {
    std::string accents = "e";
    while (accents.size() < 1 << 20) accents += "\u0301";
    // These accents all belong to a single letter, while the text after them runs far beyond the
    // right edge. Both kinds of excess together must stay under the limit.
    write(accents);
    write(std::string(1 << 20, 'm'));

    EXPECT_LT(canvas.draw_list().size(), 40U);
}

}  // namespace
}  // namespace avg
