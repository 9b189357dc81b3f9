/*
 * Ties the signed-in player's sub-models to one login cycle. SetupSocialData stores identity and
 * tokens, Initialize starts the parts that need the player's data and announces it, Update ticks
 * the timed parts, and Clean prepares for the next player. The sub-models are made in the
 * constructor and reset in place, so references to them survive a logout. The own profile is not
 * stored: it is looked up in the social cache on each use, by the profile id that Halvane holds.
 */
#include "client/online/models/UserModel.h"

#include "base/Text.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/crossproduct/CrossProductDataModel.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/content/CreateRateModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/content/PhotoUserModel.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/ReportModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/player/UserActivityModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/ArcaneCrystalsModel.h"
#include "client/online/models/progress/CollectsModel.h"
#include "client/online/models/progress/FreeGiftsModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "client/online/models/progress/TutorialModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/models/progress/WeeklyWinnersModel.h"
#include "client/online/models/progress/WheelModel.h"
#include "client/online/models/progress/XpGiftModel.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/settings/HalvaneSettings.h"
#include "client/social/Friend.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {

UserModel::UserModel()
    : InitializedSignal(CustomSignal<>::getSignal()), SceneSessionTime(New<KeyValueCollection>()),
      Currency(New<CurrencyModel>()), Progression(New<UserProgressionModel>()), Content(New<UserContentModel>()),
      VideoAds(New<VideoAdsModel>()), Activity(New<UserActivityModel>()), Reports(New<ReportModel>()),
      Vip(New<VipModel>()), Tutorial(New<TutorialModel>()), Inventory(New<InventoryModel>()),
      ParkourData(New<ParkourUserModel>()), MiningData(New<MiningUserModel>()), PhotoData(New<PhotoUserModel>()),
      Settings(New<SettingsModel>()), XpGift(New<XpGiftModel>()), CreateRate(New<CreateRateModel>()),
      Pets(New<PetsModel>()), ArcaneCrystals(New<ArcaneCrystalsModel>()), Halvane(New<HalvaneModel>()),
      FreeGifts(New<FreeGiftsModel>()), Wheel(New<WheelModel>()), UserEffects(New<UserEffectsModel>()),
      WeeklyWinners(New<WeeklyWinnersModel>()), Collects(New<CollectsModel>()), Session(New<UserSessionModel>()) {}

void UserModel::SetupSocialData(const std::string& username, const std::string& country, const std::string& faceUrl,
                                const std::string& fullUrl, bool isModerator, const std::string& pass,
                                const std::string& accessToken, const std::string& refreshToken,
                                const std::string& profileId, const std::string& loginId, int32_t tokenTime) {
    UserName = username;
    Country = country;
    IsModerator = isModerator;
    Password = pass;
    // Halvane must hold the profile id before SetSnapshotURL runs, because ownProfile searches the
    // cache with it; in the other order the addresses could go to no profile or to the previous
    // one.
    Halvane->Initialize(profileId, loginId, accessToken, refreshToken, tokenTime);
    SetSnapshotURL(faceUrl, fullUrl);
}

// Gives null without a social model; otherwise the answer is whatever the cache has for the
// profile id, so callers test it before use.
Ref<IFriend> UserModel::ownProfile() const {
    return GameModels::pSocialModel ? GameModels::pSocialModel->GetUserFromCache(Halvane->ProfileId) : nullptr;
}

// The addresses are written into the cached profile and not kept here, so a call made while that
// profile is missing has no effect.
void UserModel::SetSnapshotURL(const std::string& faceUrl, const std::string& fullUrl) {
    const Ref<IFriend> own = ownProfile();
    if (!own) {
        return;
    }
    // The config may not be there yet; the snapshot then gets an empty game id along with its
    // addresses.
    const Ref<ConfigService>& config = ServiceManager::pConfigService;
    const std::string gameId =
        config && config->GetHalvaneSettings() ? config->GetHalvaneSettings()->pHalvaneGameId : std::string();
    own->snapshot().InitializeWithData(faceUrl, fullUrl, gameId);
}

std::string UserModel::GetSnapshotURL() const {
    const Ref<IFriend> own = ownProfile();
    // A missing profile and a profile without a face snapshot both give an empty string.
    return own ? own->snapshot().faceSnapshot().value_or("") : std::string();
}

bool UserModel::CanAddAsFriend(const std::optional<std::string>& profileId,
                               const std::optional<std::string>& site) const {
    // The optionals are tested before they are read. The player's own id is refused, and so is a
    // missing site or country, since the two could not be compared.
    if (!profileId || *profileId == Halvane->ProfileId || !site || !Country) {
        return false;
    }
    // Both codes are upper-cased first, so "nl" and "NL" count as the same site, while "NL" and
    // "DE" end here with false.
    if (Text::ToUpper(*Country) != Text::ToUpper(*site)) {
        return false;
    }
    // Without a social model there is no block list to ask, and the answer is true.
    return !(GameModels::pSocialModel && GameModels::pSocialModel->pBlocking->IsOrHasBlocked(*profileId));
}

void UserModel::Initialize() {
    // The time and the flag are set before the sub-models start, so code reached from their
    // Initialize calls already sees a signed-in player.
    LoginTime = SFSConnection::GetLocalUtcTime();
    IsInitialized = true;
    Settings->Initialize();
    Vip->Initialize();
    Content->Initialize();
    Activity->Initialize();
    Session->Initialize();
    if (CrossProductController::pCrossProductDataModel) {
        CrossProductController::pCrossProductDataModel->AddOrUpdateActiveUser();
    }
    // Comes last, so listeners find the sub-models above already started.
    InitializedSignal->dispatch();
}

void UserModel::Update(double time, double deltaTime) {
    Vip->Update(time, deltaTime);
    Halvane->Update(time, deltaTime);
}

void UserModel::Clean() {
    // The flag drops first, so code reached from the Clean calls below sees the player as signed
    // out.
    IsInitialized = false;
    ActorId = NO_ACTOR;
    JoinTime = -1;
    ModifiedOn = -1;
    IsModerator = false;
    UserName.clear();
    Country.reset();
    Password.reset();
    Currency->Clean();
    Progression->Clean();
    Content->Clean();
    VideoAds->Clean();
    Activity->Clean();
    Vip->Clean();
    Tutorial->Clean();
    Inventory->Clean();
    ParkourData->Clean();
    MiningData->Clean();
    Settings->Clean();
    XpGift->Clean();
    PhotoData->Clean();
    CreateRate->Clean();
    Pets->Clean();
    ArcaneCrystals->Clean();
    Halvane->Clean();
    FreeGifts->Clean();
    Wheel->Clean();
    SceneSessionTime->Clean();
    UserEffects->Clean();
    WeeklyWinners->Clean();
    Collects->Clean();
    Session->Clean();
}

}  // namespace tl
