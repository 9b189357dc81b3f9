#include "platform/overlay/OverlayCompositor.h"

#include <bit>
#include <span>

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/QuadRenderer.h"
#include "platform/overlay/Overlay.h"

namespace tl {

// Bitmaps hold native-endian ARGB words, which are BGRA bytes on little-endian machines only.
static_assert(std::endian::native == std::endian::little);

OverlayCompositor::OverlayCompositor(const Ref<GpuContext>& context, const Ref<Overlay>& overlay)
    : mContext(context), mOverlay(overlay), mQuads(New<QuadRenderer>(context)) {}

bool OverlayCompositor::textureFits() const {
    return mTexture && mTexture->isValid() && mTexture->width() == mOverlay->width() &&
           mTexture->height() == mOverlay->height();
}

void OverlayCompositor::composite() {
    const Ref<GpuContext> context = mContext.lock();
    if (!context || context->isLost() || !mOverlay || mOverlay->isEmpty()) {
        return;
    }
    mOverlay->update();
    if (!textureFits()) {
        if (mTexture) {
            mTexture->dispose();
        }
        mTexture = context->createRectangleTexture(mOverlay->width(), mOverlay->height());
        mUploadedRevision.reset();
        if (!mTexture) {
            return;
        }
    }
    if (mUploadedRevision != mOverlay->revision()) {
        // The bitmap's native-endian ARGB words are BGRA bytes, as the texture takes them.
        const std::span<const uint32_t> words = mOverlay->bitmap()->words();
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(words.data()), words.size_bytes());
        mTexture->uploadPixels(bytes, PixelLayout::Bgra);
        mUploadedRevision = mOverlay->revision();
    }
    TextureSampling exact;
    exact.filter = TextureSampling::Filter::Nearest;
    mQuads->drawTexture(mTexture, 0, 0, mOverlay->width(), mOverlay->height(), 1, exact);
}

void OverlayCompositor::dispose() {
    if (mTexture) {
        mTexture->dispose();
        mTexture = nullptr;
    }
    if (mQuads) {
        mQuads->dispose();
        mQuads = nullptr;
    }
    mUploadedRevision.reset();
}

}  // namespace tl
