/*
 * Checks how codes in message text are found, removed and replaced, both on whole strings and
 * through a stream that is read character by character. The stream tests follow the order a reader
 * uses: take a mark, take its argument, then put the replacement in front of what is left. Very
 * long inputs guard the running time and the limit on inserted text.
 */
#include "presentation/text/text_codes.h"

#include <gmock/gmock.h>

#include "presentation/text/text_stream.h"
#include "support/repeated_text.h"

namespace avg {
namespace {

using namespace TextCodes;

std::string rest_of(TextStream& stream) {
    std::string rest;
    while (!stream.empty()) rest += stream.take_character();
    return rest;
}

TEST(TextCodes, AreRemovedWithTheirArgumentsAndOnlyWhenWellFormed) {
    // An argument needs at least one character, and that may be a bracket: in the fourth case it
    // is "]a", while the last \C[] finds no closing bracket and stays. A line break ends the
    // search for one.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(\C[255,0,0]Hi\V[1]!\N)", "Hi!"},
        {R"(\n\m\c[x]\v[1]\x[22]\t[3]\w[4]\s[5]\.\|\>\=)", ""},
        {R"(\V[]\V[1\V[-1]\V[1a]\W\)", R"(\V[]\V[1\V[-1]\V[1a]\W\)"},
        {R"(\C[]a]b\C[])", R"(b\C[])"},
        {"\\C[1\n]\\C[\n]\\C[2]", "\\C[1\n]\\C[\n]"},
        {R"(\\N)", R"(\)"},
        // Each code is looked for in what the ones before it have left.
        {R"(\\MV[1] \\MN)", R"( \N)"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(replace_text(text), plain) << text;
}

TEST(TextCodes, AReplacementIsCutOffBetweenCharacters) {
    const auto two_characters = [](std::string_view) { return "你好"; };
    // In UTF-8 the first replacement ends at 1 + 6 = 7 bytes. Another character needs 10, so a
    // limit of 9 leaves it out whole and a limit of 10 just admits it.
    EXPECT_EQ(replace(R"(a\V[1]\V[1])", kVariable, two_characters, 9), "a你好");
    EXPECT_EQ(replace(R"(a\V[1]\V[1])", kVariable, two_characters, 10), "a你好你");
}

// A scanner that recursed would overflow its stack here, and one that started over would take hours.
TEST(TextCodes, VeryLongOrEndlesslyOpenArgumentsAreScannedOnce) {
    EXPECT_EQ(replace_text("a\\C[" + std::string(200'000, '1') + "]b"), "ab");
    const std::string open = repeated_text(200'000, "\\C[");
    EXPECT_TRUE(replace_text(open) == open);

    TextStream stream(repeated_text(200'000, "\x02["));
    while (!stream.empty()) {
        if (stream.take_character().front() == kColor.mark) {
            ASSERT_FALSE(stream.take_color());
        }
    }
}

TEST(TextStream, TakesAnyNumberOfInsertionsFromItsOwnCodesUpToTheLimitInBytes) {
    TextStream stream(to_marks(repeated_text(1000, R"(\T[1])"), kAll));
    const std::string piece(2000, 'x');
    std::size_t typed = 0;
    while (!stream.empty()) {
        if (const std::string character = stream.take_character(); character == "x") {
            ++typed;
        } else if (character.front() == kString.mark && stream.take_argument(kString)) {
            stream.put_in_front(piece);
        }
    }
    // Each piece is read to its end before the next code is met, so the limit counts all that was
    // ever inserted, not what is waiting. The division rounds down to whole pieces: a limit of
    // 5000 would give 4000.
    EXPECT_EQ(typed, kMaxTextBytes / piece.size() * piece.size());
}

TEST(TextStream, InsertsInFrontOfWhatAnArgumentFurtherOnHasLeft) {
    TextStream stream("\t你[x][12]好");
    stream.take_character();
    // The argument need not follow the mark directly: 你 and [x] are passed over and stay in the
    // text.
    EXPECT_EQ(stream.take_argument(kString), "12");
    stream.put_in_front("longer than what was taken ");
    EXPECT_EQ(rest_of(stream), "longer than what was taken 你[x]好");
}

}  // namespace
}  // namespace avg
