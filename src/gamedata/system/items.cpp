/*
 * Reads the records that name pictures and sounds. A FileName has a tag of its own, so a record
 * that holds one skips a tag at both levels.
 */
#include "gamedata/system/items.h"

namespace avg {

void FileName::parse(SimpleReader& sr) {
    sr.skip_tag();
    from = sr.read_s32();
    name = sr.read_string();
}

void ItemMusic::parse(SimpleReader& sr) {
    sr.skip_tag();
    filename.parse(sr);
    volume = sr.read_s32();
}

// The least size is 24: tag 4, name 4, path 12 and description 4.
void ItemCG::parse(SimpleReader& sr) {
    sr.skip_tag();
    name = sr.read_string();
    cg_path.parse(sr);
    desc = sr.read_string();
}

void ItemBGM::parse(SimpleReader& sr) {
    sr.skip_tag();
    name = sr.read_string();
    bgm_path.parse(sr);
    pic_path.parse(sr);
    desc = sr.read_string();
}

}  // namespace avg
