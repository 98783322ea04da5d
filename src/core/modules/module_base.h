#pragma once

namespace avg {

// One stage of the app: start-up, the title or the game. Exactly one runs at a time.
class ModuleBase {
public:
    virtual ~ModuleBase() = default;

    // Once a tick.
    virtual void Update() {}
    // Right after the module is created.
    virtual void Init() {}
    // Right before it is dropped.
    virtual void Destroy() {}
};

}  // namespace avg
