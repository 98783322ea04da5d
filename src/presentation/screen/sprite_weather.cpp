/*
 * Animates one pool of particles for whichever weather is chosen, with picture, speed and fading
 * taken from a table. set_type() only swaps the picture and visibility, while update() moves the
 * particles and recycles the spent ones, so the pool neither grows nor shrinks. An unknown type
 * hides the particles and leaves them where they are.
 */
#include "presentation/screen/sprite_weather.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/config/builtin_assets.h"
#include "core/config/ex.h"
#include "platform/platform.h"
#include "presentation/design_area.h"
#include "presentation/z_order.h"

namespace avg {
namespace {

constexpr int kParticleCount = 40;

struct WeatherKind {
    int type;
    PicturePtr BuiltinAssets::*picture;
    Vec2 velocity;
    int fading;
};

// Starting at 255, a particle drops below the limit of 64 after 16 ticks of wind, 24 of rain or 64
// of snow, unless it leaves the area sooner.
constexpr auto kKinds = std::to_array<WeatherKind>({
    {1, &BuiltinAssets::wind, {-8, 16}, 12},
    {2, &BuiltinAssets::rain, {0, 16}, 8},
    {3, &BuiltinAssets::snow, {-2, 8}, 3},
});

const WeatherKind* find_kind(int type) {
    const auto* const kind = std::ranges::find(kKinds, type, &WeatherKind::type);
    return kind == kKinds.end() ? nullptr : kind;
}

bool is_spent(const ZSprite& particle, const Rect& area) {
    return particle.opacity() < 64 || particle.x() < -50 || particle.y() < -300 ||
           particle.x() >= area.width + 150 || particle.y() >= area.height;
}

}  // namespace

SpriteWeather::SpriteWeather() : _viewport(design_area(), ZOrder::kWeather) {
    for (int i = 0; i < kParticleCount; ++i) {
        ZSprite& particle = _sprites.emplace_back(&_viewport);
        particle.set_visible(false);
        // At zero opacity each particle counts as spent, so the first update with a known weather
        // scatters them all.
        particle.set_opacity(0);
    }
}

void SpriteWeather::set_type(int type) {
    if (std::exchange(_type, type) == type) return;
    const WeatherKind* const kind = find_kind(type);
    // All particles share this one bitmap.
    const BitmapPtr picture = kind ? std::make_shared<Bitmap>(Ex::Assets->*kind->picture) : nullptr;
    for (ZSprite& particle : _sprites) {
        particle.set_visible(picture != nullptr);
        particle.set_bitmap(picture);
    }
}

void SpriteWeather::update() {
    const WeatherKind* const kind = find_kind(_type);
    if (!kind) return;
    const Rect area = design_area();
    Random& random = Platform::Instance().random();
    for (ZSprite& particle : _sprites) {
        particle.set_position(particle.position() + kind->velocity);
        particle.set_opacity(particle.opacity() - kind->fading);
        if (is_spent(particle, area)) {
            particle.set_position(
                {random.unit() * (2 * area.width - 50), random.unit() * (area.height - 200)});
            particle.set_opacity(255);
        }
    }
}

}  // namespace avg
