#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/support/z_array_list.h"
#include "scenes/choices/window_base_choice.h"

namespace avg {

struct ChoiceOption {
    std::string text;
    int true_index = 0;  // among all of the choice's options, offered or not
};

// A column of labelled buttons.
class WindowTextChoice final : public WindowBaseChoice {
public:
    WindowTextChoice();

    void setup_choice(const ZArrayList<std::optional<std::string>>& arr);
    // Centred in the room above the message box, or from the point downwards.
    void setup_choice_ex(std::span<const ChoiceOption> options, bool incenter, int choicex, int choicey);

private:
    Vec2 centred_origin(std::int64_t rows) const;

    ButtonImages _images;
    int _choice_space;
};

}  // namespace avg
