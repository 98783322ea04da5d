#pragma once

#include <optional>

#include "core/app/zo_avg_game.h"
#include "core/config/builtin_assets.h"
#include "core/core.h"
#include "core/input_mgr.h"
#include "core/notices/toast.h"
#include "core/notices/zo_progress.h"
#include "platform/platform.h"

namespace avg {

// The player's one scene. It sets up every singleton and static table, and resets them when it ends.
class MainCameraController final : public Scene {
public:
    explicit MainCameraController(Platform& platform);
    ~MainCameraController() override;

    void read_pointer(const PointerState& pointer) override;
    void GameUpdate() override;
    void receive_message(std::string_view method, std::string_view text) override;
    // Serves the requests for a screen capture.
    void end_of_frame() override;

private:
    Platform& _platform;
    BuiltinAssets _assets;
    ZoProgress _zo_progress;
    ToastController _toast;
    Core _core;
    InputMgr _input;
    std::optional<ZoAVGGame> _game;
    Duration _timelost{};          // when the current press began
    bool _is_button_down = false;  // in the window, though the ticks may not have seen it yet
};

}  // namespace avg
