/*
 * Builds containers by hand or through packer::encode, damages some of them, and checks which
 * bitmap the loader delivers and which lines it logs. load() returns what the completion callback
 * handed over, so a null result means that loading did not complete. entries() reduces a bitmap to
 * pairs of picture width and step count, and as the pictures of a container differ in width, a
 * pair tells which picture landed in which entry.
 */
#include "presentation/animation/kpf_loader.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "packer/byte_writer.h"
#include "packer/media.h"
#include "support/machine/log_capture.h"

namespace avg {
namespace {

using packer::AnimatedPicture;
using testing::ElementsAre;

constexpr const char* kUnreadable = "++++++++++++++++动态图集加载失败！++++++++++";
constexpr const char* kBadBackground = "++++++++++++++++动态图集BG加载失败！++++++++++";
constexpr const char* kBadPart = "++++++++++++++++动态图集帧加载失败！++++++++++";

// The width of each picture tells which one it is.
Bytes png(int width) {
    return packer::solid_png({width, 1}, kWhite);
}

AnimatedPicture sound_container() {
    return {.background = png(10), .parts = {png(1), png(2)}, .groups = {{"idle", {{3, 0}, {4, 1}}}}};
}

BitmapPtr load(ByteView container) {
    BitmapPtr loaded;
    // The loader is a temporary that is gone after this statement, so the callback has to take the
    // image over before loadBytes returns.
    KpfLoader([&](const KpfLoader& loader) { loaded = loader.aimImage(); }, "a.kpf").loadBytes(container);
    return loaded;
}

// For each entry, the width of its picture and the number of its steps; -1 for what it lacks.
std::vector<std::pair<int, int>> entries(const Bitmap& bitmap) {
    std::vector<std::pair<int, int>> all;
    for (const KpfFrame& frame : bitmap.image_list) {
        all.emplace_back(frame.bitmapData ? frame.bitmapData->width() : -1,
                         frame.Framelist ? static_cast<int>(frame.Framelist->size()) : -1);
    }
    return all;
}

TEST(KpfLoader, ReadsAContainerLaidOutByHand) {
    packer::ByteWriter out;
    out.raw("TLUX").s16(7).s32(1).text("key").text("value").text("note").block(png(10));
    // One group with two steps, {3, 0} and {4, 1}.
    out.s32(1).text("idle").s32(2, /*time, index:*/ 3, 0, 4, 1);
    out.s32(2).block(png(1)).block(png(2));

    const BitmapPtr bitmap = load(out.bytes());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 10);
    // The background comes first and the parts follow, while groups are matched to entries by
    // position. The single group therefore goes to the background, and both parts are left without
    // steps.
    ASSERT_THAT(entries(*bitmap), ElementsAre(std::pair{10, 2}, std::pair{1, -1}, std::pair{2, -1}));
    EXPECT_THAT(bitmap->image_list.front().Framelist->back(), testing::FieldsAre(4, 1));
}

TEST(KpfLoader, KeepsTheNumbersOfGroupsBeyondItsPictures) {
    const BitmapPtr bitmap = load(packer::encode(
        {.background = png(10), .parts = {png(1)}, .groups = {{"a", {{}}}, {"b", {}}, {"c", {{}, {}}}}}));
    ASSERT_TRUE(bitmap);
    // Three groups meet two pictures, so the third entry has steps but no picture. The empty group
    // "b" gives a list of size 0, which is not the same as the missing list that -1 stands for.
    EXPECT_THAT(entries(*bitmap), ElementsAre(std::pair{10, 1}, std::pair{1, 0}, std::pair{-1, 2}));
}

TEST(KpfLoader, AFaultyContainerNeverCompletesAndSaysWhy) {
    struct Case {
        std::function<void(AnimatedPicture&)> damage;
        std::vector<std::string> log;
    };
    // A wrong marker and a container without parts are dropped without a log line. In the last
    // case both the background and a part are bad and both lines appear, so the loader goes on to
    // the parts after the background has failed.
    const Case cases[] = {
        {[](auto& picture) { picture.marker = "KPXG"; }, {}},
        {[](auto& picture) { picture.parts.clear(); }, {}},
        {[](auto& picture) { picture.groups.clear(); }, {kUnreadable}},
        {[](auto& picture) { picture.background.resize(30); }, {kBadBackground}},
        {[](auto& picture) { picture.parts[0].clear(); }, {kBadPart}},
        {[](auto& picture) {
             picture.background = picture.parts[1] = {1, 2, 3};
         },
         {kBadBackground, kBadPart}},
    };
    for (const Case& c : cases) {
        const LogCapture log;
        // Built anew for each case, because damage changes it in place.
        AnimatedPicture picture = sound_container();
        c.damage(picture);
        EXPECT_FALSE(load(packer::encode(picture))) << &c - cases;
        EXPECT_EQ(log.lines(), c.log) << &c - cases;
    }
}

TEST(KpfLoader, AContainerThatIsCutShortAnywhereIsLogged) {
    // The cuts below start at four bytes, which leaves the marker whole, since a wrong marker is
    // dropped without logging.
    const Bytes whole = packer::encode(sound_container());
    // The last four bytes are a checksum that the last picture can do without.
    for (std::size_t length = 4; length < whole.size() - 4; ++length) {
        const LogCapture log;
        EXPECT_FALSE(load(ByteView(whole).first(length))) << length;
        EXPECT_THAT(log.lines(), testing::Contains(testing::AnyOf(kUnreadable, kBadPart))) << length;
    }
}

TEST(KpfLoader, WildCountsAndLengthsAllocateNothing) {
    const auto head = [] { return packer::ByteWriter{}.raw("KPXF").s16(0); };
    const auto to_groups = [&] { return head().s32(0).text("").block(png(10)); };
    // Each case puts one wild number where a count or length is read. In order these are the count
    // of key and value pairs, the length of the note, the size of the background, the count of
    // groups, the count of steps, the count of parts and the size of a part.
    for (const packer::ByteWriter& out :
         {head().s32(INT_MAX), head().s32(0, -1), head().s32(0, 0, INT_MAX), to_groups().s32(INT_MAX),
          to_groups().s32(1, 0, INT_MAX), to_groups().s32(1, 0, 0, INT_MAX),
          to_groups().s32(1, 0, 0, 1, -1)}) {
        const LogCapture log;
        EXPECT_FALSE(load(out.bytes()));
        EXPECT_THAT(log.lines(), ElementsAre(kUnreadable));
    }
}

}  // namespace
}  // namespace avg
