/*
 * Loads the player page as a resource, fills it for the requested video and shows it in an
 * embedded web view. Play stores the placement and requests the page; the load callback opens the
 * view, and the page's messages are then parsed and handed to the owner's callback. A missing
 * page, a load error or an unavailable view ends in the failure callback. After Dispose, late
 * callbacks and further calls do nothing.
 */
#include "client/utils/video/EmbeddedVideoView.h"

#include <utility>

#include "base/Log.h"
#include "client/config/OSConfig.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "platform/system/EmbeddedWebView.h"

namespace tl {

EmbeddedVideoView::EmbeddedVideoView(MessageCallback onMessage, Callback<void()> onFailure)
    : mOnMessage(std::move(onMessage)), mOnFailure(std::move(onFailure)) {}

void EmbeddedVideoView::Play(const std::string& url, const std::string& type, double x, double y, double width,
                             double height) {
    if (mDisposed) {
        return;
    }
    mPlacement.x = x;
    mPlacement.y = y;
    mPlacement.url = url;
    mPlacement.type = type;
    mPlacement.android = OSConfig::IsAndroid();
    // The message channel serves every view that the platform layer offers.
    mPlacement.titleMessaging = false;
    mWidth = width;
    mHeight = height;
    mPage = ResourceManager::GetInstance()->GetResource(EmbeddedVideoPage::RESOURCE_ID);
    if (!mPage) {
        fail();
        return;
    }
    // The local reference keeps the resource alive through the call, even if a listener callback
    // disposes this object and clears mPage.
    Ref<Resource> page = mPage;
    page->LoadAndPointee(Ref<IResourceListener>(this));
}

void EmbeddedVideoView::onResourceLoaded(const Ref<Resource>& resource) {
    // Skips a load that ends after disposal, a resource that is no longer the current one, and a
    // repeated report once the view is open.
    if (mDisposed || resource != mPage || mView) {
        return;
    }
    const Bytes& bytes = resource->content().asBytes();
    open(std::string(bytes.begin(), bytes.end()));
}

void EmbeddedVideoView::onResourceError(const Ref<Resource>& resource) {
    if (!mDisposed && resource == mPage) {
        LogWarn("video: the embedded video page did not load");
        fail();
    }
}

void EmbeddedVideoView::open(const std::string& page) {
    mView = IEmbeddedWebView::Open();
    if (!mView) {
        fail();
        return;
    }
    // The web view is held by this object and keeps the handler, so a strong reference here would
    // form a cycle and neither would be freed.
    const Weak<EmbeddedVideoView> weak{Ref<EmbeddedVideoView>(this)};
    // Installed before the page loads, so that its first message finds a receiver.
    mView->setMessageHandler(EmbeddedVideoPage::HANDLER_NAME, [weak](const std::string& text) {
        const Ref<EmbeddedVideoView> view = weak.lock();
        if (view && !view->mDisposed && view->mOnMessage) {
            view->mOnMessage(EmbeddedVideoPage::Read(text));
        }
    });
    mView->loadHtml(EmbeddedVideoPage::Filled(page, mPlacement), mPlacement.x, mPlacement.y, mWidth, mHeight);
}

// Messages sent before the view has opened are dropped, not queued.
void EmbeddedVideoView::Post(const std::string& message) {
    if (mView && !mDisposed) {
        mView->postMessage(message);
    }
}

void EmbeddedVideoView::fail() {
    Ref<EmbeddedVideoView> self(this);
    // Taking the callback out of the field first means a failure is reported at most once. The
    // reference above keeps this object alive if the callback releases it.
    if (Callback<void()> onFailure = std::exchange(mOnFailure, nullptr)) {
        onFailure();
    }
}

void EmbeddedVideoView::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    // Each field is emptied before its object is closed or unloaded, so a call back into this
    // object no longer finds it.
    if (Ref<IEmbeddedWebView> view = std::exchange(mView, nullptr)) {
        view->close();
    }
    if (Ref<Resource> page = std::exchange(mPage, nullptr)) {
        page->Unload(Ref<IResourceListener>(this));
    }
    mOnMessage = nullptr;
    mOnFailure = nullptr;
}

}  // namespace tl
