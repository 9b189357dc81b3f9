// The pet editor learns what a pet wears before it dresses it, since a bare pet would lose its accessories on the next
// save. When the lobby will not say, the editor does not open: it gives up its preparation on the frame the answer
// arrives in, rather than holding the loading screen until the preparation's time-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/lobby/LobbyWorld.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl::test {
namespace {

constexpr int64_t SERVER_TIME = 1'700'000'000'000;
constexpr int32_t WORN_PET_ID = 52;
constexpr int32_t ASKING_FRAMES = 300;
/// Far fewer than the time-out's 60000 ms of frame time; the rest is the scene change that follows.
constexpr int32_t FRAMES_AFTER_THE_ANSWER = 60;

class PetEditorAccessoriesTest : public testing::Test {
protected:
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        ServiceManager::pContentService = New<ContentService>();
        WireObject time;
        time.putLong("t", SERVER_TIME);
        world.lobbySocket->PushExtension("jv", time);
        ASSERT_TRUE(world.lobby->IsConnectedToServer());
    }

    void TearDown() override {
        ServiceManager::pContentService = nullptr;
        UserSessionHelper::pEditor->pCurrentContent = nullptr;
        UserSessionHelper::pError->pValue = nullptr;
    }

    /// A pet from a page of pets: it wears accessories, but its record does not list them.
    static Ref<UserPetValueObject> PetFromAPage() {
        auto pet = New<UserPetValueObject>();
        pet->ContentId = WORN_PET_ID;
        pet->HasAccessories = true;
        return pet;
    }

    /// Opens the editor on the pet and runs frames until the lobby has been asked for its details; whether it was.
    bool OpenAndAskForTheDetails() {
        PetEditorScene::OpenWithPet(PetFromAPage());
        for (int32_t frame = 0; frame < ASKING_FRAMES; ++frame) {
            world.frame();
            for (const WireObject& envelope : world.lobbySocket->TakeExtensions()) {
                if (envelope.getText("c") == "pd") {
                    return true;
                }
            }
        }
        return false;
    }

    /// Runs frames until an error is pending for the player, at most `frames`; the error.
    Ref<ServerError> FramesUntilAnError(int32_t frames) {
        for (int32_t frame = 0; frame < frames && !UserSessionHelper::pError->pValue; ++frame) {
            world.frame();
        }
        return UserSessionHelper::pError->pValue;
    }

    LobbyWorld world;
};

TEST_F(PetEditorAccessoriesTest, ARefusedDetailsQuestionGivesUpTheEditorAtOnce) {
    ASSERT_TRUE(OpenAndAskForTheDetails());
    WireObject error;
    error.putInt("cd", 3);
    error.putText("cmd", "pd");
    world.lobbySocket->PushExtension("rec", error);

    const Ref<ServerError> shown = FramesUntilAnError(FRAMES_AFTER_THE_ANSWER);
    ASSERT_TRUE(shown) << "the refusal does not hold the loading screen until the time-out";
    EXPECT_NE(shown, ServerError::SceneCreationTimeOut);
    EXPECT_NE(SceneManager::GetInstance()->targetScene(), SceneManager::SCENE_ID_PET_EDITOR);
    EXPECT_FALSE(SceneManager::GetInstance()->IsSceneReady() &&
                 SceneManager::GetInstance()->currentScene() == SceneManager::SCENE_ID_PET_EDITOR)
        << "a pet whose accessories are unknown is never dressed";
}

}  // namespace
}  // namespace tl::test
