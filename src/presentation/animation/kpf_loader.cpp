/*
 * Turns the bytes of one container into a Bitmap with its image_list and then hands the loader to
 * the callback. loadBytes checks the marker and read_container walks the data in its fixed order.
 * The entries gather in _part_frame, first one for each frame group, then the pictures laid over
 * them by number.
 */
#include "presentation/animation/kpf_loader.h"

#include "core/support/z_debug.h"
#include "gamedata/game_data_error.h"
#include "gamedata/simple_reader.h"

namespace avg {
namespace {

constexpr std::size_t kNumberBytes = 4;

ByteView read_picture_bytes(SimpleReader& sr) {
    return sr.read_bytes(sr.read_s32());
}

}  // namespace

void KpfLoader::loadBytes(ByteView data) {
    SimpleReader sr(data);
    const std::string marker = sr.read(4);
    if (marker != "KPXF" && marker != "TLUX") return;
    try {
        if (!read_container(sr)) return;
    } catch (const GameDataError&) {
        ZDebug::Log("++++++++++++++++动态图集加载失败！++++++++++");
        return;
    }
    // _aim_image is set here, as read_container returns true only when LoadBG has succeeded. The
    // callback runs outside the try, so an exception of its own is not logged as a failed load.
    _aim_image->image_list = std::move(_part_frame);
    _on_kpf_complete(*this);
}

bool KpfLoader::read_container(SimpleReader& sr) {
    // Two reserved bytes, pairs of texts and a last text, none of which the player uses.
    sr.read_bytes(2);
    for (int pairs = sr.read_count(2 * kNumberBytes); pairs > 0; --pairs) {
        sr.read_string();
        sr.read_string();
    }
    sr.read_string();

    // The background comes before the groups but is decoded after them, because LoadBG stores it
    // in the first group's entry.
    const ByteView background = read_picture_bytes(sr);
    for (int groups = sr.read_count(2 * kNumberBytes); groups > 0; --groups) read_frame_group(sr);
    if (_part_frame.empty()) throw GameDataError(sr.pos(), "no frame group holds the background");

    bool whole = LoadBG(background);
    const int pic_sum = sr.read_count(kNumberBytes);
    // LoadPic stands left of the && so that it also runs for the pictures after a failed one.
    for (int index = 1; index <= pic_sum; ++index) whole = LoadPic(read_picture_bytes(sr), index) && whole;
    return whole && pic_sum > 0;
}

// A group without steps still takes an entry, which keeps the numbers of the later groups right.
void KpfLoader::read_frame_group(SimpleReader& sr) {
    sr.read_string();  // its name; actions ask for a group by number
    std::vector<KpfFrameItem> steps(static_cast<std::size_t>(sr.read_count(2 * kNumberBytes)));
    for (KpfFrameItem& step : steps) {
        step.time = sr.read_s32();
        step.index = sr.read_s32();
    }
    _part_frame.push_back({.Framelist = std::make_shared<const std::vector<KpfFrameItem>>(std::move(steps))});
}

bool KpfLoader::LoadBG(ByteView data) {
    const PicturePtr picture = decode_shared(data);
    if (!picture) {
        ZDebug::Log("++++++++++++++++动态图集BG加载失败！++++++++++");
        return false;
    }
    _aim_image = std::make_shared<Bitmap>(picture);
    _part_frame.front().bitmapData = picture;
    return true;
}

// Indexes rise one by one, so a new entry lands at its own index. With 2 groups and 3 pictures,
// picture 1 joins group 1, while 2 and 3 get entries without steps.
bool KpfLoader::LoadPic(ByteView data, int index) {
    KpfFrame& frame = index < _part_frame.Count() ? *_part_frame.Item(index) : _part_frame.emplace_back();
    frame.bitmapData = decode_shared(data);
    if (!frame.bitmapData) ZDebug::Log("++++++++++++++++动态图集帧加载失败！++++++++++");
    return frame.bitmapData != nullptr;
}

}  // namespace avg
