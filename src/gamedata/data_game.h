#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/support/z_hashtable.h"
#include "gamedata/game_data_error.h"
#include "gamedata/header.h"
#include "gamedata/simple_reader.h"
#include "gamedata/story.h"
#include "gamedata/system/avg_system.h"
#include "platform/support/bytes.h"
#include "platform/support/singleton.h"

namespace avg {

// Everything in the story file. Start-up reads all but the stories' events, which wait for their story's
// first lookup. Stories and events keep their addresses for as long as this object lives.
class DataGame : public Singleton<DataGame> {
public:
    Header header;
    AvgSystem system;
    std::string project_name;

    // Whether the game uses the save screen, the galleries and the settings. Reading a story that opens one
    // of them turns its flag on; none ever turns off.
    bool has_ui_file = false;
    bool has_ui_cg = false;
    bool has_ui_bgm = false;
    bool has_ui_setting = false;

    // Reads the header and the system section, once. Both steps throw GameDataError.
    void parse(Bytes file, std::function<void(bool)> callback);
    // Reads the head of one story. The call after the last one finishes the file and runs the callback.
    void parse_story();

    // Reads no story's body.
    bool has_story(int id) const { return _stories.contains(id); }
    // The first story with that id, or null. Throws GameDataError whenever its body is malformed.
    const Story* getStoryFromId(int id);
    // Null also for a malformed story, for those who can do without it.
    const Story* getReadableStory(int id);
    // Null when there is no such event or its story is malformed.
    const Event* getEvent(EventPosition pos);

private:
    struct StoryRecord {
        Story story;
        std::size_t events_pos = 0;
        bool isParse = false;
        std::optional<GameDataError> error;
    };

    void read_story_head();
    void finish();
    const StoryRecord* look_up(int id);
    void note_menu_buttons();
    void note_menu_commands(const EventList& events);

    Bytes _file;
    SimpleReader _sr{{}};
    ZHashtable<int, StoryRecord> _stories;
    int _si = 0;
    int _story_number = 0;
    std::function<void(bool)> _parse_callback;
};

}  // namespace avg
