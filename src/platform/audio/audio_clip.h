#pragma once

#include <memory>

#include "platform/support/bytes.h"

namespace avg {

// A sound as it was stored; it is decoded while it plays.
class AudioClip {
    struct Key {};

public:
    // WAV, MP3, Ogg Vorbis, Opus or FLAC, told by content. Null when the bytes are none of these,
    // hold no sound, or have more than two channels.
    static std::shared_ptr<const AudioClip> open(Bytes bytes);

    // For open() alone.
    AudioClip(Key, Bytes bytes, float length) : _bytes(std::move(bytes)), _length(length) {}

    // In seconds.
    float length() const { return _length; }
    ByteView bytes() const { return _bytes; }

private:
    Bytes _bytes;
    float _length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace avg
