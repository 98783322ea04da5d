/*
 * Plays small games to their save and load screens and checks what the slots show, which sound a
 * tap makes, and what is logged and written. red_room or a similar builder supplies the game,
 * open_from_menu leads through the game menu to one of the two screens, and texts_of and
 * thumbnail_pixel read a slot back from what is drawn. Several tests also reach past the screens
 * into the storage folder, where a slot has a frame file and a thumbnail file. A restart between
 * two openings separates what the running player remembers from what it reads from those files.
 */
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "core/support/numbers.h"
#include "packer/script.h"
#include "presentation/language/z_language.h"
#include "support/machine/disk_files.h"
#include "support/machine/player_process.h"
#include "support/pixels.h"
#include "support/repeated_text.h"
#include "support/slot_files.h"
#include "support/sound_level.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Stands in the date's place both for an empty slot and for a save whose time cannot be read.
constexpr const char* kNoDate = "----/--/--  --:--";

// One message on a red screen. The game menu is at hand.
GameBuilder red_room(const std::function<void(packer::SaveScreen&)>& edit = [](auto&) {}) {
    return with_system_buttons(standard_game())
        .system([&](packer::System& system) { edit(system.ui_savedata); })
        .picture("Graphics/Other/red.png", {960, 540}, kPureRed)
        .story(1, {show_picture(0, "Other/red.png"), say(R"(\=\=\=\=\=\=)")}, "头一章");
}

// Works from the title as well as from a running story, so tests call it again after closing a
// screen or restarting. It leaves the chosen screen open and the menu's click finished, so that
// the next sound_level() hears only what the test does next.
void open_from_menu(TestPlayer& player, const skin::Button& entry) {
    player.run_into_story(2);
    player.tap(skin::kMenuSwitch.centre());
    player.tap(entry.centre());
    player.mix(0.1);  // past the click
}

// What a slot's button says.
std::vector<std::string> texts_of(TestPlayer& player, int slot) {
    const skin::Box box = skin::kSlots.at(slot);
    std::vector<std::string> texts;
    for (const auto& line : player.lines()) {
        // Positions are taken relative to the slot's corner and compared exactly: the date stands
        // at (10, 130) and the story name at (120, 10). A layout that moves either one makes it
        // vanish from the result. The date is drawn first, so it comes first in the list.
        const Vec2 within = line.position + Vec2{to_float(-box.x), to_float(-box.y)};
        if (within == Vec2{10, 130} || within == Vec2{120, 10}) texts.push_back(line.text);
    }
    return texts;
}

// `depth` is the share of the thumbnail's height.
Color thumbnail_pixel(TestPlayer& player, int slot, float depth = 0.3F) {
    // Samples the middle column of the thumbnail. At the default depth that is the picture above
    // the message window; at 0.9 it is the window itself.
    const skin::Box box = skin::kSlots.at(slot);
    const skin::Box& thumbnail = skin::kSlotThumbnail;
    return player.pixel({to_float(box.x) + thumbnail.centre().x,
                         to_float(box.y + thumbnail.y) + depth * to_float(thumbnail.height)});
}

TEST(SaveScreen, ShowsASlotsThumbnailDateAndStoryAtOnceAndAfterARestart) {
    TestPlayer player{red_room()};
    player.clock().set_local_time(std::chrono::local_days{2024y / 3 / 3} + 9h + 5min);
    open_from_menu(player, skin::kMenuSave);
    player.tap(skin::kSlots.at(2).centre());
    EXPECT_THAT(player.sound_level(), Level(skin::kClickSound.level));

    // The first run looks at the save screen right after saving, the second at the load screen of
    // a restarted player, which has only the files to go by. Both must look the same.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(player.pixel({2, 2}), skin::kSaveScreenColor);
        EXPECT_THAT(texts_of(player, 2), ElementsAre("2024/03/03  09:05", "头一章"));
        // The game with its message window, and not the menu.
        EXPECT_EQ(thumbnail_pixel(player, 2), kPureRed);
        EXPECT_EQ(thumbnail_pixel(player, 2, 0.9F), skin::kMessageBoxColor);
        // An unused slot has the placeholder date, no name at all, and its plain cell colour where
        // the thumbnail would be.
        EXPECT_THAT(texts_of(player, 3), ElementsAre(kNoDate));
        EXPECT_EQ(thumbnail_pixel(player, 3), skin::kSlots.cell.color());

        player.restart();
        open_from_menu(player, skin::kMenuLoad);
    }
    player.tap(skin::kClose.centre());
    EXPECT_THAT(player.sound_level(), Level(skin::kCancelSound.level));
    EXPECT_EQ(player.pixel(skin::kMessageBox.centre()), skin::kMessageBoxColor);

    // Switched while the player runs: the name is converted when it is shown, so a save made
    // before the switch appears in traditional characters too.
    ZLanguage::isSTC = true;
    open_from_menu(player, skin::kMenuLoad);
    EXPECT_THAT(texts_of(player, 2), Contains("頭一章"));
}

// A line is never wrapped: the name is cut where the slot ends, the same before and after a restart.
TEST(SaveScreen, ShowsOfAStoryNameAsMuchAsFitsInItsSlot) {
    const std::string name = repeated_text(1000, "长");
    TestPlayer player{with_system_buttons(standard_game()).story(1, say("here"), name + "x")};
    player.play_until_message("here");
    player.save(0);
    std::vector<std::string> shown;
    // The first run shows the name in the player that saved it, the second after a restart.
    for (int run = 0; run < 2; ++run) {
        open_from_menu(player, skin::kMenuLoad);
        const auto texts = texts_of(player, 0);
        ASSERT_EQ(texts.size(), 2U);
        shown.push_back(texts[1]);
        player.restart();
    }
    EXPECT_THAT(shown, ElementsAre(testing::StartsWith("长长"), shown[0]));
    // Both sizes are in bytes, and both strings repeat the same character, so the ratio holds for
    // characters too. The prefix check below also rules out half a character or an added ellipsis
    // at the cut.
    EXPECT_LT(shown[0].size(), name.size() / 10);
    EXPECT_TRUE(name.starts_with(shown[0]));
    // Only the drawing is cut. The closing "x" shows that the file keeps the name to its very end.
    EXPECT_EQ(json_of(frame_file(player.storage_dir(), 0))["Header"]["StoryName"].text(), name + "x");
}

// However far the layout puts the name, even at the ends of an int, one that starts outside its slot is not
// drawn, and one on the date's line ends a blank before the date or at the slot's edge, whichever comes
// first.
// An overflow in those sums shows under the sanitizers, which stop the test.
TEST(SaveScreen, DrawsOfAStoryNameWhatFitsWhereverItsLayoutPutsIt) {
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::string name = repeated_text(1000, "长");
    // Starts a fresh player for each layout, since the layout is part of the game's data. Names
    // are found by their first character and not through texts_of, which would miss a name that
    // the layout has moved.
    const auto names_shown = [&](const std::function<void(packer::SaveScreen&)>& edit) {
        TestPlayer player{with_system_buttons(standard_game())
                              .system([&](packer::System& system) { edit(system.ui_savedata); })
                              .story(1, say("here"), name)};
        player.play_until_message("here");
        player.save(0);
        open_from_menu(player, skin::kMenuLoad);
        std::vector<std::string> names;
        for (const std::string& text : player.texts()) {
            if (text.starts_with("长")) names.push_back(text);
        }
        return names;
    };
    const std::vector<std::string> usual = names_shown([](auto&) {});
    ASSERT_EQ(usual.size(), 1U);
    // Makes sure that the slot's edge does cut this name; otherwise the comparisons below would
    // prove nothing.
    ASSERT_LT(usual[0].size(), name.size());

    const struct {
        const char* what;
        std::function<void(packer::SaveScreen&)> edit;
    } outside[] = {
        {"far left", [](auto& layout) { layout.name_x = kLeast; }},
        {"far right", [](auto& layout) { layout.name_x = kMost; }},
        {"far above", [](auto& layout) { layout.name_y = kLeast; }},
        {"far left, just before the date",
         [](auto& layout) {
             layout.name_x = kLeast;
             // Puts the date one pixel right of the name and, with date_y at 10, on the name's own
             // line. Taking a blank's width off this date_x would already leave the range of an
             // int.
             layout.date_x = kLeast + 1;
             layout.date_y = 10;
         }},
        {"far above the date",
         [](auto& layout) {
             // With the name at the least int and the date at the greatest, the distance between
             // their lines does not fit an int. The next case has them the other way round.
             layout.name_y = kLeast;
             layout.date_x = kMost;
             layout.date_y = kMost;
         }},
        {"far below the date",
         [](auto& layout) {
             layout.name_x = 0;
             layout.name_y = kMost;
             layout.date_y = kLeast;
         }},
    };
    for (const auto& [what, edit] : outside) {
        SCOPED_TRACE(what);
        EXPECT_THAT(names_shown(edit), IsEmpty());
    }

    const std::vector<std::string> before_date = names_shown([](auto& layout) {
        // The name starts at x 120 on the line at y 10, so a date at 250 on that line leaves it
        // 130 pixels less a blank, which is shorter than the usual cut at the slot's edge.
        layout.date_x = 250;
        layout.date_y = 10;
    });
    ASSERT_EQ(before_date.size(), 1U);
    EXPECT_LT(before_date[0].size(), usual[0].size());
    EXPECT_TRUE(usual[0].starts_with(before_date[0]));
    // Here the date is on the name's line but far beyond the slot, so the slot's edge comes first
    // and the cut is the usual one.
    EXPECT_EQ(names_shown([](auto& layout) {
                  layout.date_x = kMost;
                  layout.date_y = 10;
              }),
              usual);
}

TEST(SaveScreen, RoundsItsThumbnailAndCountsItsSaves) {
    TestPlayer player{red_room([](auto& layout) { layout.zoom = 7; })};
    open_from_menu(player, skin::kMenuSave);
    player.clear_log();
    // Each log line tells the state before its own save: the number of used slots, the slot saved
    // last (-1 for none) and the slot being saved. Saving over slot 1 leaves the count at 1; only
    // the first save into slot 0 makes it 2, which the fourth line shows.
    for (const int slot : {1, 1, 0, 0}) player.tap(skin::kSlots.at(slot).centre());

    EXPECT_THAT(player.log(), ElementsAre("已存数目0 上个存档位置-1 本次存档位置 1 ishide false",
                                          "已存数目1 上个存档位置1 本次存档位置 1 ishide false",
                                          "已存数目1 上个存档位置1 本次存档位置 0 ishide false",
                                          "已存数目2 上个存档位置0 本次存档位置 0 ishide false"));
    const auto thumbnail = picture_of(thumbnail_file(player.storage_dir(), 0));
    ASSERT_TRUE(thumbnail);
    // Seven percent of 960 by 540 is 67.2 by 37.8, which rounds to the nearest whole pixels: the
    // width down, the height up.
    EXPECT_EQ(thumbnail->size(), (PixelSize{67, 38}));

    // Rounded up, it is still within what a slot shows after a restart.
    player.restart();
    open_from_menu(player, skin::kMenuLoad);
    EXPECT_EQ(thumbnail_pixel(player, 0), kPureRed);
}

TEST(SaveScreen, ShowsWhatAnotherPlayerOnTheSameFolderHasSavedOrRemovedSinceItWasOpened) {
    TestPlayer player{red_room()};
    open_from_menu(player, skin::kMenuSave);
    for (const int slot : {0, 1}) player.tap(skin::kSlots.at(slot).centre());
    player.tap(skin::kClose.centre());
    {
        // Declared before the process that runs from it, so it is destroyed after that process.
        const TempDir folder;
        GameBuilder{}.story(1, {save_slot(1), save_slot(2), say("there")}, "别处").write(folder.path());
        PlayerProcess other({.arguments = {"--data", player.storage_dir(), folder.path()}});
        // The other story saves slot 1 before slot 2, so once the file of slot 2 exists, slot 1
        // has been saved over as well.
        other.wait_until([&] { return std::filesystem::exists(frame_file(player.storage_dir(), 2)); },
                         "the other player's save");
    }
    std::filesystem::remove(frame_file(player.storage_dir(), 0));

    open_from_menu(player, skin::kMenuSave);
    // Also the slot that the other saved over, which this one had read before.
    for (const int slot : {1, 2}) EXPECT_THAT(texts_of(player, slot), Contains("别处"));
    EXPECT_THAT(texts_of(player, 0), ElementsAre(kNoDate));
    player.tap(skin::kClose.centre());
    open_from_menu(player, skin::kMenuLoad);
    // The load screen must agree with the changed folder too: the removed save counts as empty and
    // gives the error sound, although this player wrote it itself.
    player.tap(skin::kSlots.at(0).centre());
    EXPECT_THAT(player.sound_level(), Level(skin::kErrorSound.level));
}

TEST(SaveScreen, ReadsAgainOnlyTheSlotsWhoseFilesHaveChanged) {
    TestPlayer player{red_room()};
    player.run_into_story();
    player.save(0);
    player.stop();
    // One that costs its size to read, and a damaged one.
    constexpr std::size_t kLarge = 4 << 20;
    // Blanks after the JSON leave it valid, so the slot still loads, but reading it costs more
    // than 4 MiB.
    const std::string large = text_of(frame_file(player.storage_dir(), 0)) + std::string(kLarge, ' ');
    put_file(frame_file(player.storage_dir(), 0), large);
    put_file(frame_file(player.storage_dir(), 2), "{");
    player.restart();
    const auto open_and_close = [&](const skin::Button& entry) {
        open_from_menu(player, entry);
        player.tap(skin::kClose.centre());
    };
    // The first opening after the restart has to read all the files, so it stays outside the
    // measurement.
    open_and_close(skin::kMenuLoad);

    const std::uint64_t read_before = bytes_read_by_process();
    open_and_close(skin::kMenuSave);
    open_from_menu(player, skin::kMenuSave);
    // A save changes one slot's file; it must not make the screen read the others again.
    player.tap(skin::kSlots.at(3).centre());  // its first save
    player.tap(skin::kClose.centre());
    open_and_close(skin::kMenuLoad);
    // Counts the reads of the whole process, hence a limit and not zero. Three openings and a save
    // must stay below 1 MiB, so reading slot 0 again even once would fail. The single log line
    // shows the same for the damaged slot 2.
    EXPECT_LT(bytes_read_by_process() - read_before, kLarge / 4);
    EXPECT_THAT(player.log(), Contains(HasSubstr("slot 2 is damaged")).Times(1));

    // Still damaged, but with other contents: the file is read again and reported a second time.
    // Slot 1 gets its first file behind the player's back and must show up as well.
    put_file(frame_file(player.storage_dir(), 2), "[[");
    put_file(frame_file(player.storage_dir(), 1), large);
    open_from_menu(player, skin::kMenuLoad);
    EXPECT_THAT(player.log(), Contains(HasSubstr("slot 2 is damaged")).Times(2));
    EXPECT_THAT(texts_of(player, 1), ElementsAre(testing::Ne(kNoDate), "头一章"));
}

TEST(SaveScreen, WithoutThumbnailsWritesNoneAndKeepsAnOldOne) {
    TestPlayer player{red_room([](auto& layout) {
        layout.show_screenshot = false;
        layout.show_date = false;
    })};
    // Not a picture, so that any write to this file would show. Slot 0 is then saved with the old
    // file in place, slot 1 without one.
    put_file(thumbnail_file(player.storage_dir(), 0), "old");
    open_from_menu(player, skin::kMenuSave);
    for (const int slot : {0, 1}) player.tap(skin::kSlots.at(slot).centre());

    EXPECT_THAT(texts_of(player, 1), ElementsAre("头一章"));
    EXPECT_EQ(text_of(thumbnail_file(player.storage_dir(), 0)), "old");
    EXPECT_FALSE(std::filesystem::exists(thumbnail_file(player.storage_dir(), 1)));
}

TEST(SaveScreen, AFailedSaveSoundsTheErrorAndLeavesTheSlotAsItWas) {
    TestPlayer player{red_room()};
    player.run_to_story();
    player.save(0);  // of a black screen
    // A save that went through would show this date and a red thumbnail instead of the black one,
    // so the checks below can tell the old save from a new one.
    player.clock().set_local_time(std::chrono::local_days{2030y / 1 / 1});
    open_from_menu(player, skin::kMenuSave);
    // Refuses every step of writing from here on. The gate stays in place while the screen is
    // opened again, which only needs to read.
    player.platform().storage().set_step_gate([](auto, auto) { return false; });
    player.tap(skin::kSlots.at(0).centre());

    EXPECT_THAT(player.sound_level(), Level(skin::kErrorSound.level));
    EXPECT_THAT(player.log(), Contains("存档失败 "));
    player.tap(skin::kClose.centre());
    open_from_menu(player, skin::kMenuLoad);
    EXPECT_THAT(texts_of(player, 0), ElementsAre("2024/01/01  00:00", "头一章"));
    EXPECT_EQ(thumbnail_pixel(player, 0), kBlack);
}

TEST(SaveScreen, ShowsNoThumbnailLargerThanItsSlots) {
    TestPlayer player{red_room()};
    player.run_into_story();
    const struct {
        PixelSize size;
        bool is_shown;
    } cases[] = {{{2000, 2000}, false}, {{97, 54}, false}, {{96, 55}, false}, {{96, 54}, true}};
    // One save per case, so that every slot is in use and only the thumbnails, replaced below
    // while the player is stopped, differ. The limit is 96 by 54: one case is a pixel too wide,
    // one a pixel too high, one fits exactly.
    for (int slot = 0; slot < std::ssize(cases); ++slot) player.save(slot);
    player.stop();
    for (int slot = 0; const auto& [size, is_shown] : cases) {
        put_file(thumbnail_file(player.storage_dir(), slot++),
                 as_text(Picture(size, kPureGreen).encode_png()));
    }
    player.restart();
    open_from_menu(player, skin::kMenuLoad);

    EXPECT_EQ(player.pixel({2, 2}), skin::kSaveScreenColor);
    for (int slot = 0; const auto& [size, is_shown] : cases) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(thumbnail_pixel(player, slot, 0.1F) == kPureGreen, is_shown);
        const skin::Box box = skin::kSlots.at(slot++);
        // Two pixels past the thumbnail's lower right corner, where a picture that is too large
        // would spill over into the slot.
        const Vec2 beyond{to_float(box.x + skin::kSlotThumbnail.x + skin::kSlotThumbnail.width + 2),
                          to_float(box.y + skin::kSlotThumbnail.y + skin::kSlotThumbnail.height + 2)};
        EXPECT_EQ(player.pixel(beyond), skin::kSlots.cell.color());
    }
}

TEST(SaveScreen, ScrollsInStepsAsFarAsItsLastRow) {
    TestPlayer player{red_room([](auto& layout) {
        layout.column = 0;  // counts as 1
        layout.span_row = 130;
    })};
    open_from_menu(player, skin::kMenuSave);
    // All slots are empty here, so the first placeholder date belongs to the first slot, and its
    // movement is the scroll offset.
    const auto first_date_y = [&] {
        const auto lines = player.lines();
        return std::ranges::find(lines, kNoDate, &TestPlayer::TextLine::text)->position.y;
    };
    const float top = first_date_y();

    std::vector<float> offsets;
    for (const int notches : {1, -1, -1, -1, -1, -1, 1}) {
        player.turn_wheel(notches);
        offsets.push_back(top - first_date_y());
    }
    // A notch is 48 pixels. The first one turns upwards at the top and does nothing; the fourth
    // downwards would reach 192 but stops at the end, 170. Turning back counts from there: 170 -
    // 48 = 122.
    EXPECT_THAT(offsets, ElementsAre(0, 48, 96, 144, 170, 170, 122));

    // Slot 3 is the fourth row of the single column: 3 * 130 down the list, less the 122 scrolled.
    // Its index in the preferences shows that taps follow the scrolled positions.
    player.tap({100, 60 + 3 * 130 - 122 + 100});
    EXPECT_EQ(saved_preferences(player)["ZOSAVEINDEX"].text(), "3");
}

TEST(SaveScreen, ASwipeThatStartsOnAUsedSlotScrollsAndNeitherSavesNorLoads) {
    TestPlayer player{red_room([](auto& layout) {
        layout.column = 1;
        layout.span_row = 130;
    })};
    open_from_menu(player, skin::kMenuSave);
    const Vec2 slot = skin::kSlots.at(0).centre();
    player.tap(slot);
    const auto files = [&] {
        return std::pair{text_of(frame_file(player.storage_dir(), 0)),
                         text_of(thumbnail_file(player.storage_dir(), 0))};
    };
    const auto saved = files();
    player.clock().set_local_time(std::chrono::local_days{2030y / 1 / 1});  // so that a save would differ
    player.tap(skin::kClose.centre());
    // Slot 0 is in use, so this follows the first empty slot below it.
    const auto date_y = [&] {
        const auto lines = player.lines();
        const auto line = std::ranges::find(lines, kNoDate, &TestPlayer::TextLine::text);
        return line == lines.end() ? -1 : line->position.y;
    };

    for (const skin::Button& entry : {skin::kMenuSave, skin::kMenuLoad}) {
        SCOPED_TRACE(int{entry.id});
        open_from_menu(player, entry);
        const float top = date_y();
        player.drag(slot, slot + Vec2{0, -30});
        // The swipe covers 30 pixels but moves the list by one whole step, as a wheel notch does.
        EXPECT_EQ(top - date_y(), 48);
        EXPECT_THAT(player.sound_level(), Level(0));  // neither a click nor an error
        // Leaves time for a load that the swipe might have started; it would close the screen.
        player.tick(30);
        EXPECT_EQ(player.pixel({2, 2}), skin::kSaveScreenColor);

        // Scrolls back to the top, so that the next screen starts from the same position.
        player.drag(slot + Vec2{0, -30}, slot);
        player.tap(skin::kClose.centre());
    }
    EXPECT_EQ(files(), saved);
}

TEST(LoadScreen, SoundsTheErrorForWhatItCannotLoadAndStaysOpen) {
    TestPlayer player{red_room()};
    player.run_into_story();
    player.save(2);
    player.save(3);
    player.stop();
    // Valid JSON with a readable name, but a time out of range and nothing else of a save. The
    // slot shows what it can, and only loading it fails.
    put_file(frame_file(player.storage_dir(), 2), R"({"Header":{"StoryName":"Torn", "SaveTime":"1e99"}})");
    player.restart();
    open_from_menu(player, skin::kMenuLoad);
    EXPECT_THAT(texts_of(player, 2), ElementsAre(kNoDate, "Torn"));

    player.clear_log();
    for (const int slot : {0, 2}) {
        player.tap(skin::kSlots.at(slot).centre());
        EXPECT_THAT(player.sound_level(), Level(skin::kErrorSound.level));
        player.tick(30);
        EXPECT_EQ(player.pixel({2, 2}), skin::kSaveScreenColor);
    }
    // Just one line for the two taps: the empty slot gives the error sound but logs nothing.
    EXPECT_THAT(player.log(), ElementsAre(HasSubstr("slot 2 is damaged")));

    player.tap(skin::kSlots.at(3).centre());
    EXPECT_THAT(player.sound_level(), Level(skin::kClickSound.level));
    // Gives the load time to finish before the story's red picture and message window are looked
    // for.
    player.tick(45);
    EXPECT_EQ(player.pixel({2, 2}), kPureRed);
    EXPECT_EQ(player.pixel(skin::kMessageBox.centre()), skin::kMessageBoxColor);
}

}  // namespace
}  // namespace avg
