#pragma once

#include <string>
#include <utility>

#include "gamedata/data_game.h"
#include "packer/game_builder.h"

namespace avg {

// A story file after all the steps of start-up.
struct ReadGame : DataGame {
    explicit ReadGame(Bytes file) {
        bool finished = false;
        parse(std::move(file), [&](bool) { finished = true; });
        while (!finished) parse_story();
    }
    explicit ReadGame(const GameBuilder& game) : ReadGame(game.story_file()) {}
};

// A script, written as story 1 and read back.
class ReadScript {
public:
    explicit ReadScript(const script::Script& events)
        : _game(GameBuilder{}.story(1, events)), _events(_game.getStoryFromId(1)->events) {}

    const EventList& events() const { return _events; }
    const Event& operator[](int index) const { return *_events.Item(index); }

private:
    ReadGame _game;
    const EventList& _events;
};

// The line with which `action` fails; empty when it does not.
std::string error_of(const auto& action) {
    try {
        action();
    } catch (const GameDataError& error) {
        return error.what();
    }
    return "";
}

}  // namespace avg
