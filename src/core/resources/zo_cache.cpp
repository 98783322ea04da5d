/*
 * Finds pictures and sounds by their regular-form key in tables that all ZoCache objects share,
 * and loads what is missing, either at once through load or later through add_task and the
 * background loader. Both ways end in add_bitmap or add_sound, which decode the bytes and store
 * the result. Pictures and sounds each have a recency list, and store drops the oldest entry of a
 * list that outgrows its limit.
 */
#include "core/resources/zo_cache.h"

#include <algorithm>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "core/config/res_path.h"
#include "core/resources/resource_map.h"
#include "core/support/utils.h"
#include "core/support/z_debug.h"
#include "core/support/z_hashtable.h"
#include "platform/platform.h"
#include "presentation/animation/kpf_loader.h"
#include "presentation/bitmap.h"
#include "presentation/z_texture_scale.h"

namespace avg {
namespace {

using Resource = std::variant<BitmapPtr, AudioClipPtr>;

// The names of one kind of resource.
struct RecencyList {
    std::size_t limit;
    std::vector<std::string> paths;  // oldest first
    // store leaves these names out of paths, the only place where drop_oldest looks, so a name
    // should be entered before its resource is loaded.
    std::set<std::string> kept;

    void move_to_end(const std::string& key) {
        // Removing the key first keeps it in the list once only.
        std::erase(paths, key);
        paths.push_back(key);
    }
};

struct SharedTables {
    ZHashtable<std::string, Resource> object_hash;
    std::set<std::string> loading_task;
    RecencyList pictures{.limit = 20};
    RecencyList sounds{.limit = 10};
};

SharedTables shared;

std::optional<std::string> packaged_path(std::string_view key) {
    const auto stored_name = ResourceMap::Instance().GetMd5(key);
    if (!stored_name) return std::nullopt;
    return ResPath::sres().append(*stored_name);
}

template <typename Pointer>
Pointer load(std::string_view path, RecencyList& list, auto finish) {
    const std::string key = Utils::RegularFilename(path);
    if (!shared.object_hash.contains(key)) {
        const auto url = packaged_path(key);
        // finish runs before this returns and puts the resource in the table, or nothing if the
        // load failed, so the lookup below serves hits and misses alike.
        finish(url ? Platform::Instance().assets().load(*url) : std::nullopt, key);
    } else if (std::ranges::count(list.paths, key) > 0) {
        // Only names already in paths are moved: adding a kept or directly added one would open it
        // to drop_oldest.
        list.move_to_end(key);
    }
    // get_if gives null both for an absent key and for one that holds the other kind of resource.
    const Pointer* const held = std::get_if<Pointer>(shared.object_hash.Item(key));
    return held ? *held : nullptr;
}

// Ends the key's background task, and answers whether its resource is still wanted.
bool end_task(const std::string& key) {
    shared.loading_task.erase(key);
    // If a direct load overtook the background one, the key is already held and the late bytes are
    // ignored.
    return !shared.object_hash.contains(key);
}

// The list must not be empty; both callers make sure of that.
void drop_oldest(RecencyList& list) {
    shared.object_hash.erase(list.paths.front());
    list.paths.erase(list.paths.begin());
}

// What is merely remembered never keeps a picture that is needed from loading.
void make_room_for_a_picture() {
    // Stops when nothing is left to drop, even if there is still no room.
    while (!Picture::has_room_for(Picture::kLargestSquare) && !shared.pictures.paths.empty()) {
        drop_oldest(shared.pictures);
    }
}

void store(const std::string& key, Resource resource, RecencyList& list) {
    shared.object_hash.SetItem(key, std::move(resource));
    if (list.kept.contains(key)) return;
    list.move_to_end(key);
    // With a limit of 20, storing a 21st picture pushes out the first.
    if (list.paths.size() > list.limit) drop_oldest(list);
}

void log_invalid(const std::string& key) {
    ZDebug::Log("++++++++++无效资源：{}", key);
}

}  // namespace

void ZoCache::InitCache() {
    // This also empties the kept names and loading_task. Loads under way still finish and store
    // what they bring.
    shared = {};
}

BitmapPtr ZoCache::load_bitmap(std::string_view path) {
    return load<BitmapPtr>(path, shared.pictures, add_bitmap);
}

AudioClipPtr ZoCache::load_sound(std::string_view path) {
    return load<AudioClipPtr>(path, shared.sounds, add_sound);
}

bool ZoCache::is_have_resource(std::string_view path) {
    return shared.object_hash.contains(Utils::RegularFilename(path));
}

void ZoCache::keep_picture(std::string_view path) {
    shared.pictures.kept.insert(Utils::RegularFilename(path));
}

void ZoCache::keep_sound(std::string_view path) {
    shared.sounds.kept.insert(Utils::RegularFilename(path));
}

void ZoCache::direct_add_bitmap(std::string_view path, BitmapPtr bitmap) {
    shared.object_hash.SetItem(Utils::RegularFilename(path), std::move(bitmap));
}

bool ZoCache::isActiveImage(std::string_view path) {
    return Utils::RegularFilename(path).ends_with(".kpf");
}

bool ZoCache::add_task(std::string_view path, Finish finish) {
    if (path.empty()) return false;
    const std::string key = Utils::RegularFilename(path);
    auto url = packaged_path(key);
    if (!url) {
        ZDebug::Log("资源文件不存在：{}", key);
        return false;
    }
    // A held key must not enter loading_task, as no load would follow to take it out. insert
    // reports false for a key that is already loading, so two caches asking for it cause one load,
    // and both get true.
    if (shared.object_hash.contains(key) || !shared.loading_task.insert(key).second) return true;

    // The key is captured by value because the load outlives this call.
    _binary_loader.add_task(std::move(*url),
                            [finish, key](std::optional<Bytes> bytes) { finish(std::move(bytes), key); });
    return true;
}

void ZoCache::add_bitmap(std::optional<Bytes> bytes, const std::string& key) {
    // end_task comes first so that the key leaves loading_task even when no bytes came; otherwise
    // add_task would go on taking it for loading.
    if (!end_task(key) || !bytes) return;
    make_room_for_a_picture();
    if (isActiveImage(key)) {
        KpfLoader(onKpfComplete, key).loadBytes(*bytes);
        return;
    }

    auto picture = Picture::decode(*bytes);
    const auto size = ResourceMap::Instance().GetPicSize(key);
    // A picture with a listed size also needs room for its scaled form, or it is given up here.
    if (!picture || (size && !Picture::has_room_for(*size))) {
        log_invalid(key);
        return;
    }
    if (size) ZTextureScale::Bilinear(*picture, *size);
    store(key, std::make_shared<Bitmap>(std::make_shared<const Picture>(std::move(*picture))),
          shared.pictures);
}

// An animated picture joins the recent ones without pushing another out.
void ZoCache::onKpfComplete(const KpfLoader& loader) {
    shared.pictures.move_to_end(loader.path());
    shared.object_hash.SetItem(loader.path(), loader.aimImage());
}

void ZoCache::add_sound(std::optional<Bytes> bytes, const std::string& key) {
    if (!end_task(key)) return;
    // Missing bytes and bytes that do not open both end as a null clip, and so in the log.
    if (AudioClipPtr clip = bytes ? AudioClip::open(std::move(*bytes)) : nullptr) {
        store(key, std::move(clip), shared.sounds);
    } else {
        log_invalid(key);
    }
}

}  // namespace avg
