/*
 * Keeps an image as one heap block of premultiplied words and edits it on the CPU: fills, clipped
 * copies, blending, a search for painted pixels, and drawing through BitmapCanvas. Colours given
 * by callers are premultiplied on the way in and divided back on the way out. A PixelFill may
 * still owe pixels, so methods that use them settle first, which runs the fill to its end and then
 * the whenFilled callback. They then test mPixels, whose null value marks a disposed image. Writes
 * into an opaque image put alpha back to 255.
 */
#include "platform/image/Bitmap.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/image/BitmapCanvas.h"

namespace tl {

namespace {

constexpr uint32_t ALPHA_MASK = 0xFF000000u;
constexpr uint32_t OPAQUE_BLACK = 0xFF000000u;

// Computes source + target * (1 - source alpha) for the four channels, alpha included. Half red
// 0x80800000 over blue 0xFF0000FF has inverse 127: alpha is 128 + 127 = 255, red 128, blue 127,
// giving 0xFF80007F. The cap at 255 matters for a source channel larger than its alpha, which
// would otherwise carry into the next channel.
uint32_t PixelBlendOver(uint32_t source, uint32_t target) {
    const uint32_t inverse = 255 - (source >> 24);
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t s = (source >> shift) & 0xFF;
        const uint32_t t = (target >> shift) & 0xFF;
        const uint32_t mixed = s + (t * inverse + 127) / 255;
        result |= std::min<uint32_t>(mixed, 255) << shift;
    }
    return result;
}

// On a little-endian machine the file bytes FF 11 22 33 load as 0x332211FF, and the swap gives
// 0xFF112233.
uint32_t NativeFromBigEndian(uint32_t fileWord) {
    if constexpr (std::endian::native == std::endian::little) {
        return __builtin_bswap32(fileWord);
    }
    return fileWord;
}

#if defined(__SSE2__)
// Two file words widened to 16 bits a channel, [A R G B A R G B], premultiplied and in native order: each channel
// is scaled as `ScaleChannelByAlpha` scales it, and alpha by 255, which keeps it.
__m128i PremultiplyTwoWideWords(__m128i wide) {
    constexpr int REVERSED = _MM_SHUFFLE(0, 1, 2, 3);
    constexpr int ALPHA_EVERYWHERE = _MM_SHUFFLE(3, 3, 3, 3);
    const __m128i native = _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, REVERSED), REVERSED);  // [B G R A] twice
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(native, ALPHA_EVERYWHERE), ALPHA_EVERYWHERE);
    // Lanes 3 and 7 hold alpha once the order is native; `_mm_set_epi16` takes the highest lane
    // first.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i scale =
        _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
    // The sums fit 16 unsigned bits: at most 255 * 255 + 128 = 65153, and adding its high byte,
    // 254, gives 65407. Channel 200 at alpha 128 gives 25728, then (25728 + 100) >> 8 = 100.
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(native, scale), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}
#endif

}  // namespace

void PremultiplyBigEndianArgb(std::span<uint32_t> words) {
    size_t index = 0;
#if defined(__SSE2__)
    constexpr size_t WORDS_A_STEP = 4;
    const __m128i zero = _mm_setzero_si128();
    for (; index + WORDS_A_STEP <= words.size(); index += WORDS_A_STEP) {
        // A span of words promises only four-byte alignment, hence the unaligned load and store.
        auto* at = reinterpret_cast<__m128i*>(words.data() + index);
        const __m128i four = _mm_loadu_si128(at);
        // Interleaving with zero widens words 0 and 1 here, 2 and 3 below; the pack puts them back
        // in that order, and its saturation changes nothing because the lanes are at most 255.
        const __m128i low = PremultiplyTwoWideWords(_mm_unpacklo_epi8(four, zero));
        const __m128i high = PremultiplyTwoWideWords(_mm_unpackhi_epi8(four, zero));
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
#endif
    // Takes what the four-word steps left, or everything without SSE2: of 10 words, the last 2
    // come here.
    for (; index < words.size(); ++index) {
        words[index] = PremultiplyArgb(NativeFromBigEndian(words[index]));
    }
}

// The edges are added in 64 bits, since x + width can pass the 32-bit range. Rectangles that do
// not overlap, or merely touch, give a zero size.
PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int64_t left = std::max<int64_t>(x, other.x);
    const int64_t top = std::max<int64_t>(y, other.y);
    const int64_t right = std::min<int64_t>(int64_t{x} + width, int64_t{other.x} + other.width);
    const int64_t bottom = std::min<int64_t>(int64_t{y} + height, int64_t{other.y} + other.height);
    if (right <= left || bottom <= top) {
        return {static_cast<int32_t>(left), static_cast<int32_t>(top), 0, 0};
    }
    return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
            static_cast<int32_t>(bottom - top)};
}

// Multiplies the two maps, with `next` applied second, so order matters: Scale(2, 2) then
// Translation(10, 0) sends x = 3 to 16, while the reverse order sends it to 26.
BitmapTransform BitmapTransform::then(const BitmapTransform& next) const {
    return {next.a * a + next.c * b,
            next.b * a + next.d * b,
            next.a * c + next.c * d,
            next.b * c + next.d * d,
            next.a * tx + next.c * ty + next.tx,
            next.b * tx + next.d * ty + next.ty};
}

Argb UnpremultiplyArgb(uint32_t word) {
    const uint32_t alpha = word >> 24;
    // Zero alpha has no colour to recover and would divide by zero; full alpha needs no change.
    if (alpha == 255 || alpha == 0) {
        return alpha == 0 ? 0 : word;
    }
    uint32_t result = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t channel = (word >> shift) & 0xFF;
        // Adding half of alpha rounds to the nearest, but what premultiplying rounded away stays
        // lost: 200 at alpha 128 is stored as 100 and comes back as (25500 + 64) / 128 = 199. The
        // cap covers a channel larger than its alpha.
        result |= std::min<uint32_t>((channel * 255 + alpha / 2) / alpha, 255) << shift;
    }
    return result;
}

Bitmap::Bitmap(int32_t width, int32_t height, bool transparent, Argb fill)
    : mWidth(std::clamp(width, 1, MAX_EDGE)), mHeight(std::clamp(height, 1, MAX_EDGE)), mTransparent(transparent) {
    // For an opaque image the word is never 0, so it takes the filling path below even when the
    // colour is black.
    const uint32_t word = transparent ? PremultiplyArgb(fill) : (fill | OPAQUE_BLACK);
    // A clear image takes its pixels zeroed from the allocator, which leaves a large one's pages to the system
    // until something is drawn there: a layer of the stage's size that paints one field holds only its rows.
    mPixels = AllocatePixels(word == 0);
    if (word != 0) {
        std::fill_n(mPixels, words().size(), word);
    }
}

// Whoever writes the pixels of an opaque image made this way must store alpha 255 as well, since
// nothing here sets it.
Bitmap::Bitmap(int32_t width, int32_t height, bool transparent, Unfilled)
    : mWidth(std::clamp(width, 1, MAX_EDGE)), mHeight(std::clamp(height, 1, MAX_EDGE)), mTransparent(transparent) {
    mPixels = AllocatePixels(false);
}

uint32_t* Bitmap::AllocatePixels(bool zeroed) const {
    const size_t count = static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight);
    void* pixels = zeroed ? std::calloc(count, sizeof(uint32_t)) : std::malloc(count * sizeof(uint32_t));
    if (!pixels) {
        throw std::bad_alloc();
    }
    return static_cast<uint32_t*>(pixels);
}

Bitmap::Bitmap(int32_t width, int32_t height, bool transparent, std::unique_ptr<PixelFill> fill)
    : Bitmap(width, height, transparent, Unfilled{}) {
    mFill = std::move(fill);
}

Bitmap::~Bitmap() {
    std::free(mPixels);
}

// Drops an unfinished fill together with its callback, which then never runs. The size stays
// readable, and a second call or the destructor merely frees null.
void Bitmap::Dispose() {
    mFill = nullptr;
    mWhenFilled = nullptr;
    std::free(mPixels);
    mPixels = nullptr;
}

// Does not settle, unlike words(): the fill itself is handed this span, and settling here would
// start the fill again from within.
std::span<uint32_t> Bitmap::allWords() const {
    return {mPixels, static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight)};
}

bool Bitmap::fillSome(size_t budgetBytes) {
    if (!mFill) {
        return true;
    }
    if (!mFill->writeSome(allWords(), budgetBytes)) {
        return false;
    }
    endFill();
    return true;
}

// Needs a fill to be present, which settle checks. The loop ends when writeSome reports its last
// pixel, so a fill has to return true eventually.
void Bitmap::finishFill() const {
    while (!mFill->writeSome(allWords(), SIZE_MAX)) {
    }
    endFill();
}

void Bitmap::endFill() const {
    // The fill goes first, so that what runs now reads the finished pixels without writing them again.
    mFill = nullptr;
    // The callback is taken out of the member before it runs, so it runs once, and reading the
    // image from inside it cannot call it again.
    if (std::function<void(const Bitmap&)> done = std::exchange(mWhenFilled, nullptr)) {
        done(*this);
    }
}

void Bitmap::whenFilled(std::function<void(const Bitmap&)> done) {
    if (!mPixels) {
        return;
    }
    if (!mFill) {
        done(*this);
        return;
    }
    // One callback is kept: another call before the fill ends replaces it.
    mWhenFilled = std::move(done);
}

// Code that writes through this span into an opaque image has to keep alpha at 255 itself.
std::span<uint32_t> Bitmap::words() {
    settle();
    if (!mPixels) {
        return {};
    }
    return {mPixels, static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight)};
}

std::span<const uint32_t> Bitmap::words() const {
    settle();
    if (!mPixels) {
        return {};
    }
    return {mPixels, static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight)};
}

Argb Bitmap::getPixel32(int32_t x, int32_t y) const {
    settle();
    if (!mPixels || x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return 0;
    }
    // The row is widened to size_t before the multiplication. A result of 0 can mean a clear pixel
    // as well as a position outside.
    return UnpremultiplyArgb(mPixels[static_cast<size_t>(y) * mWidth + x]);
}

void Bitmap::setPixel32(int32_t x, int32_t y, Argb color) {
    settle();
    if (!mPixels || x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return;
    }
    // An opaque image ignores the alpha given: 0x80FF0000 is stored as 0xFFFF0000.
    mPixels[static_cast<size_t>(y) * mWidth + x] = mTransparent ? PremultiplyArgb(color) : (color | OPAQUE_BLACK);
}

// Trims blank rows from the top and bottom, then widens left and right over the rows between.
// Opaque images have alpha in each word, so the result is their whole area.
PixelRect Bitmap::paintedArea() const {
    settle();
    if (!mPixels) {
        return {};
    }
    const std::span<const uint32_t> pixels = words();
    const auto rowOf = [&](int32_t row) {
        return pixels.subspan(static_cast<size_t>(row) * mWidth, mWidth);
    };
    const auto painted = [](uint32_t word) {
        return word != 0;
    };
    int32_t top = 0;
    while (top < mHeight && std::none_of(rowOf(top).begin(), rowOf(top).end(), painted)) {
        ++top;
    }
    if (top == mHeight) {
        return {};
    }
    int32_t bottom = mHeight;
    // Needs no lower bound, because row `top` is known to hold a painted pixel.
    while (std::none_of(rowOf(bottom - 1).begin(), rowOf(bottom - 1).end(), painted)) {
        --bottom;
    }
    int32_t left = mWidth;
    int32_t right = 0;
    for (int32_t row = top; row < bottom; ++row) {
        const std::span<const uint32_t> line = rowOf(row);
        const auto first = std::find_if(line.begin(), line.end(), painted);
        if (first == line.end()) {
            continue;
        }
        left = std::min(left, static_cast<int32_t>(first - line.begin()));
        const auto last = std::find_if(line.rbegin(), line.rend(), painted);
        // Gives the column after the last painted one: in a row 10 wide with its last paint at
        // column 6, the reverse search stops after 3 steps and 10 - 3 = 7.
        right = std::max(right, static_cast<int32_t>(line.rend() - last));
    }
    return {left, top, right - left, bottom - top};
}

void Bitmap::fillRect(const PixelRect& area, Argb color) {
    settle();
    // Clipping also keeps each row's fill from running on into the next row.
    const PixelRect clipped = area.intersection(rect());
    if (!mPixels || clipped.isEmpty()) {
        return;
    }
    const uint32_t word = mTransparent ? PremultiplyArgb(color) : (color | OPAQUE_BLACK);
    for (int32_t row = clipped.y; row < clipped.y + clipped.height; ++row) {
        std::fill_n(mPixels + static_cast<size_t>(row) * mWidth + clipped.x, clipped.width, word);
    }
}

void Bitmap::copyPixels(const Bitmap& source, const PixelRect& sourceRect, int32_t destX, int32_t destY,
                        bool mergeAlpha) {
    settle();
    source.settle();
    if (!mPixels || source.disposed()) {
        return;
    }
    // Clip the source rectangle against the source, then the moved rectangle against this image.
    const PixelRect fromSource = sourceRect.intersection(source.rect());
    // The shift comes from the rectangle as asked for, not as clipped, so cut-off columns leave a
    // gap instead of sliding the picture. For a source x of -2 and destX 5 the shift is 7, and
    // source column 0 lands at column 7.
    const int64_t shiftX = int64_t{destX} - sourceRect.x;
    const int64_t shiftY = int64_t{destY} - sourceRect.y;
    const PixelRect moved{static_cast<int32_t>(fromSource.x + shiftX), static_cast<int32_t>(fromSource.y + shiftY),
                          fromSource.width, fromSource.height};
    const PixelRect target = moved.intersection(rect());
    if (fromSource.isEmpty() || target.isEmpty()) {
        return;
    }
    // A copy within one bitmap reads from a copy of it, so that overlapping rectangles read the old pixels.
    const bool sameBitmap = &source == this;
    std::vector<uint32_t> staged;
    const uint32_t* from = source.mPixels;
    if (sameBitmap) {
        staged.assign(mPixels, mPixels + static_cast<size_t>(mWidth) * mHeight);
        from = staged.data();
    }
    for (int32_t y = 0; y < target.height; ++y) {
        // Undoes the shift to find the source pixel, so clipping at the target's left or top also
        // skips the matching source pixels.
        const int64_t sourceY = target.y + y - shiftY;
        const int64_t sourceX = target.x - shiftX;
        const uint32_t* sourceRow = from + sourceY * source.mWidth + sourceX;
        uint32_t* targetRow = mPixels + static_cast<size_t>(target.y + y) * mWidth + target.x;
        for (int32_t x = 0; x < target.width; ++x) {
            uint32_t word = sourceRow[x];
            if (mergeAlpha) {
                word = PixelBlendOver(word, targetRow[x]);
            }
            if (!mTransparent) {
                // Without merging, a translucent word keeps its premultiplied channels, which is
                // the look it has over black: 0x80640000 becomes 0xFF640000.
                word |= ALPHA_MASK;
            }
            targetRow[x] = word;
        }
    }
}

void Bitmap::draw(const Bitmap& source, const BitmapTransform& transform, bool smoothing, double alpha) {
    settle();
    source.settle();
    if (!mPixels || source.disposed()) {
        return;
    }
    {
        // The inner scope ends the canvas before forceOpaque goes over the pixels.
        BitmapCanvas canvas(*this);
        canvas.drawBitmap(source, transform, smoothing, alpha);
    }
    forceOpaque();
}

Ref<Bitmap> Bitmap::clone() const {
    return cloneAs(mTransparent);
}

Ref<Bitmap> Bitmap::cloneAs(bool transparent) const {
    Ref<Bitmap> copy = New<Bitmap>(mWidth, mHeight, transparent, transparent ? 0 : OPAQUE_BLACK);
    settle();
    if (mPixels) {
        // An opaque copy blends over its black fill; a transparent one takes the words unchanged.
        // A disposed image yields a blank copy of the same size.
        copy->copyPixels(*this, rect(), 0, 0, !transparent);
    }
    return copy;
}

Ref<Bitmap> Bitmap::scaled(int32_t width, int32_t height, bool smoothing) const {
    Ref<Bitmap> result = New<Bitmap>(width, height, mTransparent);
    result->draw(*this,
                 BitmapTransform::Scale(static_cast<double>(result->width()) / mWidth,
                                        static_cast<double>(result->height()) / mHeight),
                 smoothing);
    return result;
}

// Restores alpha 255 after canvas drawing, which may leave other values; transparent images are
// left alone.
void Bitmap::forceOpaque() {
    if (mTransparent || !mPixels) {
        return;
    }
    for (uint32_t& word : words()) {
        word |= ALPHA_MASK;
    }
}

}  // namespace tl
