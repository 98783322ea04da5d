/*
 * Plays small games through a TestPlayer and judges the picture gallery by the pixels, texts and
 * sounds that come out. The gallery is reached from the title or, through gallery_after, from
 * story 1 once its unlocks have run. Colours carry the state: kLockedColor for an entry without a
 * thumbnail to show, thumbnail_color(n) in the list, and full_picture_color(n) at the point 100,
 * 100 once picture n is open. An opened picture appears a tick after its tap, hence the ticks
 * between the two. Only the naming of thumbnails is tested without a game.
 */
#include "scenes/galleries/window_cg.h"

#include "scenes/screens.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using testing::ElementsAre;

GameBuilder gallery_after(const Script& unlocks, const std::function<void(packer::PictureGallery&)>& edit) {
    return standard_game().story(1, {unlocks, menu(Constant::MENUID_CG)}).system([&](packer::System& system) {
        edit(system.ui_cg);
    });
}

// How far the list has moved up, told by the lower edge of the last row.
int scroll_offset(TestPlayer& player) {
    // This is the cell's place before any scrolling, so a lower edge found 48 pixels higher gives
    // 48.
    const skin::Box last = kPictures.at(kGalleryEntries - 1);
    const Picture screen = player.screen();
    // Walks up from the bottom of the screen, two pixels inside the cell's left edge. It ends at 0
    // if that column shows no cell.
    int y = kScreen.height;
    while (y > 0 && screen.at(last.x + 2, y - 1) != kPictures.cell.color()) --y;
    return last.y + last.height - y;
}

// The story has no save command, so the unlock must outlive the restart without one.
TEST(PictureGallery, ShowsAnUnlockedPictureAfterARestart) {
    TestPlayer player{titled_game().story(1, {unlock_picture(4), say("seen")})};
    player.run_to_title();
    player.tap(kTitleNewGame.centre());
    player.play_until_message("seen");
    player.restart();
    player.run_to_title();

    player.tap(kTitlePictures.centre());
    const Vec2 entry = kPictures.at(4).centre();
    EXPECT_EQ(player.pixel(entry), thumbnail_color(4));
    EXPECT_EQ(player.pixel(kPictures.at(4).along(0.05F)), kPictures.cell.color());
    EXPECT_EQ(player.pixel(kPictures.at(3).centre()), kLockedColor);

    // Drops the sounds made so far, so that the next call reports the tap alone.
    heard(player);
    player.tap(entry);
    EXPECT_THAT(heard(player), Is(kClickSound));
    player.tick();  // in which the picture appears
    EXPECT_EQ(player.pixel({100, 100}), full_picture_color(4));
    EXPECT_THAT(player.texts(), ElementsAre("About picture 4"));

    // Wherever it lands, the next tap only takes the picture away.
    player.tap(kClose.centre());
    EXPECT_EQ(player.pixel({100, 100}), kLockedColor);

    // The gallery is still open, although the last tap was on its close button.
    player.tap(kPictures.at(3).centre());
    EXPECT_THAT(heard(player), Is(kErrorSound));
    EXPECT_THAT(player.texts(), ElementsAre());
    EXPECT_EQ(player.pixel({100, 100}), kLockedColor);
}

TEST(PictureGallery, CatchesUpWithTheStoryEachTimeItOpens) {
    TestPlayer player{gallery_after({menu(Constant::MENUID_CG), unlock_picture(1)}, [](auto&) {})};
    const Vec2 entry = kPictures.at(1).centre();
    player.run_into_story(2);
    player.tap(entry);
    EXPECT_EQ(player.pixel(entry), kLockedColor);

    // Closing lets the story go on to unlock picture 1 and open the gallery a second time.
    player.tap(kClose.centre());
    player.tick(2);
    EXPECT_EQ(player.pixel(entry), thumbnail_color(1));
    player.tap(entry);
    EXPECT_THAT(player.texts(), ElementsAre("About picture 1"));
}

TEST(PictureGallery, StaysUsableWhenAnUnlockedEntryHasNoPicture) {
    TestPlayer player{
        gallery_after({unlock_picture(0), unlock_picture(1)}, [](packer::PictureGallery& layout) {
            layout.cg_list[0].cg_path = "missing.png";
            layout.cg_list[1].cg_path = "";
            layout.show_message = false;
        })};
    player.run_into_story(2);

    player.tap(kPictures.at(0).centre());
    EXPECT_THAT(heard(player), Is(kClickSound));
    player.tick();  // in which its picture would appear
    player.tap(kPictures.at(1).centre());
    EXPECT_THAT(heard(player), Is(kMoveSound));
    EXPECT_EQ(player.pixel(kPictures.at(0).centre()), kLockedColor);
    EXPECT_THAT(player.texts(), ElementsAre());
    // The close button answers at once, so no picture that failed to appear is still waiting for a
    // tap to take it away.
    player.tap(kClose.centre());
    EXPECT_THAT(heard(player), Is(kCancelSound));
}

TEST(PictureGallery, ScrollsInStepsAsFarAsItsLastRow) {
    TestPlayer player{gallery_after(unlock_picture(7), [](auto&) {})};
    player.run_into_story(2);

    std::vector<int> offsets;
    // Pointers to functions carry no default arguments, so the second argument is written out
    // here.
    for (const auto swipe : {swipe_back, swipe_on, swipe_on, swipe_on, swipe_on, swipe_back}) {
        swipe(player, 1);
        offsets.push_back(scroll_offset(player));
    }
    // A step is 48 pixels and the end is at 100: the third step on would reach 144 and is cut, and
    // the step back starts from the cut value, 100 - 48 = 52.
    EXPECT_THAT(offsets, ElementsAre(0, 48, 96, 100, 100, 52));

    player.tap(kPictures.at(7).centre() + Vec2{0, -100});
    player.tick();
    EXPECT_EQ(player.pixel({100, 100}), full_picture_color(7));
}

TEST(PictureGallery, APressThatBecomesASwipeOnlyScrolls) {
    TestPlayer player{gallery_after(unlock_picture(4), [](auto&) {})};
    player.run_into_story(2);
    const Vec2 entry = kPictures.at(4).centre();
    const Vec2 edge = kPictures.at(4).along(0.05F);
    player.press(entry);
    player.tick();
    EXPECT_EQ(player.pixel(edge), kPictures.cell.hover_color());
    player.move(entry + Vec2{0, -30});
    player.tick();
    // The highlight goes as soon as the press turns into a swipe, before the release.
    EXPECT_EQ(player.pixel(edge), kPictures.cell.color());
    heard(player);
    player.release(entry + Vec2{0, -30});
    player.tick(2);

    // A drag of 30 pixels still scrolls a whole step.
    EXPECT_EQ(scroll_offset(player), 48);
    EXPECT_THAT(heard(player), Is(kNoSound));
    EXPECT_EQ(player.pixel({100, 100}), kLockedColor);
    player.tap(entry + Vec2{0, -48});
    player.tick();
    EXPECT_EQ(player.pixel({100, 100}), full_picture_color(4));
}

TEST(PictureGallery, DoesNotScrollWhenItFitsAndSurvivesOddLayouts) {
    using Edit = void (*)(packer::PictureGallery&);
    // The edits capture nothing, so they convert to plain function pointers.
    struct Case {
        Edit edit;
        Vec2 point;
        Color color;  // there, after a swipe
    };
    for (const auto& [edit, point, color] : {
             Case{[](auto& layout) { layout.vp.height = 400; }, {62, 58}, kPictureGalleryColor},
             Case{[](auto& layout) { layout.cg_list.clear(); }, {62, 62}, kPictureGalleryColor},
             Case{[](auto& layout) { layout.column = 0; }, {62, 500}, kPictures.cell.color()},
         }) {
        TestPlayer player{gallery_after({}, edit)};
        player.run_into_story(2);
        swipe_on(player);
        EXPECT_EQ(player.pixel(point), color);
    }
}

// The last dot starts the extension, unless it belongs to a directory, as in v1.0. With an
// extension, a directory before a backslash is dropped but one before a forward slash is kept.
TEST(PictureGallery, NamesAThumbnailAfterItsPicture) {
    for (const auto& [picture, thumbnail] : {std::pair{R"(cg\pic01.png)", "pic01_S.png"},
                                             {"cg/a.b.png", "cg/a.b_S.png"},
                                             {R"(cg\pic01)", R"(cg\pic01_S)"},
                                             {R"(v1.0\pic01)", R"(v1.0\pic01_S)"}}) {
        EXPECT_EQ(WindowCG::make_thumbnail_filename(picture), thumbnail);
    }
}

}  // namespace
}  // namespace avg
