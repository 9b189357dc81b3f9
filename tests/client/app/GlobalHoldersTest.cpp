/*
 * Checks what the process-wide holders contain after a clear or a setup step: the global data, the
 * service facades and the shared content parsers. They are static, so the cases bring them to a
 * known state first where the outcome depends on it.
 */
#include <gtest/gtest.h>

#include "client/app/GlobalData.h"
#include "client/app/startup/StartupProcesses.h"
#include "client/config/OSConfig.h"
#include "client/managers/reporter/NativeExceptionsReporter.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/MingleronHandler.h"

namespace tl {
namespace {

TEST(GlobalData, HoldsNothingOfThe3DSceneOrTheRootBeforeSetUp) {
    // The instance is shared, so whatever another test stored is cleared first. The music player
    // is expected to be there even after the clear.
    GlobalData::GetInstance()->Clear();
    EXPECT_FALSE(GlobalData::GetInstance()->plovetteRoot());
    EXPECT_FALSE(GlobalData::GetInstance()->scene3D());
    EXPECT_TRUE(GlobalData::GetInstance()->pMusicPlayer);
}

TEST(ServiceManager, MakesEveryFacadeAndSetsThePlatformClientUpOnce) {
    ServiceManager::Init();
    EXPECT_TRUE(ServiceManager::pCatalogService);
    EXPECT_TRUE(ServiceManager::pUserService);
    EXPECT_TRUE(ServiceManager::pConfigService);
    EXPECT_TRUE(ServiceManager::pModerationService);
    // An assertion, because the next line dereferences the service.
    ASSERT_TRUE(ServiceManager::pSocialService);
    EXPECT_TRUE(ServiceManager::pSocialService->handler());
    ServiceManager::SetupMingleron();
    EXPECT_TRUE(ServiceManager::IsMingleronSetUp());
    const auto handler = ServiceManager::pSocialService->handler();
    ServiceManager::SetupMingleron();
    // The same handler after a second setup shows that the repeated call did not build a new one.
    EXPECT_EQ(ServiceManager::pSocialService->handler(), handler);
}

TEST(StartupServices, TheContentStepMakesTheSharedParsersOfCreations) {
    // Emptied first, so that a parser found below must have been made by the content step and not
    // by an earlier test.
    UserContentParser::VehicleParser = nullptr;
    UserContentParser::ArenaParser = nullptr;
    UserContentParser::PrefabParser = nullptr;
    UserContentParser::PhotoParser = nullptr;
    UserContentParser::StatsParser = nullptr;
    OSConfig::Initialize();
    StartupServices::InitializeContentServices();
    NativeExceptionsReporter::Clean();
    EXPECT_TRUE(UserContentParser::VehicleParser);
    EXPECT_TRUE(UserContentParser::ArenaParser);
    EXPECT_TRUE(UserContentParser::PrefabParser);
    EXPECT_TRUE(UserContentParser::PhotoParser);
    EXPECT_TRUE(UserContentParser::StatsParser);
}

}  // namespace
}  // namespace tl
