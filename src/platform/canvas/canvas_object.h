#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/picture.h"
#include "platform/support/color.h"
#include "platform/support/geometry.h"

namespace avg {

// A place in the drawing order: one of the sorting layers, "ZIndex0" to "ZIndex3", and an order within it.
struct SortKey {
    int layer = 0;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

// A picture stretched over its object's rectangle. Without a picture it draws nothing.
struct Image {
    PicturePtr picture;
    PicturePtr override_picture;  // shown instead of `picture` when set
    std::optional<Rect> source;   // the pixels of the picture to show; all when absent
    Color color = kWhite;         // multiplies the picture
    float alpha = 1;              // of the image alone, not of the objects under it; clamped to 0..1
    float fill_amount = 1;        // the fraction shown, from the left edge
};

// Text that starts at the left edge of its object's rectangle and is centred on its height. It neither wraps
// nor is cut off by the rectangle; a line feed starts a new line.
struct TextField {
    std::string text;
    int size = 20;
    Color color = kWhite;
};

// The properties of one object of the canvas.
struct CanvasProperties {
    Vec2 position;  // of the top left corner, in the parent's space
    Vec2 size;
    Vec2 scale{1, 1};  // about the top left corner; a negative one flips
    // With a key the object takes its own place in the order, equal keys in the order of creation. Without
    // one it follows its parent, after the siblings that were attached before it.
    std::optional<SortKey> sorting;
    float group_alpha = 1;        // of the object and everything under it
    bool clips_children = false;  // to the object's rectangle
    Image image;
    TextField text;
};

// A handle to an object of the canvas. It does not own the object, and notices when that is destroyed:
// from then on, as with a handle made by default, edits do nothing and nothing is hit.
class CanvasObject {
public:
    CanvasObject() = default;

    bool alive() const { return !_node.expired(); }

    // Calls `change(CanvasProperties&)`.
    template <typename Change>
    void edit(Change change) const {
        if (CanvasProperties* const properties = properties_to_change()) change(*properties);
    }

    CanvasObject add_child() const;
    // Makes the object the last child of `parent`; under a dead parent it is destroyed.
    void move_under(const CanvasObject& parent) const;
    // Destroys the object and everything under it.
    void destroy() const;

    // The room its text needs, in the object's own units and the same at every window size.
    Vec2 preferred_size() const;

    // A point in the window's pixels, in the object's own space. Nothing when the object has no extent on
    // screen: it is gone or scaled to zero.
    std::optional<Vec2> to_local(Vec2 screen_point) const;
    bool contains(Vec2 screen_point) const;

private:
    friend class Canvas;
    struct Node;

    explicit CanvasObject(const std::shared_ptr<Node>& node) : _node(node) {}

    CanvasProperties* properties_to_change() const;

    std::weak_ptr<Node> _node;
};

}  // namespace avg
