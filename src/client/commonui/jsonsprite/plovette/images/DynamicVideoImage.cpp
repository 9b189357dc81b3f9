/*
 * Plays a video as the texture of an image. LoadByUrl hands the handler an address, while Load and
 * onResourceLoaded hand it bytes; both paths meet in OnVideoReady, which knows the size and builds
 * the wrapper. The wrapper then delivers a texture to OnTextureCreated, which attaches the
 * handler's stream and lets the base class show the picture. Update has to be called for the
 * handler to advance.
 */
#include "client/commonui/jsonsprite/plovette/images/DynamicVideoImage.h"

#include "client/managers/resources/Resource.h"
#include "client/utils/video/VideoHandler.h"
#include "client/utils/video/VideoTextureWrapper.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

namespace {

constexpr const char* VIDEO_BLEND_MODE = "none";

}  // namespace

DynamicVideoImage::DynamicVideoImage() : mHandler(New<VideoHandler>()) {}

void DynamicVideoImage::LoadByUrl(const std::string& url) {
    if (mDisposed) {
        return;
    }
    // Connected before PlayByURL, so that a signal sent during that call is heard. Only this path
    // listens for the end and for failure; the resource path learns of unusable bytes from the
    // result of AppendBytes.
    mHandler->pFinishedSignal->add(Bind(this, &DynamicVideoImage::OnVideoEnded));
    mHandler->pPreprocessed->add(Bind(this, &DynamicVideoImage::OnVideoReady));
    mHandler->pFailed->add(Bind(this, &DynamicVideoImage::OnVideoFailed));
    mHandler->PlayByURL(url);
}

void DynamicVideoImage::Load(const std::string& resourceId) {
    if (mCurrentId == resourceId || (!mCurrentId && resourceId.empty())) {
        return;
    }
    Ref<DynamicVideoImage> self(this);
    setTexture(Texture::GLOBAL_EMPTY_TEXTURE);
    setVisible(false);
    ReleaseResource();
    mHasLoaded = false;
    mCurrentId = resourceId.empty() ? std::nullopt : std::optional(resourceId);
    if (!resourceId.empty()) {
        Subscribe(resourceId, VIDEO_TYPE);
    }
}

void DynamicVideoImage::onResourceLoaded(const Ref<Resource>& resource) {
    if (mDisposed || resource != mCurrentResource) {
        return;
    }
    Ref<DynamicVideoImage> self(this);
    mHandler->pPreprocessed->add(Bind(this, &DynamicVideoImage::OnVideoReady));
    if (!mHandler->AppendBytes(resource->content().asBytes())) {
        // Bytes that are no video fail the load as a resource that failed does.
        mHandler->pPreprocessed->remove(Bind(this, &DynamicVideoImage::OnVideoReady));
        ReportLoadError();
    }
}

void DynamicVideoImage::OnVideoReady(int32_t width, int32_t height) {
    // The size is wanted once per load. Each load connects this method again, so a connection left
    // behind would build the wrapper more than once.
    mHandler->pPreprocessed->remove(Bind(this, &DynamicVideoImage::OnVideoReady));
    mHasLoaded = true;
    setVisible(true);
    setBlendMode(VIDEO_BLEND_MODE);
    ReleaseWrapper();
    mWrapper = New<VideoTextureWrapper>(width, height);
    // Connected before Initialize, so that a texture created during that call is not missed. The
    // local reference keeps the wrapper alive through the call even if a callback replaces
    // mWrapper.
    mWrapper->pTextureCreated->add(Bind(this, &DynamicVideoImage::OnTextureCreated));
    Ref<VideoTextureWrapper> wrapper = mWrapper;
    wrapper->Initialize();
}

// Runs again after every restored GPU context, with the new texture.
void DynamicVideoImage::OnTextureCreated(const Ref<Texture>& texture) {
    if (mDisposed) {
        return;
    }
    Ref<DynamicVideoImage> self(this);
    // A new texture needs the stream attached again, and this comes before listeners hear that the
    // picture has arrived.
    mWrapper->AttachNetStream(mHandler->netStream());
    ShowArrivedTexture(texture);
}

void DynamicVideoImage::OnVideoFailed() {
    if (!mDisposed) {
        ReportLoadError();
    }
}

void DynamicVideoImage::OnVideoEnded() {
    if (pVideoCompleted->count() > 0) {
        pVideoCompleted->dispatch();
    }
}

void DynamicVideoImage::Pause() {
    mHandler->Pause();
}

void DynamicVideoImage::Resume() {
    mHandler->Resume();
}

double DynamicVideoImage::percentage() const {
    return mDisposed ? 0 : mHandler->percentage();
}

double DynamicVideoImage::remaining() const {
    return mDisposed ? 0 : mHandler->remaining();
}

double DynamicVideoImage::duration() const {
    return mDisposed ? 0 : mHandler->duration();
}

// Measures with the forced size lifted for a moment: -1 means unset, and both sides are lifted
// because width may depend on either. The old values are put back before returning.
double DynamicVideoImage::viewWidth() {
    const double forcedWidth = forceWidth();
    const double forcedHeight = forceHeight();
    setForceWidth(-1);
    setForceHeight(-1);
    const double measured = width();
    setForceWidth(forcedWidth);
    setForceHeight(forcedHeight);
    return measured;
}

double DynamicVideoImage::viewHeight() {
    const double forcedWidth = forceWidth();
    const double forcedHeight = forceHeight();
    setForceWidth(-1);
    setForceHeight(-1);
    const double measured = height();
    setForceWidth(forcedWidth);
    setForceHeight(forcedHeight);
    return measured;
}

void DynamicVideoImage::Update(double time, double deltaTime) {
    if (!mDisposed) {
        Ref<VideoHandler> handler = mHandler;
        handler->Update(time, deltaTime);
    }
}

void DynamicVideoImage::ReleaseWrapper() {
    if (mWrapper) {
        // Taken out of the member and disconnected before Dispose, so that no texture signal
        // arrives from a wrapper being torn down.
        Ref<VideoTextureWrapper> wrapper = std::move(mWrapper);
        wrapper->pTextureCreated->remove(Bind(this, &DynamicVideoImage::OnTextureCreated));
        wrapper->Dispose();
    }
}

void DynamicVideoImage::OnDispose() {
    // The handler goes before the wrapper that shows its stream.
    mHandler->Dispose();
    ReleaseWrapper();
    CustomSignal<>::releaseSignal(pVideoCompleted);
}

}  // namespace tl
