#pragma once

#include <string>

#include "base/Callback.h"
#include "base/GenericPool.h"
#include "client/managers/resources/IResourceListener.h"
#include "client/utils/video/EmbeddedVideoPage.h"

namespace tl {

class IEmbeddedWebView;
class Resource;

/// One video played in the platform's embedded web view, in the game's video page: it loads the page, fills it in,
/// opens the view over a rectangle of the stage and hands on what the page reports. Where the platform has no view,
/// or the page does not load, it reports a failure.
class EmbeddedVideoView final : public IResourceListener, public IDisposable {
public:
    using MessageCallback = Callback<void(const EmbeddedVideoPage::Message&)>;

    EmbeddedVideoView(MessageCallback onMessage, Callback<void()> onFailure);

    /// Plays the video at `url` of media type `type` over the rectangle.
    void Play(const std::string& url, const std::string& type, double x, double y, double width, double height);
    /// Sends a bare text ("pause", "resume", "getDuration", ...) to the page.
    void Post(const std::string& message);
    void Dispose() override;

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

private:
    void open(const std::string& page);
    void fail();

    MessageCallback mOnMessage;
    Callback<void()> mOnFailure;
    Ref<Resource> mPage;
    Ref<IEmbeddedWebView> mView;
    EmbeddedVideoPage::Placement mPlacement;
    double mWidth = 0;
    double mHeight = 0;
    bool mDisposed = false;
};

}  // namespace tl
