/*
 * Handles hold a weak pointer to their node; the calls here lock it first, and do nothing or
 * answer empty once the node is gone. Changes set the canvas's _edited flag so that the next
 * draw_list() rebuilds. add_child() leaves the flag alone, since a new object has neither picture
 * nor text to show.
 */
#include "platform/canvas/canvas_object.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_node.h"

namespace avg {

CanvasObject::Node::Node(Canvas& owner) : canvas(owner), serial(owner._nodes_made++) {
    ++canvas._nodes_alive;
}

CanvasObject::Node::~Node() {
    --canvas._nodes_alive;
}

Transform CanvasObject::Node::to_pixels() const {
    // Climbs to the root, then applies the transforms from the outermost inwards.
    return (parent ? parent->to_pixels() : Transform{}).nested(properties.position, properties.scale);
}

CanvasObject CanvasObject::add_child() const {
    const auto node = _node.lock();
    if (!node) return {};
    const auto child = std::make_shared<Node>(node->canvas);
    child->parent = node.get();
    // A list's iterators survive changes to its other elements, so `place` lets the object be
    // removed or moved without a search.
    child->place = node->children.insert(node->children.end(), child);
    return CanvasObject{child};
}

void CanvasObject::move_under(const CanvasObject& parent) const {
    const auto node = _node.lock();
    if (!node || !node->parent) return;
    const auto new_parent = parent._node.lock();
    if (!new_parent) {
        destroy();
        return;
    }
    // Begins at the new parent itself, so a move of an object under itself is refused too.
    for (const Node* above = new_parent.get(); above; above = above->parent) {
        if (above == node.get()) return;  // it would own itself
    }
    // Splicing relinks the element without copying it, so `place` stays valid in the new list.
    new_parent->children.splice(new_parent->children.end(), node->parent->children, node->place);
    node->parent = new_parent.get();
    node->canvas._edited = true;
}

void CanvasObject::destroy() const {
    const auto node = _node.lock();
    if (!node || !node->parent) return;
    // The locked `node` keeps the object alive past the erase, so the next line can still reach
    // its canvas.
    node->parent->children.erase(node->place);
    node->canvas._edited = true;
}

Vec2 CanvasObject::preferred_size() const {
    const auto node = _node.lock();
    if (!node) return {};
    const TextField& field = node->properties.text;
    return node->canvas._font.measure(field.text, std::max(field.size, 0));
}

std::optional<Vec2> CanvasObject::to_local(Vec2 screen_point) const {
    const auto node = _node.lock();
    if (!node) return std::nullopt;
    const Transform transform = node->to_pixels();
    const Box area = node->canvas.area().edges();
    // Undoes the transform: with the area at 100, an offset of 50 and a scale of 2, window x 250
    // becomes 50.
    const double x = (screen_point.x - area.left - transform.x) / transform.scale_x;
    const double y = (screen_point.y - area.top - transform.y) / transform.scale_y;
    constexpr double kLimit = std::numeric_limits<float>::max();
    // A scale of zero gives infinity or NaN. Comparisons with NaN are false, so the negated test
    // catches both.
    if (!(std::abs(x) <= kLimit && std::abs(y) <= kLimit)) return std::nullopt;
    return Vec2{static_cast<float>(x), static_cast<float>(y)};
}

bool CanvasObject::contains(Vec2 screen_point) const {
    const std::optional<Vec2> point = to_local(screen_point);
    if (!point) return false;
    const Vec2 size = _node.lock()->properties.size;
    // The right and bottom edges are outside, so objects that share an edge are not both hit.
    return point->x >= 0 && point->x < size.x && point->y >= 0 && point->y < size.y;
}

CanvasProperties* CanvasObject::properties_to_change() const {
    const auto node = _node.lock();
    if (!node) return nullptr;
    node->canvas._edited = true;
    return &node->properties;
}

}  // namespace avg
