#pragma once

#include <string>

#include "core/config/ex.h"

namespace avg {

// Paths within the store of packaged assets.
struct ResPath {
    static std::string alias() { return std::string(Ex::shortAlias) + "/"; }
    static std::string mapjson() { return alias() + "bin/MapJson"; }
    static std::string gamebin() { return alias() + "bin/Game"; }
    static std::string sres() { return alias() + "res/"; }
};

}  // namespace avg
