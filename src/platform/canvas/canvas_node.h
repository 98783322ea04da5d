#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "platform/canvas/canvas_object.h"
#include "platform/drawing/box.h"

namespace avg {

class Canvas;

// The object behind a handle. Its parent owns it; the canvas owns the roots.
struct CanvasObject::Node {
    using Children = std::list<std::shared_ptr<Node>>;

    explicit Node(Canvas& owner);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // From the object's own space to the pixels of the canvas's area.
    Transform to_pixels() const;

    Canvas& canvas;
    std::uint64_t serial;  // rises in the order of creation
    CanvasProperties properties;
    Children children;
    Node* parent = nullptr;
    Children::iterator place;  // among the parent's children
};

}  // namespace avg
