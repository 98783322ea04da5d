/*
 * Reads the story file in steps: parse takes the header, the system section and the story count,
 * then parse_story takes one story head a call, until a last call reads what follows the stories
 * and runs the callback. A story's events are decoded from the kept file at its first lookup, and
 * the outcome, events or error, stays in its record. The has_ui flags are gathered along the way
 * from buttons and menu commands.
 */
#include "gamedata/data_game.h"

#include <utility>

#include <fmt/core.h>

#include "core/config/ex.h"
#include "core/notices/zo_progress.h"
#include "gamedata/constant.h"
#include "gamedata/events/event_reading.h"

namespace avg {
namespace {

constexpr std::size_t kMinStoryBytes = 16;

// Item answers null outside the list, so a screen with fewer buttons counts as not having this
// one.
bool has_pictures(const ZArrayList<UIButton>& buttons, int index) {
    const UIButton* button = buttons.Item(index);
    return button && button->has_pictures();
}

}  // namespace

void DataGame::parse(Bytes file, std::function<void(bool)> callback) {
    _file = std::move(file);
    _sr = SimpleReader(_file);
    _parse_callback = std::move(callback);

    header.parse(_sr);
    system.parse(_sr, header);
    for (const UICustomData& screen : system.ui_custom_datas) {
        note_menu_commands(screen.preload_events);
        note_menu_commands(screen.loaded_events);
        for (const UISystemControl& control : screen.controls) note_menu_commands(control.click_events);
    }

    _sr.skip_tag();
    project_name = _sr.read_string();
    _story_number = _sr.read_count(kMinStoryBytes);
    if (Ex::ZProgress) Ex::ZProgress->Init(0, _story_number, "正在解析游戏数据");
}

// With three stories, the first three calls read heads and the fourth finishes. _si stays at the
// count after that, so the caller has to stop once the callback has run.
void DataGame::parse_story() {
    if (Ex::ZProgress) Ex::ZProgress->Set(_si);
    if (_si < _story_number) {
        read_story_head();
        ++_si;
    } else {
        finish();
    }
}

const Story* DataGame::getStoryFromId(int id) {
    const StoryRecord* record = look_up(id);
    // The error kept by look_up is thrown at each request, without decoding the story again.
    if (record && record->error) throw GameDataError(*record->error);
    return record ? &record->story : nullptr;
}

const Story* DataGame::getReadableStory(int id) {
    const StoryRecord* record = look_up(id);
    return record && !record->error ? &record->story : nullptr;
}

const Event* DataGame::getEvent(EventPosition pos) {
    const Story* story = getReadableStory(pos.story_id);
    return story ? story->events.Item(pos.index) : nullptr;
}

void DataGame::read_story_head() {
    const std::size_t story_pos = _sr.pos();
    const int story_length = _sr.read_s32();
    if (story_length < 0 || std::cmp_greater(story_length, _sr.remaining())) {
        throw GameDataError(story_pos,
                            fmt::format("a story of {} bytes does not fit the data", story_length));
    }
    // The length counts from behind its own field, so this is taken before anything else of the
    // story is read.
    const std::size_t story_end = _sr.pos() + static_cast<std::size_t>(story_length);

    StoryRecord record;
    record.story.name = _sr.read_string();
    const int id = record.story.id = _sr.read_s32();
    record.events_pos = _sr.pos();
    _sr.read_s32();  // the event count belongs to the head, but is judged with the body
    // A repeated id has to be tested for, since SetItem would replace the earlier story.
    if (!_stories.contains(id)) _stories.SetItem(id, std::move(record));
    // Jumps over the undecoded events, so the next head is found whatever the body holds.
    _sr.set_pos(story_end);
}

void DataGame::finish() {
    if (Ex::ZProgress) Ex::ZProgress->Stop();
    // This part lies behind the last story, so it can be read only once all the heads have been
    // passed.
    system.parse_new(_sr, header);
    for (const FloatButtonData& button : system.float_button_data) note_menu_commands(button.event_list);
    note_menu_buttons();
    _parse_callback(true);
}

const DataGame::StoryRecord* DataGame::look_up(int id) {
    StoryRecord* record = _stories.Item(id);
    if (!record || record->isParse) return record;

    // A reader of its own leaves the place of _sr alone, so a lookup may come between two story
    // heads.
    SimpleReader sr(_file);
    sr.set_pos(record->events_pos);
    try {
        record->story.events = read_story_events(sr, id);
        note_menu_commands(record->story.events);
    } catch (const GameDataError& error) {
        record->error = error;
    }
    // Set after a failure too: a malformed body is decoded once, and its record keeps the error
    // and no events.
    record->isParse = true;
    return record;
}

// A button counts only if it has pictures. The |= keeps what menu commands have already turned on.
void DataGame::note_menu_buttons() {
    const auto& title = system.ui_title.ui_buttons;
    const auto& menu = system.ui_gamemenu.ui_buttons;
    const auto& box = system.ui_msg.win_message.ui_buttons;
    has_ui_file |= has_pictures(title, UITitle::kContinue) || has_pictures(menu, UIGameMenu::kSave) ||
                   has_pictures(menu, UIGameMenu::kLoad) || has_pictures(box, UIWinMessage::kSave) ||
                   has_pictures(box, UIWinMessage::kLoad);
    has_ui_cg |= has_pictures(title, UITitle::kPictureGallery);
    has_ui_bgm |= has_pictures(title, UITitle::kMusicGallery);
    has_ui_setting |= has_pictures(title, UITitle::kSettings) || has_pictures(menu, UIGameMenu::kSettings);
}

void DataGame::note_menu_commands(const EventList& events) {
    for (const Event& event : events) {
        if (event.code != Inst::CALLMENU) continue;
        const int menu_id = event.flow().menu_id;
        has_ui_file |= menu_id == Constant::MENUID_SAVE || menu_id == Constant::MENUID_LOAD;
        has_ui_cg |= menu_id == Constant::MENUID_CG;
        has_ui_bgm |= menu_id == Constant::MENUID_BGM;
        has_ui_setting |= menu_id == Constant::MENUID_SETTING;
    }
}

}  // namespace avg
