/*
 * Keeps a canvas object as the parent of sprites, and edits that object alone to place, hide or
 * scroll them all together.
 */
#include "presentation/viewport.h"

#include "core/core.h"
#include "presentation/render_tree.h"

namespace avg {

Viewport::Viewport(const Rect& area, int z)
    : _object(RenderTree::Add(Core::Owner(), z)), _position{area.x, area.y}, _z(z) {
    _object.edit([&](CanvasProperties& object) {
        object.position = _position;
        object.size = {area.width, area.height};
    });
}

void Viewport::set_visible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    _object.edit([&](CanvasProperties& object) { object.group_alpha = visible ? 1 : 0; });
}

void Viewport::scroll_to(Vec2 offset) {
    if (offset == _offset) return;
    _offset = offset;
    _object.edit([&](CanvasProperties& object) {
        // The container moves against the offset: an area at y 100 scrolled by 30 stands at 70,
        // and its rows rise.
        object.position = {_position.x - offset.x, _position.y - offset.y};
    });
}

}  // namespace avg
