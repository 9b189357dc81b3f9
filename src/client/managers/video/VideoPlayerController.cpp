/*
 * Plays a full-screen video through a single player object, picked once for the edition and kept
 * in a static slot that the controller's methods share. Init fills the slot with the page,
 * embedded web view or popup player; Show forwards the address and the close flag to it. The page
 * and web view players learn of the video's end from a later message, so their handlers must cope
 * with a bridge or player that has gone by then.
 */
#include "client/managers/video/VideoPlayerController.h"

#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/popups/VideoPlayerFallbackPopup.h"
#include "client/config/OSConfig.h"
#include "client/managers/ads/video/GameVideoAds.h"
#include "client/utils/video/EmbeddedVideoView.h"
#include "platform/PlatformDescription.h"
#include "platform/system/EmbeddedWebView.h"

namespace tl {
namespace {

// The hosting page's simple player, as the rewarded adverts use it too.
constexpr const char* PAGE_PLACE = "placeVideoPlayers";
constexpr const char* PAGE_PLAY = "playVideo";
constexpr const char* PAGE_STOP = "stopVideo";
constexpr const char* PAGE_ENDED = "OnSimpleVideoEnded";

// Returned by reference so that Init and Reset can assign to the slot itself. The local static is
// built on first use and starts out null.
Ref<VideoPlayerImpl>& ChosenPlayer() {
    static Ref<VideoPlayerImpl> player;
    return player;
}

}  // namespace

void VideoPlayerHtml::Show(const std::string& address, bool closeAtEnd) {
    const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript;
    if (!page) {
        return;
    }
    if (closeAtEnd) {
        // Registered before playback starts, so an early end report finds its handler. The handler
        // fetches the bridge again because it runs after Show may have returned.
        page->addCallback(PAGE_ENDED, [](const Value&) {
            if (const Ref<JavascriptHandler>& bridge = ApplicationStateHandler::javascript) {
                bridge->call(PAGE_STOP);
                bridge->addCallback(PAGE_ENDED, nullptr);
            }
            return Value();
        });
    }
    // The whole stage: the page's player stands over the game.
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const double width = screen ? screen->stageWidth : 0;
    const double height = screen ? screen->stageHeight : 0;
    page->call(PAGE_PLACE, {Value(0), Value(0), Value(width), Value(height)});
    page->call(PAGE_PLAY, {Value(address)});
}

void VideoPlayerNativeWebView::Show(const std::string& address, bool closeAtEnd) {
    // A video still on screen goes first; otherwise the assignment to mView below would drop its
    // view without disposing it.
    close();
    mCloseAtEnd = closeAtEnd;
    // The player owns the view and the view holds both callbacks, so a strong reference in them
    // would keep the pair alive in a cycle.
    const Weak<VideoPlayerNativeWebView> weak{Ref<VideoPlayerNativeWebView>(this)};
    mView = New<EmbeddedVideoView>(
        Callback<void(const EmbeddedVideoPage::Message&)>([weak](const EmbeddedVideoPage::Message& message) {
            if (const Ref<VideoPlayerNativeWebView> player = weak.lock()) {
                player->onMessage(message);
            }
        }),
        Callback<void()>([weak] {
            if (const Ref<VideoPlayerNativeWebView> player = weak.lock()) {
                player->close();
            }
        }));
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    // A callback that runs during Play can empty mView through close(); this local reference keeps
    // the view alive until Play returns.
    Ref<EmbeddedVideoView> view = mView;
    view->Play(address, GameVideoAds::VIDEOC_TYPE, 0, 0, screen ? screen->stageWidth : 0,
               screen ? screen->stageHeight : 0);
}

void VideoPlayerNativeWebView::onMessage(const EmbeddedVideoPage::Message& message) {
    if (message.name == EmbeddedVideoPage::ENDED && mCloseAtEnd) {
        close();
    }
}

void VideoPlayerNativeWebView::close() {
    // The member is emptied before Dispose, so a nested or repeated close() finds null and does
    // nothing.
    if (Ref<EmbeddedVideoView> view = std::exchange(mView, nullptr)) {
        view->Dispose();
    }
}

void VideoPlayerFallback::Show(const std::string& address, bool closeAtEnd) {
    VideoPlayerFallbackPopup::OpenWith(address, closeAtEnd);
}

void VideoPlayerController::Init() {
    if (ChosenPlayer()) {
        return;
    }
    const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript;
    // Being a web edition is not enough: without a bridge that reports itself available, the
    // choice moves on to the branches below.
    if (OSConfig::IsWeb() && page && page->available) {
        ChosenPlayer() = New<VideoPlayerHtml>();
    } else if (OSConfig::IsRealMobile() && PlatformDescription::Current().embeddedWebView &&
               IEmbeddedWebView::Available()) {
        ChosenPlayer() = New<VideoPlayerNativeWebView>();
    } else {
        ChosenPlayer() = New<VideoPlayerFallback>();
    }
}

void VideoPlayerController::Show(const std::string& address, bool closeAtEnd) {
    // The copy holds the player through the call, even if Reset empties the slot meanwhile.
    if (const Ref<VideoPlayerImpl> player = ChosenPlayer()) {
        player->Show(address, closeAtEnd);
    }
}

const Ref<VideoPlayerImpl>& VideoPlayerController::implementation() {
    return ChosenPlayer();
}

void VideoPlayerController::Reset() {
    ChosenPlayer() = nullptr;
}

}  // namespace tl
