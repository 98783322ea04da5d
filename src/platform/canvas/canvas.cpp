/*
 * Keeps the trees of canvas objects and flattens them into a draw list in pixels of the area. An
 * edit or a new area sets _edited; the next draw_list() clears it, walks the trees again and
 * raises the revision only if the result differs. The walk hands transform, clip, alpha and order
 * down from parent to child, and a sort then puts the objects in drawing order. shown_texts() uses
 * the same walk but touches neither the flag nor the stored list.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/canvas/canvas_node.h"

namespace avg {
namespace {

constexpr std::size_t kRootCount = 3;
constexpr int kMaxAssumedWindowSide = 4096;

// Clamped to 0..1; what is not a number counts as 0.
float fraction(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0;
}

Color faded(Color color, float alpha) {
    // Both factors are in range, so the product fits a byte: 255 at alpha 0.5 is 127.5, rounded to
    // 128.
    color.a = static_cast<std::uint8_t>(std::lround(color.a * alpha));
    return color;
}

Box rectangle(Vec2 size) {
    // A negative side becomes an empty rectangle, so {-5, 10} gives a box 0 wide and 10 high.
    return {0, 0, std::max(size.x, 0.0F), std::max(size.y, 0.0F)};
}

}  // namespace

// Turns trees into a draw list.
class Canvas::Flattener {
public:
    Flattener(Font& font, PixelSize frame, DrawList& list)
        : _font(font), _frame(PixelBox::of(frame)), _list(list) {}

    // Appends the trees, in one drawing order.
    void add(std::initializer_list<const Node*> roots) {
        arrange(roots);
        for (const Placed& object : _shown) {
            add_image(object);
            add_text(object);
        }
    }

    void list_texts(std::initializer_list<const Node*> roots, std::vector<ShownText>& texts) {
        arrange(roots);
        for (const Placed& object : _shown) {
            if (object.properties->text.text.empty()) continue;
            const Box corner = object.transform.apply(Box{});
            texts.push_back(
                {object.properties->text, {static_cast<float>(corner.left), static_cast<float>(corner.top)}});
        }
    }

private:
    // An object with all that it takes from those above it.
    struct Placed {
        const CanvasProperties* properties = nullptr;
        std::pair<SortKey, std::uint64_t> order;
        Transform transform;
        PixelBox clip;
        float alpha = 1;
    };

    void arrange(std::initializer_list<const Node*> roots) {
        _shown.clear();
        for (const Node* root : roots) collect(*root, {.clip = _frame});
        // Equal orders must keep the order of the walk, parent before child, hence the stable
        // sort. Take two objects with the same key and serials 5 and 9: a child of the first
        // without a key inherits its key and serial 5, and so is drawn after its parent and before
        // the second.
        std::ranges::stable_sort(_shown, {}, &Placed::order);
    }

    // `placed` comes by value, so what one child changes does not reach its siblings.
    void collect(const Node& node, Placed placed) {
        const CanvasProperties& own = node.properties;
        placed.alpha *= fraction(own.group_alpha);
        // Alphas multiply on the way down, so nothing below could show either, and the whole
        // subtree is skipped.
        if (placed.alpha == 0) return;
        placed.properties = &own;
        placed.transform = placed.transform.nested(own.position, own.scale);
        if (own.sorting) placed.order = {*own.sorting, node.serial};
        if (own.image.picture || own.image.override_picture || !own.text.text.empty()) {
            _shown.push_back(placed);
        }

        // This comes after the object itself was stored, so its own picture and text keep the clip
        // from above and only its children are cut.
        if (own.clips_children) {
            placed.clip = placed.clip.covered_by(placed.transform.apply(rectangle(own.size)));
        }
        for (const auto& child : node.children) collect(*child, placed);
    }

    void add_image(const Placed& object) {
        const Image& image = object.properties->image;
        const PicturePtr& picture = image.override_picture ? image.override_picture : image.picture;
        if (!picture) return;

        Box box = rectangle(object.properties->size);
        Quad quad{.picture = picture,
                  .source = PixelBox::of(picture->size()),
                  .target = object.transform.apply(box),
                  .visible = object.clip,
                  .tint = faded(image.color, object.alpha * fraction(image.alpha))};
        if (image.source) {
            // Where the source reaches beyond the picture, the rectangle stays empty.
            const auto [x, y, width, height] = *image.source;
            const Box wanted = Transform{x, y}.apply(rectangle({width, height}));
            // Take a picture 100 wide, a source from 80 to 120 and a target from 0 to 400. The
            // source is cut to 80..100, and the same mapping puts that on 0..200, so the scale
            // does not change.
            quad.source = quad.source.covered_by(wanted);
            quad.target = Transform::between(wanted, quad.target).apply(quad.source.edges());
        }
        if (const float fill = fraction(image.fill_amount); fill < 1) {
            box.right *= fill;
            // Narrowing what is visible, not the target, cuts the picture off instead of squeezing
            // it: at 0.25, a box 200 wide shows its left 50.
            quad.visible = quad.visible.covered_by(object.transform.apply(box));
        }
        add_quad(_list, std::move(quad));
    }

    void add_text(const Placed& object) {
        const TextField& field = object.properties->text;
        if (field.text.empty() || field.size <= 0) return;
        const auto em = static_cast<float>(field.size);
        // The font's height is in multiples of the text size. In an object 100 high, text of size
        // 20 and height 2 starts at (100 - 40) / 2 = 30. Text taller than the object gets a
        // negative top and sticks out evenly.
        const float top = (object.properties->size.y - static_cast<float>(_font.height(field.text)) * em) / 2;
        _font.draw(_list, field.text, object.transform.nested({0, top}, {em, em}), object.clip,
                   faded(field.color, object.alpha));
    }

    Font& _font;
    PixelBox _frame;
    DrawList& _list;
    std::vector<Placed> _shown;
};

// The nodes count themselves in _nodes_made and _nodes_alive, so the class must declare those
// counters ahead of the roots. Sides of at least 1 keep set_window_size() from dividing by zero.
Canvas::Canvas(PixelSize design_size, const std::filesystem::path& font_file)
    : _design_size{std::max(design_size.width, 1), std::max(design_size.height, 1)},
      _font(font_file),
      _scaled_root(std::make_shared<Node>(*this)),
      _unscaled_root(std::make_shared<Node>(*this)),
      _overlay_root(std::make_shared<Node>(*this)) {
    const PixelSize room{std::min(_design_size.width, kMaxAssumedWindowSide),
                         std::min(_design_size.height, kMaxAssumedWindowSide)};
    set_window_size(PixelBox::fitted(_design_size, room).size());
}

Vec2 Canvas::design_size() const {
    return {static_cast<float>(_design_size.width), static_cast<float>(_design_size.height)};
}

std::size_t Canvas::object_count() const {
    return _nodes_alive - kRootCount;
}

void Canvas::set_window_size(PixelSize size) {
    const PixelBox area = PixelBox::fitted(_design_size, size);
    if (std::exchange(_area, area) == area) return;

    const auto span_area = [&](Node& root, Vec2 units) {
        root.properties.size = units;
        // An area 1920 pixels wide gives the unscaled root, 960 units wide, a scale of 2.
        root.properties.scale = {static_cast<float>(area.width()) / units.x,
                                 static_cast<float>(area.height()) / units.y};
    };
    span_area(*_scaled_root, design_size());
    span_area(*_unscaled_root, kFixedUnits);
    span_area(*_overlay_root, design_size());
    _edited = true;
}

const DrawList& Canvas::draw_list() {
    if (!std::exchange(_edited, false)) return _draw_list;

    DrawList list;
    list.reserve(_draw_list.size());
    Flattener flattener{_font, _area.size(), list};
    flattener.add({_scaled_root.get(), _unscaled_root.get()});
    // A separate call sorts the overlay on its own and appends it last, so no sort key elsewhere
    // can rise above it.
    flattener.add({_overlay_root.get()});
    if (list != _draw_list) {
        _draw_list = std::move(list);
        ++_revision;
    }
    _font.trim_cache();
    return _draw_list;
}

std::vector<Canvas::ShownText> Canvas::shown_texts() {
    std::vector<ShownText> texts;
    // The Flattener needs a list to refer to, but listing texts adds nothing to it.
    DrawList unused;
    Flattener flattener{_font, _area.size(), unused};
    flattener.list_texts({_scaled_root.get(), _unscaled_root.get()}, texts);
    flattener.list_texts({_overlay_root.get()}, texts);
    return texts;
}

}  // namespace avg
