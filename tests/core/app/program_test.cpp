/*
 * Starts the player as a process of its own on games written to a temporary folder, and judges it
 * from outside: by its exit status, its log and the files it stores. Status 0 stands for a game
 * that quit or was ended by a signal, 1 for one that could not be played or go on, and 2 for bad
 * arguments or a folder that holds no game. Tests whose story does not quit wait for a line in the
 * log before they act, so that the player is known to have come that far.
 */
#include <csignal>
#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "core/config/res_path.h"
#include "gamedata/constant.h"
#include "packer/game_builder.h"
#include "sample/virtual_desktop.h"
#include "support/machine/disk_files.h"
#include "support/machine/player_process.h"

namespace avg {
namespace {

namespace fs = std::filesystem;
using namespace script;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Sets the first global variable, which is stored, and quits.
GameBuilder short_game(int value = 7) {
    // Without an exit code of its own to set, the story leaves its value in the stored
    // preferences, where a test can look for it.
    return GameBuilder{}.story(1, {set(global(0), value), menu(Constant::MENUID_EXITGAME), wait(600)});
}

// The one line that comes with a failure.
auto complaint(const std::string& what, const std::string& where = "") {
    // A caller that has no path to name leaves out the second part, and the line is then judged by
    // its prefix and the first part.
    return AllOf(StartsWith("avg-player: "), HasSubstr(what), HasSubstr(where));
}

class Program : public testing::Test {
protected:
    PlayerProcess::Launch launch() const { return {{"--data", storage, game_dir}}; }
    std::string preferences() const { return contents_of(storage)["preferences.json"]; }

    // Must stay the first member, as the paths below are built from it in the order of
    // declaration. The folder has to exist before a game can be written into it.
    TempDir folder;
    // The space and the letters beyond ASCII put each launch that uses this folder to the test
    // with such a path.
    const fs::path game_dir = folder.path() / "我的 game";
    const fs::path story_file = game_dir / ResPath::gamebin();
    // Neither of the two levels exists yet, so the player has to make both before it can store
    // anything.
    const fs::path storage = folder.path() / "not yet" / "made";
};

TEST_F(Program, PlaysAGameUntilItQuitsEvenWithoutSound) {
    short_game().write(game_dir);
    // Both paths are relative here and the game's ends in a slash, so they must be resolved
    // against the working directory.
    PlayerProcess player({.arguments = {"--data", "not yet/made", "我的 game/"},
                          .environment = {{"SDL_AUDIODRIVER", "none-such"}},
                          .working_dir = folder.path()});

    EXPECT_EQ(player.wait(), 0);
    // The missing sound device costs one line of the log and nothing else: the game still starts
    // and quits with 0.
    EXPECT_THAT(player.log(), ElementsAre(HasSubstr("no sound device"), "Start"));
    EXPECT_EQ(player.output(), "");
    EXPECT_THAT(preferences(), HasSubstr("|0|7|"));
}

TEST_F(Program, SavesThePreferencesWhenASignalEndsIt) {
    const GameBuilder game = GameBuilder{}.story(1, {set(global(0), 7), say("waiting")});
    for (const int signal : {SIGTERM, SIGINT}) {
        // A bad map holds the player back while its preferences are made unwritable, so that only its last
        // attempt can store them.
        game.write(game_dir);
        put_file(game_dir / ResPath::mapjson(), "");
        PlayerProcess player(launch());
        player.wait_for_log("Map文件解析失败！");
        // Writing a file below this name turns preferences.json into a folder, which cannot be
        // opened for writing.
        put_file(storage / "preferences.json" / "in the way", "");
        // A good map lets the start-up go on, so that the story sets its variable and the first
        // save fails.
        put_file(game_dir / ResPath::mapjson(), game.map_json());
        player.wait_for_log("Cannot write preferences.json: Is a directory. The next save will try again.");
        // The way is clear again only after the failed save is in the log, so the value found
        // below was stored later than that.
        fs::remove_all(storage / "preferences.json");

        EXPECT_EQ(player.stop(signal), 0);
        EXPECT_THAT(preferences(), HasSubstr("|0|7|"));
        // The second signal must not find the 7 that the first run stored.
        fs::remove_all(storage);
    }
}

TEST_F(Program, PlaysOnWhenTheReaderOfItsLogIsGone) {
    short_game().write(game_dir);
    PlayerProcess player(launch());
    player.wait_for_log("Start");
    // A write to a pipe without a reader raises SIGPIPE, which ends a process by default. Status 0
    // shows that the player got to its own end.
    EXPECT_EQ(player.stop(SIGPIPE), 0);
}

TEST_F(Program, CanBeEndedWhileItsMapIsBad) {
    short_game().write(game_dir);
    put_file(game_dir / ResPath::mapjson(), "{");
    PlayerProcess player(launch());
    // From here on the player tries the map again and again, and the signal has to end it in the
    // middle of that.
    player.wait_for_log("Map文件解析失败！");
    EXPECT_EQ(player.stop(SIGTERM), 0);
}

TEST_F(Program, AnswersTwoToBadArgumentsAndToAFolderThatIsNoGame) {
    const auto expect_refusal = [&](const PlayerProcess::Launch& attempt, const auto& line) {
        PlayerProcess player(attempt);
        EXPECT_EQ(player.wait(), 2);
        EXPECT_THAT(player.log(), ElementsAre(line));
        // A refused launch must not leave even an empty storage folder behind.
        EXPECT_FALSE(fs::exists(storage));
    };
    expect_refusal({{"--fast"}}, complaint("--fast"));
    // No game has been written yet, so the folder itself is missing.
    expect_refusal(launch(), complaint("RZKU/bin/Game", game_dir));
    for (const std::string& file : {ResPath::gamebin(), ResPath::mapjson()}) {
        // Written anew in each pass, which brings back the file that the pass before removed, so
        // that just one is missing at a time.
        short_game().write(game_dir);
        fs::remove(game_dir / file);
        expect_refusal(launch(), complaint(file, game_dir));
    }
}

TEST_F(Program, AnswersOneWithoutADisplayOrAPlaceForItsSaves) {
    short_game().write(game_dir);
    PlayerProcess::Launch unseen = launch();
    // With no driver named, SDL has to look for a display by itself.
    unseen.environment = {{"SDL_VIDEODRIVER", std::nullopt}};
    // Unlike the launch above, this one names displays, but none that a server answers for.
    PlayerProcess::Launch dead_display = unseen;
    dead_display.environment.insert(
        {{"DISPLAY", folder.path() / "nobody:0"}, {"WAYLAND_DISPLAY", "nobody"}, {"XDG_RUNTIME_DIR", {}}});
    // Without --data the place for the saves comes from these two variables, and with neither set
    // the complaint has to point to the option.
    const PlayerProcess::Launch homeless{{game_dir}, {{"XDG_DATA_HOME", {}}, {"HOME", {}}}};
    // The story file stands where the storage folder would have to be.
    const PlayerProcess::Launch file_for_folder{{"--data", story_file, game_dir}};

    for (const auto& [attempt, reason] : {std::pair{unseen, std::string("no display")},
                                          {dead_display, "display"},
                                          {homeless, "--data"},
                                          {file_for_folder, story_file}}) {
        PlayerProcess player(attempt);
        EXPECT_EQ(player.wait(), 1);
        EXPECT_THAT(player.log(), ElementsAre(complaint(reason)));
    }
}

TEST_F(Program, AnswersOneWithALineOfItsOwnWhenItsDisplayGoesAway) {
    GameBuilder{}.story(1, {say("waiting")}).write(game_dir);
    // Held in an optional so that the desktop can be taken away while the player still runs on it.
    std::optional<VirtualDesktop> desktop(std::in_place);
    const std::string display = desktop->display();
    PlayerProcess::Launch on_desktop = launch();
    on_desktop.environment = {
        {"DISPLAY", display}, {"SDL_VIDEODRIVER", std::nullopt}, {"SDL_RENDER_DRIVER", "software"}};
    PlayerProcess player(on_desktop);
    player.wait_for_log("Start");

    desktop.reset();
    EXPECT_EQ(player.wait(), 1);
    // The log already holds the line of the start, so only its last line is judged.
    EXPECT_THAT(player.log().back(), complaint("The display " + display + " went away"));
}

TEST_F(Program, AnswersOneToAGameThatCannotBePlayedAndTouchesNoSave) {
    const Bytes whole = short_game().story_file();
    // Events count from 0, so the message is event 0 and the bad wait is event 1.
    const Script malformed{say("never shown"), raw(Inst::WAIT, {"soon"})};
    // Each story file comes with the words that its complaint must hold. A file cut short by its
    // last four bytes is reported at the place where it now ends: one of 1000 bytes would fail at
    // byte 996.
    const std::vector<std::pair<Bytes, std::string>> cases{
        {{}, "byte 0"},
        {short_game().design_size({960, 16385}).story_file(), "byte 14"},
        {{whole.begin(), whole.begin() + 200}, "byte "},
        {{whole.begin(), whole.end() - 4}, "byte " + std::to_string(whole.size() - 4)},
        {GameBuilder{}.story(1, malformed).story_file(), "story 1, event 1"},
        {GameBuilder{}.story(1, call(5)).story(5, malformed).story_file(), "story 5, event 1"},
        {short_game().start_story(9).story_file(), "start story, 9,"},
    };
    // Gives the folder a good map, so that the story file, replaced in each pass, is the only
    // thing wrong with it.
    short_game().write(game_dir);
    put_file(storage / "RZKUSavedata0", "forty hours");
    put_file(storage / "preferences.json", R"({"ZOSAVEINDEX": "0", "ZOGLOBALVARIABLES": "1|0|3|"})");
    // Taken once before the first launch, so a change made in one pass would also show in those
    // after it.
    const FolderContents saves = contents_of(storage);

    for (const auto& [bytes, fault] : cases) {
        SCOPED_TRACE(fault);
        put_file(story_file, as_text(bytes));
        PlayerProcess player(launch());
        EXPECT_EQ(player.wait(), 1);
        // Other lines may come before it, but the complaint itself must be there once and be the
        // last.
        EXPECT_THAT(player.log(), testing::Contains(StartsWith("avg-player: ")).Times(1));
        EXPECT_THAT(player.log().back(), complaint(fault, story_file));
        EXPECT_EQ(contents_of(storage), saves);
    }
}

TEST_F(Program, GivesEachGameAStorageFolderOfItsOwn) {
    const fs::path games = folder.path() / "home" / "avg-player";
    // Runs a game of that id in that folder and returns how many storage folders there are by
    // then. A count that stays the same means that the run shared a folder with an earlier one.
    const auto folders_after = [&](const std::string& project_id, const std::string& name) {
        short_game()
            .header([&](packer::Header& header) { header.project_guid = project_id; })
            .write(folder.path() / name);
        PlayerProcess player({{name}, {{"XDG_DATA_HOME", games.parent_path()}}, folder.path()});
        player.wait_for_log("Start");
        EXPECT_EQ(player.stop(SIGTERM), 0);
        return names_in(games).size();
    };
    EXPECT_EQ(folders_after("../one", "a"), 1U);
    // The id decides and not the place: the same game in another folder keeps its storage, while
    // another id in the old folder gets a new one.
    EXPECT_EQ(folders_after("../one", "moved"), 1U);
    EXPECT_EQ(folders_after("two", "a"), 2U);
    EXPECT_EQ(folders_after("", "a"), 3U);
    // The last three runs share an id, yet here the place tells them apart: ./a/ is the folder a
    // again, and b is another.
    EXPECT_EQ(folders_after("", "./a/"), 3U);
    EXPECT_EQ(folders_after("", "b"), 4U);
    // An id with ../ in it must not lead out of the player's own folder, so nothing else may stand
    // beside that one.
    EXPECT_THAT(names_in(games.parent_path()), ElementsAre("avg-player"));
}

TEST_F(Program, FindsItsFontAndItsSampleWhereverItIsBuiltInstalledOrLinked) {
    const fs::path prefix = folder.path() / "prefix";
    // DESTDIR is left out of the environment, as CMake would put it in front of the prefix and
    // install somewhere else.
    PlayerProcess install({.arguments = {"--install", AVG_BUILD_DIR, "--prefix", prefix},
                           .environment = {{"DESTDIR", std::nullopt}},
                           .program = AVG_CMAKE});
    ASSERT_EQ(install.wait(), 0);
    const fs::path installed = prefix / AVG_INSTALL_BINDIR / "avg-player";
    const fs::path link = folder.path() / "play";
    fs::create_symlink(installed, link);

    // The link lies in a folder without any of the player's data, so the program has to find its
    // files from where the link leads.
    for (const fs::path& program : {fs::path(AVG_PLAYER_PROGRAM), installed, link}) {
        // No game is named, so it is the sample that starts.
        PlayerProcess player({.program = program});
        player.wait_for_log("Start");
        EXPECT_EQ(player.stop(SIGTERM), 0) << program;
    }
}

}  // namespace
}  // namespace avg
