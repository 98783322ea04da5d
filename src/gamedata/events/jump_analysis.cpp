#include "gamedata/events/jump_analysis.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/support/z_debug.h"

namespace avg {
namespace {

enum class Block { TextChoice, ImageChoice, Condition, Loop };
enum class Role { Start, Branch, End };

struct Marker {
    Block block;
    Role role;
    int depth = 0;  // how much deeper than its block it is indented
};

std::optional<Marker> marker_of(Inst code) {
    switch (code) {
        case Inst::TEXT_CHOICE:
        case Inst::TEXT_CHOICE_EX:
        case Inst::TEXT_CHOICE_EX2: return Marker{Block::TextChoice, Role::Start};
        case Inst::TEXT_CHOICE_ITEM: return Marker{Block::TextChoice, Role::Branch, 1};
        case Inst::TEXT_CHOICE_END: return Marker{Block::TextChoice, Role::End};
        case Inst::IMAGE_CHOICE: return Marker{Block::ImageChoice, Role::Start};
        case Inst::IMAGE_CHOICE_ITEM: return Marker{Block::ImageChoice, Role::Branch, 1};
        case Inst::IMAGE_CHOICE_END: return Marker{Block::ImageChoice, Role::End};
        case Inst::IF:
        case Inst::IF_EX: return Marker{Block::Condition, Role::Start};
        case Inst::ELSE: return Marker{Block::Condition, Role::Branch};
        case Inst::IF_END: return Marker{Block::Condition, Role::End};
        case Inst::LOOP: return Marker{Block::Loop, Role::Start};
        case Inst::LOOP_ABOVE: return Marker{Block::Loop, Role::End};
        default: return std::nullopt;
    }
}

}  // namespace

bool is_block_end(Inst code) {
    const auto marker = marker_of(code);
    return marker && marker->role == Role::End;
}

namespace {

// What lies ahead of a block of one kind and indent, as a walk from the end of the list has met it.
class Targets {
public:
    int end() const { return _end; }

    void meet_end(int target) {
        _end = target;
        _branches.clear();
        _taken = 0;
    }
    void meet_branch(int target) { _branches.push_back(target); }

    // The branches of a block that starts here, in list order.
    ZArrayList<int> take_branches() {
        const std::size_t count = _branches.size() - _taken + std::min(_taken, kMaxSharedBranches);
        _taken = _branches.size();
        return {_branches.rbegin(), _branches.rbegin() + static_cast<std::ptrdiff_t>(count)};
    }

private:
    // A block that lacks its end also owns the branches of the blocks after it. Without a bound, many such
    // blocks would take memory by the square of their number.
    static constexpr std::size_t kMaxSharedBranches = 64;

    int _end = kNoTarget;
    std::vector<int> _branches;  // the nearest last
    std::size_t _taken = 0;
};

template <typename Group>
Group& group_of(EventFields& fields) {
    return *std::get<std::unique_ptr<Group>>(fields);
}

void store_targets(EventFields& fields, Block block, Targets& targets) {
    if (block == Block::Loop) {
        group_of<FlowFields>(fields).a_loopbreak_jump = targets.end();
    } else if (block == Block::Condition) {
        auto& condition = group_of<ConditionFields>(fields);
        condition.a_else_jump = targets.take_branches();
        condition.a_end_jump = targets.end();
    } else {
        auto& choice = group_of<ChoiceFields>(fields);
        choice.a_jump_index = targets.take_branches();
        choice.a_branch_end_jump_index = targets.end();
    }
}

void log_condition_faults(const Event& event) {
    const ConditionFields& condition = event.condition();
    if (condition.a_end_jump == kNoTarget) {
        if (event.code == Inst::IF) {
            ZDebug::Log("错误的是{}", event.pos.index);
            ZDebug::Log("无效指令：未找到[条件分歧结束]指令。");
        }
        ZDebug::Log("无效指令：未找到[高级条件分歧结束]指令。");
    }
    if (condition.a_else_jump.Count() != (condition.have_else ? 1 : 0)) {
        ZDebug::Log("指令不匹配：[除此之外的场合]指令未找到或者不匹配。");
    }
}

void log_faults(const Event& event, Block block) {
    if (block == Block::Condition) {
        log_condition_faults(event);
    } else if (block == Block::Loop) {
        if (event.flow().a_loopbreak_jump == kNoTarget) {
            ZDebug::Log("无效指令：循环未找到[以上循环]的结束指令。");
        }
    } else if (event.choice().a_branch_end_jump_index == kNoTarget) {
        ZDebug::Log("无效指令：未找到[{}选项结束]指令。", block == Block::TextChoice ? "文字" : "图片");
    }
}

}  // namespace

void analyse_all(EventList& events) {
    // Walking backwards, each block's markers are known by the time its start is met: no search is needed.
    std::map<std::pair<Block, std::int64_t>, Targets> ahead;
    for (int index = events.Count() - 1; index >= 0; --index) {
        Event& event = *events.Item(index);
        const auto marker = marker_of(event.code);
        if (!marker) continue;
        Targets& targets = ahead[{marker->block, std::int64_t{event.indent} - marker->depth}];
        switch (marker->role) {
            case Role::Start: store_targets(event._fields, marker->block, targets); break;
            case Role::Branch: targets.meet_branch(index + 1); break;
            case Role::End: targets.meet_end(index + 1); break;
        }
    }

    for (const Event& event : events) {
        if (event.is_branch_event) log_faults(event, marker_of(event.code)->block);
    }
}

}  // namespace avg
