/*
 * Turns a module name into a new module through a table of factory functions, which is built on
 * the first call.
 */
#include "core/app/module_table.h"

#include <map>

#include "core/app/module_init.h"
#include "core/modules/module_list.h"
#include "scenes/modules/module_game.h"
#include "scenes/modules/module_title.h"
#include "scenes/modules/module_wait_start.h"

namespace avg {
namespace {

template <typename Module>
std::unique_ptr<ModuleBase> make() {
    return std::make_unique<Module>();
}

}  // namespace

std::unique_ptr<ModuleBase> create_module(std::string_view name) {
    static const std::map<std::string_view, std::unique_ptr<ModuleBase> (*)()> kModules{
        {ModuleList::EModuleInit, make<ModuleInit>},
        {ModuleList::EModuleTitle, make<ModuleTitle>},
        {ModuleList::EModuleWaitStart, make<ModuleWaitStart>},
        {ModuleList::EModuleGame, make<ModuleGame>},
    };
    // at() throws std::out_of_range for a name that is not in the table, so a new module needs its
    // entry above.
    return kModules.at(name)();
}

}  // namespace avg
