#pragma once

#include <memory>

#include "gamedata/system/ui_custom_data.h"
#include "platform/support/geometry.h"

namespace avg {

class SpriteButton;

// One control of a custom screen, which shows what the game's variables and strings say.
class CustomControl {
public:
    // Null for a kind that is unknown, and for a button without a layout.
    static std::unique_ptr<CustomControl> make(const UISystemControl& ctrl, int z);

    explicit CustomControl(const UISystemControl& ctrl) : _ctrl(ctrl) {}
    virtual ~CustomControl() = default;
    CustomControl(const CustomControl&) = delete;
    CustomControl& operator=(const CustomControl&) = delete;

    // Catches up with the variables, redrawing only what has changed.
    virtual void rebind() = 0;
    // Whether rebind() would have to load pictures.
    virtual bool needs_resources() const { return false; }
    // Null unless the control is a button.
    virtual SpriteButton* button() { return nullptr; }

protected:
    const UISystemControl& ctrl() const { return _ctrl; }
    Vec2 position() const;

private:
    const UISystemControl& _ctrl;
};

}  // namespace avg
