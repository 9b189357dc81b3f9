// The editor's autosave in a running editor scene: a record is written an interval after a change, again after an
// undo that leaves unsaved work, and never while the disk is short of room, when nothing shows and the next interval
// tries again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/StorageHandler.h"
#include "client/editor/EditorSceneFixture.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddVoxelEditorAction.h"
#include "client/game/scenes/editors/ArenaCreatorSceneContext.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "platform/storage/PrivateFiles.h"

namespace tl::test {
namespace {

constexpr int32_t OWN_ACTOR = 812;
constexpr double INTERVAL_MS = 1000;
/// Frames that pass one interval of the autosave at 60 frames a second, with a margin.
constexpr int32_t INTERVAL_FRAMES = 70;

class AutosaveIntervalTest : public EditorSceneFixture {
protected:
    void SetUp() override {
        EditorSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        mRoot = std::filesystem::temp_directory_path() / ("tl-autosave-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mRoot);
        PrivateFiles::SetApplicationRoot(mRoot);
        ASSERT_TRUE(ApplicationStateHandler::storage && ApplicationStateHandler::storage->space);
        ApplicationStateHandler::storage->space->Init();
        GameModels::Create();
        GameModels::pUser->ActorId = OWN_ACTOR;
        mInterval = CatalogsModel::pGameParameters->pRecoveryBackupTime;
        CatalogsModel::pGameParameters->pRecoveryBackupTime = INTERVAL_MS;
        scene->setContext(New<ArenaCreatorSceneContext>(scene));
        scene->pArena->pVo->OwnerId = OWN_ACTOR;
        UserContentBackupRecovery::DeleteRecoveryFile();
        UserContentBackupRecovery::StartWith(scene);
        ASSERT_EQ(UserContentBackupRecovery::state(), UserContentBackupRecovery::STATE_VALIDATING);
    }

    void TearDown() override {
        UserContentBackupRecovery::Stop();
        UserContentBackupRecovery::DeleteRecoveryFile();
        PrivateFiles::OverrideFreeSpace(std::nullopt);
        CatalogsModel::pGameParameters->pRecoveryBackupTime = mInterval;
        std::filesystem::remove_all(mRoot);
        EditorSceneFixture::TearDown();
    }

    void add(int32_t x) {
        auto step = New<BaseAddVoxelEditorAction>(EditorToolConfig::GetBySize(1), STONE_BLOCK, -1, 0, 0, x, 2, 8);
        step->Execute();
        scene->pActionsQueue->Enqueue(step);
    }

    /// Whether a record is written within one interval: the autosave shows its indicator only once it has written.
    bool writtenWithinAnInterval() {
        world.frames(INTERVAL_FRAMES);
        return UserContentBackupRecovery::state() == UserContentBackupRecovery::STATE_SAVING;
    }

    /// Lets the indicator of a written record go.
    void indicatorGone() {
        world.frames(
            static_cast<int32_t>(UserContentBackupRecovery::SAVING_INDICATOR_MS / test::PlaySceneWorld::FRAME_MS) + 2);
        ASSERT_EQ(UserContentBackupRecovery::state(), UserContentBackupRecovery::STATE_VALIDATING);
    }

    std::filesystem::path mRoot;
    double mInterval = 0;
};

TEST_F(AutosaveIntervalTest, AnUndoThatLeavesUnsavedWorkIsWrittenAgain) {
    add(6);
    add(7);
    EXPECT_TRUE(writtenWithinAnInterval());
    indicatorGone();
    EXPECT_FALSE(writtenWithinAnInterval()) << "nothing changed since";
    scene->pActionsQueue->Undo();
    EXPECT_TRUE(writtenWithinAnInterval()) << "the undo changed what the record must hold";
}

TEST_F(AutosaveIntervalTest, AFullDiskStoresNothingShowsNothingAndTheNextIntervalTriesAgain) {
    PrivateFiles::OverrideFreeSpace(0);
    add(6);
    EXPECT_FALSE(writtenWithinAnInterval());
    EXPECT_EQ(UserContentBackupRecovery::state(), UserContentBackupRecovery::STATE_VALIDATING);
    PrivateFiles::OverrideFreeSpace(std::nullopt);
    EXPECT_TRUE(writtenWithinAnInterval()) << "room again: the same change is written";
}

}  // namespace
}  // namespace tl::test
