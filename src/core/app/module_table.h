#pragma once

#include <memory>
#include <string_view>

#include "core/modules/module_base.h"

namespace avg {

// Makes the module of one of the names in ModuleList.
std::unique_ptr<ModuleBase> create_module(std::string_view name);

}  // namespace avg
