/*
 * Turns moments of the playback into requests to the addresses that the VAST document lists for
 * them. Playback events go through trackOnce, which remembers the names already reported, while
 * clicks go straight to fire. Initialize has to come first, and it clears that memory for the new
 * document.
 */
#include "client/managers/ads/video/GameVideoAdsTracker.h"

#include "client/managers/ads/video/VastDocument.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpTransfer.h"

namespace tl {
namespace {

// A tracking address answers with a pixel or nothing: its reply is not read.
constexpr size_t TRACKER_MAX_REPLY_BYTES = 16 * 1024;

}  // namespace

void GameVideoAdsTracker::Initialize(const Ref<VastDocument>& document) {
    mDocument = document;
    mReported.clear();
}

void GameVideoAdsTracker::TrackStart() {
    trackOnce("start");
}

void GameVideoAdsTracker::TrackQuarter() {
    trackOnce("firstQuartile");
}

void GameVideoAdsTracker::TrackMidPoint() {
    trackOnce("midpoint");
}

void GameVideoAdsTracker::TrackThirdQuarter() {
    trackOnce("thirdQuartile");
}

void GameVideoAdsTracker::TrackVideoCompleted() {
    trackOnce("complete");
}

void GameVideoAdsTracker::TrackVideoPaused() {
    // A second pause under the same document sends nothing, since "pause" is already in the set;
    // resuming works alike.
    trackOnce("pause");
}

void GameVideoAdsTracker::TrackVideoResumed() {
    trackOnce("resume");
}

void GameVideoAdsTracker::TrackClose() {
    trackOnce("close");
}

void GameVideoAdsTracker::TrackClick() {
    fire("click");
}

// The quartiles are reported on every frame in their range; the network hears of each once.
void GameVideoAdsTracker::trackOnce(std::string_view event) {
    if (!mDocument || mReported.count(event) > 0) {
        return;
    }
    // Marked even when the document has no address for the event.
    mReported.emplace(event);
    fire(event);
}

void GameVideoAdsTracker::fire(std::string_view event) {
    if (!mDocument) {
        return;
    }
    for (const std::string& address : mDocument->trackingUrls(event)) {
        HttpRequest request;
        request.url = address;
        request.maxReplyBytes = TRACKER_MAX_REPLY_BYTES;
        // No callbacks are given, so a failure is neither noticed nor retried here, and Dispose
        // does not reach requests already started.
        HttpTransfer::Start(std::move(request), nullptr, nullptr);
    }
}

void GameVideoAdsTracker::Dispose() {
    mDocument = nullptr;
    mReported.clear();
}

}  // namespace tl
