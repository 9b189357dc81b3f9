// What the installed application lets go of when it exits: the platform's keys, the two layers and the social login.
#include <gtest/gtest.h>

#include "base/CustomSignal.h"
#include "client/app/GameProgram.h"
#include "client/app/GlobalData.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "engine3d/Scene3D.h"
#include "platform/frame/StageController.h"
#include "plovettecustom/Plovette.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"

namespace tl::test {
namespace {

// Drives the program to the login form, records what is running, calls Close() once and compares
// the state afterwards with that record.
TEST(ProgramExit, StopsListeningToKeysStopsBothLayersAndLogsOutOfTheSocialPlatform) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    ASSERT_TRUE(ScenarioSteps::ReachLoginForm(world));
    // Both are fetched before Close(), so the later checks look at the very objects that were
    // running.
    const Ref<Scene3D> scene3D = GlobalData::GetInstance()->scene3D();
    const Ref<Plovette> layer = Plovette::current();
    ASSERT_TRUE(scene3D && layer);
    // Were either already off here, the false checks after Close() would pass without proving
    // anything.
    ASSERT_TRUE(scene3D->enableUpdateAndRender());
    ASSERT_TRUE(layer->started());
    // A baseline rather than a fixed number: with 3 listeners now, exactly 2 must remain.
    const int32_t keyListeners = StageController::getInstance()->keyDown()->count();
    int logouts = 0;
    const Ref<SocialService> social = ServiceManager::pSocialService;
    ASSERT_TRUE(social);
    // Kept in a variable so that the same callback can be handed to remove() at the end.
    const Callback<void()> heardLogout([&logouts] { ++logouts; });
    social->pLogoutSignal->add(heardLogout);

    world.program().Close();

    EXPECT_EQ(StageController::getInstance()->keyDown()->count(), keyListeners - 1) << "the game's own key handler";
    EXPECT_FALSE(scene3D->enableUpdateAndRender());
    EXPECT_FALSE(layer->started());
    // Exactly one: a repeated logout signal fails as surely as a missing one.
    EXPECT_EQ(logouts, 1);
    // The callback holds a reference to the local counter, so it must not stay registered past
    // this test.
    social->pLogoutSignal->remove(heardLogout);
}

}  // namespace
}  // namespace tl::test
