#pragma once

#include <memory>

#include "core/resources/zo_cache.h"
#include "platform/support/singleton.h"

namespace avg {

class CacheModuleGame;

// Owns the two resource caches, which share what they load.
class GameManager : public Singleton<GameManager> {
public:
    GameManager();
    ~GameManager();

    ZoCache& Cache() { return _cache; }
    CacheModuleGame& CacheGame() { return *_cache_game; }

private:
    std::unique_ptr<CacheModuleGame> _cache_game;
    ZoCache _cache;
};

}  // namespace avg
