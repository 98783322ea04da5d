#pragma once

#include <functional>
#include <string>
#include <utility>

#include "presentation/bitmap.h"

namespace avg {

class SimpleReader;

// Reads the container of an animated picture: a background, frame groups of timed steps, and part pictures.
class KpfLoader {
public:
    using Callback = std::function<void(const KpfLoader&)>;

    KpfLoader(Callback oc, std::string path) : _on_kpf_complete(std::move(oc)), _path(std::move(path)) {}

    // Runs the callback, before it returns, only when there are part pictures and every picture decodes.
    void loadBytes(ByteView data);

    const std::string& path() const { return _path; }
    const BitmapPtr& aimImage() const { return _aim_image; }

private:
    bool read_container(SimpleReader& sr);
    void read_frame_group(SimpleReader& sr);
    bool LoadBG(ByteView data);
    bool LoadPic(ByteView data, int index);

    Callback _on_kpf_complete;
    std::string _path;
    ZArrayList<KpfFrame> _part_frame;
    BitmapPtr _aim_image;
};

}  // namespace avg
