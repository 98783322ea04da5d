/*
 * Creates and destroys the game cache here, where CacheModuleGame is a complete type.
 */
#include "core/resources/game_manager.h"

#include "interpreter/cache_module_game.h"

namespace avg {

GameManager::GameManager() : _cache_game(std::make_unique<CacheModuleGame>()) {}

GameManager::~GameManager() = default;

}  // namespace avg
