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
///
/// A layer left empty for a while (the lobby's, whose entry fields show only while they have the focus) keeps
/// nothing: the texture, the quads' programs and the overlay's pixels go, and come again when something shows.
class OverlayCompositor final : public virtual Object {
public:
    /// Frames that the layer stays empty before what draws it is let go, so that an item hidden for a moment
    /// finds it all still there. Few, as a scene that takes the place of one with entry fields (the login's form,
    /// before the lobby) loads while its frames are slow: the fields' layer goes before the new scene's pictures
    /// and models come in, not on top of them.
    static constexpr int32_t EMPTY_FRAMES_BEFORE_RELEASE = 8;

    OverlayCompositor(const Ref<GpuContext>& context, const Ref<Overlay>& overlay);

    /// Redraws the overlay if it changed and draws it over the back buffer, whatever state the frame left; an
    /// empty overlay costs nothing. A lost context draws nothing and uploads again once it is back.
    void composite();

    /// Gives back the texture and the quad renderer; idempotent.
    void dispose();

private:
    bool textureFits() const;
    /// Counts a frame with nothing to lay over it, and lets everything go once there were enough in a row.
    void noteEmptyFrame();

    Weak<GpuContext> mContext;
    Ref<Overlay> mOverlay;
    Ref<QuadRenderer> mQuads;
    Ref<GpuTexture> mTexture;
    std::optional<uint32_t> mUploadedRevision;
    int32_t mEmptyFrames = 0;
};

}  // namespace tl
