#pragma once

#include <memory>

#include "platform/support/bytes.h"

namespace avg {

// A sound as it was stored; it is decoded while it plays.
class AudioClip {
public:
    // WAV, MP3, Ogg Vorbis, Opus or FLAC, told by content. Null when the bytes are none of these.
    static std::shared_ptr<const AudioClip> open(Bytes bytes);

    // In seconds.
    float length() const;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace avg
