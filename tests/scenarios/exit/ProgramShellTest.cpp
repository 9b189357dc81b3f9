// What the running program's main class does between start-up and exit: the switches of the 3D layer, a later
// launch, the per-frame managers, and what the installed application lets go of when it exits.
//
// One program a process: the tests share the program started for the suite and run in the order written, the exit
// last.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "base/CustomSignal.h"
#include "client/app/GameProgram.h"
#include "client/app/GlobalData.h"
#include "client/app/Tessaloom.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/pets/PetNeedsManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "engine3d/Scene3D.h"
#include "platform/frame/StageController.h"
#include "plovettecustom/Plovette.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"

namespace tl::test {
namespace {

// Runs its tests against one shared world, which is opened and taken to the login form once,
// before the first of them. Both outcomes are kept in statics, and SetUp asserts them for each
// test, so a failed start fails every test with its reason instead of a crash. Each test fetches
// the running game anew and must leave the program usable for the next, until the last one closes
// it.
class ProgramShell : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sWorld = std::make_unique<ProgramWorld>();
        // The login form is only tried in a world that opened; otherwise the flag stays false.
        sReachedLogin = sWorld->opened() && ScenarioSteps::ReachLoginForm(*sWorld);
    }

    // Destroys the world here rather than among the statics at process end.
    static void TearDownTestSuite() { sWorld.reset(); }

    void SetUp() override {
        ASSERT_TRUE(sWorld->opened()) << sWorld->openError();
        ASSERT_TRUE(sReachedLogin);
        game = Tessaloom::pInstance.lock();
        ASSERT_TRUE(game && game->started());
    }

    static ProgramWorld& world() { return *sWorld; }

    Ref<Tessaloom> game;

private:
    static inline std::unique_ptr<ProgramWorld> sWorld;
    static inline bool sReachedLogin = false;
};

TEST_F(ProgramShell, TheCurrentScenesWorldIsToldOfChangesOfItsGpuUsage) {
    const Ref<GameScene> scene = GameScene::current();
    ASSERT_TRUE(scene && scene->pArena && scene->pArena->pChunkManager) << "the login valley is a world";
    const Ref<ChunkManager> chunks = scene->pArena->pChunkManager;
    ASSERT_TRUE(chunks->gpuUsage());
    // Compared as a difference, so exceptions caught during start-up and login do not count
    // against this test.
    const int64_t exceptionsBefore = world().ExceptionsCaught();

    game->enable3DLayer(false, false);
    EXPECT_FALSE(chunks->gpuUsage());
    EXPECT_FALSE(game->render3D());
    // Also restores the layer for the tests that follow in the same program.
    game->enable3DLayer(true, true);
    EXPECT_TRUE(chunks->gpuUsage());
    EXPECT_TRUE(game->render3D());
    world().Turns(2);
    EXPECT_EQ(world().ExceptionsCaught(), exceptionsBefore) << "the world's geometry went back to the GPU";
}

TEST_F(ProgramShell, ALaterLaunchWithoutAContentViewOnlyMakesTheEditorForgetItsContent) {
    // A fresh object first, since a null left from before would let the check below pass without
    // the launch doing anything.
    UserSessionHelper::pEditor->pCurrentContent = New<UserContentValueObject>();
    game->HandleApplicationInvoke({});
    EXPECT_EQ(UserSessionHelper::pEditor->pCurrentContent, nullptr);
    EXPECT_EQ(world().SceneId(), SceneManager::SCENE_ID_LOGIN);
    EXPECT_TRUE(world().SceneReady()) << "the scene is not changed";
}

TEST_F(ProgramShell, TheFramesCountAPetsNeedDown) {
    const Ref<PetNeedsManager>& needs = PetNeedsManager::GetInstance();
    constexpr int32_t PET = 77;
    // The 20 second limit below is a hundred times this need.
    constexpr int32_t NEED_MS = 200;
    needs->PutNeed(PET, New<BaseCatalogItemValueObject>(), 0, NEED_MS, true);
    // Checked before any turn runs; a need that was never stored would end the wait below at once
    // and pass.
    ASSERT_NE(needs->GetPetNeed(PET), nullptr);
    // The game's clock keeps at least the machine's pace, however slow the turns.
    EXPECT_TRUE(world().TurnUntil([&needs] { return !needs->GetPetNeed(PET); }, std::chrono::seconds(20)));
}

// Last: the program is closed.
TEST_F(ProgramShell, ExitStopsListeningToKeysStopsBothLayersAndLogsOutOfTheSocialPlatform) {
    // Both layers are held from before the close, so their state can still be read after it.
    const Ref<Scene3D> scene3D = GlobalData::GetInstance()->scene3D();
    const Ref<Plovette> layer = Plovette::current();
    ASSERT_TRUE(scene3D && layer);
    // Both must be running now, or the false values after the close would prove nothing.
    ASSERT_TRUE(scene3D->enableUpdateAndRender());
    ASSERT_TRUE(layer->started());
    // Only the difference counts: with 3 listeners before, 2 must remain.
    const int32_t keyListeners = StageController::getInstance()->keyDown()->count();
    int logouts = 0;
    const Ref<SocialService> social = ServiceManager::pSocialService;
    ASSERT_TRUE(social);
    // Named so that the same callback can be removed again.
    const Callback<void()> heardLogout([&logouts] { ++logouts; });
    social->pLogoutSignal->add(heardLogout);

    world().program().Close();

    EXPECT_EQ(StageController::getInstance()->keyDown()->count(), keyListeners - 1) << "the game's own key handler";
    EXPECT_FALSE(scene3D->enableUpdateAndRender());
    EXPECT_FALSE(layer->started());
    // Fails on a missing logout and on a repeated one.
    EXPECT_EQ(logouts, 1);
    // The callback refers to a local counter, so it must go before the test returns; keep
    // returning assertions out of the lines since it was added.
    social->pLogoutSignal->remove(heardLogout);
}

}  // namespace
}  // namespace tl::test
