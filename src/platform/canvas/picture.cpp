/*
 * Decodes PNG and JPEG bytes into 8-bit RGBA pixels, and encodes pixels as PNG. The first bytes
 * choose the decoder, and others give nothing. Both decoders read the header first and check its
 * size against the caller's limit and the room left in the total for all pictures, before they
 * allocate any pixels. Failed decoding comes back as an empty optional or a null pointer, whereas
 * a failed encoding throws.
 */
#include "platform/canvas/picture.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <spng.h>
#include <turbojpeg.h>

#include "platform/support/c_handle.h"

namespace avg {
namespace {

constexpr int kMaxSide = 16384;
constexpr int kMaxPixels = Picture::kLargestSquare.width * Picture::kLargestSquare.height;
constexpr std::size_t kMaxPixelsInAll = 250'000'000;
// A PNG's texts and colour profiles are compressed too, and could unpack to any size.
constexpr std::size_t kMaxMetadataBytes = 32 << 20;
constexpr int kPngCompressionLevel = 3;

using PngContext = CHandle<spng_ctx, spng_ctx_free>;

bool fits(PixelSize size, PixelSize largest) {
    // has_room_for() also turns down sizes below 1, so the decoders need no check of their own.
    return Picture::has_room_for(size) && size.width <= largest.width && size.height <= largest.height;
}

std::optional<Picture> decode_png(ByteView bytes, PixelSize largest) {
    const PngContext png{spng_ctx_new(0)};
    spng_ihdr header{};
    if (spng_set_chunk_limits(png.get(), kMaxMetadataBytes, kMaxMetadataBytes) != 0 ||
        spng_set_png_buffer(png.get(), bytes.data(), bytes.size()) != 0 ||
        spng_get_ihdr(png.get(), &header) != 0) {
        return std::nullopt;
    }
    const PixelSize size{static_cast<int>(header.width), static_cast<int>(header.height)};
    if (!fits(size, largest)) return std::nullopt;

    Picture picture{size};
    // The rows lie in one block without gaps, so the first row's pointer serves for the whole
    // picture. SPNG_DECODE_TRNS turns a PNG's separate transparency entry into alpha.
    if (spng_decode_image(png.get(), picture.row(0).data(), Picture::pixel_count(size) * sizeof(Color),
                          SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0 ||
        spng_decode_chunks(png.get()) == SPNG_IO_EOF) {
        return std::nullopt;
    }
    return picture;
}

// The decoder fails alike on a file that lacks pixels and on one that a careless encoder wrote whole. Only
// its message tells them apart.
bool is_merely_untidy(tjhandle jpeg, ByteView bytes) {
    constexpr auto kHarmless = std::to_array<std::string_view>(
        {"extraneous bytes", "unknown JFIF revision", "Invalid SOS parameters"});
    const std::string_view message = tjGetErrorStr2(jpeg);
    // FF D9 is JPEG's end marker. A file cut short usually lacks it, so a harmless message alone
    // is not enough.
    return as_text(bytes).ends_with("\xFF\xD9") &&
           std::ranges::any_of(kHarmless, [&](std::string_view words) {
               return message.find(words) != std::string_view::npos;
           });
}

// A JPEG made for print holds its four inks inverted: 255 is none. They arrive in the place of the four
// channels.
void convert_inks(Picture& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (Color& pixel : picture.row(y)) {
            // Ink and black multiply: 200 under a black of 128 gives 200 * 128 / 255 = 100, and
            // under 255 it stays 200. The new colour is complete before it is assigned, so all
            // three inks see the old black value.
            const auto under_black = [&](std::uint8_t ink) {
                return static_cast<std::uint8_t>(ink * pixel.a / 255);
            };
            pixel = {under_black(pixel.r), under_black(pixel.g), under_black(pixel.b), 255};
        }
    }
}

std::optional<Picture> decode_jpeg(ByteView bytes, PixelSize largest) {
    const CHandle<void, tjDestroy> jpeg{tjInitDecompress()};
    PixelSize size;
    int subsampling = 0;
    int color_space = 0;
    // A header that cannot be read leaves the size invalid.
    tjDecompressHeader3(jpeg.get(), bytes.data(), bytes.size(), &size.width, &size.height, &subsampling,
                        &color_space);
    if (!fits(size, largest)) return std::nullopt;

    // The library cannot turn these two colour spaces into RGB, so they are fetched as four inks
    // and converted below.
    const bool has_inks = color_space == TJCS_CMYK || color_space == TJCS_YCCK;
    Picture picture{size};
    // A pitch of 0 means rows without padding, as Picture stores them. TJFLAG_LIMITSCANS makes the
    // library give up on a progressive file with an unreasonable number of scans, which could take
    // very long to decode.
    if (tjDecompress2(jpeg.get(), bytes.data(), bytes.size(),
                      reinterpret_cast<unsigned char*>(picture.row(0).data()), size.width, 0, size.height,
                      has_inks ? TJPF_CMYK : TJPF_RGBA, TJFLAG_LIMITSCANS) != 0 &&
        !is_merely_untidy(jpeg.get(), bytes)) {
        return std::nullopt;
    }
    if (has_inks) convert_inks(picture);
    return picture;
}

}  // namespace

bool Picture::is_valid_size(PixelSize size) {
    // The sides are tested before they are multiplied, which keeps the product within an int:
    // 16384 * 16384 is 268435456.
    return size.width >= 1 && size.height >= 1 && size.width <= kMaxSide && size.height <= kMaxSide &&
           size.width * size.height <= kMaxPixels;
}

std::size_t Picture::pixel_count(PixelSize size) {
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

bool Picture::has_room_for(PixelSize size) {
    // The validity test must come first, since pixel_count() would turn a negative side into a
    // huge number. With 249000000 pixels claimed, the total has room for 1000 by 1000 more, but
    // not for 1001 by 1000.
    return is_valid_size(size) && Claim::total + pixel_count(size) <= kMaxPixelsInAll;
}

std::optional<Picture> Picture::decode(ByteView bytes) {
    return decode(bytes, {kMaxSide, kMaxSide});
}

std::optional<Picture> Picture::decode(ByteView bytes, PixelSize largest) {
    if (as_text(bytes).starts_with("\x89PNG")) return decode_png(bytes, largest);
    if (as_text(bytes).starts_with("\xFF\xD8")) return decode_jpeg(bytes, largest);
    return std::nullopt;
}

PicturePtr decode_shared(ByteView bytes) {
    return decode_shared(bytes, {kMaxSide, kMaxSide});
}

PicturePtr decode_shared(ByteView bytes, PixelSize largest) {
    auto picture = Picture::decode(bytes, largest);
    return picture ? std::make_shared<const Picture>(std::move(*picture)) : nullptr;
}

Picture::Picture(PixelSize size, Color fill) : _size(size), _pixels(pixel_count(size), fill) {
    // The caller has to check the size beforehand, as the decoders do with fits(); the assertion
    // vanishes where NDEBUG is defined.
    assert(is_valid_size(size));
}

Bytes Picture::encode_png() const {
    const PngContext png{spng_ctx_new(SPNG_CTX_ENCODER)};
    // The fields not named are zero, which in PNG means the standard compression and filter
    // methods and no interlacing.
    spng_ihdr header{.width = static_cast<std::uint32_t>(width()),
                     .height = static_cast<std::uint32_t>(height()),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_ihdr(png.get(), &header);
    // Without this option there would be no buffer to fetch after encoding.
    spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, kPngCompressionLevel);
    // Trying every filter on every row would take most of the time.
    spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB);
    int error = spng_encode_image(png.get(), _pixels.data(), _pixels.size() * sizeof(Color), SPNG_FMT_PNG,
                                  SPNG_ENCODE_FINALIZE);
    if (error != 0) throw std::runtime_error(spng_strerror(error));

    std::size_t length = 0;
    // libspng hands over ownership of the buffer, so the handle frees it once its bytes are copied
    // into the result.
    const CHandle<std::uint8_t, std::free> encoded{
        static_cast<std::uint8_t*>(spng_get_png_buffer(png.get(), &length, &error))};
    return {encoded.get(), encoded.get() + length};
}

std::span<const Color> Picture::row(int y) const {
    // The pixel count of the y rows above is the offset: at a width of 10, row 3 is pixels 30 to
    // 39. `y` must lie from 0 to height - 1.
    return std::span{_pixels}.subspan(pixel_count({width(), y}), static_cast<std::size_t>(width()));
}

std::span<Color> Picture::row(int y) {
    return std::span{_pixels}.subspan(pixel_count({width(), y}), static_cast<std::size_t>(width()));
}

}  // namespace avg
