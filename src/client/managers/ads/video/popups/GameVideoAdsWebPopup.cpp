/*
 * Drives video players that live in the hosting page: commands go out through callPage, and the
 * page answers through the callbacks set up by expose. An advert runs from requestAds to
 * OnAdVideoManagerLoaded, which triggers startAds, and then to the started, completed or error
 * callbacks. A direct video is started by playVideo and answers through three callbacks of its
 * own. Where the two kinds need different page functions, direct() chooses between them.
 */
#include "client/managers/ads/video/popups/GameVideoAdsWebPopup.h"

#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/PlovetteStage.h"

namespace tl {
namespace {

// The callbacks that the page calls, all withdrawn when the popup goes.
constexpr std::string_view PAGE_CALLBACKS[] = {
    "OnAdVideoManagerLoaded", "OnAdVideoStarted",     "OnAdVideoCompleted",
    "OnAdVideoError",         "OnAdVideoParseError",  "OnAdVideoClicked",
    "OnSimpleVideoEnded",     "OnSimpleVideoClicked", "OnSimpleVideoStarted",
};

}  // namespace

// True for a record that carries FakeAdUrl, which is played as a plain video; without a record the
// answer is false and the advert functions are used.
bool GameVideoAdsWebPopup::direct() const {
    return mRecord && mRecord->FakeAdUrl;
}

// Without a page handler the command is dropped and the caller gets an empty Value.
Value GameVideoAdsWebPopup::callPage(std::string_view name, const std::vector<Value>& arguments) {
    const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript;
    return page ? page->call(name, arguments) : Value();
}

// Registers a page callback that runs one of the popup's methods. The page's argument is ignored
// and the page gets an empty Value back.
void GameVideoAdsWebPopup::expose(std::string_view name, void (GameVideoAdsWebPopup::*reaction)()) {
    const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript;
    if (!page) {
        return;
    }
    // The page may call after the popup has gone; it then reaches nobody.
    page->addCallback(name, [weak = Weak<GameVideoAdsWebPopup>(this), reaction](const Value&) {
        // The locked reference also keeps the popup alive while the reaction runs, even when that
        // reaction closes it.
        if (const Ref<GameVideoAdsWebPopup> popup = weak.lock()) {
            ((*popup).*reaction)();
        }
        return Value();
    });
}

void GameVideoAdsWebPopup::OnPrepare() {
    // The players are placed and the callbacks registered before the advert is asked for, so the
    // page's first answer already has a receiver.
    placePlayers();
    expose("OnAdVideoManagerLoaded", &GameVideoAdsWebPopup::OnVideoDataLoaded);
    expose("OnAdVideoStarted", &GameVideoAdsWebPopup::onPageStarted);
    expose("OnAdVideoCompleted", &GameVideoAdsWebPopup::onPageCompleted);
    expose("OnAdVideoError", &GameVideoAdsWebPopup::onPageError);
    // Player errors and parse errors share one reaction, as the popup treats both as a failed
    // advert.
    expose("OnAdVideoParseError", &GameVideoAdsWebPopup::onPageError);
    expose("OnAdVideoClicked", &GameVideoAdsWebPopup::onPageClicked);
    const Ref<AppState>& app = ApplicationStateHandler::app;
    // mRegistered limits this to one pair of handlers however often OnPrepare runs. Both stay
    // registered until disposal.
    if (app && !mRegistered) {
        mRegistered = true;
        app->RegisterOnDeactivation(Bind(this, &GameVideoAdsWebPopup::onApplicationDeactivated));
        app->RegisterOnActivation(Bind(this, &GameVideoAdsWebPopup::onApplicationActivated));
    }
}

// The page's players stand over the popup's screen, in the stage's coordinates.
void GameVideoAdsWebPopup::placePlayers() {
    // Without a stage there are no common coordinates to measure in, so no position is sent to the
    // page.
    if (!mBackground || !mBackground->stage()) {
        return;
    }
    const Rectangle bounds = mBackground->getBounds(mBackground->stage());
    callPage("placeVideoPlayers", {Value(bounds.x), Value(bounds.y), Value(bounds.width), Value(bounds.height)});
}

void GameVideoAdsWebPopup::GetVideoRequest(const std::string& address) {
    callPage("requestAds", {Value(address)});
}

// Runs when the page calls OnAdVideoManagerLoaded; startAds is held back until then.
void GameVideoAdsWebPopup::OnVideoDataLoaded() {
    callPage("startAds");
}

void GameVideoAdsWebPopup::StartVideoRequest(const std::string& address, const std::string& /*type*/) {
    // These names are exposed before playVideo, so an early event is not lost. They lead to the
    // same reactions as the advert's callbacks, so the rest of the popup sees one kind of start,
    // end and click.
    expose("OnSimpleVideoEnded", &GameVideoAdsWebPopup::onPageCompleted);
    expose("OnSimpleVideoClicked", &GameVideoAdsWebPopup::onPageClicked);
    expose("OnSimpleVideoStarted", &GameVideoAdsWebPopup::onPageStarted);
    callPage("playVideo", {Value(address)});
}

double GameVideoAdsWebPopup::GetVideoDuration() {
    // This and GetVideoRemainingTime choose by the same test, so both times come from the same
    // player: getVideoDuration goes with getVideoRemainingTime, getAdDuration with
    // getAdRemainingTime.
    return callPage(direct() ? "getVideoDuration" : "getAdDuration").asNumber();
}

double GameVideoAdsWebPopup::GetVideoRemainingTime() {
    return callPage(direct() ? "getVideoRemainingTime" : "getAdRemainingTime").asNumber();
}

void GameVideoAdsWebPopup::OnDeactivate() {
    callPage(direct() ? "pauseVideo" : "onContentPauseRequested");
}

void GameVideoAdsWebPopup::OnActivate() {
    callPage(direct() ? "resumeVideo" : "onContentResumeRequested");
}

void GameVideoAdsWebPopup::onApplicationDeactivated() {
    OnDeactivate();
}

void GameVideoAdsWebPopup::onApplicationActivated() {
    OnActivate();
}

void GameVideoAdsWebPopup::onPageStarted() {
    OnVideoStarted();
}

void GameVideoAdsWebPopup::onPageCompleted() {
    OnVideoCompleted();
}

void GameVideoAdsWebPopup::onPageError() {
    OnVideoError(0, "the hosting page's player failed");
}

void GameVideoAdsWebPopup::onPageClicked() {
    // The address is left empty because the override below does not use it.
    OnVideoAdClicked("");
}

void GameVideoAdsWebPopup::OnVideoAdClicked(const std::string& /*address*/) {
    // A click on an advert changes nothing here, and the popup stays open.
    if (!direct()) {
        return;
    }
    // A direct video has no advertiser's page: the click ends it, unpaid.
    callPage("stopVideo");
    CloseMe(true);
}

void GameVideoAdsWebPopup::OnCloseFromBlocker() {
    // The player belongs to the page and not to the popup, so closing the popup does not by itself
    // stop it; the page is told first, then the base closes.
    callPage(direct() ? "stopVideo" : "stopAds");
    GameVideoAdsBasePopup::OnCloseFromBlocker();
}

void GameVideoAdsWebPopup::OnInnerDispose() {
    GameVideoAdsBasePopup::OnInnerDispose();
    if (const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript) {
        // Each name is registered again with a null callback, including the three of a direct
        // video that may never have been exposed. A name newly passed to expose must also join
        // PAGE_CALLBACKS, or its callback stays with the page after the popup has gone.
        for (const std::string_view name : PAGE_CALLBACKS) {
            page->addCallback(name, nullptr);
        }
    }
    const Ref<AppState>& app = ApplicationStateHandler::app;
    // The handlers are removed only if OnPrepare registered them, and clearing the flag keeps a
    // second disposal from repeating it.
    if (app && mRegistered) {
        mRegistered = false;
        app->UnregisterOnDeactivation(Bind(this, &GameVideoAdsWebPopup::onApplicationDeactivated));
        app->UnregisterOnActivation(Bind(this, &GameVideoAdsWebPopup::onApplicationActivated));
    }
}

}  // namespace tl
