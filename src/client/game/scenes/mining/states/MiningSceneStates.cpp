/*
 * Adds the mine's part to the shared states of a game scene. The states hold the scene weakly and
 * lock it when they need it, so a state that outlives its scene skips the mine's work but still
 * runs the base class's. The mine's exit work comes before the base class's OnExit(). The end
 * state undoes on exit what it did to the HUD's touch and the pet's offer on entry, while the
 * interface and activity bar that the post-round state hides come back when the next round is
 * entered.
 */
#include "client/game/scenes/mining/states/MiningSceneStates.h"

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/pets/MiningPetHandler.h"
#include "client/game/scenes/mining/popups/MiningPostRoundPopup.h"
#include "client/game/scenes/mining/popups/MiningRankingPopup.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {
namespace {

/// The limbo camera turns this many chunk layers under the top of the mine.
constexpr double LIMBO_CHUNK_LAYERS_DOWN = 2;

}  // namespace

// Limbo.

MiningSceneLimboState::MiningSceneLimboState(const Ref<MiningScene>& scene)
    : GameSceneLimboState(scene), mMiningScene(scene) {}

// Takes the middle of the world's width and depth and measures the height down from the top. With
// a grid size of 10 and 8 cells to a chunk, for example, the camera would sit 10 * 8 * 2 = 160
// units below the top. Until the arena has its chunk manager there is no voxel config to read, so
// the base class's position is used.
void MiningSceneLimboState::GetLimboCameraPosition(Vec3& out) {
    const Ref<MiningScene> scene = mMiningScene.lock();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        GameSceneLimboState::GetLimboCameraPosition(out);
        return;
    }
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    out.init(config.pWorldWidthWithOffset / 2,
             config.pWorldHeightWithOffset - config.pGridSize * config.pChunkSize * LIMBO_CHUNK_LAYERS_DOWN,
             config.pWorldDepthWithOffset / 2);
}

void MiningSceneLimboState::OnExit() {
    if (const Ref<MiningScene> scene = mMiningScene.lock()) {
        scene->RequestNextMine();
    }
    GameSceneLimboState::OnExit();
}

// The round.

MiningSceneInState::MiningSceneInState(const Ref<MiningScene>& scene) : GameSceneInState(scene), mMiningScene(scene) {}

void MiningSceneInState::OnEnter() {
    GameSceneInState::OnEnter();
    const Ref<MiningScene> scene = mMiningScene.lock();
    if (!scene) {
        return;
    }
    scene->SpawnUserFacingMiningArea();
    scene->AddInitialItems();
    scene->sceneContext()->ShowUI();
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    // The activity bar returns only where the scene context uses one; the post-round state hides
    // it without asking.
    if (root && scene->sceneContext()->UseActivityBar()) {
        root->ShowActivityBar();
    }
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        music->Play(SoundConfig::MINING_MUSIC_SURFACE());
    }
}

Ref<SoundConfig> MiningSceneInState::startSound() const {
    return SoundConfig::BATTLE_STARTED_FANFARE();
}

// The round's end.

MiningSceneEndState::MiningSceneEndState(const Ref<MiningScene>& scene)
    : GameSceneEndState(scene), mMiningScene(scene) {}

void MiningSceneEndState::OnEnter() {
    GameSceneEndState::OnEnter();
    const Ref<MiningScene> scene = mMiningScene.lock();
    if (scene && scene->pHud) {
        scene->pHud->Reset();
        scene->pHud->touchable = false;
    }
    // Stands outside the HUD's check, so the offer rests even when there is no HUD.
    if (const Ref<Behavior> offer = ownPetOffer()) {
        offer->Deactivate(MiningScene::ROUND_OVER_REASON);
    }
}

// Goes from the own robot to its game mode data, and by the user id there to the pet and its
// tooltip behavior. A gap at any point gives null. `own` can only be set when the scene was
// locked, which is why the pet's lookup may use `scene` without testing it again.
Ref<Behavior> MiningSceneEndState::ownPetOffer() const {
    const Ref<MiningScene> scene = mMiningScene.lock();
    const Ref<GameModeUserData> own = scene && scene->pMainUserRobot ? scene->pMainUserRobot->pGameModeData : nullptr;
    const Ref<PetAvatar> pet =
        own && scene->pMiningPetHandler ? scene->pMiningPetHandler->GetPetByOwner(own->SmartfoxUserId) : nullptr;
    return pet ? pet->GetBehaviorByType(BehaviorType::PET_MINING_TOOLTIP) : nullptr;
}

void MiningSceneEndState::OnExit() {
    const Ref<MiningScene> scene = mMiningScene.lock();
    if (scene && scene->pHud) {
        scene->pHud->touchable = true;
    }
    if (const Ref<Behavior> offer = ownPetOffer()) {
        // Uses the same reason that OnEnter() deactivated the offer with, so the two calls belong
        // together and must change together.
        offer->Activate(MiningScene::ROUND_OVER_REASON);
    }
    GameSceneEndState::OnExit();
}

Ref<SoundConfig> MiningSceneEndState::endSound() const {
    return SoundConfig::BATTLE_ENDED_FANFARE();
}

Ref<SoundConfig> MiningSceneEndState::postSound() const {
    return SoundConfig::POST_GAME_MUSIC();
}

// After the round.

MiningScenePostState::MiningScenePostState(const Ref<MiningScene>& scene)
    : GameScenePostRoundState(scene), mMiningScene(scene) {}

ClassOf<BasePopup> MiningScenePostState::rankingPopupClass() const {
    return ClassOf<BasePopup>::Of<MiningRankingPopup>();
}

ClassOf<BasePopup> MiningScenePostState::postRoundPopupClass() const {
    return ClassOf<BasePopup>::Of<MiningPostRoundPopup>();
}

void MiningScenePostState::OnEnter() {
    // Taken before the base class enters, so FillPostRoundParams() finds this round's time even if
    // it is called from there.
    mEnteredAt = DeltaTime::GetTime();
    GameScenePostRoundState::OnEnter();
    if (const Ref<MiningScene> scene = mMiningScene.lock()) {
        scene->sceneContext()->HideUI();
    }
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->HideActivityBar();
    }
}

// The popup receives the time at which the state was entered, not the time at which the popup
// opens.
void MiningScenePostState::FillPostRoundParams(Value& params) {
    params.set(MiningPostRoundPopup::STATE_CHANGE_TIME, Value(mEnteredAt));
}

void MiningScenePostState::OnExit() {
    // The own mining model is set up before the HUD refreshes, so the read-outs are drawn from the
    // model as it stands afterwards.
    if (GameModels::pUser && GameModels::pUser->MiningData) {
        GameModels::pUser->MiningData->Setup();
    }
    if (const Ref<MiningScene> scene = mMiningScene.lock(); scene && scene->pHud) {
        scene->pHud->RefreshUI();
    }
    GameScenePostRoundState::OnExit();
}

}  // namespace tl
