/*
 * Checks JsonReader, a pull parser for a part of JSON: objects and strings. The helper events_of
 * calls next() until the end or a refusal and writes the events in one line, so a case is a text
 * beside its expected line. Further tests call the reader step by step to cover skipping and
 * length limits.
 */
#include "platform/support/json_reader.h"

#include <gmock/gmock.h>

#include "support/repeated_text.h"

namespace avg {
namespace {

using namespace std::string_literals;

// Its events in a line: { } key= "text" and the end ($) or the refusal (!).
std::string events_of(std::string_view text, int max_depth = kMaxJsonDepth) {
    // The loop ends at End or Refused, so it relies on the reader reaching one of them for any
    // text.
    JsonReader reader(text, max_depth);
    std::string events;
    for (;;) {
        switch (reader.next()) {
            case JsonReader::Event::ObjectStart: events += "{ "; break;
            case JsonReader::Event::ObjectEnd: events += "} "; break;
            case JsonReader::Event::Key: events += std::string(reader.text()) + "= "; break;
            case JsonReader::Event::String: events += '"' + std::string(reader.text()) + "\" "; break;
            case JsonReader::Event::End: return events + "$";
            case JsonReader::Event::Refused: return events + "!";
        }
    }
}

TEST(JsonReader, ReadsObjectsAndStringsAsTheyAreWritten) {
    // The pairs hold std::string, and the s suffix keeps text after a NUL, where a plain literal
    // would stop. Control characters inside a string pass through as they are. Broken UTF-8
    // becomes U+FFFD: one for a sequence cut short, such as F0 9F 98, but three for the encoded
    // surrogate ED A0 80.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":"1", "b":{}, "c":{"d":""}})", R"({ a= "1" b= { } c= { d= "" } } $)"},
        {"\xEF\xBB\xBF{}\n", "{ } $"},
        {" \t\r\n{ \"a\" :\n\t\"1\" ,\r\n \"b\":{ } }  ", R"({ a= "1" b= { } } $)"},
        {R"("top")", R"("top" $)"},
        {R"({"\"\\\/\b\f\n\r\t":"\u5934\u00e9\u0000!"})", "{ \"\\/\b\f\n\r\t= \"头é\0!\" } $"s},
        {R"({"":"\ud83d\ude00\uD83D\uDE00"})", "{ = \"😀😀\" } $"},
        {"{\"a\":\"\x01\x1F\x7F\0\t\n\"}"s, "{ a= \"\x01\x1F\x7F\0\t\n\" } $"s},
        {"{\"a\xFF\":\"b\xE4\xB8\\n\xC3\"}", "{ a\uFFFD= \"b\uFFFD\n\uFFFD\" } $"},
        {"\"\xF0\x9F\x98\"", "\"\uFFFD\" $"},
        {"\"\xED\xA0\x80\"", "\"\uFFFD\uFFFD\uFFFD\" $"},
    };
    for (const auto& [text, events] : cases) EXPECT_EQ(events_of(text), events) << text;
}

TEST(JsonReader, RefusesWhatTheFilesNeverHoldWhereItStands) {
    // Arrays, numbers, true, false and null are valid JSON but refused here. Events before the
    // fault are still delivered: after {"a":"1", the string is reported, and the refusal comes at
    // the closing brace. A caller may therefore have acted on part of a text that is refused
    // later.
    const std::pair<std::string, std::string> cases[] = {
        {"", "!"},
        {"  ", "!"},
        {"[]", "!"},
        {R"({"a":[], "b":"2"})", "{ a= !"},
        {R"({"a":1})", "{ a= !"},
        {R"({"a":-1.5e3})", "{ a= !"},
        {R"({"a":true})", "{ a= !"},
        {R"({"a":false})", "{ a= !"},
        {R"({"a":null})", "{ a= !"},
        {R"({"a":"1")", R"({ a= "1" !)"},
        {R"({"a":"1)", "{ a= !"},
        {R"({"a":"1",})", R"({ a= "1" !)"},
        {R"({"a" "1"})", "{ !"},
        {R"({"a":"1" "b":"2"})", R"({ a= "1" !)"},
        {R"({a:"1"})", "{ !"},
        {"{}{}", "{ } !"},
        {"{}\0"s, "{ } !"},
        {"{\0}"s, "{ !"},
        {R"({"a":"\x"})", "{ a= !"},
        {"{\"a\":\"\\\x01\"}", "{ a= !"},
        {R"({"a":"\u12"})", "{ a= !"},
        {R"({"a":"\ud800"})", "{ a= !"},
        {R"({"a":"\ud800\u0041"})", "{ a= !"},
        {R"({"a":"\udc00"})", "{ a= !"},
        {R"({"a":"\")", "{ a= !"},
        {"\xEF\xBB{}", "!"},
    };
    for (const auto& [text, events] : cases) EXPECT_EQ(events_of(text), events) << text;
}

TEST(JsonReader, BoundsTheDepthAndSkipsAValueAtAnyDepthUndecoded) {
    // Wraps an empty string in the given number of objects, so nested(2) is {"a":{"a":""}}.
    const auto nested = [](int depth) {
        return repeated_text(depth, R"({"a":)") + R"("")" + repeated_text(depth, "}");
    };
    EXPECT_THAT(events_of(nested(3), 3), testing::EndsWith("} } } $"));
    // The fourth opening brace is refused, after the key of the third object.
    EXPECT_THAT(events_of(nested(4), 3), testing::EndsWith("{ a= !"));
    EXPECT_THAT(events_of(nested(1'000'000)), testing::EndsWith("!"));

    const std::string text = R"({"skipped":)" + nested(1000) + R"(, "b":"\u00e9", "c":"\"x"})";
    JsonReader reader(text);
    EXPECT_EQ(reader.next(), JsonReader::Event::ObjectStart);
    EXPECT_EQ(reader.next(), JsonReader::Event::Key);
    EXPECT_TRUE(reader.skip_value());
    // Skipping consumed the 1000 nested objects whole, so the reader is back inside the outermost
    // one, ready for its next key.
    EXPECT_EQ(reader.depth(), 1);
    EXPECT_EQ(reader.next(), JsonReader::Event::Key);
    EXPECT_TRUE(reader.skip_value());
    EXPECT_EQ(reader.next(), JsonReader::Event::Key);
    EXPECT_EQ(reader.text(), "c");
    EXPECT_EQ(reader.next(), JsonReader::Event::String);
    EXPECT_EQ(reader.text(), "\"x");
    EXPECT_EQ(reader.next(), JsonReader::Event::ObjectEnd);
    EXPECT_EQ(reader.next(), JsonReader::Event::End);

    JsonReader cut(R"({"a":{"b":[]}})");
    cut.next();
    cut.next();
    // Skipping still refuses an array inside the value, and the refusal lasts: the next event
    // repeats it.
    EXPECT_FALSE(cut.skip_value());
    EXPECT_EQ(cut.next(), JsonReader::Event::Refused);
}

TEST(JsonReader, CutsATextAfterAWholeCharacter) {
    // Each text decodes to 7 bytes, two characters of 3 bytes and an x, although the sources
    // differ in length. The limits apply to the decoded size.
    for (const std::string& text : {"\"头头x\""s, R"("\u5934\u5934x")"s, "\"\xFF\xFFx\""s}) {
        SCOPED_TRACE(text);
        JsonReader reader(text);
        ASSERT_EQ(reader.next(), JsonReader::Event::String);
        // Five bytes hold one whole character of 3 and part of the second, so the prefix stops
        // after the first.
        EXPECT_EQ(reader.text_prefix(5), text.starts_with("\"\xFF") ? "\uFFFD" : "头");
        // Unlike text_prefix, this gives nothing when the text does not fit: 7 bytes exceed 6,
        // while a limit of 7 is met.
        EXPECT_EQ(reader.text_within(6), std::nullopt);
        EXPECT_EQ(reader.text_within(7).value_or("").size(), 7U);
        EXPECT_EQ(reader.text().size(), 7U);
    }
}

}  // namespace
}  // namespace avg
