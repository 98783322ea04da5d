#include "scenes/screens.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using testing::Contains;
using testing::Not;

// The gallery plays at four fifths of the full volume.
constexpr float gallery_level(int entry) {
    return 0.8F * track_level(entry);
}

void tap_entry(TestPlayer& player, int entry) {
    player.tap(kTracks.at(entry).centre());
    heard(player);
}

TEST(MusicGallery, PlaysAnUnlockedPieceAfterARestart) {
    TestPlayer player{titled_game().story(1, {unlock_music(2), say("heard")})};
    player.run_to_title();
    player.tap(kTitleNewGame.centre());
    player.play_until_message("heard");
    player.restart();
    player.run_to_title();

    player.tap(kTitleMusicGallery.centre());
    EXPECT_THAT(player.texts(), Contains("???").Times(kGalleryEntries - 1));
    EXPECT_EQ(player.texts()[2], "Track 2");

    tap_entry(player, 2);
    EXPECT_THAT(heard(player), Level(gallery_level(2)));
    EXPECT_THAT(player.texts(), Contains("About track 2"));
    EXPECT_EQ(player.pixel(kCover.centre()), cover_color(2));

    // A locked entry fades the music out over 48 ticks.
    tap_entry(player, 3);
    EXPECT_THAT(player.texts(), Not(Contains("About track 2")));
    EXPECT_EQ(player.pixel(kCover.centre()), kMusicGalleryColor);
    player.tick(24);
    EXPECT_THAT(heard(player), Level(gallery_level(2) / 2));
    player.tick(24);
    EXPECT_THAT(heard(player), Is(kNoSound));
}

TEST(MusicGallery, KeepsItsLabelsButNotItsCover) {
    TestPlayer player{standard_game().story(1, {unlock_music(1), loop(menu(Constant::MENUID_BGM))})};
    player.run_into_story();

    tap_entry(player, 1);
    EXPECT_THAT(heard(player), Level(gallery_level(1)));
    EXPECT_THAT(player.texts(), Contains("???").Times(kGalleryEntries));

    player.tap(kClose.centre());
    player.tick();  // in which the story opens it again
    EXPECT_EQ(player.pixel(kCover.centre()), kMusicGalleryColor);
    tap_entry(player, 1);
    EXPECT_EQ(player.pixel(kCover.centre()), cover_color(1));
}

TEST(MusicGallery, LeavesASaveTheStorysOwnMusic) {
    TestPlayer player{standard_game().story(
        1, {play_bgm(kTitleMusic.path), unlock_music(7), menu(Constant::MENUID_BGM), say("end")})};
    player.run_into_story();
    swipe_on(player, 5);
    player.tap({100, 340});
    player.tap(kClose.centre());
    heard(player);
    EXPECT_THAT(heard(player), Level(gallery_level(7)));

    player.save(0);
    player.load(0);

    EXPECT_THAT(heard(player), Is(kTitleMusic));
}

}  // namespace
}  // namespace avg
