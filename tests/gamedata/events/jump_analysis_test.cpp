
/*
 * Checks the jump targets that reading a story stores in the events that open a block. A target is
 * the index one past its marker, and kNoTarget stands for an end that was not found. The helper
 * targets brings loops, conditions and choices into one form, which is compared with indexes
 * counted by hand and with a plain search. Missing markers are logged, and blocks without an end
 * may keep a shortened list of branches.
 */
#include <array>
#include <climits>
#include <random>

#include <gmock/gmock.h>

#include "gamedata/reading.h"
#include "support/machine/log_capture.h"

namespace avg {
namespace {

using namespace script;
using enum Inst;
using testing::ElementsAre;

// A block's branches, then its end.
std::vector<int> targets(const Event& event) {
    // A loop has no branches, so its list holds the end alone.
    if (event.code == LOOP) return {event.flow().a_loopbreak_jump};
    const bool is_if = event.code == IF || event.code == IF_EX;
    const auto& branches = is_if ? event.condition().a_else_jump : event.choice().a_jump_index;
    std::vector<int> all(branches.begin(), branches.end());
    all.push_back(is_if ? event.condition().a_end_jump : event.choice().a_branch_end_jump_index);
    return all;
}

TEST(JumpAnalysis, FindsTheMarkersOfNestedBlocks) {
    LogCapture log;
    const ReadScript read({
        loop({
            // 0
            if_(var(0) == 1,                                // 1
                {if_(any_of({}), {}, {})},                  // 2 to 4
                {choice({{"A", {say("a")}}, {"B", {}}})}),  // 5; 6 to 10; 11
        }),                                                 // 12
        in_comments(image_choice({{0, 0, 0, {}}})),         // 13 to 15
    });
    EXPECT_THAT(targets(read[0]), ElementsAre(13));
    // The ELSE at 3 belongs to the inner block, so this one has its ELSE at 5 and its end at 11,
    // each plus one.
    EXPECT_THAT(targets(read[1]), ElementsAre(6, 12));
    EXPECT_THAT(targets(read[2]), ElementsAre(4, 5));
    EXPECT_THAT(targets(read[6]), ElementsAre(8, 10, 11));
    // The end marker is the last event, so its target lies just past the list.
    EXPECT_THAT(targets(read[13]), ElementsAre(15, 16));
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST(JumpAnalysis, LogsMissingMarkersInListOrder) {
    LogCapture log;
    // The choice at INT_MAX and the item at INT_MIN would match if the indent plus one wrapped
    // round.
    const ReadScript read({raw(LOOP), raw(IF, {0, 0, 0, 0, 1}), raw(IF_EX), raw(TEXT_CHOICE, {}, INT_MAX),
                           raw(IMAGE_CHOICE), raw(TEXT_CHOICE_ITEM, {}, INT_MIN)});
    EXPECT_THAT(
        log.lines(),
        ElementsAre("无效指令：循环未找到[以上循环]的结束指令。", "错误的是1",
                    "无效指令：未找到[条件分歧结束]指令。", "无效指令：未找到[高级条件分歧结束]指令。",
                    "指令不匹配：[除此之外的场合]指令未找到或者不匹配。",
                    "无效指令：未找到[高级条件分歧结束]指令。", "无效指令：未找到[文字选项结束]指令。",
                    "无效指令：未找到[图片选项结束]指令。"));
}

TEST(JumpAnalysis, AgreesWithAForwardSearchOnAnyJumbleOfMarkers) {
    struct Kind {
        Inst start, branch, end;
        // How much deeper than its start a branch marker sits: 1 for the items of a choice, 0 for
        // ELSE.
        int depth;
    };
    constexpr std::array kKinds{Kind{TEXT_CHOICE, TEXT_CHOICE_ITEM, TEXT_CHOICE_END, 1},
                                Kind{IMAGE_CHOICE, IMAGE_CHOICE_ITEM, IMAGE_CHOICE_END, 1},
                                Kind{IF, ELSE, IF_END, 0}, Kind{LOOP, PRELOAD, LOOP_ABOVE, 0}};
    std::mt19937 random(1);
    Script jumble;
    for (int i = 0; i < 3000; ++i) {
        const Kind& kind = kKinds[random() % kKinds.size()];
        jumble += raw(std::array{kind.start, kind.branch, kind.end}[random() % 3], {},
                      static_cast<int>(random() % 3));
    }

    const ReadScript read(jumble);
    for (const Event& start : read.events()) {
        const auto kind = std::ranges::find(kKinds, start.code, &Kind::start);
        if (kind == kKinds.end()) continue;
        std::vector<int> expected;
        int end = kNoTarget;
        // The first end at the indent of the start closes the block. Without one, branches are
        // gathered up to the end of the list.
        for (int j = start.pos.index + 1; j < read.events().Count() && end == kNoTarget; ++j) {
            const bool is_branch =
                read[j].code == kind->branch && read[j].indent == start.indent + kind->depth;
            if (is_branch && start.code != LOOP) expected.push_back(j + 1);
            if (read[j].code == kind->end && read[j].indent == start.indent) end = j + 1;
        }
        expected.push_back(end);
        ASSERT_EQ(targets(start), expected) << start.pos.index;
    }
}

TEST(JumpAnalysis, UnterminatedBlocksShareOnlySoManyBranches) {
    const ReadScript read({repeated(1000, raw(TEXT_CHOICE)), repeated(1000, raw(TEXT_CHOICE_ITEM, {}, 1))});
    // With no end in sight, each of 1000 starts could claim all 1000 items, a million entries. The
    // last start keeps them all, the first keeps 64, beginning with the nearest: the item at 1000
    // gives target 1001.
    EXPECT_EQ(read[999].choice().a_jump_index.Count(), 1000);
    EXPECT_EQ(read[0].choice().a_jump_index.Count(), 64);
    EXPECT_EQ(read[0].choice().a_jump_index.front(), 1001);
}

}  // namespace
}  // namespace avg
