#pragma once

#include <cstdint>
#include <optional>

#include "base/Ref.h"

namespace tl {

class GpuContext;
class GpuTexture;
class Overlay;
struct PixelRect;
class QuadRenderer;

/// Lays the overlay over each frame as the last thing drawn: its painted area, uploaded into the corner of a texture
/// about as large as that area again only when the overlay was redrawn or the GPU context was lost, and drawn with
/// premultiplied blending at the area's place of the back buffer.
///
/// The texture is no larger than what shows, as the driver may keep a texture's storage for a while after it is
/// given back: the login form's two fields leave the lobby a texture of their size, not one of the stage's. It is
/// made again only when the area outgrows it, or shrinks to a small part of it (the launch's screen, painted
/// whole, before the login form's fields).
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

    /// The texels of the texture it holds, 0 when it holds none.
    int64_t texturePixels() const;

private:
    /// A texture made for an area grows each side to a whole number of steps, so that a field that widens by a
    /// letter finds room, and is never larger than the layer.
    static constexpr int32_t TEXTURE_SIDE_STEP = 64;
    /// A texture that holds more than this many times the texels that the area would be given is made again at the
    /// area's size.
    static constexpr int64_t TEXTURE_ROOM_KEPT = 4;

    /// The sides of a texture made for the area.
    int32_t textureWidthFor(const PixelRect& area) const;
    int32_t textureHeightFor(const PixelRect& area) const;
    /// Whether the texture held takes the area at its corner without holding much more.
    bool textureFits(const PixelRect& area) const;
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
