#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/canvas/canvas_object.h"
#include "platform/drawing/draw_list.h"
#include "platform/drawing/font.h"

namespace avg {

// The retained tree of everything on screen. Its three roots all cover the same area: the design size fitted
// into the window.
class Canvas {
public:
    static constexpr Vec2 kFixedUnits{960, 540};

    // Until it is told otherwise, it takes the window to be of the design size, within reason.
    Canvas(PixelSize design_size, const std::filesystem::path& font_file);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // In design units.
    CanvasObject scaled_root() const { return CanvasObject{_scaled_root}; }
    // In kFixedUnits, whatever the design size. Shares one drawing order with the scaled root.
    CanvasObject unscaled_root() const { return CanvasObject{_unscaled_root}; }
    // In design units, and above everything else.
    CanvasObject overlay_root() const { return CanvasObject{_overlay_root}; }

    Vec2 design_size() const;
    // The objects alive, the roots aside.
    std::size_t object_count() const;

    void set_window_size(PixelSize size);
    // The window's pixels between the black bars.
    const PixelBox& area() const { return _area; }

    // What the tree shows now, in pixels from the top left corner of the area. It is worked out anew only
    // after an edit.
    const DrawList& draw_list();
    // Stays the same for as long as the list that draw_list() answers does.
    std::uint64_t revision() const { return _revision; }

    // The text fields that are not hidden, in the order of drawing, for whoever has to read the screen.
    struct ShownText {
        TextField field;
        Vec2 position;  // of the field's top left corner, in pixels from that of the area
    };
    std::vector<ShownText> shown_texts();

private:
    friend class CanvasObject;
    using Node = CanvasObject::Node;
    class Flattener;

    PixelSize _design_size;
    PixelBox _area;
    Font _font;
    DrawList _draw_list;
    std::uint64_t _revision = 0;
    bool _edited = false;
    std::uint64_t _nodes_made = 0;
    std::size_t _nodes_alive = 0;
    std::shared_ptr<Node> _scaled_root;
    std::shared_ptr<Node> _unscaled_root;
    std::shared_ptr<Node> _overlay_root;
};

}  // namespace avg
