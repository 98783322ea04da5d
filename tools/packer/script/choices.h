#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packer/script/flow.h"

namespace avg::script {

struct TextOption {
    std::string text;
    Script body;
    std::optional<Cond> offered_if;
};

// A TEXT_CHOICE, which becomes a TEXT_CHOICE_EX once an option has a condition or any setting is made.
class TextChoice : public Script {
public:
    explicit TextChoice(std::vector<TextOption> options);

    // Centred otherwise.
    TextChoice& at(int x, int y);
    // `body` runs when nothing is picked in time.
    TextChoice& timeout(int seconds, Script body);
    // Pictures under "Graphics/Other/".
    TextChoice& time_bar(std::string_view back, std::string_view moving, int x, int y);
    // TEXT_CHOICE_EX or TEXT_CHOICE_EX2.
    TextChoice& as(Inst code);

private:
    TextChoice& extend();
    void rebuild();
    Args head_args() const;

    Inst _code = Inst::TEXT_CHOICE;
    std::vector<TextOption> _options;
    Args _place{1, 0, 0};
    Args _bar{"", "", 0, 0};
    int _seconds = 0;
    Script _timeout_body;
};

inline TextChoice choice(std::vector<TextOption> options) {
    return TextChoice(std::move(options));
}

struct ImageOption {
    int button = 0;  // in the global button list
    int x = 0;
    int y = 0;
    Script body;
};

Script image_choice(const std::vector<ImageOption>& options);

}  // namespace avg::script
