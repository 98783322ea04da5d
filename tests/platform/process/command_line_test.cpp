/*
 * Checks how command line arguments become either a CommandLine or an ExitStatus. The parse helper
 * supplies the program name, and std::get throws when the result holds the other alternative,
 * which fails the test.
 */
#include "platform/process/command_line.h"

#include <gmock/gmock.h>

#include "support/machine/log_capture.h"

namespace avg {
namespace {

using Arguments = std::vector<const char*>;

auto parse(Arguments arguments) {
    // Parsing expects the program's name in first place, as in main, so the cases can leave it
    // out.
    arguments.insert(arguments.begin(), "avg-player");
    return CommandLine::parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, BothFoldersAreOptional) {
    const auto bare = std::get<CommandLine>(parse({}));
    EXPECT_FALSE(bare.game_dir || bare.data_dir);

    const auto full = std::get<CommandLine>(parse({"--data", "my saves", "[游戏]"}));
    EXPECT_EQ(full.data_dir, "my saves");
    EXPECT_EQ(full.game_dir, "[游戏]");
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    // The help only has to contain its text, while the anchors make the version pattern cover the
    // whole output.
    for (const auto& [option, text] :
         {std::pair{"--help", "--data DIR"}, {"--version", "^avg-player [0-9.]+\n$"}}) {
        testing::internal::CaptureStdout();
        const auto result = parse({option});
        EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::ContainsRegex(text));
        EXPECT_EQ(std::get<ExitStatus>(result), ExitStatus::Ok);
    }
}

TEST(CommandLine, BadArgumentsGiveOneLine) {
    // In the last case the second folder is one too many, and its line break must not split the
    // message.
    for (const Arguments& arguments :
         std::vector<Arguments>{{"--fast"}, {"--data"}, {"--data", ""}, {""}, {"one", "two\nlines"}}) {
        // Made anew for each case, so that it holds the message of that case alone.
        const LogCapture log;
        EXPECT_EQ(std::get<ExitStatus>(parse(arguments)), ExitStatus::BadUsage);
        EXPECT_THAT(log.lines(), testing::ElementsAre(testing::MatchesRegex("avg-player: [^\n]+")));
    }
}

}  // namespace
}  // namespace avg
