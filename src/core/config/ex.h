#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/canvas/canvas_object.h"
#include "platform/canvas/picture.h"

namespace avg {

struct BuiltinAssets;
class ZoProgress;

// A wish for a picture of the next rendered frame.
struct CaptureRequest {
    PixelSize SsRect;
    // Receives null when no picture of that size can be made.
    std::function<void(PicturePtr)> SSCallback;
};

// The build's settings, and the references that the scene sets while it lives.
struct Ex {
    // The folder of the packaged game, and the start of every save file's name.
    static constexpr std::string_view shortAlias = "RZKU";

    // At kResizingQuality pictures are shown at the size that the resource map gives.
    static constexpr int kResizingQuality = 31;
    static constexpr int quality = kResizingQuality;
    // When above 0, these replace what the story file says.
    static constexpr int max_slot = 4;
    static constexpr int fontsize = 28;

    static constexpr std::string_view KEY_ZOGLOBALVARIABLES = "ZOGLOBALVARIABLES";
    static constexpr std::string_view KEY_ZOGLOBALBGM = "ZOGLOBALBGM";
    static constexpr std::string_view KEY_ZOGLOBALCG = "ZOGLOBALCG";
    static constexpr std::string_view KEY_ZOSAVEINDEX = "ZOSAVEINDEX";
    static constexpr std::string_view KEY_ZOBGMVOLUME = "ZOBGMVOLUME";
    static constexpr std::string_view KEY_ZOSEVOLUME = "ZOSEVOLUME";
    static constexpr std::string_view KEY_ZOVOICEVOLUME = "ZOVOICEVOLUME";

    static inline const BuiltinAssets* Assets = nullptr;
    static inline CanvasObject OwnerRect;
    static inline ZoProgress* ZProgress = nullptr;
    // A list, since one tick can ask for several thumbnails and each stands for a save.
    static inline std::vector<CaptureRequest> Screenshots;

    static bool IsScreenshot() { return !Screenshots.empty(); }
};

}  // namespace avg
