/*
 * Connects the platform to the game: it publishes the assets, progress panel and audio through
 * static members, then owns the game that uses them. Pointer readings go to the input manager,
 * ticks to the game and host messages to PlatformCallback. Screen captures asked for during a
 * frame are answered at its end.
 */
#include "core/app/main_camera_controller.h"

#include <chrono>
#include <utility>

#include "core/app/platform_callback.h"
#include "core/audio/audio.h"
#include "core/config/ex.h"
#include "core/support/z_debug.h"
#include "presentation/language/z_language.h"
#include "presentation/text/zo_text.h"
#include "presentation/z_texture_scale.h"

namespace avg {
namespace {

// A press held longer than this turns fast reading on until its release.
constexpr std::chrono::seconds kLongPress{1};

// Scaling and encoding a larger thumbnail would hold up the window for seconds.
constexpr std::size_t kMaxCapturePixels = std::size_t{4096} * 4096;

// Gives null for an invalid size or one above 16,777,216 pixels, so a callback must expect a null
// picture. The frame is taken by value because the scaling works in place and other requests still
// need the original.
PicturePtr scaled_copy(Picture frame, PixelSize size) {
    if (!Picture::is_valid_size(size) || Picture::pixel_count(size) > kMaxCapturePixels) return nullptr;
    if (size != frame.size()) ZTextureScale::Bilinear(frame, size);
    return std::make_shared<const Picture>(std::move(frame));
}

}  // namespace

// The game is created last, as its constructor already applies the volumes and sets up the module
// manager, which needs the assets and audio in place.
MainCameraController::MainCameraController(Platform& platform)
    : _platform(platform),
      _assets(platform),
      _zo_progress(platform.canvas(), platform.scheduler()),
      _toast(platform.canvas(), platform.scheduler()),
      _core(_assets.Owner, _assets.UnscaleOwner) {
    Ex::Assets = &_assets;
    Ex::OwnerRect = _assets.Owner;
    Ex::ZProgress = &_zo_progress;
    Audio::Init(_assets.AudioBgm, _assets.AudioBgs, _assets.AudioSe, _assets.AudioVoice);
    _game.emplace();
}

// The game goes first, while everything its destructor may reach still exists. Audio is shut down
// in the body because its sources belong to _assets, which is destroyed only after the body ends.
MainCameraController::~MainCameraController() {
    _game.reset();
    ZLanguage::Reset();
    ZoText::Reset();
    ZoCache::InitCache();
    Audio::Shutdown();
    Ex::Screenshots.clear();
    Ex::ZProgress = nullptr;
    Ex::OwnerRect = {};
    Ex::Assets = nullptr;
    ZDebug::EnableLog = false;
}

// Handling the press before the release keeps a quick tap whole: when both arrive in one reading,
// the input manager gets them in order and the button ends up as not held.
void MainCameraController::read_pointer(const PointerState& pointer) {
    const Duration now = _platform.clock().now();
    _input.onWheel(pointer.wheel);
    if (pointer.went_down) {
        _timelost = now;
        _input.onMouseDown(pointer.position);
        _is_button_down = true;
    }
    if (pointer.went_up) {
        GameSystem::Instance().fast = false;
        _input.onMouseUp(pointer.position);
        _is_button_down = false;
    }
    _input.onMouseMove(pointer.position);
    // A press that a button has taken is no long press of the story's.
    if (_is_button_down && !_input.is_claimed() && now - _timelost > kLongPress) {
        GameSystem::Instance().fast = true;
    }
}

void MainCameraController::GameUpdate() {
    _game->Update();
}

void MainCameraController::receive_message(std::string_view method, std::string_view text) {
    PlatformCallback::deliver(method, text);
}

void MainCameraController::end_of_frame() {
    if (!Ex::IsScreenshot()) return;
    const Picture frame = _platform.capture();
    // Emptying the list before the callbacks run lets one of them ask for another capture without
    // disturbing this loop; that request waits for a later frame.
    for (const CaptureRequest& request : std::exchange(Ex::Screenshots, {})) {
        request.SSCallback(scaled_copy(frame, request.SsRect));
    }
}

}  // namespace avg
