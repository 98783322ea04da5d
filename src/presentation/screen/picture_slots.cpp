/*
 * Keeps one sprite per slot in a shared viewport and swaps the object in a slot when the story or
 * a save needs the other kind. The constructor fills each slot and replace_sprite() puts a new
 * object in before the old one goes, so loops over the slots need no null check. A sprite pointer
 * handed out earlier dangles once its slot has been replaced. Speaker emphasis and lip movement
 * each keep a single state for the whole set, not one per slot.
 */
#include "presentation/screen/picture_slots.h"

#include <algorithm>

#include "core/modules/module_mgr.h"
#include "presentation/design_area.h"
#include "presentation/z_order.h"

namespace avg {
namespace {

constexpr float kDimmed = 0.8F;
constexpr float kShockShift = -0.1F;  // of the picture's size
constexpr int kLipSyncTicks = 120;

bool is_erased(const ZSprite& picture) {
    // An animated sprite never counts as erased, even when it reports no bitmap.
    return !picture.bitmap() && !dynamic_cast<const ZSpriteActive*>(&picture);
}

}  // namespace

PictureSlots::PictureSlots() : _viewport(design_area(), ZOrder::kPictures) {
    for (int index = 0; index < Constant::SCREEN_IMAGE_INIT_COUNT; ++index) {
        replace_sprite<ZSprite>(index).set_visible(false);
    }
}

template <typename Sprite>
Sprite& PictureSlots::replace_sprite(int index) {
    auto owner = std::make_unique<Sprite>(&_viewport);
    Sprite& fresh = *owner;
    fresh.set_opacity(0);
    fresh.set_z(index);
    _sp_pictures.at(static_cast<std::size_t>(index)) = std::move(owner);
    return fresh;
}

ZSprite* PictureSlots::sprite(int index) {
    // A negative index turns into a huge unsigned number, so the one comparison rejects both ends.
    const auto slot = static_cast<std::size_t>(index);
    return slot < _sp_pictures.size() ? _sp_pictures[slot].get() : nullptr;
}

Rect PictureSlots::touch_area(int index) {
    const ZSprite* const picture = sprite(index);
    if (!picture || !picture->bitmap()) return {};
    return {picture->x(), picture->y(), to_float(picture->bitmap()->width()) * picture->zoom().x,
            to_float(picture->bitmap()->height()) * picture->zoom().y};
}

std::vector<Rect> PictureSlots::touch_areas() {
    std::vector<Rect> areas;
    for (int slot = 0; slot < Constant::SCREEN_IMAGE_INIT_COUNT; ++slot) {
        if (const Rect area = touch_area(slot); area != Rect{}) {
            // Growing the list fills the skipped slots with empty areas: pictures in slots 2 and 5
            // give six entries, of which 0, 1, 3 and 4 are empty.
            areas.resize(static_cast<std::size_t>(slot) + 1);
            areas.back() = area;
        }
    }
    return areas;
}

ZSprite* PictureSlots::get_picture(int index) {
    // For an index that is no slot the cast yields null as well, so replace_sprite(), whose at()
    // would throw, is not reached.
    if (dynamic_cast<ZSpriteActive*>(sprite(index))) replace_sprite<ZSprite>(index).set_visible(false);
    return sprite(index);
}

ZSpriteActive* PictureSlots::add_new_SpriteActive(int index) {
    if (!sprite(index)) return nullptr;
    auto* const active = dynamic_cast<ZSpriteActive*>(sprite(index));
    return active ? active : &replace_sprite<ZSpriteActive>(index);
}

BitmapPtr PictureSlots::load_picture(const std::string& path) {
    return Bitmap::CreatOr(ModuleMgr::Cache().load_bitmap(path), 10, 10);
}

void PictureSlots::hide_all_pictures() {
    for (const auto& picture : _sp_pictures) {
        picture->stop_trans();
        picture->set_opacity(0);
        picture->set_visible(false);
    }
}

void PictureSlots::update(bool fast) {
    for (const auto& picture : _sp_pictures) {
        if (fast) picture->stop_to_goal();
        picture->update();
    }
}

void PictureSlots::set_offset(Vec2 offset) {
    _viewport.set_ox(offset.x);
    _viewport.set_oy(offset.y);
}

void PictureSlots::set_sp_shock(int index, bool isss) {
    ZSprite* const speaker = sprite(index);
    if (!speaker) return;

    speaker->set_shock(isss);
    for (int other = kFirstCharacter; other <= kLastCharacter; ++other) {
        // This also touches the speaker if it is a character; its own value is set right after the
        // loop and has to come last.
        sprite(other)->set_alpha(isss ? kDimmed : 1);
    }
    speaker->set_alpha(isss ? 1 : kDimmed);

    if (!isss) {
        speaker->set_position(_yuan);
        return;
    }
    // One position serves all slots, so the call that ends an emphasis must name the same index as
    // the one that began it, and come before the next begins.
    _yuan = speaker->position();
    if (const BitmapPtr& picture = speaker->bitmap()) {
        speaker->shift({kShockShift * to_float(picture->width()), kShockShift * to_float(picture->height())});
    }
}

void PictureSlots::drive_lip_sync(bool is_text_drawing) {
    int& ticks = _basic_text_follow_pic;
    if (!is_text_drawing && ticks == 0) return;
    // The count is 2 after the first moving tick and stops rising at 121. If typing ends after 30
    // ticks the count is 31, so the lips move for 89 more ticks until it reaches 120, and the next
    // call closes them. After a long message they close on the first call without typing.
    if (!is_text_drawing && ticks >= kLipSyncTicks) {
        test_stop_pic();
        return;
    }
    test_follwed_pic(&ZSpriteActive::update_frame);
    ticks = std::clamp(ticks, 1, kLipSyncTicks) + 1;
}

void PictureSlots::test_stop_pic() {
    test_follwed_pic(&ZSpriteActive::action_reset);
    _basic_text_follow_pic = 0;
}

void PictureSlots::test_follwed_pic(void (ZSpriteActive::*step)()) {
    for (const auto& picture : _sp_pictures) {
        auto* const active = dynamic_cast<ZSpriteActive*>(picture.get());
        if (active && active->is_lip_synced()) (active->*step)();
    }
}

LayerStates PictureSlots::user_dump() const {
    LayerStates layers;
    std::ranges::transform(_sp_pictures, layers.begin(), [](const auto& picture) {
        const ZSprite::Pose& pose = picture->rest_pose();
        LayerState layer{picture->path(), pose.position, picture->opacity(), picture->visible(), pose.zoom};
        // Fades act on an erased slot too, after which a load would take its path for a picture.
        if (is_erased(*picture) && layer.has_picture()) layer.path.clear();
        return layer;
    });
    return layers;
}

void PictureSlots::user_load(const LayerStates& layers) {
    for (int index = 0; const LayerState& layer : layers) {
        const bool is_animated = layer.has_picture() && ZoCache::isActiveImage(layer.path);
        // Neither call can return null here, as a save has exactly as many layers as there are
        // slots.
        ZSprite& picture = is_animated ? *add_new_SpriteActive(index) : *get_picture(index);
        ++index;

        // A sprite that is reused may still carry a transition, shock, mirroring or origin from
        // before the load, so each is cleared as well as the saved values being set.
        picture.stop_trans();
        picture.set_path(layer.path);
        picture.set_bitmap(layer.has_picture() ? load_picture(layer.path) : nullptr);
        picture.set_visible(layer.visible);
        picture.set_shock(false);
        picture.set_mirror(false);
        picture.set_origin({});
        picture.set_position(layer.position);
        picture.set_zoom(layer.zoom);
        picture.set_opacity(layer.opacity);
        picture.set_alpha(to_float(layer.opacity) / 255);
    }
}

}  // namespace avg
