#include "client/managers/video/VideoPlayerController.h"

#include "base/NotBuiltYet.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/commonui/popups/VideoPlayerFallbackPopup.h"
#include "client/config/OSConfig.h"
#include "platform/PlatformDescription.h"

namespace tl {
namespace {

Ref<VideoPlayerImpl>& ChosenPlayer() {
    static Ref<VideoPlayerImpl> player;
    return player;
}

}  // namespace

void VideoPlayerHtml::Show(const std::string& /*address*/, bool /*closeAtEnd*/) {
    NotBuiltYet("the hosting page's video player");
}

void VideoPlayerNativeWebView::Show(const std::string& /*address*/, bool /*closeAtEnd*/) {
    NotBuiltYet("the embedded web view's video player");
}

void VideoPlayerFallback::Show(const std::string& address, bool closeAtEnd) {
    VideoPlayerFallbackPopup::OpenWith(address, closeAtEnd);
}

void VideoPlayerController::Init() {
    if (ChosenPlayer()) {
        return;
    }
    const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript;
    if (OSConfig::IsWeb() && page && page->available) {
        ChosenPlayer() = New<VideoPlayerHtml>();
    } else if (OSConfig::IsRealMobile() && PlatformDescription::Current().embeddedWebView) {
        ChosenPlayer() = New<VideoPlayerNativeWebView>();
    } else {
        ChosenPlayer() = New<VideoPlayerFallback>();
    }
}

void VideoPlayerController::Show(const std::string& address, bool closeAtEnd) {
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
