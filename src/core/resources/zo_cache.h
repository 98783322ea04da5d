#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/resources/binary_loader.h"
#include "platform/audio/audio_clip.h"

namespace avg {

class Bitmap;
class KpfLoader;
using BitmapPtr = std::shared_ptr<Bitmap>;

// The category folders of logical resource names.
namespace Folder {
inline const std::string kBackground = "Graphics/Background/";
inline const std::string kButton = "Graphics/Button/";
inline const std::string kFace = "Graphics/Face/";
inline const std::string kOther = "Graphics/Other/";
inline const std::string kSystem = "Graphics/System/";
inline const std::string kTransitions = "Graphics/Transitions/";
inline const std::string kUi = "Graphics/UI/";
inline const std::string kBgm = "Audio/BGM/";
inline const std::string kSe = "Audio/SE/";
}  // namespace Folder

// Loads pictures and sounds by logical name and keeps the most recent ones. All caches share what they hold;
// each has its own background loader. Whatever is dropped lives on for as long as it is shown or played.
class ZoCache {
public:
    // Empties the shared tables.
    static void InitCache();

    // Null when the name is not in the resource map or its file does not decode.
    BitmapPtr load_bitmap(std::string_view path);
    AudioClipPtr load_sound(std::string_view path);

    BitmapPtr background(const std::string& name) { return load_bitmap(Folder::kBackground + name); }
    BitmapPtr button(const std::string& name) { return load_bitmap(Folder::kButton + name); }
    BitmapPtr face(const std::string& name) { return load_bitmap(Folder::kFace + name); }
    BitmapPtr other(const std::string& name) { return load_bitmap(Folder::kOther + name); }
    BitmapPtr system(const std::string& name) { return load_bitmap(Folder::kSystem + name); }
    BitmapPtr transitions(const std::string& name) { return load_bitmap(Folder::kTransitions + name); }
    BitmapPtr ui(const std::string& name) { return load_bitmap(Folder::kUi + name); }
    AudioClipPtr bgm(const std::string& name) { return load_sound(Folder::kBgm + name); }
    AudioClipPtr se(const std::string& name) { return load_sound(Folder::kSe + name); }

    static bool is_have_resource(std::string_view path);

    // What is named here is never dropped once it is loaded.
    static void keep_picture(std::string_view path);
    static void keep_sound(std::string_view path);
    // Replaces what the path held, for good.
    static void direct_add_bitmap(std::string_view path, BitmapPtr bitmap);

    // Whether the path names an animated-picture container.
    static bool isActiveImage(std::string_view path);

    // Queue a background load. False when the name is empty or not in the resource map.
    bool add_image_task(std::string_view path) { return add_task(path, add_bitmap); }
    bool add_audio_task(std::string_view path) { return add_task(path, add_sound); }
    bool add_button(const std::string& name) {
        return !name.empty() && add_image_task(Folder::kButton + name);
    }

private:
    // The end of every load, in the background or not. `key` is the path in regular form.
    using Finish = void (*)(std::optional<Bytes> bytes, const std::string& key);
    static void add_bitmap(std::optional<Bytes> bytes, const std::string& key);
    static void add_sound(std::optional<Bytes> bytes, const std::string& key);
    static void onKpfComplete(const KpfLoader& loader);

    bool add_task(std::string_view path, Finish finish);

    BinaryLoader _binary_loader;
};

}  // namespace avg
