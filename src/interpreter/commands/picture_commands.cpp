/*
 * Carries out the commands that change what is on the screen: pictures, weather, shake, flash,
 * transition and tone, and also the one behind add_cg. Each reads its fields from the current
 * event and hands the change to the screen or to shared state; apart from the transition, they
 * return false. The picture commands work on a numbered slot and do nothing if it gives no sprite.
 * Costly work, such as loading a picture, is charged through spend.
 */
#include <algorithm>

#include "core/resources/resource_map.h"
#include "interpreter/game_story.h"
#include "interpreter/state/game_system.h"
#include "interpreter/state/global_variables.h"
#include "platform/support/unicode.h"
#include "presentation/design_area.h"
#include "presentation/screen/spriteset_screen.h"
#include "presentation/text/text_codes.h"

namespace avg {
namespace {

PictureSlots& pictures() {
    return SpritesetScreen::Instance().pictures();
}

Vec2 position_of(const PictureFields& fields) {
    // With pos_is_var the two fields are indexes of variables, otherwise the coordinates
    // themselves.
    if (!fields.pos_is_var) return point_at(fields.vid_or_x, fields.vid_or_y);
    const GameVariables& variables = GameVariables::Instance();
    return point_at(variables.Get(fields.vid_or_x), variables.Get(fields.vid_or_y));
}

void place(ZSprite& sprite, const PictureFields& fields) {
    // Comes first, so that a movement still running does not overwrite the values set below.
    sprite.stop_trans();
    sprite.set_position(position_of(fields));
    sprite.set_zoom({fields.zoom_x, fields.zoom_y});
    sprite.set_mirror(fields.mirror);
    sprite.set_opacity(fields.opacity);
}

std::size_t pixels_of(const Bitmap& bitmap) {
    // An animated picture's list starts with its background.
    if (bitmap.image_list.empty()) return Picture::pixel_count(bitmap.size());
    // Three frames of 100 by 100, one of them without data, count as 20000 pixels.
    std::size_t pixels = 0;
    for (const KpfFrame& frame : bitmap.image_list) {
        if (frame.bitmapData) pixels += Picture::pixel_count(frame.bitmapData->size());
    }
    return pixels;
}

}  // namespace

BitmapPtr GameStory::load_picture(const std::string& path) {
    // Has to be found out before the load, which can put the picture into the cache. A path that
    // the ResourceMap does not know is not charged as decoded either.
    const bool is_decoded = !ZoCache::is_have_resource(path) && ResourceMap::Instance().GetMd5(path);
    BitmapPtr bitmap = PictureSlots::load_picture(path);
    // Charged by size, with kPictureLoadCost as the least: a picture of ten times kPixelsPerEvent
    // costs 10, or kPictureLoadCost if that is more.
    if (is_decoded) spend(std::max<std::size_t>(kPictureLoadCost, pixels_of(*bitmap) / kPixelsPerEvent));
    // Charged for cached pictures too: one for each entry of an animated picture's list, and
    // nothing for a still one.
    spend(bitmap->image_list.size());
    return bitmap;
}

std::string GameStory::picture_name(int string_index) {
    // Copied within this expression, while the expanded text that field_text may refer to still
    // exists.
    return std::string(TextCodes::field_text(expand(GameStrings::Instance().Get(string_index))));
}

bool GameStory::inst_showpicture_start() {
    const PictureFields& fields = _db_curr_event->picture();
    ZSprite* const sprite = pictures().get_picture(fields.pid);
    if (!sprite) return false;

    const std::string path =
        fields.use_string ? Folder::kOther + picture_name(fields.string_id) : fields.filename;
    sprite->set_bitmap(load_picture(path));
    // The sprite keeps the path in lower case, whereas the load above uses it as written.
    sprite->set_path(to_lower(path));
    place(*sprite, fields);
    sprite->set_visible(true);
    return false;
}

bool GameStory::inst_showpicture_active_start() {
    const PictureFields& fields = _db_curr_event->picture();
    ZSpriteActive* const sprite = pictures().add_new_SpriteActive(fields.pid);
    if (!sprite) return false;

    // An empty string keeps the picture, for a command that only changes the actions.
    const std::string name = fields.use_string ? picture_name(fields.string_id) : "";
    if (!fields.use_string || !name.empty()) {
        // Set before the load, which takes the path from the sprite.
        sprite->set_path(fields.use_string ? Folder::kOther + name : fields.filename);
        sprite->set_bitmap(load_picture(sprite->path()));
    }
    place(*sprite, fields);
    sprite->set_visible(true);
    sprite->set_curr_action(fields.actionList);
    if (fields.bindname) sprite->set_bind_name(*fields.bindname);
    return false;
}

bool GameStory::inst_movepicture_start() {
    const PictureFields& fields = _db_curr_event->picture();
    ZSprite* const sprite = pictures().sprite(fields.pid);
    if (!sprite) return false;
    // Without a duration there is nothing to animate, so the values are set at once, as when a
    // picture is shown.
    if (fields.move_frames <= 0) {
        place(*sprite, fields);
        return false;
    }

    const Vec2 position = position_of(fields);
    const Vec2 zoom{fields.zoom_x, fields.zoom_y};
    sprite->stop_trans();
    sprite->set_mirror(fields.mirror);
    // Movements start just for what differs: if opacity and zoom already match, only the slide
    // runs. The mirror above changes at once, whatever the duration.
    if (sprite->opacity() != fields.opacity) sprite->fade_to(fields.opacity, fields.move_frames);
    if (sprite->position() != position) sprite->slide_to(position, fields.move_frames);
    if (sprite->zoom() != zoom) sprite->scale_to(zoom, fields.move_frames);
    return false;
}

bool GameStory::inst_hidepicture_start() {
    if (ZSprite* const sprite = pictures().get_picture(_db_curr_event->picture().pid)) {
        sprite->set_bitmap(nullptr);
        sprite->set_visible(false);
    }
    return false;
}

bool GameStory::inst_weather_start() {
    spend(kWeatherCost);
    SpritesetScreen::Instance().weather().set_type(_db_curr_event->effect().weather_type);
    return false;
}

bool GameStory::inst_shake_start() {
    const EffectFields& fields = _db_curr_event->effect();
    GameSystem& system = GameSystem::Instance();
    system.shake_power = fields.power;
    system.shake_speed = fields.speed;
    // A looping shake ignores the duration given in the command.
    system.shake_duration = fields.loop ? GameSystem::kEndlessShake : fields.duration;
    return false;
}

bool GameStory::inst_flash_start() {
    SpritesetScreen::Instance().start_flash(_db_curr_event->effect().duration);
    return false;
}

// The default transition, which has no picture, takes only this command's one tick.
bool GameStory::inst_trans_start_start() {
    const EffectFields& fields = _db_curr_event->effect();
    if (fields.vtype == 0) {
        // A flat charge, whatever the size of the transition's picture.
        spend(kPictureLoadCost);
        SpritesetScreen::Instance().start_transition(fields.duration, fields.filename);
    }
    return true;
}

bool GameStory::inst_tone_change_start() {
    const EffectFields& fields = _db_curr_event->effect();
    SpritesetScreen::start_tone_change(fields.tone, fields.duration);
    return false;
}

bool GameStory::inst_addcg_start() {
    // The id comes from the flow fields, unlike the other commands here, which read picture or
    // effect fields.
    GlobalVariables::Instance().add_cg(_db_curr_event->flow().cg_id);
    return false;
}

}  // namespace avg
