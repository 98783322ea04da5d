#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/modules/module_base.h"
#include "core/modules/module_list.h"
#include "core/resources/game_manager.h"
#include "platform/support/singleton.h"

namespace avg {

// Runs the current module, and replaces it when another is asked for.
class ModuleMgr : public Singleton<ModuleMgr> {
public:
    using Factory = std::function<std::unique_ptr<ModuleBase>(std::string_view name)>;

    // The first module is initialised when the constructor returns.
    ModuleMgr(Factory factory, std::string_view moduleName);
    ~ModuleMgr();

    // Names the next module. The switch takes the next tick on which the manager runs, so one that is asked
    // for together with a fade-out follows the fade.
    void ChangeToModule(std::string_view moduleName);
    void Run();
    // Whether the next run only switches modules, and so updates none.
    bool is_changing() const { return _curr_module_name != _next_module_name; }
    // Whether the next run updates a module, and so counts input.
    bool updates_module() const { return !is_changing() && _module != nullptr; }

    std::string_view current_name() const { return _curr_module_name; }
    static ZoCache& Cache() { return GameManager::Instance().Cache(); }

private:
    void DoneChange();
    void drop_module();

    Factory _factory;
    std::unique_ptr<ModuleBase> _module;
    std::string _curr_module_name;
    std::string _next_module_name;
};

}  // namespace avg
