#include "platform/support/json.h"

#include <gtest/gtest.h>

namespace avg {
namespace {

using namespace std::string_literals;

TEST(Json, ReadsEveryLeafAsItsText) {
    const auto json = Json::parse(
        "\xEF\xBB\xBF"
        R"({"z": [-1, 2.50, true, null], "a": {"b": "\u5934"}})"
        "\n");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->to_line(), R"({"z":["-1", "2.50", "true", null], "a":{"b":"头"}})");
    EXPECT_EQ((*json)["a"]["b"].text(), "头");
    EXPECT_EQ((*json)["a"].text(), std::nullopt);
    EXPECT_EQ((*json)["missing"]["b"].kind(), Json::Kind::Null);
}

TEST(Json, EscapesLittleAndReadsItsOwnLinesBack) {
    const std::string text = "\"\b\t\n\f\r/\0\x01\x1F头\\"s;
    const std::string line = Json::object().add(text, text).to_line();

    const std::string quoted = R"("\"\b\t\n\f\r/)"
                               "\0\x01\x1F头"s
                               R"(\\")";
    EXPECT_EQ(line, "{" + quoted + ":" + quoted + "}");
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
    EXPECT_EQ(Json::parse(nested(Json::kMaxDepth)).value().to_line(), nested(Json::kMaxDepth));
    EXPECT_FALSE(Json::parse(nested(Json::kMaxDepth + 1)));
    EXPECT_FALSE(Json::parse(nested(1'000'000)));
}

}  // namespace
}  // namespace avg
