/*
 * Converts simplified Chinese to traditional, first through the static ZLanguage with the
 * dictionary files of a platform, then through a ScriptDictionary that the test fills itself.
 * ZLanguage holds its switch and what it has loaded in static state, so the tests of it share a
 * fixture that resets them.
 */
#include "presentation/language/z_language.h"

#include <gmock/gmock.h>

#include "presentation/language/script_dictionary.h"
#include "support/machine/bare_platform.h"
#include "support/machine/log_capture.h"

namespace avg {
namespace {

using Blanks = ScriptDictionary::Blanks;

class LanguageTest : public testing::Test {
protected:
    // Runs after the test's local platform is gone. Without it the switch would stay on, and a
    // later test that expects unconverted text at its start would fail.
    ~LanguageTest() override { ZLanguage::Reset(); }
};

TEST_F(LanguageTest, ConvertsByPhraseWhileTheSwitchIsOn) {
    const BarePlatform machine({320, 200});
    EXPECT_EQ(ZLanguage::Convert("头发"), "头发");

    ZLanguage::isSTC = true;
    EXPECT_EQ(ZLanguage::Convert("头发"), "頭髮");
    // The same character becomes 髮 in the line above and 發 here, because the phrase around it
    // decides.
    EXPECT_EQ(ZLanguage::Convert("发展"), "發展");
    EXPECT_EQ(ZLanguage::Convert("后面有 2 条龙, ok"), "後面有 2 條龍, ok");
    EXPECT_EQ(ZLanguage::Convert("反复"), "反覆");  // the first of two variants
}

// A phrase that the dictionary leaves as it is keeps its characters from being converted one by one.
TEST_F(LanguageTest, KeepsThePhrasesThatStayAsTheyAre) {
    const BarePlatform machine({320, 200});
    ZLanguage::isSTC = true;

    for (const auto& [simplified, traditional] : std::initializer_list<std::pair<std::string, std::string>>{
             {"皇后", "皇后"},
             {"王后与太后", "王后與太后"},
             {"不要干涉", "不要干涉"},
             {"干涉之后", "干涉之後"},
             {"皇后的头发", "皇后的頭髮"},
             {"干", "幹"},
         }) {
        EXPECT_EQ(ZLanguage::Convert(simplified), traditional) << simplified;
    }
}

TEST_F(LanguageTest, AnUnreadableDictionaryIsLoggedOnceAndTheTextStays) {
    // Each round leaves out one of the two files, and the lack of either is enough to stop all
    // conversion.
    for (const std::string missing : {"STCharacters", "STPhrases"}) {
        const TempDir folder;
        for (const char* const name : {"font.ttc", "STCharacters.txt", "STPhrases.txt"}) {
            std::filesystem::copy(std::filesystem::path(AVG_RESOURCE_DIR) / name, folder.path());
        }
        std::filesystem::remove(folder.path() / (missing + ".txt"));
        ManualClock clock;
        const Platform platform({.asset_dir = folder.path(),
                                 .resource_dir = folder.path(),
                                 .storage_dir = folder.path() / "storage",
                                 .design_size = {320, 200},
                                 .headless = true},
                                clock);
        const LogCapture log;
        // Forgets the failure of the round before, so that this one tries to load again. It also
        // turns the switch off, which is why the switch is set afterwards.
        ZLanguage::Reset();
        ZLanguage::isSTC = true;

        EXPECT_EQ(ZLanguage::Convert("头发"), "头发");
        EXPECT_EQ(ZLanguage::Convert("发展"), "发展");
        // Two conversions give one line, because the failed load is not repeated.
        EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr(missing)));
    }
}

TEST(ScriptDictionary, TakesTheLongestKeyFromTheLeft) {
    ScriptDictionary dictionary;
    dictionary.add_entries("AB\t1\nABC\t2\nBD\t3\nABCEF\t4\n", Blanks::AreText);

    EXPECT_EQ(dictionary.convert("ABCD"), "2D");
    EXPECT_EQ(dictionary.convert("ABD"), "1D");
    // The first A starts no key here and is kept. ABCEF fails at its last letter, so the match
    // falls back to ABC, E is kept, and BD becomes 3.
    EXPECT_EQ(dictionary.convert("AABCEBDA"), "A2E3A");
}

TEST(ScriptDictionary, KeepsTheFirstEntryOfEachKeyAlsoOneThatChangesNothing) {
    ScriptDictionary dictionary;
    // With PartVariants the text up to the blank is the one used, so "a" gives "x". The later "a",
    // the line without a key and the line without a line end have no effect.
    dictionary.add_entries("a\tx y\nb\tb z\na\tlater\n\tno key\nc\tunended", Blanks::PartVariants);
    dictionary.add_entries("a\tphrase\nb\ttwo words\nd\ttwo words\nbd\tbd\n", Blanks::AreText);

    // "b" stays "b" because its first entry says so, which also shuts out "two words".
    EXPECT_EQ(dictionary.convert("a,b,c,d"), "x,b,c,two words");
    EXPECT_EQ(dictionary.convert("bdd"), "bdtwo words");
}

}  // namespace
}  // namespace avg
