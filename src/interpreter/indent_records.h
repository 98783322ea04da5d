#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "core/support/z_array_list.h"
#include "core/support/z_debug.h"

namespace avg {

// The blocks that an interpreter has open. Every number is the index of the event after a marker.

struct IFInfo {
    static constexpr std::string_view kBlockName = "条件分歧";
    int finish_jump_index = 0;
};

struct LoopInfo {
    static constexpr std::string_view kBlockName = "循环";
    int loop_index = 0;
    int break_index = 0;
};

struct BranchInfo {
    static constexpr std::string_view kBlockName = "分支";
    ZArrayList<int> choice_jump_index;
    int finish_jump_index = 0;

    // Where the branch of an option starts.
    std::optional<int> get_jump_index(int index) const {
        if (const int* const target = choice_jump_index.Item(index)) return *target;
        ZDebug::Log("错误数据：无效的选择项。");
        return std::nullopt;
    }
};

using IndentRecord = std::variant<IFInfo, LoopInfo, BranchInfo>;
// Innermost last.
using IndentStack = std::vector<IndentRecord>;

// What a save keeps of one interpreter.
struct StoryState {
    int depth = 0;  // only ever written
    int story_id = 0;
    int pos = 0;  // the first event to run after a load
    IndentStack indent_stack;
};

// The main story first, then each story that the one before has called.
using CallStack = std::vector<StoryState>;

// Calls nest this deep and no deeper.
inline constexpr std::size_t kMaxCallDepth = 1000;

}  // namespace avg
