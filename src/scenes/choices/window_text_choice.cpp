/*
 * Builds a column of buttons that share one set of images and differ in label and answer. The
 * plain setup numbers its texts and hands them on to the extended one, which places the buttons
 * from the top down.
 */
#include "scenes/choices/window_text_choice.h"

#include <vector>

#include "core/support/numbers.h"
#include "gamedata/data_game.h"
#include "interpreter/show_string.h"
#include "presentation/design_area.h"
#include "presentation/screen/spriteset_screen.h"
#include "presentation/z_order.h"
#include "scenes/message/window_message.h"

namespace avg {

namespace {

ButtonImages choice_images() {
    const UIButton* const layout = DataGame::Instance().system.text_choice_button();
    return ButtonImages::of(layout ? *layout : UIButton{}, {200, 100});
}

}  // namespace

// The gap is a quarter of the button's height, so `_images` has to be initialised before it.
WindowTextChoice::WindowTextChoice() : _images(choice_images()), _choice_space(_images.a->height() / 4) {}

void WindowTextChoice::setup_choice(const ZArrayList<std::optional<std::string>>& arr) {
    std::vector<ChoiceOption> options;
    // A missing text still takes a number and becomes a button with an empty label.
    for (int index = 0; const auto& text : arr) options.push_back({text.value_or(""), index++});
    setup_choice_ex(options, /*incenter=*/true, 0, 0);
}

void WindowTextChoice::setup_choice_ex(std::span<const ChoiceOption> options, bool incenter, int choicex,
                                       int choicey) {
    Vec2 position = incenter ? centred_origin(std::ssize(options)) : point_at(choicex, choicey);
    // One counter serves the whole column; it is not reset between options.
    std::size_t work = 0;
    for (const ChoiceOption& option : options) {
        add_button(_images, option.true_index, position, ZOrder::kTextChoice)
            .set_label(TextCodes::field_text(expand_show_string(option.text, &work)));
        position.y += to_float(_images.a->height() + _choice_space);
    }
}

// The message box reduces the height but not the width. With a room of 520, three buttons of 60
// and gaps of 15, the top is (520 - 30 - 180) / 2 = 155.
Vec2 WindowTextChoice::centred_origin(std::int64_t rows) const {
    const WindowMessage& message = SpritesetScreen::Instance().window_message();
    std::int64_t room = design_size().height;
    if (message.MsgBoxIsShowing()) room -= round_to_int(message.MsgBoxHeight());
    const std::int64_t top = (room - _choice_space * (rows - 1) - _images.a->height() * rows) / 2;
    return {to_float(design_size().width - _images.a->width()) / 2, to_float(top)};
}

}  // namespace avg
