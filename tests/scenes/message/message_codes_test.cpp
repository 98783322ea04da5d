/*
 * Runs texts with backslash codes through a game and compares what is typed, in which colour and
 * at which place. OneMessage plays a single message and marks its end in variable 9, while
 * type_at_once cuts the typing short so that the whole text can be read. The Expansion tests call
 * expand_show_string directly and need the game only for its strings and variables.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "interpreter/show_string.h"
#include "packer/script.h"
#include "presentation/language/z_language.h"
#include "presentation/text/system_font.h"
#include "support/pixels.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using testing::ElementsAre;
using testing::EndsWith;

// Of the message that has just been set up.
void type_at_once(TestPlayer& player) {
    // The tick starts the typing and the tap completes it; one more tap would dismiss the message.
    player.tick();
    player.tap();
}

// Shows the text, and fills the first game strings with ones that a story's command would expand.
struct OneMessage : TestPlayer {
    // The strings are set past the story, so their codes stay unexpanded. This has to happen
    // before the last tick, which sets the message up.
    explicit OneMessage(const Script& story, const std::vector<std::string>& strings = {})
        : TestPlayer(standard_game().story(1, {story, set(9, 1), loop(wait(1))})) {
        run_to_story();
        for (int index = 0; const std::string& text : strings) GameStrings::Instance().Set(index++, text);
        tick();
    }
    bool is_over() const { return variable(9) == 1; }
};

TEST(MessageCodes, AreCarriedOutOrElseTypedAsWritten) {
    // Codes count from 1: \V[2] reads variable 1. A string inserted by \T may break the line, but
    // its \V[2] is typed as it stands. Numbers out of range read as 0 or as nothing. In the last
    // case a tab takes the first bracket with a number, [2], and leaves [x] in the text; the
    // second tab finds none and vanishes.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {R"(a\Nb\nc)", {"a", "b", "c"}},
        {"a\nb\n", {"a", "b"}},
        {R"(\V[2] \v[2] \X[1] \x[1])", {"-7 -7 30 30"}},
        {R"(<\T[1]><\t[3]>)", {"<x", R"(y\V[2]><>)"}},
        {R"(\T[2])", {"p", "q"}},
        {R"(\V[0] \V[1000002] \X[99999999999] <\T[0]>)", {"0 0 0 <>"}},
        {R"(\V \W[x] \S[1 \Q [2] \C[]\)", {R"(\V \W[x] \S[1 \Q [2] \C[]\)"}},
        {"a\tb[x][2]c\td", {"ap", "qb[x]cd"}},
    };
    for (const auto& [text, lines] : cases) {
        OneMessage player({set(1, -7), set(global(0), 30), say(text)}, {R"(x\Ny\V[2])", "p\nq"});
        type_at_once(player);
        EXPECT_EQ(player.texts(), lines) << text;
        player.tap();
        EXPECT_TRUE(player.is_over()) << text;
    }
}

TEST(MessageCodes, AColourLastsToTheNextOneThatParsesOrTheEndOfTheMessage) {
    constexpr Color kTalk{200, 200, 100, 255};
    TestPlayer player{
        standard_game()
            .system([&](packer::System& system) { system.font_talk_color = kTalk; })
            .story(1, {say(R"(a\C[255,0,0]bc\C[0,256,0]d\C[r,g,b]e\c[1, 2, 3, 4]f\C[7]g)"), say("h")})};
    const auto colors = [&] {
        type_at_once(player);
        std::vector<Color> shown;
        for (const auto& text : player.platform().canvas().shown_texts()) shown.push_back(text.field.color);
        return shown;
    };
    player.play_until_message("abcdefg");
    // One colour for each letter from a to g. 256 and the letters r, g, b do not parse, so d and e
    // stay red, while the lone 7 does parse and gives black.
    EXPECT_THAT(colors(),
                ElementsAre(kTalk, kPureRed, kPureRed, kPureRed, kPureRed, Color{1, 2, 3, 4}, kBlack));
    player.play_until_message("h");
    EXPECT_THAT(colors(), ElementsAre(kTalk));
}

TEST(MessageCodes, OnlyALineBreakStartsALineAndItMovesDownOneAndAHalfLines) {
    OneMessage player(say(fmt::format(R"({}\Nb\N\Nc)", std::string(60, 'W'))));
    type_at_once(player);

    // Used only to measure the font.
    const Bitmap ruler({}, system_font());
    const int line_space = ruler.line_height() * 3 / 2;
    const auto lines = player.lines();
    ASSERT_EQ(lines.size(), 3U);
    // A long line is not wrapped: it stops with the first letter that passes 960 pixels.
    EXPECT_EQ(lines[0].text, std::string(static_cast<std::size_t>(960 / ruler.text_width("W") + 1), 'W'));
    EXPECT_EQ(lines[0].position, (Vec2{40, 410}));
    EXPECT_EQ(lines[1].position, (Vec2{40, static_cast<float>(410 + line_space)}));
    // The empty line between the two breaks takes its space too, so c is three line spaces down,
    // not two.
    EXPECT_EQ(lines[2].position, (Vec2{40, static_cast<float>(410 + 3 * line_space)}));
}

TEST(MessageCodes, TheNameIsExpandedAndConvertedButAnInsertedStringIsNotConverted) {
    TestPlayer player{
        standard_game().story(1, {set_string(0, "龙"), set(0, 2), say(R"(马\T[1])").by(R"(\T[1]\V[1])")})};
    player.run_to_story();
    // Switched on before the tick in which the message is set up and its text converted.
    ZLanguage::isSTC = true;
    player.tick();
    type_at_once(player);
    EXPECT_THAT(player.texts(), ElementsAre("馬龙", "龍2"));
}

TEST(MessageCodes, StringsThatInsertOrDoubleEachOtherWhileTypingEndWithinSeconds) {
    // A tab is the mark of the code that inserts a string.
    const std::vector<std::vector<std::string>> cases{{"\t[1]"}, {"\t[2]", "x\t[1]"}, {"\t[1]\t[1]"}};
    for (const auto& strings : cases) {
        OneMessage player(say(R"(\T[1]end\>)"), strings);
        // Nothing is tapped, so the message has to end by itself.
        EXPECT_LT(player.run_until([&] { return player.is_over(); }), 300) << strings[0];
        EXPECT_THAT(player.texts(), ElementsAre(EndsWith("end"))) << strings[0];
    }
}

// Inner codes go first: \T[\V[2]] becomes \T[2], which inserts \t[1]\x[1] and ends as A5-3. Other
// codes stay for the typing, and a string that was never set leaves nothing.
TEST(Expansion, ReplacesTheThreeValueCodesAlsoInsideInsertedStrings) {
    const OneMessage player({set(0, 5), set(1, 2), set(global(0), -3)}, {R"(A\V[1])", R"(\t[1]\x[1])"});
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Score [3]", "Score [3]"},
        {R"(\T[1])", "A5"},
        {R"(\T[2]\v[1])", "A5-35"},
        {R"(\T[\V[2]])", "A5-3"},
        {R"(\N\C[1,2,3]\W[1]\V[x]\T[9])", R"(\N\C[1,2,3]\W[1]\V[x])"},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(expand_show_string(text), expanded);
}

TEST(Expansion, EndsForStringsThatInsertOrDoubleEachOther) {
    const OneMessage player({}, {R"(a\T[2])", R"(\T[1])", R"(你\T[3]\T[3])"});
    // Each a takes two rounds, one for \T[1] and one for \T[2], so half of the rounds are letters
    // and the last code is left as it is.
    EXPECT_EQ(expand_show_string(R"(\T[1])"),
              fmt::format(R"({}\T[1])", std::string(kMaxTextRounds / 2, 'a')));

    // Texts that share a count of their work, as the labels of a choice do, stop growing together.
    std::size_t work = 0;
    EXPECT_THAT(expand_show_string(R"(\T[3])", &work).size(),
                testing::AllOf(testing::Gt(kMaxTextBytes - 4), testing::Le(kMaxTextBytes)));
    // The first call has used up the shared count, so the code comes back unexpanded.
    EXPECT_EQ(expand_show_string(R"(\T[3])", &work), R"(\T[3])");
}

}  // namespace
}  // namespace avg
