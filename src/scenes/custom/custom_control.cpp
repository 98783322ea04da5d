/*
 * Creates the controls of a custom screen and keeps them in step with the game's variables and
 * strings. make() picks the class by the control's type, and rebind() then compares the present
 * value with what is shown and sets the position again. Text, number and picture controls share a
 * template that remembers the value last drawn; buttons remember their layout entry instead, and
 * bars are simply given their values each time. The controls keep a reference to their
 * UISystemControl, which must outlive them.
 */
#include "scenes/custom/custom_control.h"

#include <optional>
#include <string>
#include <utility>

#include "core/modules/module_mgr.h"
#include "core/support/z_debug.h"
#include "gamedata/data_game.h"
#include "interpreter/avg_sound.h"
#include "interpreter/state/game_strings.h"
#include "interpreter/state/game_variables.h"
#include "presentation/design_area.h"
#include "presentation/text/text_codes.h"
#include "presentation/widgets/bars/status_bar.h"
#include "presentation/widgets/sprite_button.h"
#include "scenes/custom/control_text.h"

namespace avg {

namespace {

int variable(int index) {
    return GameVariables::Instance().Get(index);
}

std::string_view string(int index) {
    return TextCodes::field_text(GameStrings::Instance().Get(index));
}

// The control's place in the global button list, where -1 names the last button.
std::int64_t layout_entry(const UISystemControl& ctrl) {
    // A variable counts the buttons from 1, a fixed index from 0. The sum is done in 64 bits so
    // that the smallest int can still be lowered by one.
    const std::int64_t index = ctrl.use_index ? std::int64_t{variable(ctrl.index)} - 1 : ctrl.index;
    const int count = DataGame::Instance().system.ui_buttons.Count();
    // With 5 buttons, -1 becomes (−1 + 5) % 5 = 4 and 7 becomes 2, while -7 stays negative at -2.
    // An empty list skips the wrap, which would divide by zero.
    return count > 0 ? (index + count) % count : index;
}

const UIButton* layout_button(std::int64_t entry) {
    return DataGame::Instance().system.ui_buttons.Item(entry);
}

const UIButton* layout_button_or_log(std::int64_t entry) {
    if (!layout_button(entry)) ZDebug::Log("无效数据：指定的按钮索引不存在：{}", entry);
    return layout_button(entry);
}

// A button whose layout can be chosen by a variable and so may change its pictures while it is on
// the screen.
class ButtonControl final : public CustomControl {
public:
    ButtonControl(const UISystemControl& ctrl, int z, const UIButton& layout)
        : CustomControl(ctrl),
          _entry(layout_entry(ctrl)),
          _button(ButtonImages::of(layout), HitTest::OpaquePixels) {
        _button.enter_event = AvgSound::se_cursor;
        _button.set_z(z);
        _button.set_visible(true);
    }

    void rebind() override {
        // The new entry is stored even if it has no layout. The old pictures then stay, and the
        // log gets one message per change instead of one per call.
        if (const std::int64_t entry = layout_entry(ctrl()); std::exchange(_entry, entry) != entry) {
            if (const UIButton* const layout = layout_button_or_log(entry)) {
                _button.set_button_image(ButtonImages::of(*layout));
            }
        }
        _button.set_position(position());
    }

    // Has to be asked before rebind(), which stores the new entry and thereby makes the two equal.
    // An unchanged entry or one without a layout needs nothing; otherwise one missing picture of
    // the two is enough.
    bool needs_resources() const override {
        const std::int64_t entry = layout_entry(ctrl());
        const UIButton* const layout = entry == _entry ? nullptr : layout_button(entry);
        return layout && !(ZoCache::is_have_resource(layout->image01_name()) &&
                           ZoCache::is_have_resource(layout->image02_name()));
    }

    SpriteButton* button() override { return &_button; }

private:
    std::int64_t _entry;
    SpriteButton _button;
};

// A sprite that is drawn anew whenever the value that it shows has changed.
template <typename Value, typename View = Value>
class SpriteControl : public CustomControl {
public:
    // Draws nothing yet, since value() and draw() belong to the derived class, which is not
    // constructed at this point. The first rebind() does the first drawing.
    SpriteControl(const UISystemControl& ctrl, int z) : CustomControl(ctrl) { _sprite.set_z(z); }

    void rebind() final {
        // An empty `_shown` differs from every value, so even an empty text is drawn once. The
        // comparison uses the view, and a string is copied only when it has to be redrawn.
        if (const View current = value(); _shown != current && !keeps_shown(current)) {
            draw(_sprite, _shown.emplace(current));
        }
        _sprite.set_position(position());
    }

private:
    virtual View value() const = 0;
    // Whether the control goes on showing what it shows instead of `current`.
    virtual bool keeps_shown(View /*current*/) const { return false; }
    virtual void draw(ZSprite& sprite, const Value& value) const = 0;

    ZSprite _sprite;
    // Owns its value, because a view into the game's strings could not be relied on after they
    // change.
    std::optional<Value> _shown;
};

class StringControl final : public SpriteControl<std::string, std::string_view> {
public:
    using SpriteControl::SpriteControl;

private:
    std::string_view value() const override { return string(ctrl().index); }
    void draw(ZSprite& sprite, const std::string& text) const override {
        draw_ctrl_string(sprite, text, ctrl().color);
    }
};

class VariableControl final : public SpriteControl<int> {
public:
    using SpriteControl::SpriteControl;

private:
    int value() const override { return variable(ctrl().index); }
    void draw(ZSprite& sprite, const int& number) const override {
        // Without a usable digit strip the number is drawn in the system font and the control's
        // colour.
        if (BitmapPtr digits = digits_picture()) {
            draw_ctrl_digits(sprite, number, std::move(digits));
        } else {
            draw_ctrl_variable(sprite, number, ctrl().color);
        }
    }

    BitmapPtr digits_picture() const {
        // For this kind of control `use_index` switches the digit strip on; the variable's number
        // comes from `index` either way.
        if (!ctrl().use_index || ctrl().image01.empty()) return nullptr;
        // Asks the cache's other() first and turns to load_bitmap() when that gives nothing.
        const BitmapPtr picture = ModuleMgr::Cache().other(ctrl().image01);
        return picture ? picture : ModuleMgr::Cache().load_bitmap(ctrl().image01);
    }
};

class PictureControl final : public SpriteControl<std::string, std::string_view> {
public:
    using SpriteControl::SpriteControl;

private:
    std::string_view value() const override {
        return ctrl().use_string_path ? string(ctrl().string_index) : ctrl().image01;
    }
    // A string that has been emptied names no picture, and the last one stays.
    bool keeps_shown(std::string_view name) const override { return name.empty(); }
    void draw(ZSprite& sprite, const std::string& name) const override {
        sprite.set_bitmap(ModuleMgr::Cache().other(name));
    }
};

class BarControl final : public CustomControl {
public:
    // The bar starts with the variables' present values, but gets its position from the first
    // rebind().
    BarControl(const UISystemControl& ctrl, int z)
        : CustomControl(ctrl),
          _bar(nullptr, or_blank(ModuleMgr::Cache().other(ctrl.image01)),
               or_blank(ModuleMgr::Cache().other(ctrl.image02)), variable(ctrl.index),
               variable(ctrl.max_index)) {
        _bar.set_z(z);
    }

    void rebind() override {
        _bar.set_values(variable(ctrl().index), variable(ctrl().max_index));
        _bar.set_position(position());
    }

private:
    StatusBar _bar;
};

}  // namespace

std::unique_ptr<CustomControl> CustomControl::make(const UISystemControl& ctrl, int z) {
    switch (ctrl.ctype) {
        case Constant::CUI_CTRL_BUTTON: {
            // The layout is looked up before the control is built, as ButtonControl takes it by
            // reference and cannot do without one.
            const UIButton* const layout = layout_button_or_log(layout_entry(ctrl));
            return layout ? std::make_unique<ButtonControl>(ctrl, z, *layout) : nullptr;
        }
        case Constant::CUI_CTRL_STRING: return std::make_unique<StringControl>(ctrl, z);
        case Constant::CUI_CTRL_VARIABLE: return std::make_unique<VariableControl>(ctrl, z);
        case Constant::CUI_CTRL_PICTURE: return std::make_unique<PictureControl>(ctrl, z);
        case Constant::CUI_CTRL_BAR: return std::make_unique<BarControl>(ctrl, z);
        default: return nullptr;
    }
}

// With `use_var_position`, x and y are the numbers of variables: an x of 12 means the value of
// variable 12. They are read anew at each call, so a control follows them from one rebind() to the
// next.
Vec2 CustomControl::position() const {
    return _ctrl.use_var_position ? point_at(variable(_ctrl.x), variable(_ctrl.y))
                                  : point_at(_ctrl.x, _ctrl.y);
}

}  // namespace avg
