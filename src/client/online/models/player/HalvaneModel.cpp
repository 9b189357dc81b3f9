/*
 * Tracks the age of the access token frame by frame and starts a refresh once too little lifetime
 * is left. One refresh counts at a time: starting another, logging in or logging out cancels the
 * running one and raises a generation number, by which late answers are recognised and ignored. A
 * failed automatic refresh drops the connections and leads through a popup back to the login
 * scene.
 */
#include "client/online/models/player/HalvaneModel.h"

#include "client/commonui/popups/EnterMailPopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/social/actions/MingleronSessionActions.h"
#include "client/utils/BindWeak.h"

namespace tl {

namespace {

constexpr int32_t REFRESH_FAILED_POPUP_STYLE = 2;
constexpr int32_t LOGIN_SCENE = 3;

}  // namespace

void HalvaneModel::Initialize(const std::string& profileId, const std::string& loginId, const std::string& accessToken,
                              const std::string& refreshToken, int32_t tokenTime) {
    // A refresh begun for the previous login must not report into this one.
    cancelRefresh();
    ProfileId = profileId;
    LoginId = loginId;
    AccessToken = accessToken;
    RefreshToken = refreshToken;
    mEmailPromptQueued = false;
    mTokenAge = 0;
    mTokenLifetime = tokenTime * MS_PER_SECOND;
}

void HalvaneModel::SetAccessToken(const std::string& accessToken, int32_t tokenTime) {
    AccessToken = accessToken;
    mTokenAge = 0;
    mTokenLifetime = tokenTime * MS_PER_SECOND;
}

// A token of 3600 seconds has a lifetime of 3,600,000 ms and counts as expired once its age passes
// 1,800,000 ms. The first test keeps the values for no token and a failed token, -1 and 0, from
// ever counting as expired.
bool HalvaneModel::IsTokenExpired() const {
    return mTokenLifetime > 0 && mTokenLifetime - mTokenAge < MINIMUM_TIME_LEFT_TILL_NEW_MS;
}

void HalvaneModel::cancelRefresh() {
    mRefreshRunning = false;
    // Raised even when no request is held, so callbacks handed out earlier no longer match.
    ++mRefreshGeneration;
    if (mRefreshRequest) {
        mRefreshRequest->Cancel();
        mRefreshRequest = nullptr;
    }
}

void HalvaneModel::RequestNewToken(const Callback<void()>& success, const Callback<void()>& fail) {
    cancelRefresh();
    mRefreshRunning = true;
    // Read after cancelRefresh has raised the number; taken earlier, it would make this refresh
    // discard its own answer.
    const uint32_t generation = mRefreshGeneration;
    // Held weakly, so a pending request does not keep the model alive.
    Weak<HalvaneModel> weak{Ref<HalvaneModel>(this)};
    auto ended = [weak, generation](const Callback<void()>& then) {
        return Callback<void()>([weak, generation, then] {
            const Ref<HalvaneModel> self = weak.lock();
            if (!self || self->mRefreshGeneration != generation) {
                return;
            }
            // Whoever asked, the refresh is over: the automatic one may start again when this token nears its end.
            self->mRefreshRequest = nullptr;
            self->mRefreshRunning = false;
            // Runs last, when the state is already reset, so the callback may itself start another
            // refresh.
            if (then) {
                then();
            }
        });
    };
    mRefreshRequest = New<RefreshTokenRequest>(ended(success), ended(fail));
    mRefreshRequest->Execute();
}

// The age is compared with a lifetime in milliseconds, so deltaTime has to be in milliseconds too.
// The running flag stops each further frame from replacing the request under way.
void HalvaneModel::Update(double /*time*/, double deltaTime) {
    mTokenAge += deltaTime;
    if (mTokenLifetime > 0 && IsTokenExpired() && !mRefreshRunning) {
        RequestNewToken(BindWeak(this, &HalvaneModel::onRefreshSucceeded),
                        BindWeak(this, &HalvaneModel::onRefreshFailed));
    }
}

// Does not touch token or age. The new token has to arrive through SetAccessToken, which restarts
// the age; otherwise the next Update finds the old one still expired and asks again.
void HalvaneModel::onRefreshSucceeded() {
    mRefreshRunning = false;
}

void HalvaneModel::onRefreshFailed() {
    mRefreshRunning = false;
    // A lifetime of 0 keeps Update from retrying until a new token is set.
    mTokenLifetime = FAILED_TOKEN;
    mTokenAge = 0;
    ConnectionController::GetInstance()->DisposeAll();
    SimpleTextPopup::OpenWith("QT_SHOPERROR_BODY", "QT_SHOPERROR_HEADLINE", Callback<void()>([] {
                                  const Ref<SceneManager>& scenes = SceneManager::GetInstance();
                                  // The player may have reached the login scene before closing the
                                  // popup; it is then not loaded a second time.
                                  if (scenes->currentScene() != LOGIN_SCENE) {
                                      scenes->ChangeScene(LOGIN_SCENE);
                                  }
                              }),
                              REFRESH_FAILED_POPUP_STYLE);
}

// The queued flag is cleared only by Initialize, so the prompt comes at most once per login even
// if this is called repeatedly.
void HalvaneModel::TryToEnqueue(const Ref<PopupQueueHandler>& queue) {
    if (!queue || !CatalogsModel::pGameParameters->pEmailValidationEnabled || UserEmail || mEmailPromptQueued) {
        return;
    }
    EnterMailPopup::OpenWithQueue(true, queue);
    mEmailPromptQueued = true;
}

void HalvaneModel::Clean() {
    // Comes first, so that no answer still on its way can run its callback after the logout.
    cancelRefresh();
    ProfileId.clear();
    AccessToken.clear();
    // The first player's refresh token, login and address must not reach the next login on this device.
    RefreshToken.clear();
    LoginId.clear();
    UserEmail.reset();
    mTokenAge = 0;
    mTokenLifetime = NO_TOKEN;
}

}  // namespace tl
