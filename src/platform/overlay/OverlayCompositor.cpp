/*
 * Brings the overlay's painted pixels to the GPU and draws them over the back buffer. Each
 * `composite` first lets the overlay redraw, then makes sure the texture suits the painted area,
 * uploads if the revision differs from the last one uploaded, and draws one quad. Frames with
 * nothing to show are counted instead, and a long enough run of them releases the texture, the
 * quad renderer and the overlay's bitmap.
 */
#include "platform/overlay/OverlayCompositor.h"

#include <algorithm>

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/QuadRenderer.h"
#include "platform/overlay/Overlay.h"

namespace tl {

namespace {

int32_t RoundedUpSide(int32_t side, int32_t step, int32_t largest) {
    // For example, a side of 130 with a step of 64 gives 193 / 64 * 64 = 192, or 150 if the layer
    // is only 150 wide.
    return std::min(largest, (side + step - 1) / step * step);
}

}  // namespace

OverlayCompositor::OverlayCompositor(const Ref<GpuContext>& context, const Ref<Overlay>& overlay)
    : mContext(context), mOverlay(overlay) {}

int32_t OverlayCompositor::textureWidthFor(const PixelRect& area) const {
    return RoundedUpSide(area.width, TEXTURE_SIDE_STEP, mOverlay->width());
}

int32_t OverlayCompositor::textureHeightFor(const PixelRect& area) const {
    return RoundedUpSide(area.height, TEXTURE_SIDE_STEP, mOverlay->height());
}

bool OverlayCompositor::textureFits(const PixelRect& area) const {
    if (!mTexture || !mTexture->isValid() || mTexture->width() < area.width || mTexture->height() < area.height) {
        return false;
    }
    const int64_t areaRoom = static_cast<int64_t>(textureWidthFor(area)) * textureHeightFor(area);
    // An area of 100 x 30 on a large layer would be given 128 x 64 = 8192 texels, so a texture of
    // up to 32768 texels is kept for it.
    return texturePixels() <= TEXTURE_ROOM_KEPT * areaRoom;
}

int64_t OverlayCompositor::texturePixels() const {
    return mTexture ? static_cast<int64_t>(mTexture->width()) * mTexture->height() : 0;
}

void OverlayCompositor::noteEmptyFrame() {
    // The first seven empty frames return here. From the eighth on the release runs on each
    // further empty frame, which does no harm as there is then nothing left to give back.
    if (++mEmptyFrames < EMPTY_FRAMES_BEFORE_RELEASE) {
        return;
    }
    dispose();
    if (mOverlay) {
        mOverlay->letPixelsGoWhileBlank();
    }
}

void OverlayCompositor::composite() {
    const Ref<GpuContext> context = mContext.lock();
    if (!context || context->isLost() || !mOverlay) {
        return;
    }
    if (mOverlay->isEmpty()) {
        noteEmptyFrame();
        return;
    }
    mOverlay->update();
    const PixelRect& painted = mOverlay->paintedArea();
    if (painted.isEmpty()) {
        noteEmptyFrame();
        return;
    }
    mEmptyFrames = 0;
    if (!textureFits(painted)) {
        if (mTexture) {
            mTexture->dispose();
        }
        mTexture = context->createRectangleTexture(textureWidthFor(painted), textureHeightFor(painted));
        // A new texture holds none of the layer's pixels, even when the overlay's revision has not
        // moved since the last upload.
        mUploadedRevision.reset();
        if (!mTexture) {
            return;
        }
    }
    // Only the painted area is ever laid over the frame, so only it needs to be on the GPU: a small field on a
    // layer of the stage's size uploads its own pixels, not the stage's.
    if (mUploadedRevision != mOverlay->revision()) {
        mTexture->uploadFromBitmapPart(*mOverlay->bitmap(), painted, 0, 0);
        mUploadedRevision = mOverlay->revision();
    }
    // Whatever the frame left set, the layer lies flat over the back buffer, where it has pixels.
    context->setRenderToBackBuffer();
    context->setScissorRectangle(std::nullopt);
    context->setDepthTest(false, CompareMode::Always);
    context->setCulling(TriangleFace::None);
    context->setStencilActions(TriangleFace::FrontAndBack, CompareMode::Always, StencilAction::Keep);
    context->setColorMask(true, true, true, true);
    TextureSampling exact;
    exact.filter = TextureSampling::Filter::Nearest;
    if (!mQuads) {
        mQuads = New<QuadRenderer>(context);
    }
    mQuads->drawTexturePart(mTexture, {0, 0, painted.width, painted.height}, painted.x, painted.y, exact);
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
