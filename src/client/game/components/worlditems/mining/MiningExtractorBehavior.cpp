/*
 * Runs an extractor where bots empty their canisters. A claim comes from a room action through
 * ApplyAction, or in the tutorial from OnUpdate when the robot is close enough, and Claim then
 * empties the own storage and sends the bot over. RequestOpen and RequestClose share mBotCount, so
 * that the animation, the particle and the sounds serve several bots at once. The animated mesh
 * loads on its own time, so methods that play its clips check that it is loaded.
 */
#include "client/game/components/worlditems/mining/MiningExtractorBehavior.h"

#include <utility>

#include "base/ByteArray.h"
#include "base/Log.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/CollectibleHalo.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/mining_bot/behavior/MiningBotEmptyCanisterBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/MiningRemoteRobotController.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/bot/MiningBot.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/Utils.h"
#include "client/utils/actions/GameAction.h"
#include "engine3d/Pivot3D.h"

namespace tl {

MiningExtractorBehavior::MiningExtractorBehavior()
    : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_MINING_EXTRACTOR) {}

void MiningExtractorBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    // Only the tutorial remembers the robot; without it trainingClaimDue stays false and OnUpdate
    // makes no claims.
    if (MiningTutorialScene::current()) {
        if (const Ref<GameScene> scene = GameScene::current()) {
            mTrainingRobot = scene->pMainUserRobot;
        }
    }
}

void MiningExtractorBehavior::OnReady(const Ref<GameObject>&) {
    // A repeated call must not add a second mesh or a second listener.
    if (mBones) {
        return;
    }
    const Ref<VoxelMeshObject> placed = mesh();
    // In the editor the item's composition may change after placing, so the bones follow it.
    // Elsewhere they take the rotation once, in createBonesMesh.
    if (placed && InEditorScene()) {
        placed->compositionChanged()->add(Bind(this, &MiningExtractorBehavior::turnBonesToItem));
    }
    createBonesMesh();
}

void MiningExtractorBehavior::createBonesMesh() {
    const Ref<GameObject> owner = gameObject();
    if (!owner) {
        return;
    }
    mBones = New<AnimatedMesh>(BONES_NAME, BONES_LAYER);
    // Until the model is loaded the mesh itself serves as the bot's point, so the point isn't null
    // in the meantime. It also remains the point if the model has no such child.
    pBotPoint = mBones;
    // Added before Load, so that a load which finishes at once is not missed.
    mBones->loaded()->add(Bind(this, &MiningExtractorBehavior::onBonesLoaded));
    mBones->LoadAnimationsForNormalObject(ANIMATION_GROUP);
    mBones->Load(MODEL);
    turnBonesToItem();
    owner->addChild(mBones);
}

void MiningExtractorBehavior::onBonesLoaded() {
    // The load may finish after the behavior has been disposed of.
    if (mDisposed || !mBones || !mBones->pIsLoaded) {
        return;
    }
    if (const Ref<Pivot3D> dock = mBones->getChildByName(BOT_POINT)) {
        pBotPoint = dock;
    }
}

// The bones hang on the owner and not on the model, so they don't inherit the model's rotation and
// have to copy it.
void MiningExtractorBehavior::turnBonesToItem() {
    const Ref<VoxelMeshObject> placed = mesh();
    const Ref<Pivot3D> model = placed ? placed->GetDynamicMesh() : nullptr;
    if (!mBones || !model) {
        return;
    }
    model->getRotation(HELPER_ROTATION);
    mBones->setRotation(HELPER_ROTATION.x, HELPER_ROTATION.y, HELPER_ROTATION.z);
}

void MiningExtractorBehavior::ApplyAction(ByteArray& bytes) {
    // The message is one byte for the action and then the user's id as an int, and the reads must
    // keep that order. For other actions the rest stays unread.
    if (bytes.readByte() != ACTION_ID_CLAIM) {
        return;
    }
    const int32_t userId = bytes.readInt();
    const Ref<MiningRemoteRobotController> roster = As<MiningRemoteRobotController>(robotRoster());
    if (!roster) {
        return;
    }
    Sound3DHandler::GetInstance()->Play(SoundConfig::MINING_EXTRACTOR_IN(), false, pWorldX, pWorldY, pWorldZ,
                                        SOUND_RADIUS);
    const auto found = roster->pAvatarMap.find(userId);
    // A user who is not in the map gives a null robot, which Claim ignores; the sound has played
    // by then.
    Claim(found == roster->pAvatarMap.end() ? nullptr : found->second, true);
}

// Applies to every robot's claim: storage, halo and HUD change only for the own robot, while the
// bot's flight is started for others too.
void MiningExtractorBehavior::Claim(const Ref<RobotAvatar>& robot, bool awardCrystals) {
    if (!robot) {
        return;
    }
    const Ref<MiningRemoteRobotController> roster = As<MiningRemoteRobotController>(robotRoster());
    // A bot is found only if the robot has game mode data, which is why the log line below can use
    // that data without another check.
    const Ref<MiningBot> bot = roster && robot->pGameModeData ? roster->BotOf(robot->pGameModeData->ActorId) : nullptr;
    const Ref<GameScene> scene = GameScene::current();
    const bool own = scene && scene->pMainUserRobot == robot;
    if (own) {
        if (GameModels::pUser && GameModels::pUser->MiningData) {
            // The storage is emptied before the signal and the HUD refresh, so both come when the
            // new state is in place. Claims from the room award crystals, those in training don't.
            GameModels::pUser->MiningData->ExtractAllLoot(awardCrystals);
            LogInfo("mining: the own canister is emptied at the extractor, {} tokens held",
                    GameModels::pUser->Inventory->GetAmount(MiningUserModel::MATERIAL_TOKEN));
        }
        RemoveHalo();
        GameAction::MINING_CRYSTALS_EXTRACTED->Dispatch();
        if (const Ref<MiningScene> mine = MiningScene::current(); mine && mine->pHud) {
            mine->pHud->RefreshUI(true);
            mine->pHud->ShowHelperAsEmpty();
        }
    }
    if (bot) {
        LogInfo("mining: {}'s bot flies to the extractor", robot->pGameModeData->Name().value_or(""));
        bot->AddBehavior(New<MiningBotEmptyCanisterBehavior>(gameObject(), Ref<MiningExtractorBehavior>(this), own));
    }
}

void MiningExtractorBehavior::OnUpdate(double time, double deltaTime) {
    if (mHaloShown && mHalo) {
        mHalo->Update(time, deltaTime);
    }
    // Checked on every update, so the claims stop only when the storage reads zero, which
    // trainingClaimDue tests.
    if (trainingClaimDue()) {
        Claim(mTrainingRobot.lock(), false);
    }
}

bool MiningExtractorBehavior::trainingClaimDue() const {
    const Ref<RobotAvatar> robot = mTrainingRobot.lock();
    const Ref<GameObject> owner = gameObject();
    // Each missing part means no claim, and so does an empty storage, so standing at the extractor
    // with nothing to unload does nothing.
    if (!mClientTestMode || !robot || !owner || !GameModels::pUser || !GameModels::pUser->MiningData ||
        GameModels::pUser->MiningData->pCurrentBotStorage <= 0) {
        return false;
    }
    owner->getPosition(HELPER_POS, false);
    robot->getPosition(HELPER_POS_2, false);
    return Utils::DistanceBetweenVector3D(HELPER_POS, HELPER_POS_2) <= TRAINING_CLAIM_SQUARED_DISTANCE;
}

void MiningExtractorBehavior::ActivateHalo() {
    // The halo is made on first use and then kept, so its position is the one the item had at that
    // moment.
    if (!mHalo) {
        mHalo = New<CollectibleHalo>(HALO_COLOR);
        mHalo->setPosition(pWorldX, pWorldY, pWorldZ);
    }
    KorvaneRendererAlphaList::GetInstance()->Add(mHalo);
    if (!mHaloShown) {
        LogInfo("mining: the extractor's halo shows");
    }
    mHaloShown = true;
}

void MiningExtractorBehavior::RemoveHalo() {
    // The halo only leaves the render list here. The object stays for the next ActivateHalo, and
    // OnDispose frees it.
    if (mHalo) {
        KorvaneRendererAlphaList::GetInstance()->Remove(mHalo);
    }
    mHaloShown = false;
}

void MiningExtractorBehavior::RequestOpen() {
    ++mBotCount;
    // Only the first bot opens the extractor. With two bots the count goes 1, 2, 1, 0: the opening
    // clip plays at the first 1, and RequestClose plays the closing clip at 0.
    if (mBones && mBones->pIsLoaded && mBones->pAnimationController && mBotCount == 1) {
        // The flag keeps the listener from being added twice when the extractor is asked to open
        // again before the clip has ended.
        if (!mListeningForOpen) {
            mListeningForOpen = true;
            mBones->pAnimationController->pAnimationCompletedSignal->add(
                Bind(this, &MiningExtractorBehavior::onOpened));
        }
        mBones->pAnimationController->Play(OPEN_CLIP, MeshAnimationController::MODE_STOP);
    }
    // All bots share one process sound, held here so that stopProcessSound can end it.
    if (!mProcessSound) {
        mProcessSound = Sound3DHandler::GetInstance()->Play(SoundConfig::MINING_EXTRACTOR_PROCESS(), true, pWorldX,
                                                            pWorldY, pWorldZ, SOUND_RADIUS);
    }
}

void MiningExtractorBehavior::onOpened() {
    // One completion is enough. If the listener stayed, the end of the closing clip could spawn
    // the particle again.
    if (mListeningForOpen && mBones && mBones->pAnimationController) {
        mBones->pAnimationController->pAnimationCompletedSignal->remove(Bind(this, &MiningExtractorBehavior::onOpened));
    }
    mListeningForOpen = false;
    if (!mCollectorParticle && pBotPoint) {
        mCollectorParticle = ParticleManager::GetInstance()->SpawnParticleOn(pBotPoint, COLLECTOR_PARTICLE, false);
    }
}

void MiningExtractorBehavior::RequestClose() {
    // Each call has to pair with one RequestOpen, or the count never comes back to zero and the
    // extractor stays open.
    --mBotCount;
    if (!mBones || !mBones->pIsLoaded || mBotCount != 0) {
        return;
    }
    if (mBones->pAnimationController) {
        mBones->pAnimationController->Play(CLOSE_CLIP, MeshAnimationController::MODE_STOP);
    }
    // The member is cleared along with the removal, because onOpened spawns a particle only when
    // it finds none.
    ParticleManager::GetInstance()->RemoveParticle(std::exchange(mCollectorParticle, nullptr));
    Sound3DHandler::GetInstance()->Play(SoundConfig::MINING_EXTRACTOR_OUT(), false, pWorldX, pWorldY, pWorldZ,
                                        SOUND_RADIUS);
    stopProcessSound();
}

void MiningExtractorBehavior::stopProcessSound() {
    // Emptying the member lets the next RequestOpen start a new sound.
    if (Ref<Sound3D> sound = std::move(mProcessSound)) {
        sound->Dispose();
    }
}

void MiningExtractorBehavior::OnDispose() {
    // OnReady subscribes only in the editor, so there may be no signal to leave.
    if (const Ref<VoxelMeshObject> placed = mesh(); placed && placed->hasCompositionChangedSignal()) {
        placed->compositionChanged()->remove(Bind(this, &MiningExtractorBehavior::turnBonesToItem));
    }
    if (mListeningForOpen && mBones && mBones->pAnimationController) {
        mBones->pAnimationController->pAnimationCompletedSignal->remove(Bind(this, &MiningExtractorBehavior::onOpened));
    }
    ParticleManager::GetInstance()->RemoveParticle(std::exchange(mCollectorParticle, nullptr));
    if (Ref<AnimatedMesh> bones = std::move(mBones)) {
        // The listener goes before the mesh is disposed of, so a late load can't call back into
        // this object.
        bones->loaded()->remove(Bind(this, &MiningExtractorBehavior::onBonesLoaded));
        bones->Dispose();
    }
    // The point may be a child of the mesh just disposed of, so it must not be kept.
    pBotPoint = nullptr;
    if (Ref<CollectibleHalo> halo = std::move(mHalo)) {
        KorvaneRendererAlphaList::GetInstance()->Remove(halo);
        halo->Dispose();
    }
    stopProcessSound();
    mTrainingRobot.reset();
    // The base comes last, since the steps above still use mesh().
    WorldItemBehavior::OnDispose();
}

}  // namespace tl
