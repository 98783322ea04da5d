/*
 * Accepts sound data only after a trial read yields samples, then keeps the bytes with their
 * length.
 */
#include "platform/audio/audio_clip.h"

#include <utility>

#include "platform/audio/sound_decoder.h"

namespace avg {

AudioClipPtr AudioClip::open(Bytes bytes) {
    SoundDecoder decoder(bytes);
    if (decoder.read(1).empty()) return nullptr;
    return std::make_shared<const AudioClip>(Key{}, std::move(bytes), static_cast<float>(decoder.length()));
}

}  // namespace avg
