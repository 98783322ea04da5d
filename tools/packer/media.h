#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/support/bytes.h"
#include "platform/support/color.h"
#include "platform/support/geometry.h"

namespace avg::packer {

inline constexpr int kSampleRate = 44100;

Bytes solid_png(PixelSize size, Color color);

// 16-bit PCM, from samples between -1 and 1 with the channels interleaved.
Bytes wav(std::span<const float> samples, int channels = 1, int rate = kSampleRate);
// One level throughout, so that a test can read the volume off any sample of the mix.
Bytes constant_wav(float level, double seconds, int rate = kSampleRate);
Bytes sine_wav(double hertz, double seconds, float amplitude = 0.5F, int rate = kSampleRate);

struct FrameStep {
    int time = 0;   // the step is held for time + 2 updates
    int index = 0;  // of the part that it shows
};

struct FrameGroup {
    std::string name;
    std::vector<FrameStep> steps;
};

// The container of a resource whose name ends in ".kpf". Its pictures are PNG or JPEG files.
struct AnimatedPicture {
    Bytes background;
    std::vector<Bytes> parts;
    std::vector<FrameGroup> groups;
    std::string marker = "KPXF";
    // The player passes over these two.
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string text;
};

Bytes encode(const AnimatedPicture& picture);

}  // namespace avg::packer
