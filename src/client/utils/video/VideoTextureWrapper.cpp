/*
 * Shows an attached stream's picture in a texture, driven by the stage's enter-frame signal. It
 * only reads the stream, so the decoding has to be advanced elsewhere. Initialize and
 * AttachNetStream may come in either order, and OnFrame waits until there is a texture, a stream
 * and a ready context. Initialize also runs again after a context restore, when the bitmap and the
 * frame listener are kept and only the texture is replaced.
 */
#include "client/utils/video/VideoTextureWrapper.h"

#include "client/app/NextFrame.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/config/OSConfig.h"
#include "client/utils/video/VideoStream.h"
#include "platform/frame/StageController.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/textures/ConcreteTexture.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

namespace {

constexpr uint32_t VIDEO_TEXTURE_BLACK = 0xFF000000;

bool VideoContextIsReady() {
    return ApplicationStateHandler::context && ApplicationStateHandler::context->IsReady();
}

}  // namespace

VideoTextureWrapper::VideoTextureWrapper(int32_t width, int32_t height) : mWidth(width), mHeight(height) {}

VideoTextureWrapper::~VideoTextureWrapper() = default;

void VideoTextureWrapper::OnConstructed() {
    IContext3DRestoredListener::OnConstructed();
    if (OSConfig::ShouldHandleLostContext()) {
        if (const Ref<Plovette>& layer = Plovette::current()) {
            layer->registerToContextLost(Ref<IContext3DRestoredListener>(this));
            // Remembered so that Dispose unregisters only what was registered.
            mRegisteredToContextLost = true;
        }
    }
}

const std::string& VideoTextureWrapper::getContextUniqueId() {
    if (mContextId.empty()) {
        // Drawn on the first request from the counter in DisplayObject and then kept, so repeated
        // calls return the same id.
        mContextId = std::to_string(DisplayObject::CONTEXT_ID++);
    }
    return mContextId;
}

void VideoTextureWrapper::Initialize() {
    if (mDisposed) {
        return;
    }
    // A listener of the dispatch below may let go of the wrapper.
    Ref<VideoTextureWrapper> self(this);
    if (!mBitmap) {
        mBitmap = New<Bitmap>(mWidth, mHeight, false, VIDEO_TEXTURE_BLACK);
    }
    // Without the flag, each restore would add OnFrame once more.
    if (!mListeningToFrames) {
        StageController::getInstance()->enterFrame()->add(Bind(this, &VideoTextureWrapper::OnFrame));
        mListeningToFrames = true;
    }
    ReleaseTexture();
    // No copy is kept for a restore: the wrapper makes its texture again itself.
    mTexture = Texture::fromBitmapData(mBitmap, false, true, 1, Texture::BGRA, false, false);
    // The new texture has had no upload from OnFrame yet, so the next one must happen even if the
    // video stands still.
    mShownFrame = -1;
    if (pTextureCreated->count() > 0) {
        pTextureCreated->dispatch(mTexture);
    }
}

void VideoTextureWrapper::AttachNetStream(const Ref<VideoStream>& stream) {
    mStream = stream;
    // Two videos can both be at frame 0, so the index alone would not reveal the change of stream.
    mShownFrame = -1;
}

// The picture is copied and uploaded only when the video shows another frame: what the texture shows is the same
// as with an upload every frame, for one upload a video frame.
void VideoTextureWrapper::OnFrame(double /*elapsed*/) {
    // Returning here leaves mShownFrame as it was, so a picture missed while the context was not
    // ready is uploaded later.
    if (!mTexture || !mStream || !VideoContextIsReady()) {
        return;
    }
    const int32_t frame = mStream->decodedFrame();
    if (frame == mShownFrame) {
        return;
    }
    const Bitmap& picture = *mStream->picture();
    mBitmap->copyPixels(picture, picture.rect(), 0, 0);
    if (ConcreteTexture* root = mTexture->rootTexture()) {
        root->uploadBitmapData(mBitmap);
    }
    mShownFrame = frame;
}

void VideoTextureWrapper::onContextRestored(const Ref<GpuContext>& /*context*/) {
    if (mDisposed) {
        return;
    }
    ReleaseTexture();
    NextFrame::Execute(Bind(this, &VideoTextureWrapper::Initialize));
}

void VideoTextureWrapper::ReleaseTexture() {
    if (mTexture) {
        // Moved out first, so texture() already returns null while the old texture is being
        // disposed.
        Ref<Texture> texture = std::move(mTexture);
        texture->dispose();
    }
}

void VideoTextureWrapper::Dispose() {
    if (mDisposed) {
        return;
    }
    Ref<VideoTextureWrapper> self(this);
    mDisposed = true;
    TextureCreatedSignal::releaseSignal(pTextureCreated);
    if (mRegisteredToContextLost) {
        if (const Ref<Plovette>& layer = Plovette::current()) {
            layer->unregisterToContextLost(Ref<IContext3DRestoredListener>(this));
        }
        mRegisteredToContextLost = false;
    }
    // Withdraws an Initialize that a restored context may have queued for the next frame.
    NextFrame::Unregister(Bind(this, &VideoTextureWrapper::Initialize));
    if (mListeningToFrames) {
        StageController::getInstance()->enterFrame()->remove(Bind(this, &VideoTextureWrapper::OnFrame));
        mListeningToFrames = false;
    }
    // The stream is only let go, while the bitmap and the texture are the wrapper's own and are
    // disposed.
    mStream = nullptr;
    if (mBitmap) {
        mBitmap->Dispose();
        mBitmap = nullptr;
    }
    ReleaseTexture();
}

}  // namespace tl
