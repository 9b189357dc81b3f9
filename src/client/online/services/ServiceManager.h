#pragma once

#include <string_view>

#include "base/Ref.h"

namespace tl {

class BaseCatalogService;
class ConfigService;
class ContentService;
class DistributorService;
class LeaderboardService;
class LevelService;
class LocationByIPService;
class ModerationService;
class NewsService;
class PetService;
class PhotoService;
class PrefabService;
class SnapshotService;
class SocialService;
class UserPermissionsService;
class UserService;
class VehicleService;
class WheelOfFortuneService;

/// The request facades of the game's backend and the social platform, one static field each.
class ServiceManager final {
public:
    static constexpr std::string_view MOBILE_NAME = "APPLICATION_TESSALOOM_MOBILE";
    static constexpr std::string_view WEB_NAME = "APPLICATION_TESSALOOM_WEB";

    static inline Ref<BaseCatalogService> pCatalogService;
    static inline Ref<VehicleService> pVehicleService;
    static inline Ref<UserService> pUserService;
    static inline Ref<LevelService> pLevelService;
    static inline Ref<PrefabService> pPrefabService;
    static inline Ref<SnapshotService> pSnapshotService;
    static inline Ref<ConfigService> pConfigService;
    static inline Ref<DistributorService> pDistributorService;
    static inline Ref<LocationByIPService> pLocationByIPService;
    static inline Ref<SocialService> pSocialService;
    static inline Ref<ContentService> pContentService;
    static inline Ref<LeaderboardService> pLeaderboardService;
    static inline Ref<PhotoService> pPhotoService;
    static inline Ref<PetService> pPetService;
    static inline Ref<NewsService> pNewsService;
    static inline Ref<WheelOfFortuneService> pWheelService;
    static inline Ref<UserPermissionsService> pUserPermissionsService;
    static inline Ref<ModerationService> pModerationService;

    /// Makes every facade.
    static void Init();
    /// Sets the social platform client up once the base start-up has finished; later calls do nothing.
    static void SetupMingleron();
    /// Whether the social platform client has been set up.
    static bool IsMingleronSetUp();
};

}  // namespace tl
