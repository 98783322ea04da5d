#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/support/z_hashtable.h"
#include "gamedata/events/event_fields.h"
#include "presentation/z_sprite.h"

namespace avg {

// The sprite of an animated picture. Each of its actions plays one frame group, and the last action is the
// one that is seen; without any it shows the background. While it animates it has no bitmap().
class ZSpriteActive final : public ZSprite {
public:
    explicit ZSpriteActive(const Viewport* viewport) : ZSprite(viewport) {}

    // A plain picture covers the animation, whose actions go on beneath it.
    void set_bitmap(BitmapPtr bitmap) override;
    void update() override;

    // Replaces the actions. An entry whose group is missing or has no steps is skipped.
    void set_curr_action(std::span<const ActionEntry> entries);
    // From now on the lips move only while this speaker talks.
    void set_bind_name(std::string name) { _bind_name = std::move(name); }

    // Whether the first action follows the typing of messages.
    bool is_lip_synced() const { return !_actions.empty() && _actions.front().mode == Mode::LipSync; }
    // One step of every action.
    void update_frame();
    // Puts the actions that follow the typing back to their first step.
    void action_reset();

private:
    // Any other mode plays once and holds its last step.
    enum class Mode : int { Loop = 1, LipSync = 2 };

    struct Action {
        KpfSteps steps;
        Mode mode;
        std::size_t position = 0;
        std::int64_t delay_counter = 0;

        const KpfFrameItem& step() const { return (*steps)[position]; }
    };

    std::size_t next_position(const Action& action) const;
    void show_current_step();
    void show_picture(std::int64_t number);

    ZArrayList<PicturePtr> _pictures;
    ZHashtable<int, KpfSteps> _action_table;
    std::vector<Action> _actions;
    std::optional<std::string> _bind_name;
    std::optional<std::int64_t> _shown_picture;
};

}  // namespace avg
