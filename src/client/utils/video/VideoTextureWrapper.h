#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "plovettecustom/IContext3DRestoredListener.h"

namespace tl {

class Bitmap;
class Texture;
class VideoStream;

/// A texture of the 2D layer that shows a playing video: each frame in which the video shows a new picture, the
/// picture is copied into an off-screen image of the video's size and uploaded. After a lost GPU context the
/// texture is made again on the next frame and announced anew.
class VideoTextureWrapper final : public virtual IContext3DRestoredListener, public IDisposable {
public:
    using TextureCreatedSignal = CustomSignal<Ref<Texture>>;

    VideoTextureWrapper(int32_t width, int32_t height);
    void OnConstructed() override;
    ~VideoTextureWrapper() override;

    /// Dispatched with the texture each time it is made; callers subscribe before `Initialize`.
    const Ref<TextureCreatedSignal> pTextureCreated = TextureCreatedSignal::getSignal();

    /// Makes the off-screen image (once) and the texture, and announces the texture before returning.
    void Initialize();
    /// Shows that video in the texture from the next frame on; before `Initialize` it is only remembered.
    void AttachNetStream(const Ref<VideoStream>& stream);

    const Ref<Texture>& texture() const { return mTexture; }
    void onContextRestored(const Ref<GpuContext>& context) override;
    const std::string& getContextUniqueId() override;
    void Dispose() override;

private:
    void OnFrame(double elapsed);
    void ReleaseTexture();

    int32_t mWidth;
    int32_t mHeight;
    Ref<Bitmap> mBitmap;
    Ref<Texture> mTexture;
    Ref<VideoStream> mStream;
    /// The video frame in the texture; -1 makes the next frame copy and upload.
    int32_t mShownFrame = -1;
    std::string mContextId;
    bool mListeningToFrames = false;
    bool mRegisteredToContextLost = false;
    bool mDisposed = false;
};

}  // namespace tl
