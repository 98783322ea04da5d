/*
 * Checks when the manager switches modules and which calls they get, using a factory whose modules
 * write to one shared list. tick() empties the list, starts the input's tick and runs the manager,
 * so it returns the calls of that tick alone. A requested switch waits for the next tick, which
 * destroys the old module and starts the new one without an update.
 */
#include "core/modules/module_mgr.h"

#include <gmock/gmock.h>

#include "core/audio/audio.h"
#include "core/input_mgr.h"
#include "support/machine/bare_platform.h"

namespace avg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

class NotingModule final : public ModuleBase {
public:
    NotingModule(std::string_view name, Calls& calls) : _name(name), _calls(calls) {}

    void Init() override { note("Init"); }
    void Update() override { note(InputMgr::Instance().is_trigger() ? "Update, tapped" : "Update"); }
    // Reads quitting() during the call, so a quit that came before the destruction would change
    // the noted text.
    void Destroy() override { note(Platform::Instance().quitting() ? "Destroy, too late" : "Destroy"); }

private:
    void note(const char* call) { _calls.push_back(_name + "." + call); }

    std::string _name;
    Calls& _calls;
};

class Modules : public testing::Test {
protected:
    Modules() {
        Mixer& mixer = bare.platform.mixer();
        Audio::Init(mixer.source(0), mixer.source(1), mixer.source(2), mixer.source(3));
    }
    ~Modules() override { Audio::Shutdown(); }

    // As the game's tick does it.
    Calls tick() {
        calls.clear();
        // Must precede Run(): the input learns here whether a module will be updated, and a press
        // before a switch tick stays new for B's first update.
        input.begin_tick(manager.updates_module());
        manager.Run();
        return calls;
    }

    BarePlatform bare{{16, 9}};
    InputMgr input;
    Calls calls;
    // Declared after calls, because constructing the manager already creates A, whose Init writes
    // to that list.
    ModuleMgr manager{[this](std::string_view name) { return std::make_unique<NotingModule>(name, calls); },
                      "A"};
};

TEST_F(Modules, ASwitchTakesATickOfItsOwnWhichCountsNoInput) {
    EXPECT_THAT(calls, ElementsAre("A.Init"));
    EXPECT_THAT(tick(), ElementsAre("A.Update"));

    manager.ChangeToModule("B");
    EXPECT_EQ(manager.current_name(), "A");
    input.onMouseDown({});
    EXPECT_THAT(tick(), ElementsAre("A.Destroy", "B.Init"));
    EXPECT_THAT(tick(), ElementsAre("B.Update, tapped"));
    EXPECT_THAT(tick(), ElementsAre("B.Update"));
}

TEST_F(Modules, TheLastRequestHoldsAndOneForTheCurrentModuleDoesNothing) {
    manager.ChangeToModule("B");
    // Asking for A again withdraws the request for B, so A is not restarted.
    manager.ChangeToModule("A");
    EXPECT_THAT(tick(), ElementsAre("A.Update"));

    manager.ChangeToModule(ModuleList::EModuleInvalid);
    manager.ChangeToModule("C");
    EXPECT_THAT(tick(), ElementsAre("A.Destroy", "C.Init"));
}

TEST_F(Modules, TheAppEndsOnceItsLastModuleIsDestroyed) {
    manager.ChangeToModule(ModuleList::EModuleInvalid);
    EXPECT_FALSE(bare.platform.quitting());
    EXPECT_THAT(tick(), ElementsAre("A.Destroy"));
    EXPECT_TRUE(bare.platform.quitting());
    EXPECT_THAT(tick(), IsEmpty());
}

}  // namespace
}  // namespace avg
