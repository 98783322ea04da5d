/*
 * Checks that quoting escapes exactly seven byte values wherever they stand, that quoted_size
 * foretells the written length, and that JsonWriter appends a document to its caller's string,
 * which JsonReader then reads back without refusing it.
 */
#include "platform/support/json_writer.h"

#include <gtest/gtest.h>

#include "platform/support/json_reader.h"

namespace avg {
namespace {

// Each byte at each place of a word, in a text long enough to be scanned a word at a time.
TEST(JsonWriter, EscapesOnlyItsSevenBytesWhereverTheyStand) {
    const std::string plain = "abcdefghijklmnopqrstuvwx";
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        std::string escaped;
        switch (c) {
            case '\\': escaped = R"(\\)"; break;
            case '"': escaped = R"(\")"; break;
            case '\b': escaped = R"(\b)"; break;
            case '\t': escaped = R"(\t)"; break;
            case '\n': escaped = R"(\n)"; break;
            case '\f': escaped = R"(\f)"; break;
            case '\r': escaped = R"(\r)"; break;
            default: escaped = std::string(1, c); break;
        }
        // Sixteen places cover two words of eight bytes, and eight plain letters still follow the
        // last place.
        for (std::size_t at = 0; at < 16; ++at) {
            SCOPED_TRACE(testing::Message() << "byte " << byte << " at " << at);
            std::string text = plain;
            text[at] = c;
            std::string line;
            append_quoted(line, text);
            std::string expected = plain;
            // The one byte becomes one or two, so a tab at any place gives 25 bytes between the
            // quotes and 27 in all.
            expected.replace(at, 1, escaped);
            ASSERT_EQ(line, '"' + expected + '"');
            ASSERT_EQ(quoted_size(text), line.size());
        }
    }
}

TEST(JsonWriter, WritesTheOneLineFormWithTextsWrittenInPlace) {
    std::string line("before ");
    JsonWriter writer(line);
    writer.open_object();
    writer.member("a", "1");
    writer.open_object("b");
    writer.close_object();
    writer.member_written("c", [](std::string& text) {
        text.append(20, 'x');
        text.append("\r|");
    });
    writer.member_written("d", [](std::string& text) { text += "plain"; });
    writer.close_object();
    EXPECT_EQ(line, R"(before {"a":"1", "b":{}, "c":"xxxxxxxxxxxxxxxxxxxx\r|", "d":"plain"})");

    // Skips the seven characters of "before ", which stand in front of the document and are not
    // JSON.
    JsonReader reader(std::string_view(line).substr(7));
    // The assertion returns at the first refusal, so refused input does not keep the loop running.
    for (JsonReader::Event event; (event = reader.next()) != JsonReader::Event::End;)
        ASSERT_NE(event, JsonReader::Event::Refused);
}

}  // namespace
}  // namespace avg
