#include "platform/overlay/OverlayCompositor.h"

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/QuadRenderer.h"
#include "platform/overlay/Overlay.h"

namespace tl {

OverlayCompositor::OverlayCompositor(const Ref<GpuContext>& context, const Ref<Overlay>& overlay)
    : mContext(context), mOverlay(overlay) {}

bool OverlayCompositor::textureFits() const {
    return mTexture && mTexture->isValid() && mTexture->width() == mOverlay->width() &&
           mTexture->height() == mOverlay->height();
}

void OverlayCompositor::noteEmptyFrame() {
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
    const GpuRect area{painted.x, painted.y, painted.width, painted.height};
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
    // Only the painted area is ever laid over the frame, so only it needs to be on the GPU: a small field on a
    // layer of the stage's size uploads its own pixels, not the stage's.
    if (mUploadedRevision != mOverlay->revision()) {
        mTexture->uploadFromBitmapArea(*mOverlay->bitmap(), area);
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
    mQuads->drawTexturePart(mTexture, area, exact);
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
