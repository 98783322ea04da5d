/*
 * Asks for screenshots of a stage that shows one half-red sprite and checks the pictures handed to
 * the callbacks. A request only queues: the callback runs in a later tick, with a picture of the
 * frame as it is then. Each test therefore ticks the stage between asking and looking.
 */
#include <vector>

#include <gmock/gmock.h>

#include "presentation/screen/spriteset_screen.h"
#include "support/empty_stage.h"

namespace avg {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class CaptureTest : public testing::Test {
protected:
    void request(PixelSize size) {
        SpritesetScreen::screenshot(size, [this](PicturePtr shot) { shots.push_back(std::move(shot)); });
    }

    EmptyStage stage;
    // The left half is red and the right half lets the black behind it through.
    ZSprite sprite{nullptr, bitmap_of(EmptyStage::kSize, {kPureRed, kTransparent})};
    std::vector<PicturePtr> shots;
};

TEST_F(CaptureTest, EachRequestGetsOneOpaquePictureOfTheFrameAtItsOwnSize) {
    // Wider than the design, so there are bars, and larger.
    stage.platform().canvas().set_window_size({900, 400});
    request({32, 20});
    // A side of 0 asks for the screen's own size.
    request({0, 20});
    // Turned over after the requests, so red on the right shows that the picture is taken in the
    // tick.
    sprite.set_mirror(true);
    EXPECT_THAT(shots, IsEmpty());
    // Three ticks, so that a request answered twice would show.
    stage.tick(3);

    ASSERT_THAT(shots, SizeIs(2));
    EXPECT_EQ(shots[0]->size(), (PixelSize{32, 20}));
    EXPECT_EQ(shots[1]->size(), EmptyStage::kSize);
    for (const PicturePtr& shot : shots) {
        EXPECT_EQ(shot->at(0, 0), kBlack);
        EXPECT_EQ(shot->at(shot->width() - 1, shot->height() - 1), kPureRed);
    }
}

TEST_F(CaptureTest, AtTheScreensOwnSizeThePixelsAreNotFiltered) {
    request(EmptyStage::kSize);
    stage.tick();
    EXPECT_EQ(shots.at(0)->at(159, 0), kPureRed);
    EXPECT_EQ(shots.at(0)->at(160, 0), kBlack);
}

TEST_F(CaptureTest, AnImpossibleSizeIsAnsweredWithoutAPicture) {
    // Both sides of the last size are below 16385, but together they make 81 million pixels.
    for (const PixelSize size : {PixelSize{-4, 4}, {16385, 1}, {9000, 9000}}) request(size);
    stage.tick();
    EXPECT_THAT(shots, testing::ElementsAre(nullptr, nullptr, nullptr));
}

TEST_F(CaptureTest, ARequestFromACallbackWaitsForTheNextFrame) {
    SpritesetScreen::screenshot({4, 4}, [this](const PicturePtr&) { request({4, 4}); });
    stage.tick();
    EXPECT_THAT(shots, IsEmpty());
    stage.tick();
    EXPECT_THAT(shots, SizeIs(1));
}

}  // namespace
}  // namespace avg
