/*
 * Fetches an advert's document and files it under the advert's placement before telling the
 * caller. FromVideo starts the transfer, one of two handlers takes its outcome, and they meet in
 * finish. The callback carries no result, so the caller has to look into the advert model.
 */
#include "client/managers/ads/video/VastRequest.h"

#include <utility>

#include "base/Log.h"
#include "client/managers/ads/video/GameAdsController.h"
#include "client/managers/ads/video/VastDocument.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpTransfer.h"

namespace tl {

VastRequest::VastRequest(Callback<void()> callback) : mCallback(std::move(callback)) {}

void VastRequest::FromVideo(const Ref<GameVideoAdValueObject>& record) {
    mRecord = record;
    const std::string address = record ? record->GetUrl() : std::string();
    if (!VastDocument::IsWebAddress(address)) {
        // Here the callback runs inside FromVideo, so the caller must be ready for it before
        // making the call.
        finish();
        return;
    }
    HttpRequest request;
    request.url = address;
    request.maxReplyBytes = VastDocument::MAX_BYTES;
    request.noCache = true;
    mTransfer = HttpTransfer::Start(std::move(request), Bind(this, &VastRequest::onResponse),
                                    Bind(this, &VastRequest::onFailure));
}

void VastRequest::onResponse(const HttpResponse& response) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (response.isSuccess() && mRecord && mRecord->Placement && user && user->VideoAds) {
        const std::vector<std::string> types =
            GameAdsController::GetSupportedVideoFormats().value_or(std::vector<std::string>{});
        // A null from Parse is handed over too, not skipped.
        user->VideoAds->SetVastAt(*mRecord->Placement, VastDocument::Parse(response.text(), types));
    }
    finish();
}

void VastRequest::onFailure(const HttpFailure& failure) {
    LogWarn("ads: the advert's document did not load ({})", failure.message);
    finish();
}

void VastRequest::finish() {
    // The callback may drop the owner's last reference to this request; this one keeps it alive
    // until the method returns.
    Ref<VastRequest> self(this);
    mTransfer = nullptr;
    if (Callback<void()> callback = std::exchange(mCallback, nullptr)) {
        callback();
    }
}

void VastRequest::Dispose() {
    // Cleared before the transfer is disposed, so a late outcome cannot reach the owner.
    mCallback = nullptr;
    mRecord = nullptr;
    if (Ref<HttpTransfer> transfer = std::exchange(mTransfer, nullptr)) {
        transfer->Dispose();
    }
}

}  // namespace tl
