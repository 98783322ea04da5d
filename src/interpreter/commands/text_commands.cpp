/*
 * Shows messages and choices and waits for the reader. A start method sets up a window and blocks;
 * the matching finish method is then polled until the window is done. The choices share one path:
 * open_choice pushes a block with the jump targets, and take_choice reads that block from the top
 * of the stack to jump into the chosen branch, so the second relies on the first. Outside story
 * mode nothing may wait for the reader, so messages are passed over and choices jump to their end.
 */
#include <algorithm>
#include <vector>

#include "core/support/numbers.h"
#include "gamedata/string_enranged.h"
#include "interpreter/commands/conditions.h"
#include "interpreter/game_story.h"
#include "platform/runtime/clock.h"
#include "presentation/screen/spriteset_screen.h"
#include "scenes/choices/window_image_choice.h"
#include "scenes/choices/window_text_choice.h"
#include "scenes/message/window_message.h"

namespace avg {
namespace {

SpritesetScreen& screen() {
    return SpritesetScreen::Instance();
}

// The options whose condition holds, or that have none.
std::vector<ChoiceOption> offered_options(const ChoiceFields& choice) {
    std::vector<ChoiceOption> options;
    for (int index = 0; index < choice.choice_items.Count(); ++index) {
        const std::optional<Condition>* const condition = choice.choice_conds.Item(index);
        if (!condition || !*condition || inst_if_aux_execute_condition(**condition)) {
            // The option keeps its place in the full list, not among those offered: if the first
            // of three is left out, the other two still carry 1 and 2.
            options.push_back({choice.choice_items.Item(index)->value_or(""), index});
        }
    }
    return options;
}

const WindowTextChoice& offer(const std::vector<ChoiceOption>& options, const ChoiceFields& choice) {
    WindowTextChoice& window = screen().text_choice();
    window.setup_choice_ex(options, choice.in_center, choice.choice_x, choice.choice_y);
    // Multiplied as a double and then clamped, since a very long limit could overflow an int
    // product.
    const int ticks = clamp_to_int(static_cast<double>(choice.limit_time) * kTicksPerSecond);
    window.setup_timebar(ticks, choice.time_bar01, choice.time_bar02, choice.time_bar_x, choice.time_bar_y);
    return window;
}

}  // namespace

bool GameStory::can_ask_reader() const {
    if (_mode != Mode::Story) {
        ZDebug::Log("A script cannot wait for the reader; its message or choice is skipped.");
    }
    return _mode == Mode::Story;
}

bool GameStory::inst_showtext_start() {
    if (!can_ask_reader()) return false;
    const MessageFields& message = _db_curr_event->message();
    if (message.show_shock) screen().pictures().set_sp_shock(message.shock_layer, true);
    screen().window_message().talk(*_db_curr_event);
    return true;
}

bool GameStory::inst_showtext_finish() {
    return !screen().window_message().Showing();
}

// Called by fetch_event when the event after the message is fetched, so the clean-up happens as
// the story moves on. In the other modes the message was never shown, and there is nothing to
// undo.
void GameStory::leave_message(const MessageFields& message) {
    if (_mode != Mode::Story) return;
    if (message.is_click_hide) screen().window_message().clear_msg();
    if (message.show_shock && PictureSlots::is_character_slot(message.shock_layer)) {
        screen().pictures().set_sp_shock(message.shock_layer, false);
    }
}

bool GameStory::inst_hidemsgbox_start() {
    screen().window_message().hide();
    return false;
}

// Passes over all the branches and answers false, so the interpreter runs on from the end of the
// choice. A negative end index ends the event list, through jump_to.
bool GameStory::skip_choice() {
    jump_to(_db_curr_event->choice().a_branch_end_jump_index);
    return false;
}

// Waits for a window that has been set up, unless it offers neither a button nor a countdown.
bool GameStory::open_choice(const WindowBaseChoice& window) {
    if (window.IsFinish()) return skip_choice();
    const ChoiceFields& choice = _db_curr_event->choice();
    // A frame that was saved at this choice may hold its block already. A second one would later be taken
    // for that of an enclosing choice.
    const auto* const open = _indent_stack.empty() ? nullptr : std::get_if<BranchInfo>(&_indent_stack.back());
    if (open && std::ranges::equal(open->choice_jump_index, choice.a_jump_index)) _indent_stack.pop_back();
    _indent_stack.emplace_back(BranchInfo{choice.a_jump_index, choice.a_branch_end_jump_index});
    return true;
}

bool GameStory::take_choice(const WindowBaseChoice& window) {
    if (!window.IsFinish()) return false;
    // The last branch of a choice with a countdown is the one for time running out.
    const int result = window.result().value_or(std::max(_db_curr_event->choice().choice_count, 0) - 1);
    // With a choice_count of 3, a window without a result gives 2, the last branch. The block
    // stays on the stack after this jump, as the branch runs inside it.
    if (const auto target = std::get<BranchInfo>(_indent_stack.back()).get_jump_index(result)) {
        jump_to(*target);
    } else {
        // No branch belongs to this result, so the block is closed here; the jump to the end of
        // the choice would otherwise leave it open.
        _indent_stack.pop_back();
        skip_choice();
    }
    return true;
}

bool GameStory::inst_textchoice_start() {
    if (!can_ask_reader()) return skip_choice();
    screen().text_choice().setup_choice(_db_curr_event->argv.ToZArrayList());
    return open_choice(screen().text_choice());
}

bool GameStory::inst_textchoice_finish() {
    return take_choice(screen().text_choice());
}

bool GameStory::inst_imagechoice_start() {
    if (!can_ask_reader()) return skip_choice();
    screen().image_choice().setup_choice(_db_curr_event->choice().choicelist);
    return open_choice(screen().image_choice());
}

bool GameStory::inst_imagechoice_finish() {
    return take_choice(screen().image_choice());
}

bool GameStory::inst_textchoice_ex_start() {
    if (!can_ask_reader()) return skip_choice();
    const ChoiceFields& choice = _db_curr_event->choice();
    return open_choice(offer(offered_options(choice), choice));
}

// Its background and its placements are not shown.
bool GameStory::inst_textchoice_ex2_start() {
    if (!can_ask_reader()) return skip_choice();
    const ChoiceFields& choice = _db_curr_event->choice();
    std::vector<ChoiceOption> options = offered_options(choice);
    // Resolved after the filter, so only the texts on offer are looked up.
    for (ChoiceOption& option : options) option.text = StringEnranged::getVarible(option.text);
    return open_choice(offer(options, choice));
}

bool GameStory::inst_textchoice_ex_need_req() {
    bool requested = false;
    for (const auto& condition : _db_curr_event->choice().choice_conds) {
        // `|=` does not short-circuit, so the tasks of all the conditions are requested together.
        // The choice is held until they are served, and its conditions are evaluated only when it
        // starts.
        requested |= condition && request_task_of(*condition);
    }
    return requested;
}

}  // namespace avg
