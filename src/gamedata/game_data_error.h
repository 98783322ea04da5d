#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "gamedata/events/event_position.h"

namespace avg {

// Game data that cannot be read. what() is one plain line that tells where and why.
class GameDataError : public std::runtime_error {
public:
    explicit GameDataError(const std::string& reason) : std::runtime_error(reason) {}
    GameDataError(std::size_t offset, std::string_view reason)
        : std::runtime_error(fmt::format("malformed game data at byte {}: {}", offset, reason)) {}
    GameDataError(EventPosition pos, std::string_view reason)
        : std::runtime_error(fmt::format("malformed game data in story {}, event {}: {}", pos.story_id,
                                         pos.index, reason)) {}
};

}  // namespace avg
