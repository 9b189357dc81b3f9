#pragma once

#include <string>

#include "base/Ref.h"
#include "client/utils/video/EmbeddedVideoPage.h"

namespace tl {

class EmbeddedVideoView;

/// One way of playing a video full-screen: in the hosting page, in an embedded web view or in the game itself.
class VideoPlayerImpl : public virtual Object {
public:
    /// Plays the video; with `closeAtEnd` the player closes itself when the video ends.
    virtual void Show(const std::string& address, bool closeAtEnd) = 0;
};

/// The hosting page plays the video in its simple player (the browser edition with its page's bridge), which the
/// page's end report takes down when asked to.
class VideoPlayerHtml final : public VideoPlayerImpl {
public:
    void Show(const std::string& address, bool closeAtEnd) override;
};

/// The platform's embedded web view plays the video in the game's own page over the whole stage (the mobile
/// editions); with `closeAtEnd` the view goes when the page reports the end.
class VideoPlayerNativeWebView final : public VideoPlayerImpl {
public:
    void Show(const std::string& address, bool closeAtEnd) override;
    /// The view of the video on screen, or null.
    const Ref<EmbeddedVideoView>& view() const { return mView; }

private:
    void onMessage(const EmbeddedVideoPage::Message& message);
    void close();

    Ref<EmbeddedVideoView> mView;
    bool mCloseAtEnd = false;
};

/// The game plays the video itself, in a full-screen popup with a close button.
class VideoPlayerFallback final : public VideoPlayerImpl {
public:
    void Show(const std::string& address, bool closeAtEnd) override;
};

/// Plays a video of the pack full-screen over the game, from its streaming address, through the one player that
/// suits the edition.
class VideoPlayerController final {
public:
    /// Chooses the player, once, before the first `Show`.
    static void Init();
    /// Shows the video at `address` (nothing before `Init`); with `closeAtEnd` the player closes when it ends.
    static void Show(const std::string& address, bool closeAtEnd = false);
    /// The player chosen by `Init`, or null.
    static const Ref<VideoPlayerImpl>& implementation();
    /// Forgets the player, as before `Init`.
    static void Reset();
};

}  // namespace tl
