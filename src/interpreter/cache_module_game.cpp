/*
 * Follows a story forward from one event and queues the pictures and sounds that it meets, without
 * running the commands. A walk keeps a stack of paths still to be followed: a path goes through a
 * story event by event, changes story at a call or jump, and is replaced by new paths at a branch.
 * The marks of visited events are shared by the paths of one walk, so a later path passes over
 * what an earlier one has seen. The marks end with the walk, and the next request starts afresh.
 */
#include "interpreter/cache_module_game.h"

#include <map>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

#include "core/support/z_debug.h"
#include "gamedata/data_game.h"

namespace avg {

// One look ahead. It keeps its own list of paths to follow, as a story can chain any number of conditions.
class CacheModuleGame::Walk {
public:
    explicit Walk(CacheModuleGame& cache) : _cache(cache) {}

    // `start` has to be an event of `story`. Example without a branch: the start is 10 and the
    // first waiting event is 12. The first path visits 10, 11 and 12; the second begins at 11, is
    // moved on to 13 and ends at the next waiting event.
    void run(const Story& story, const Event& start) {
        if (start.is_branch_event) {
            AddResource_BranchEvent(story, start);
        } else {
            // The second path passes over what the first has visited, and so reaches the second waiting
            // event.
            follow(story, {start.pos.index, start.pos.index + 1});
        }
        while (!_paths.empty()) {
            // Copied and removed before it is followed, because a branch adds to this vector and
            // can move its elements.
            const auto [from_story, from_index] = _paths.back();
            _paths.pop_back();
            AddResource_NormalEvent(from_story, from_index);
        }
    }

private:
    void AddResource_NormalEvent(const Story* story, int index) {
        // Belongs to this path alone: entering a story for the second time ends the path. From
        // story 1, a call to 2 and a jump back to 1 stops there, as 1 is in the set from the
        // start.
        std::set<int> entered{story->id};
        while (const Event* const event = story->events.Item(first_unvisited(*story, index))) {
            visit(*story, *event);
            // Comes before the return below, so that an event that both has resources and waits
            // still gets them queued.
            if (event->is_resource_event) _cache.AddEventResource(*event);
            if (event->is_frame_event) return;
            if (event->is_branch_event) {
                AddResource_BranchEvent(*story, *event);
                return;
            }
            index = event->pos.index + 1;
            if (event->code != Inst::CALL && event->code != Inst::JUMP) continue;

            // The path does not come back from a called story.
            const int target = event->flow().story_id;
            if (!entered.insert(target).second) return;
            if (!DataGame::Instance().has_story(target)) ZDebug::Log("无效指令：剧情ID不存在。");
            story = DataGame::Instance().getReadableStory(target);
            if (!story) return;
            index = 0;
        }
    }

    void AddResource_BranchEvent(const Story& story, const Event& event) {
        visit(story, event);
        // Stays empty for LOOP and TEXT_CHOICE_EX2, and the path then ends at that event.
        std::vector<int> targets;
        if (event.code == Inst::IF || event.code == Inst::IF_EX) {
            const ConditionFields& block = event.condition();
            targets.push_back(event.pos.index + 1);
            if (!block.a_else_jump.empty()) targets.push_back(block.a_else_jump.front());
            targets.push_back(block.a_end_jump);
        } else if (event.code != Inst::LOOP && event.code != Inst::TEXT_CHOICE_EX2) {
            const ChoiceFields& block = event.choice();
            targets.assign(block.a_jump_index.begin(), block.a_jump_index.end());
            targets.push_back(block.a_branch_end_jump_index);
        }
        follow(story, std::move(targets));
    }

    // These paths are followed next, in this order.
    void follow(const Story& story, std::vector<int> targets) {
        // Pushed from the back, because the stack hands out the last one first: 5, 9, 12 go in as
        // 12, 9, 5 and are followed as 5, 9, 12.
        for (; !targets.empty(); targets.pop_back()) {
            if (targets.back() != kNoTarget) _paths.emplace_back(&story, targets.back());
        }
    }

    void visit(const Story& story, const Event& event) {
        *skips(story).Item(event.pos.index) = event.pos.index + 1;
    }

    // Shortens the skips that it takes, so that no run of visited events is walked twice.
    int first_unvisited(const Story& story, int index) {
        // Example: with 3 and 4 visited, the entries 3, 4, 5 hold 4, 5, 5. A search from 3 finds 5
        // and writes 5 into entries 3 and 4. An index past the end is returned as it is, and the
        // caller's event lookup then ends the path.
        ZArrayList<int>& next = skips(story);
        int found = index;
        while (next.Item(found) && *next.Item(found) != found) found = *next.Item(found);
        while (index != found) index = std::exchange(*next.Item(index), found);
        return found;
    }

    // For each event of the story, its own index, or a later one once it has been visited.
    ZArrayList<int>& skips(const Story& story) {
        const auto [entry, is_new] = _skips.try_emplace(story.id, story.events.size());
        if (is_new) std::iota(entry->second.begin(), entry->second.end(), 0);
        return entry->second;
    }

    CacheModuleGame& _cache;
    std::vector<std::pair<const Story*, int>> _paths;
    std::map<int, ZArrayList<int>> _skips;
};

void CacheModuleGame::AddEventResourceCurrent(EventPosition start) {
    const Story* const story = DataGame::Instance().getReadableStory(start.story_id);
    // An unknown story, or an index outside its events, queues nothing.
    if (const Event* const event = story ? story->events.Item(start.index) : nullptr) {
        Walk(*this).run(*story, *event);
    }
}

void CacheModuleGame::AddEventResource(const Event& e) {
    switch (e.code) {
        case Inst::SHOW_TEXT:
            if (const MessageFields& message = e.message(); message.face_name) {
                if (message.show_EX_msg_back) add_image_task(Folder::kUi + message.EX_msg_back);
                add_image_task(Folder::kFace + *message.face_name);
            }
            break;
        case Inst::IMAGE_CHOICE:
            for (const ImageChoiceItem& item : e.choice().choicelist) {
                if (const UIButton* const button = DataGame::Instance().system.ui_buttons.Item(item.button)) {
                    add_button(button->image01_name());
                    add_button(button->image02_name());
                }
            }
            break;
        case Inst::TRANS_START: add_image_task(Folder::kTransitions + e.effect().filename); break;
        case Inst::SHOW_PICTURE:
        case Inst::SHOW_ACTIVE_PICTURE: add_image_task(e.picture().filename); break;
        case Inst::PLAY_BGM:
        case Inst::PLAY_SE:
        case Inst::PLAY_VOICE:
        case Inst::PLAY_BGS:
            if (e.sound().filename.find(".x9pwav") == std::string::npos) add_audio_task(e.sound().filename);
            break;
        default: break;
    }
}

}  // namespace avg
