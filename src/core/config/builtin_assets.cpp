/*
 * Takes the mixer's first four sources and the canvas's two roots, hangs a hidden text parent
 * under the scaled root and loads the player's own pictures, all during construction.
 */
#include "core/config/builtin_assets.h"

#include <string>

#include "platform/platform.h"

namespace avg {
namespace {

// Null when the load yields no bytes, so whoever shows the picture must allow for that.
PicturePtr load_picture(const Platform& platform, const std::string& name) {
    const auto bytes = platform.resources().load("pictures/" + name + ".png");
    return bytes ? decode_shared(*bytes) : nullptr;
}

}  // namespace

// Members initialise in the header's order, which must keep Owner before ZoTextParent and that
// before TextTest, as each is made from the one before.
BuiltinAssets::BuiltinAssets(Platform& platform)
    : AudioBgm(platform.mixer().source(0)),
      AudioBgs(platform.mixer().source(1)),
      AudioSe(platform.mixer().source(2)),
      AudioVoice(platform.mixer().source(3)),
      Owner(platform.canvas().scaled_root()),
      UnscaleOwner(platform.canvas().unscaled_root()),
      ZoTextParent(Owner.add_child()),
      TextTest(ZoTextParent.add_child()),
      alphaSprite(std::make_shared<const Picture>(PixelSize{1, 1}, kWhite)),
      Menu(load_picture(platform, "Menu")),
      MenuL(load_picture(platform, "MenuL")),
      Auto(load_picture(platform, "Auto")),
      AutoL(load_picture(platform, "AutoL")),
      TR(load_picture(platform, "TR")),
      SI(load_picture(platform, "SI")),
      rain(load_picture(platform, "rain")),
      snow(load_picture(platform, "snow")),
      wind(load_picture(platform, "wind")) {
    ZoTextParent.edit([](CanvasProperties& object) { object.group_alpha = 0; });
}

BuiltinAssets::~BuiltinAssets() {
    // The two roots come from the canvas, so only the child added here is destroyed.
    ZoTextParent.destroy();
}

}  // namespace avg
