/*
 * Checks how JsonList reads a list stored as an object with numbered members and a "length". The
 * helper read_list runs a text through JsonMembers and JsonList and gathers the outcome in a
 * ReadList, which the tests compare. A list that is incomplete is reported as not whole, whereas
 * one that breaks a limit or repeats a member is refused with an exception.
 */
#include "platform/support/json_list.h"

#include <gmock/gmock.h>

namespace avg {
namespace {

// After a refusal, entries may hold what was read before it, while is_whole and counted keep their
// defaults.
struct ReadList {
    bool is_refused = false;
    bool is_whole = false;
    std::vector<std::string> entries;  // "number=text", in the order read
    std::vector<std::string> counted;  // those below the length, by number
};

ReadList read_list(std::string_view text, std::size_t max_entries) {
    JsonMembers json(text);
    ReadList read;
    try {
        json.open_root();
        JsonList list(max_entries);
        list.read(json, [&](std::size_t number) {
            // An entry that is an object has no leaf text and is noted as {}.
            read.entries.push_back(std::to_string(number) + "=" + std::string(json.leaf(16).value_or("{}")));
        });
        json.close_root();
        read.is_whole = list.is_whole();
        // A place is an index into the order of reading, not the entry's number. When 1 is read
        // before 0, the places come as 1, 0, which puts the entries in order of number.
        list.for_each_counted([&](std::size_t place) { read.counted.push_back(read.entries.at(place)); });
    } catch (const RefusedJson&) {
        read.is_refused = true;
    }
    return read;
}

TEST(JsonList, IsWholeWhenEachEntryThatItCountsIsThere) {
    // Entries at or beyond the length are read but not counted, and do no harm. Without a length
    // nothing is counted and the list is whole; a length that is no valid number makes it not
    // whole. "01" is no entry number, so it is passed over like "other".
    const struct {
        const char* text;
        bool is_whole;
        std::vector<std::string> entries;
        std::vector<std::string> counted;
    } cases[] = {
        {R"({})", true, {}, {}},
        {R"({"length":"0"})", true, {}, {}},
        {R"({"length":"2", "0":"a", "1":"b"})", true, {"0=a", "1=b"}, {"0=a", "1=b"}},
        {R"({"1":"b", "length":"2", "other":{"0":""}, "0":{}})", true, {"1=b", "0={}"}, {"0={}", "1=b"}},
        {R"({"length":"1", "0":"a", "7":"beyond"})", true, {"0=a", "7=beyond"}, {"0=a"}},
        {R"({"7":"beyond", "length":"2", "1":"b", "0":"a"})",
         true,
         {"7=beyond", "1=b", "0=a"},
         {"0=a", "1=b"}},
        {R"({"length":"2", "0":"a", "2":"c"})", false, {"0=a", "2=c"}, {"0=a"}},
        {R"({"0":"a"})", true, {"0=a"}, {}},
        {R"({"length":"x", "0":"a"})", false, {"0=a"}, {}},
        {R"({"length":{}, "0":"a"})", false, {"0=a"}, {}},
        {R"({"length":"-1"})", false, {}, {}},
        {R"({"01":"a", "length":"0"})", true, {}, {}},
    };
    for (const auto& [text, is_whole, entries, counted] : cases) {
        SCOPED_TRACE(text);
        const ReadList read = read_list(text, 3);
        EXPECT_FALSE(read.is_refused);
        EXPECT_EQ(read.is_whole, is_whole);
        EXPECT_EQ(read.entries, entries);
        EXPECT_EQ(read.counted, counted);
    }
}

TEST(JsonList, RefusesAnEntryTwiceOrMoreThanItMayHold) {
    // With room for 3, a length of 4 is refused even without entries, and so is a fourth entry,
    // whatever its number.
    for (const char* const text : {R"({"length":"1", "length":"1"})", R"({"0":"a", "1":"b", "0":"c"})",
                                   R"({"length":"4"})", R"({"0":"", "1":"", "2":"", "3":""})",
                                   R"({"0":"", "1":"", "2":"", "9999":""})", R"({"length":"1", "0":[]})"}) {
        EXPECT_TRUE(read_list(text, 3).is_refused) << text;
    }
    // Exactly as many as the limit is still accepted.
    EXPECT_FALSE(read_list(R"({"length":"3", "0":"", "1":"", "2":""})", 3).is_refused);
}

}  // namespace
}  // namespace avg
