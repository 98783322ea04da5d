/*
 * Opens the music gallery from the title and from a story, plays its entries and listens to what
 * sounds while it is open and after it closes. In a story the gallery gives back the music that
 * the story had asked for, and on the title the chosen piece plays on. The level that is heard
 * tells the pieces apart, as the tracks are expected at their own levels. After a tap the click is
 * heard first, so the helpers listen once to get past it before a test checks the music.
 */
#include "scenes/screens.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using testing::AllOf;
using testing::Contains;
using testing::Gt;
using testing::Lt;
using testing::Not;

// The gallery plays at four fifths of the full volume.
constexpr float gallery_level(int entry) {
    return 0.8F * track_level(entry);
}

void tap_entry(TestPlayer& player, int entry) {
    player.tap(kTracks.at(entry).centre());
    heard(player);
}

void close(TestPlayer& player) {
    player.tap(kClose.centre());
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
    // One piece is unlocked, so all the other entries stay hidden; the unlock has outlasted the
    // restart.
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
    // The fade is linear: after 24 of its 48 ticks half of the level is left.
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
    // The gallery opens with an empty cover again, though a piece was playing when it was closed.
    EXPECT_EQ(player.pixel(kCover.centre()), kMusicGalleryColor);
    tap_entry(player, 1);
    EXPECT_EQ(player.pixel(kCover.centre()), cover_color(1));
}

TEST(MusicGallery, LeavesASaveTheStorysOwnMusic) {
    TestPlayer player{standard_game().story(
        1, {play_bgm(kTitleMusic.path), unlock_music(7), menu(Constant::MENUID_BGM), say("end")})};
    player.run_into_story();
    swipe_on(player, 5);
    // Entry 7 is reached by swiping, so the tap goes to a point on the screen and not to the
    // entry's place in the unmoved list.
    player.tap({100, 340});
    heard(player);
    EXPECT_THAT(heard(player), Level(gallery_level(7)));
    close(player);
    EXPECT_THAT(heard(player), Is(kTitleMusic));

    player.save(0);
    player.load(0);

    // The slot has to hold the story's piece and not the last one played in the gallery.
    EXPECT_THAT(heard(player), Is(kTitleMusic));
}

TEST(MusicGallery, GivesTheStoryItsOwnMusicBackAsItWasAsked) {
    struct Case {
        Script music;
        float level;
    };
    // The story's music is at half volume, was never asked for, or was stopped with an empty name;
    // in the last two cases closing must bring silence.
    for (const auto& [music, level] :
         {Case{play_bgm(kTitleMusic.path, 50), kTitleMusic.level / 2}, Case{{}, 0}, Case{play_bgm(""), 0}}) {
        TestPlayer player{standard_game().story(1, {music, unlock_music(1), menu(Constant::MENUID_BGM),
                                                    say("back"), play_bgm(kTitleMusic.path), say("louder")})};
        player.run_into_story();
        tap_entry(player, 1);
        EXPECT_THAT(heard(player), Level(gallery_level(1)));

        close(player);
        EXPECT_THAT(heard(player), Level(level));
        player.play_until_message("back");
        EXPECT_THAT(heard(player), Level(level));
        // The story's music plays on at its new volume; anything else is replaced.
        player.dismiss_message();
        EXPECT_THAT(heard(player), Is(kTitleMusic));
    }
}

TEST(MusicGallery, LeavesTheMusicAloneUnlessItPlayedSome) {
    TestPlayer player{standard_game().story(
        1, {play_bgm(kTitleMusic.path), fade_bgm(1), menu(Constant::MENUID_BGM), say("faded")})};
    player.run_into_story();
    close(player);

    // No entry was tapped, so the fade that the story began simply goes on: it is under way here,
    // and 60 ticks later it has ended. Restarting the music on closing would bring back the full
    // level.
    EXPECT_THAT(heard(player), AllOf(Gt(kTitleMusic.level / 2), Lt(kTitleMusic.level)));
    player.tick(60);
    EXPECT_THAT(heard(player), Is(kNoSound));
}

// On the title the reader's choice plays on, as nothing there is to be given back.
TEST(MusicGallery, LeavesTheTitleThePieceItPlayed) {
    TestPlayer player{standard_game()
                          .skip_title(false)
                          .story(1, {unlock_music(2), say("unlocked")})
                          .system([](packer::System& system) { system.ui_title.bgm.volume = 50; })};
    player.run_to_title();
    player.tap(kTitleNewGame.centre());
    player.read_to_end();
    player.run_to_title();
    heard(player);  // past the last tap's click
    EXPECT_THAT(heard(player), Level(kTitleMusic.level / 2));

    player.tap(kTitleMusicGallery.centre());
    tap_entry(player, 2);
    close(player);
    // In a story, closing would have brought back the earlier music; here the gallery's level
    // remains.
    EXPECT_THAT(heard(player), Level(gallery_level(2)));
}

}  // namespace
}  // namespace avg
