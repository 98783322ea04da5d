#pragma once

#include "platform/canvas/canvas_object.h"

namespace avg {

// A container of sprites: they move and vanish with it, and add its z to theirs. It does not clip.
class Viewport {
public:
    Viewport(const Rect& area, int z);
    ~Viewport() { _object.destroy(); }
    Viewport(const Viewport&) = delete;
    Viewport& operator=(const Viewport&) = delete;

    const CanvasObject& object() const { return _object; }
    int z() const { return _z; }

    // The scroll offset: a larger `oy` shows rows further down.
    float oy() const { return _offset.y; }
    void set_ox(float ox) { scroll_to({ox, _offset.y}); }
    void set_oy(float oy) { scroll_to({_offset.x, oy}); }

    bool visible() const { return _visible; }
    void set_visible(bool visible);

private:
    void scroll_to(Vec2 offset);

    CanvasObject _object;
    Vec2 _position;
    Vec2 _offset;
    int _z;
    bool _visible = true;
};

}  // namespace avg
