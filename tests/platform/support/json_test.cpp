/*
 * Checks the parser on literal documents, on what append_quoted writes, and on input that is
 * broken or nested too deep. Accepted documents are compared through to_line, which writes the
 * tree back as one line, or by the text of a single leaf.
 */
#include "platform/support/json.h"

#include <gtest/gtest.h>

#include "platform/support/json_writer.h"
#include "support/json_line.h"

namespace avg {
namespace {

using namespace std::string_literals;

TEST(Json, ReadsEveryLeafAsItsText) {
    const auto json = Json::parse(
        "\xEF\xBB\xBF"
        R"({"z": [-1, 2.50, true, null], "a": {"b": "\u5934"}})"
        "\n");
    ASSERT_TRUE(json);
    EXPECT_EQ(to_line(*json), R"({"z":["-1", "2.50", "true", null], "a":{"b":"头"}})");
    EXPECT_EQ((*json)["a"]["b"].text(), "头");
    EXPECT_EQ((*json)["a"].text(), std::nullopt);
    // Looking up an absent key yields a Null value that can itself be looked into, so a chain of
    // lookups needs no checks.
    EXPECT_EQ((*json)["missing"]["b"].kind(), Json::Kind::Null);
}

TEST(Json, ReadsWhatThePlayerWritesBack) {
    // The s suffix keeps the zero byte and what follows it.
    const std::string text = "\"\b\t\n\f\r/\0\x01\x1F头\\"s;
    std::string line = "{";
    append_quoted(line, text);
    line += ':';
    append_quoted(line, text);
    line += '}';
    EXPECT_EQ(Json::parse(line).value()[text].text(), text);
}

TEST(Json, InvalidUtf8CostsOnlyItsCharacter) {
    EXPECT_EQ(Json::parse("\"a\xFFz\"").value().text(), "a\uFFFDz");
}

TEST(Json, RefusesWhatIsNotJson) {
    for (const std::string& text :
         {""s, R"({"a":"1")"s, R"({"a":"1",})"s, "{}{}"s, "{}\0rest"s, "\"\\\x01\""s}) {
        EXPECT_FALSE(Json::parse(text)) << text;
    }
}

TEST(Json, LimitsTheDepth) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(to_line(Json::parse(nested(kMaxJsonDepth)).value()), nested(kMaxJsonDepth));
    EXPECT_FALSE(Json::parse(nested(kMaxJsonDepth + 1)));
    EXPECT_FALSE(Json::parse(nested(1'000'000)));
}

}  // namespace
}  // namespace avg
