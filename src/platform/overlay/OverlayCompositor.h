#pragma once

#include <cstdint>
#include <optional>

#include "base/Ref.h"

namespace tl {

class GpuContext;
class GpuTexture;
class Overlay;
class QuadRenderer;

/// Lays the overlay over each frame as the last thing drawn: one texture of the overlay's size, whose painted area
/// is uploaded again only when the overlay was redrawn or the GPU context was lost, and drawn with premultiplied
/// blending at the top-left corner of the back buffer.
class OverlayCompositor final : public virtual Object {
public:
    OverlayCompositor(const Ref<GpuContext>& context, const Ref<Overlay>& overlay);

    /// Redraws the overlay if it changed and draws it over the back buffer, whatever state the frame left; an
    /// empty overlay costs nothing. A lost context draws nothing and uploads again once it is back.
    void composite();

    /// Gives back the texture and the quad renderer; idempotent.
    void dispose();

private:
    bool textureFits() const;

    Weak<GpuContext> mContext;
    Ref<Overlay> mOverlay;
    Ref<QuadRenderer> mQuads;
    Ref<GpuTexture> mTexture;
    std::optional<uint32_t> mUploadedRevision;
};

}  // namespace tl
