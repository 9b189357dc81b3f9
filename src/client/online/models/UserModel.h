#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CustomSignal.h"
#include "base/Ref.h"

namespace tl {

class ArcaneCrystalsModel;
class CollectsModel;
class CreateRateModel;
class CurrencyModel;
class FreeGiftsModel;
class HalvaneModel;
class IFriend;
class InventoryModel;
class KeyValueCollection;
class MiningUserModel;
class ParkourUserModel;
class PetsModel;
class PhotoUserModel;
class ReportModel;
class SettingsModel;
class TutorialModel;
class UserActivityModel;
class UserContentModel;
class UserEffectsModel;
class UserProgressionModel;
class UserSessionModel;
class VideoAdsModel;
class VipModel;
class WeeklyWinnersModel;
class WheelModel;
class XpGiftModel;

/// The signed-in player: identity, and the one instance of each sub-model of holdings, progress, settings,
/// creations and service tokens. The login fills it, `Initialize` completes it and `Clean` resets it in place.
class UserModel final : public virtual Object {
public:
    /// The actor id while signed out.
    static constexpr int32_t NO_ACTOR = -1;

    UserModel();

    /// Dispatched at the end of `Initialize`.
    Ref<CustomSignal<>> InitializedSignal;
    bool IsInitialized = false;
    /// The player's numeric game id, prefix of the player's local-storage keys.
    int32_t ActorId = NO_ACTOR;
    bool IsModerator = false;
    /// The password of the session, held in memory only; none when not known.
    std::optional<std::string> Password;
    /// The player's name, the first part of every multiplayer user name.
    std::string UserName;
    /// The player's country (site) code; none while signed out.
    std::optional<std::string> Country;
    /// Device UTC ms when `Initialize` ran; -1 before.
    double LoginTime = -1;
    /// Account creation, ms since 1970; -1 while signed out.
    double JoinTime = -1;
    /// The player's last modification, ms since 1970; -1 while signed out.
    double ModifiedOn = -1;
    /// Seconds spent in each scene, by the scene's class name.
    Ref<KeyValueCollection> SceneSessionTime;

    Ref<CurrencyModel> Currency;
    Ref<UserProgressionModel> Progression;
    Ref<UserContentModel> Content;
    Ref<VideoAdsModel> VideoAds;
    Ref<UserActivityModel> Activity;
    Ref<ReportModel> Reports;
    Ref<VipModel> Vip;
    Ref<TutorialModel> Tutorial;
    Ref<InventoryModel> Inventory;
    Ref<ParkourUserModel> ParkourData;
    Ref<MiningUserModel> MiningData;
    Ref<PhotoUserModel> PhotoData;
    Ref<SettingsModel> Settings;
    Ref<XpGiftModel> XpGift;
    Ref<CreateRateModel> CreateRate;
    Ref<PetsModel> Pets;
    Ref<ArcaneCrystalsModel> ArcaneCrystals;
    Ref<HalvaneModel> Halvane;
    Ref<FreeGiftsModel> FreeGifts;
    Ref<WheelModel> Wheel;
    Ref<UserEffectsModel> UserEffects;
    Ref<WeeklyWinnersModel> WeeklyWinners;
    Ref<CollectsModel> Collects;
    Ref<UserSessionModel> Session;

    /// The platform login's session data: identity, then the service tokens, then the own snapshot addresses.
    void SetupSocialData(const std::string& username, const std::string& country, const std::string& faceUrl,
                         const std::string& fullUrl, bool isModerator, const std::string& pass,
                         const std::string& accessToken, const std::string& refreshToken, const std::string& profileId,
                         const std::string& loginId, int32_t tokenTime);
    /// Gives the player's own platform profile its snapshot addresses.
    void SetSnapshotURL(const std::string& faceUrl, const std::string& fullUrl);
    /// The face snapshot address of the player's own platform profile.
    std::string GetSnapshotURL() const;
    /// Whether the player may offer friendship to that profile of that site.
    bool CanAddAsFriend(const std::optional<std::string>& profileId, const std::optional<std::string>& site) const;

    /// Completes the login once the player's data is in: settings, VIP, content, activity, session.
    void Initialize();
    /// The per-frame tick of the VIP expiry and the token refresh, in ms.
    void Update(double time, double deltaTime);
    /// The logout reset; the report marks and the login time stay.
    void Clean();

private:
    /// The player's own platform profile; null before the platform login.
    Ref<IFriend> ownProfile() const;
};

}  // namespace tl
