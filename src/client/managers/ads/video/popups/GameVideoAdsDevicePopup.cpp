/*
 * Finds the VAST document of the placement, hands its media file to the subclass's
 * StartVideoRequest, and looks after taps and application switches meanwhile. GetVideoRequest
 * takes a document that the user's model already holds or requests one; both ways meet in
 * onDocumentLoaded, which reads the document back from the model. OnInnerDispose ends the request,
 * the listening and the tap gesture.
 */
#include "client/managers/ads/video/popups/GameVideoAdsDevicePopup.h"

#include <utility>

#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/managers/ads/video/GameVideoAdsTracker.h"
#include "client/managers/ads/video/VastDocument.h"
#include "client/managers/ads/video/VastRequest.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "platform/system/SystemBrowser.h"

namespace tl {
namespace {

// Gives null when there is no user, no record or no placement in the record, so callers need a
// single check for all of these.
Ref<VastDocument> DocumentOf(const Ref<GameVideoAdValueObject>& record) {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && record && record->Placement ? user->VideoAds->GetVastAt(*record->Placement) : nullptr;
}

}  // namespace

void GameVideoAdsDevicePopup::OnConstructed() {
    GameVideoAdsBasePopup::OnConstructed();
    mTracking = true;
}

void GameVideoAdsDevicePopup::OnComponentsCreated() {
    GameVideoAdsBasePopup::OnComponentsCreated();
    // If the components are created again, the earlier gesture is disposed first, so that one tap
    // is not handled by two gestures.
    if (mTap) {
        mTap->dispose();
        mTap = nullptr;
    }
    if (mBackground) {
        mTap = New<TapGesture>(Ref<Object>(mBackground));
        // The gesture starts disabled; a subclass turns it on through enableTap when it has a
        // video to play.
        mTap->setEnabled(false);
        // The popup holds the gesture and the gesture holds this callback, so a strong reference
        // here would close a cycle and keep both alive.
        mTap->gestureRecognizedSignal()->add(Callback<void(const Ref<Gesture>&)>(
            [weak = Weak<GameVideoAdsDevicePopup>(Ref<GameVideoAdsDevicePopup>(this))](const Ref<Gesture>&) {
                if (const Ref<GameVideoAdsDevicePopup> popup = weak.lock()) {
                    popup->OnAdClicked();
                }
            }));
    }
}

void GameVideoAdsDevicePopup::enableTap(bool on) {
    if (mTap) {
        mTap->setEnabled(on);
    }
}

void GameVideoAdsDevicePopup::OnPrepare() {
    const Ref<AppState>& app = ApplicationStateHandler::app;
    // mListening keeps a second OnPrepare from registering again. Only deactivation is registered
    // here; the activation handler is registered once the application has been deactivated.
    if (OSConfig::IsRunningAmbrel() && app && !mListening) {
        mListening = true;
        app->RegisterOnDeactivation(Bind(this, &GameVideoAdsDevicePopup::onApplicationDeactivated));
    }
}

// The two application handlers swap places, each removing itself and registering the other. Pauses
// and resumes therefore alternate: two deactivations in a row lead to one OnDeactivate.
void GameVideoAdsDevicePopup::onApplicationDeactivated() {
    const Ref<AppState>& app = ApplicationStateHandler::app;
    app->UnregisterOnDeactivation(Bind(this, &GameVideoAdsDevicePopup::onApplicationDeactivated));
    app->RegisterOnActivation(Bind(this, &GameVideoAdsDevicePopup::onApplicationActivated));
    OnDeactivate();
}

void GameVideoAdsDevicePopup::onApplicationActivated() {
    const Ref<AppState>& app = ApplicationStateHandler::app;
    app->UnregisterOnActivation(Bind(this, &GameVideoAdsDevicePopup::onApplicationActivated));
    app->RegisterOnDeactivation(Bind(this, &GameVideoAdsDevicePopup::onApplicationDeactivated));
    OnActivate();
}

void GameVideoAdsDevicePopup::stopListening() {
    const Ref<AppState>& app = ApplicationStateHandler::app;
    if (!mListening || !app) {
        return;
    }
    mListening = false;
    // Either handler may be the registered one, depending on whether the application is active at
    // this moment, so both are removed.
    app->UnregisterOnDeactivation(Bind(this, &GameVideoAdsDevicePopup::onApplicationDeactivated));
    app->UnregisterOnActivation(Bind(this, &GameVideoAdsDevicePopup::onApplicationActivated));
}

void GameVideoAdsDevicePopup::GetVideoRequest(const std::string& /*address*/) {
    // With the document already in the model no request is made, and playback goes on within this
    // call.
    if (DocumentOf(mRecord)) {
        onDocumentLoaded();
        return;
    }
    mRequest = New<VastRequest>(Bind(this, &GameVideoAdsDevicePopup::onDocumentLoaded));
    // onDocumentLoaded clears mRequest. The local reference keeps the request alive until
    // FromVideo returns, even if the callback runs inside that call.
    Ref<VastRequest> request = mRequest;
    request->FromVideo(mRecord);
}

void GameVideoAdsDevicePopup::onDocumentLoaded() {
    mRequest = nullptr;
    const Ref<VastDocument> document = DocumentOf(mRecord);
    // A document without a media file has nothing to play and ends in the same error state as no
    // document at all.
    if (!document || !document->mediaFile()) {
        ShowErrorState();
        return;
    }
    mDocument = document;
    // The tracker gets its document before the player starts, so it is ready for the first
    // playback event.
    mTracker->Initialize(document);
    StartVideoRequest(document->mediaFile()->url, document->mediaFile()->type);
}

void GameVideoAdsDevicePopup::OnAdClicked() {
    const Ref<AppState>& app = ApplicationStateHandler::app;
    // Taps that arrive while the application is inactive are neither tracked nor followed.
    if (app && !app->isActivated) {
        return;
    }
    if (mTracking) {
        mTracker->TrackClick();
    }
    if (!mDocument) {
        // A direct video has no advertiser's page: the tap ends it, unpaid.
        CloseMe(true);
        return;
    }
    // The opener takes the address as one argument, and only a web address.
    if (!mDocument->clickthroughURL().empty()) {
        SystemBrowser::Open(mDocument->clickthroughURL());
    }
}

void GameVideoAdsDevicePopup::OnInnerDispose() {
    GameVideoAdsBasePopup::OnInnerDispose();
    // The member is emptied before the request is disposed, so whatever Dispose sets off finds no
    // request here.
    if (Ref<VastRequest> request = std::exchange(mRequest, nullptr)) {
        request->Dispose();
    }
    stopListening();
    if (Ref<TapGesture> tap = std::exchange(mTap, nullptr)) {
        tap->dispose();
    }
    mDocument = nullptr;
}

}  // namespace tl
