#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "base/GenericPool.h"
#include "base/Ref.h"

namespace tl {

/// A colour as callers name it: 0xAARRGGBB, not premultiplied.
using Argb = uint32_t;

/// A rectangle of whole pixels.
struct PixelRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The part of this rectangle that lies inside `other`.
    PixelRect intersection(const PixelRect& other) const;
};

/// A 2D affine map, y down: x' = a x + c y + tx, y' = b x + d y + ty.
struct BitmapTransform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static BitmapTransform Translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static BitmapTransform Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// This map followed by `next`.
    BitmapTransform then(const BitmapTransform& next) const;
};

/// Writes a bitmap's pixels after it is made, a part at a time, so that a large picture read from a file can be
/// written over the frames that follow its loading rather than all in the frame that loaded it.
class PixelFill {
public:
    virtual ~PixelFill() = default;
    /// Writes the next pixels of `words`, about `budgetBytes` of them; true once the last one is written. A fill that
    /// cannot go on writes the rest clear and is done.
    virtual bool writeSome(std::span<uint32_t> words, size_t budgetBytes) = 0;
};

/// An image in memory: rows from the top, each pixel one premultiplied 0xAARRGGBB word in native byte order
/// (the layout that Cairo and SDL share), so that text, vector drawing and decoding write into it directly.
/// An opaque bitmap keeps every alpha at 255. A disposed bitmap has no pixels and reads as transparent.
class Bitmap final : public IDisposable {
public:
    /// The longest edge of any bitmap: the largest GPU texture and the largest stage. The decoder refuses larger
    /// images, and larger sizes are clamped, so that no size asked for can claim more than 64 MiB.
    static constexpr int32_t MAX_EDGE = 4096;

    /// Asks for an image whose pixels are left as the allocator gives them, for a decoder that writes every one
    /// before the image is used or drops the image: filling them first would pass over them once more for nothing.
    struct Unfilled {};

    /// A `width` x `height` image filled with `fill`. Sizes are clamped to 1..MAX_EDGE.
    Bitmap(int32_t width, int32_t height, bool transparent = true, Argb fill = 0);
    Bitmap(int32_t width, int32_t height, bool transparent, Unfilled);
    /// An image whose pixels `fill` writes later: a part at each `fillSome`, and all that is left as soon as anything
    /// reads or writes them, so that no reader ever sees a pixel before it is written.
    Bitmap(int32_t width, int32_t height, bool transparent, std::unique_ptr<PixelFill> fill);

    int32_t width() const { return mWidth; }
    int32_t height() const { return mHeight; }
    bool transparent() const { return mTransparent; }
    bool disposed() const { return mPixels == nullptr; }
    /// Whether its fill still has pixels to write.
    bool filling() const { return mFill != nullptr; }
    /// Lets the fill write about `budgetBytes` more; true once every pixel is written.
    bool fillSome(size_t budgetBytes);
    /// Runs `done` once every pixel is written, before whatever asked for the pixels gets them; at once when none is
    /// left to write. A disposed image never runs it.
    void whenFilled(std::function<void(const Bitmap&)> done);
    PixelRect rect() const { return {0, 0, mWidth, mHeight}; }
    /// The smallest rectangle that holds every pixel other than clear black (0); empty when there is none, as in
    /// a transparent bitmap that nothing was drawn on.
    PixelRect paintedArea() const;

    /// The premultiplied words, row after row (stride = width); empty after disposal.
    std::span<uint32_t> words();
    std::span<const uint32_t> words() const;

    /// The colour at a pixel, not premultiplied; 0 outside the image.
    Argb getPixel32(int32_t x, int32_t y) const;
    /// Sets one pixel; outside the image nothing happens.
    void setPixel32(int32_t x, int32_t y, Argb color);
    /// Sets every pixel of the rectangle (clipped to the image) to the colour, without blending.
    void fillRect(const PixelRect& area, Argb color);
    /// Copies a rectangle of `source` to (destX, destY): replacing the pixels, or blending over them with
    /// `mergeAlpha`. Source and target may be the same bitmap.
    void copyPixels(const Bitmap& source, const PixelRect& sourceRect, int32_t destX, int32_t destY,
                    bool mergeAlpha = false);
    /// Draws `source` over this image through `transform`, blending, at `alpha` (0..1); `smoothing` filters
    /// bilinearly, otherwise the nearest pixel is taken.
    void draw(const Bitmap& source, const BitmapTransform& transform, bool smoothing = true, double alpha = 1);

    /// A copy with its own pixels; `transparent` false makes an opaque copy over black.
    Ref<Bitmap> clone() const;
    Ref<Bitmap> cloneAs(bool transparent) const;
    /// A new image of the given size showing this one stretched over it.
    Ref<Bitmap> scaled(int32_t width, int32_t height, bool smoothing = true) const;

    void Dispose() override;

    ~Bitmap() override;

private:
    void forceOpaque();
    /// Has the fill write what it has left, so that the pixels can be used.
    void settle() const {
        if (mFill) {
            finishFill();
        }
    }
    void finishFill() const;
    void endFill() const;
    std::span<uint32_t> allWords() const;
    /// Room for the image's pixels, zeroed or as the allocator leaves them; throws when there is none.
    uint32_t* AllocatePixels(bool zeroed) const;

    int32_t mWidth = 0;
    int32_t mHeight = 0;
    bool mTransparent = true;
    uint32_t* mPixels = nullptr;
    // Written while the pixels are read: a fill is part of making the image, not a change that readers see.
    mutable std::unique_ptr<PixelFill> mFill;
    mutable std::function<void(const Bitmap&)> mWhenFilled;
};

/// `channel` times `alpha` / 255, rounded to the nearest, without a division.
constexpr uint32_t ScaleChannelByAlpha(uint32_t channel, uint32_t alpha) {
    const uint32_t product = channel * alpha + 128;
    return (product + (product >> 8)) >> 8;
}

/// Premultiplies one 0xAARRGGBB colour. It has neither a branch nor a division, since it runs over every word of
/// each decoded picture, most of whose words are translucent in some.
constexpr uint32_t PremultiplyArgb(Argb color) {
    const uint32_t alpha = color >> 24;
    return (alpha << 24) | (ScaleChannelByAlpha((color >> 16) & 0xFF, alpha) << 16) |
           (ScaleChannelByAlpha((color >> 8) & 0xFF, alpha) << 8) | ScaleChannelByAlpha(color & 0xFF, alpha);
}

/// Premultiplies words as a picture file stores them, 0xAARRGGBB in big-endian byte order, into native words in
/// place: each ends as `PremultiplyArgb` of the word read in the file's order. Decoding runs it over every word of a
/// picture, so it takes four words a step where the processor can.
void PremultiplyBigEndianArgb(std::span<uint32_t> words);

/// Undoes `PremultiplyArgb`; transparent black stays 0.
Argb UnpremultiplyArgb(uint32_t word);

}  // namespace tl
