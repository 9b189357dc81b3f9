/*
 * Runs the invitation to rate the application, using one installed rater shared by all the static
 * methods. StartRateProcess checks the conditions, records the time, then tries the in-game
 * rating; failing that, it asks two yes/no questions, and two yeses lead to TryToShowPrompt. The
 * remaining operations mostly forward to the rater and skip it when none is installed.
 */
#include "client/managers/application/ApplicationRaterController.h"

#include <algorithm>

#include "base/Value.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/config/OSConfig.h"
#include "client/managers/application/IApplicationRater.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/utils/storage/SmartSharedObject.h"

namespace tl {
namespace {

constexpr const char* LIKE_MESSAGE = "KT_RATE_LIKE_MESSAGE";
constexpr const char* LIKE_TITLE = "KT_RATE_LIKE_TITLE";
constexpr const char* RATE_MESSAGE = "KT_RATE_US_PROMPT_MESSAGE";
constexpr const char* RATE_TITLE = "KT_RATE_US_PROMPT_TITLE";

// The reference is allocated on first use and never deleted, so it stays usable while other static
// objects are destroyed at exit.
Ref<IApplicationRater>& InstalledRater() {
    static auto* rater = new Ref<IApplicationRater>();
    return *rater;
}

}  // namespace

void ApplicationRaterController::Init() {
    InstalledRater() = nullptr;
}

void ApplicationRaterController::Install(const Ref<IApplicationRater>& rater) {
    InstalledRater() = rater;
}

// The time is kept per player: ActorId 42 gives "42_rate_last_seen", and with nobody signed in the
// number is 0.
std::string ApplicationRaterController::LastSeenKey() {
    const Ref<UserModel>& user = GameModels::pUser;
    return std::to_string(user ? user->ActorId : 0) + LAST_SEEN_SUFFIX;
}

// Requires an installed rater, since it is dereferenced here without a check; StartRateProcess
// tests for one first. A level equal to the minimum passes.
bool ApplicationRaterController::ConditionsHold() {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    if (!user || !user->Progression || user->Progression->Level < parameters->pRatePromptMinUserLevel) {
        return false;
    }
    const std::vector<std::string>& countries = parameters->pRatePromptAvailableCountries;
    // A player without a country is not invited, and an empty country list admits nobody.
    if (!user->Country || std::find(countries.begin(), countries.end(), *user->Country) == countries.end()) {
        return false;
    }
    if (!InstalledRater()->HasMeetConditions()) {
        return false;
    }
    const Value lastSeen = SmartSharedObject::GetObject(LastSeenKey());
    // Exactly seven days is still too early.
    return lastSeen.isNull() || OSConfig::GetDeviceTime() - lastSeen.asInt64() > MIN_INVITATION_GAP_MS;
}

void ApplicationRaterController::StartRateProcess(const Ref<PopupQueueHandler>& popupQueue) {
    Ref<IApplicationRater> rater = InstalledRater();
    if (!rater || !ConditionsHold()) {
        return;
    }
    // Stored before anything is shown, so a refused or ignored invitation also starts the
    // seven-day wait.
    SmartSharedObject::SetObject(LastSeenKey(), Value(OSConfig::GetDeviceTime()));
    // When the in-game rating is supported but was not shown, the process goes on to the popups.
    if (rater->IsInGameRateSupported() && rater->ShowInGameRate()) {
        return;
    }
    if (popupQueue) {
        SimpleYesNoPopup::OpenWithQueue(LIKE_MESSAGE, popupQueue, LIKE_TITLE,
                                        &ApplicationRaterController::onLikeAnswer);
    } else {
        SimpleYesNoPopup::OpenWith(LIKE_MESSAGE, LIKE_TITLE, &ApplicationRaterController::onLikeAnswer);
    }
}

// Any answer but yes ends the process here, without the second question.
void ApplicationRaterController::onLikeAnswer(int32_t answer) {
    if (answer == SimpleYesNoPopup::RESPONSE_YES) {
        SimpleYesNoPopup::OpenWith(RATE_MESSAGE, RATE_TITLE, &ApplicationRaterController::onRateAnswer);
    }
}

void ApplicationRaterController::onRateAnswer(int32_t answer) {
    if (answer == SimpleYesNoPopup::RESPONSE_YES) {
        TryToShowPrompt();
    }
}

void ApplicationRaterController::UserDidSignificantEvent() {
    if (Ref<IApplicationRater> rater = InstalledRater()) {
        rater->UserDidSignificantEvent();
    }
}

void ApplicationRaterController::TryToShowPrompt() {
    if (Ref<IApplicationRater> rater = InstalledRater()) {
        rater->TryToShowPrompt();
    }
}

void ApplicationRaterController::GoToRatePage() {
    if (Ref<IApplicationRater> rater = InstalledRater()) {
        rater->GoToRatePage();
    }
}

// Forgets the current player's last invitation even when no rater is installed, so the seven-day
// wait no longer holds that player back.
void ApplicationRaterController::Reset() {
    SmartSharedObject::CleanByKey(LastSeenKey());
    if (Ref<IApplicationRater> rater = InstalledRater()) {
        rater->Reset();
    }
}

}  // namespace tl
