/*
 * Turns PNG and JPEG bytes into bitmaps and back, leaving the pixel work to SDL_image. Decoding
 * first reads the type and size straight from the bytes, so an unknown type or an oversized image
 * is refused before its pixels are decoded, and the decoded size must then agree with the one that
 * was checked. Encoding copies the bitmap into an SDL surface and lets the encoder write into a
 * byte vector through a custom stream. Bitmap words are premultiplied and SDL's are not, so pixels
 * are converted on the way, except for JPEG output, which drops alpha.
 */
#include "platform/image/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "base/Log.h"

namespace tl {

namespace {

constexpr std::array<uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t PNG_HEADER_END = 24;  // signature, chunk length, "IHDR", width, height
constexpr uint8_t JPEG_MARKER = 0xFF;
constexpr uint8_t JPEG_START_OF_IMAGE = 0xD8;

uint32_t CodecReadBigEndian(std::span<const uint8_t> bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        // The first byte ends up highest: 0x01, 0x2C gives 300. Bounds are not checked here, so
        // callers make sure that at + size lies within the data.
        value = value << 8 | bytes[at + i];
    }
    return value;
}

std::optional<ImageCodec::Header> CodecPngHeader(std::span<const uint8_t> bytes) {
    // The length test must come first: the name is read at offset 12, and the two sizes fill
    // offsets 16 to 23.
    if (bytes.size() < PNG_HEADER_END || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const uint32_t width = CodecReadBigEndian(bytes, 16, 4);
    const uint32_t height = CodecReadBigEndian(bytes, 20, 4);
    // PNG stores unsigned sizes, and a larger one would turn negative in the casts below.
    if (width > INT32_MAX || height > INT32_MAX) {
        return std::nullopt;
    }
    return ImageCodec::Header{ImageCodec::Format::Png, static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

/// Walks the JPEG segments up to the first start of frame, which holds the size.
std::optional<ImageCodec::Header> CodecJpegHeader(std::span<const uint8_t> bytes) {
    // The walk starts behind the two bytes of the start-of-image marker, which `ReadHeader` has
    // already matched.
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != JPEG_MARKER) {
            return std::nullopt;
        }
        const uint8_t marker = bytes[at + 1];
        if (marker == JPEG_MARKER) {
            ++at;  // fill byte
            continue;
        }
        const size_t length = CodecReadBigEndian(bytes, at + 2, 2);
        // The range C0 to CF marks frames except for three codes: C4 holds Huffman tables, C8 is
        // reserved and CC sets up arithmetic coding.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // Marker and length take two bytes each and the sample precision one, so height sits
            // at offset 5 and width at 7, nine bytes in all. Height comes before width, unlike in
            // PNG.
            if (at + 9 > bytes.size()) {
                return std::nullopt;
            }
            const auto height = static_cast<int32_t>(CodecReadBigEndian(bytes, at + 5, 2));
            const auto width = static_cast<int32_t>(CodecReadBigEndian(bytes, at + 7, 2));
            return ImageCodec::Header{ImageCodec::Format::Jpeg, width, height};
        }
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) {
            return std::nullopt;
        }
        // The two bytes added are the marker, which the length leaves out: a segment of length 16
        // at offset 2 leads to offset 20.
        at += 2 + length;
    }
    return std::nullopt;
}

/// Collects what SDL writes into a growing byte vector.
struct CodecSink {
    static std::vector<uint8_t>& Bytes(SDL_RWops* ops) {
        // The pointer is the one `CodecEncode` stores in data1; the stream borrows the vector and
        // does not own it.
        return *static_cast<std::vector<uint8_t>*>(ops->hidden.unknown.data1);
    }
    static Sint64 Size(SDL_RWops* ops) { return static_cast<Sint64>(Bytes(ops).size()); }
    static Sint64 Seek(SDL_RWops* ops, Sint64 offset, int whence) {
        // The encoders only ever append; seeking is answered with the end.
        (void)offset;
        (void)whence;
        return Size(ops);
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t Write(SDL_RWops* ops, const void* data, size_t size, size_t count) {
        const auto* from = static_cast<const uint8_t*>(data);
        Bytes(ops).insert(Bytes(ops).end(), from, from + size * count);
        // SDL expects the number of items written, not bytes; a smaller number would be taken as a
        // failed write.
        return count;
    }
    static int Close(SDL_RWops*) { return 0; }
};

SDL_Surface* CodecSurfaceOf(const Bitmap& bitmap, bool keepAlpha) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return nullptr;
    }
    for (int32_t y = 0; y < bitmap.height(); ++y) {
        // Rows are stepped by the pitch in bytes, since SDL may pad them beyond four bytes per
        // pixel.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int32_t x = 0; x < bitmap.width(); ++x) {
            const uint32_t word = bitmap.words()[static_cast<size_t>(y) * bitmap.width() + x];
            // Over black, a premultiplied colour is the colour itself.
            row[x] = keepAlpha ? UnpremultiplyArgb(word) : (word | 0xFF000000u);
        }
    }
    return surface;
}

template <class Save>
std::vector<uint8_t> CodecEncode(const Bitmap& bitmap, bool keepAlpha, Save save) {
    std::vector<uint8_t> bytes;
    if (bitmap.disposed()) {
        return bytes;
    }
    SDL_Surface* surface = CodecSurfaceOf(bitmap, keepAlpha);
    SDL_RWops* sink = SDL_AllocRW();
    if (!surface || !sink) {
        LogError("image encoding: out of memory for {}x{}", bitmap.width(), bitmap.height());
        SDL_FreeSurface(surface);
        SDL_FreeRW(sink);
        return bytes;
    }
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->size = CodecSink::Size;
    sink->seek = CodecSink::Seek;
    sink->read = CodecSink::Read;
    sink->write = CodecSink::Write;
    sink->close = CodecSink::Close;
    sink->hidden.unknown.data1 = &bytes;
    // The savers return 0 on success. After a failure the partial output is cleared, so callers
    // get an empty vector and not a truncated image.
    if (save(surface, sink) != 0) {
        LogError("image encoding failed: {}", SDL_GetError());
        bytes.clear();
    }
    // Both savers are called with 0 as their last stream argument, which leaves the stream to be
    // freed here.
    SDL_FreeRW(sink);
    SDL_FreeSurface(surface);
    return bytes;
}

}  // namespace

std::optional<ImageCodec::Header> ImageCodec::ReadHeader(std::span<const uint8_t> bytes) {
    if (bytes.size() >= PNG_SIGNATURE.size() && std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), bytes.begin())) {
        return CodecPngHeader(bytes);
    }
    if (bytes.size() >= 2 && bytes[0] == JPEG_MARKER && bytes[1] == JPEG_START_OF_IMAGE) {
        return CodecJpegHeader(bytes);
    }
    return std::nullopt;
}

Ref<Bitmap> ImageCodec::Decode(std::span<const uint8_t> bytes) {
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header) {
        LogWarn("image decoding: not a PNG or JPEG image ({} bytes)", bytes.size());
        return nullptr;
    }
    // Zero sizes have to be caught here, since the header readers let them through.
    if (header->width <= 0 || header->height <= 0 || header->width > Bitmap::MAX_EDGE ||
        header->height > Bitmap::MAX_EDGE) {
        LogWarn("image decoding: refused an image of {}x{}", header->width, header->height);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream over: SDL_image closes it whether or not decoding succeeds.
    SDL_Surface* decoded = IMG_LoadTyped_RW(source, 1, header->format == Format::Png ? "PNG" : "JPG");
    if (!decoded) {
        LogWarn("image decoding failed: {}", IMG_GetError());
        return nullptr;
    }
    // Whatever pixel format the decoder chose becomes 32-bit ARGB, which lets the loop below read
    // whole words.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!converted) {
        LogWarn("image decoding: conversion failed: {}", SDL_GetError());
        return nullptr;
    }
    Ref<Bitmap> bitmap;
    if (converted->w == header->width && converted->h == header->height) {
        // The bitmap needs no initial fill because the loop writes each of its words.
        bitmap = New<Bitmap>(converted->w, converted->h, true, Bitmap::Unfilled{});
        auto words = bitmap->words();
        for (int32_t y = 0; y < converted->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) +
                                                                y * converted->pitch);
            for (int32_t x = 0; x < converted->w; ++x) {
                words[static_cast<size_t>(y) * converted->w + x] = PremultiplyArgb(row[x]);
            }
        }
    } else {
        LogWarn("image decoding: the header's size is not the image's");
    }
    SDL_FreeSurface(converted);
    return bitmap;
}

std::vector<uint8_t> ImageCodec::EncodePng(const Bitmap& bitmap) {
    return CodecEncode(bitmap, true,
                       [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::vector<uint8_t> ImageCodec::EncodeJpeg(const Bitmap& bitmap, int32_t quality) {
    // The lambda captures the limited value, so a quality of 0 encodes as 1 and 150 as 100.
    const int32_t clamped = std::clamp(quality, 1, 100);
    return CodecEncode(bitmap, false, [clamped](SDL_Surface* surface, SDL_RWops* sink) {
        return IMG_SaveJPG_RW(surface, sink, 0, clamped);
    });
}

}  // namespace tl
