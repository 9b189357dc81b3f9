/*
 * Creates the client's service objects and later connects the social platform to them. Init has to
 * run first, because SetupMingleron takes its handler, settings and moderation service from the
 * members that Init fills. The setup is guarded by a flag shared by the whole process, which
 * IsMingleronSetUp reads.
 */
#include "client/online/services/ServiceManager.h"

#include "client/managers/reporter/ClientLogData.h"
#include "client/online/catalogs/CatalogService.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/LeaderboardService.h"
#include "client/online/services/LevelService.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/NewsService.h"
#include "client/online/services/PetService.h"
#include "client/online/services/PhotoService.h"
#include "client/online/services/PrefabService.h"
#include "client/online/services/SnapshotService.h"
#include "client/online/services/SocialService.h"
#include "client/online/services/UserPermissionsService.h"
#include "client/online/services/UserService.h"
#include "client/online/services/VehicleService.h"
#include "client/online/services/WheelOfFortuneService.h"
#include "client/online/services/distribution/DistributorService.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/settings/HalvaneSettings.h"
#include "client/online/services/location/LocationByIPService.h"
#include "client/social/MingleronHandler.h"
#include "client/social/MingleronLog.h"
#include "platform/frame/StageController.h"

namespace tl {
namespace {

// The flag is a function-local static, not a member, so it is shared by all ServiceManager objects
// and a further Init does not clear it.
bool& MingleronSetUp() {
    static bool done = false;
    return done;
}

void ReportPlatformLine(const std::string& line) {
    ClientLogData::LogExternally(line);
}

}  // namespace

// Each call makes new objects and replaces the earlier ones, so a reference taken before a second
// call no longer names the manager's current service.
void ServiceManager::Init() {
    pCatalogService = New<CatalogService>();
    pVehicleService = New<VehicleService>();
    pUserService = New<UserService>();
    pLevelService = New<LevelService>();
    pPrefabService = New<PrefabService>();
    pSnapshotService = New<SnapshotService>();
    pConfigService = New<ConfigService>();
    pDistributorService = New<DistributorService>();
    pLocationByIPService = New<LocationByIPService>();
    // The handler is made here and handed to the social service; SetupMingleron gets it back
    // through `handler()`.
    pSocialService = New<SocialService>(New<MingleronHandler>());
    pContentService = New<ContentService>();
    pLeaderboardService = New<LeaderboardService>();
    pPhotoService = New<PhotoService>();
    pPetService = New<PetService>();
    pNewsService = New<NewsService>();
    pWheelService = New<WheelOfFortuneService>();
    pUserPermissionsService = New<UserPermissionsService>();
    pModerationService = New<ModerationService>();
}

void ServiceManager::SetupMingleron() {
    // A call before Init returns without setting the flag, so the setup can still happen on a
    // later call.
    if (MingleronSetUp() || !pSocialService || !pConfigService) {
        return;
    }
    // Set before the work starts, so a call made while the handler is initialising returns at the
    // guard above.
    MingleronSetUp() = true;
    Ref<MingleronHandler> handler = pSocialService->handler();
    // Without settings only this step is skipped; the flag is already set, so later calls do not
    // come back to it.
    if (const Ref<HalvaneSettings>& settings = pConfigService->GetHalvaneSettings()) {
        handler->InitializeHalvane(settings->pHalvaneAppKey, settings->pHalvaneGameId);
    }
    // Needs the stage to exist by now, and passes on the moderation service that is current at
    // this moment.
    handler->Initialize(StageController::getInstance()->stage(), pModerationService);
    // Installed last, so this hook is not yet in place while the two initialisations above run.
    MingleronLog::trackInfoMethod = &ReportPlatformLine;
}

bool ServiceManager::IsMingleronSetUp() {
    return MingleronSetUp();
}

}  // namespace tl
