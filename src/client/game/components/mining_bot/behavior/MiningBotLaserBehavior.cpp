/*
 * Shows a mining bot's beam: the line, the outline round the block, the impact particle and the
 * sound. Once OnReady has run, each update copies the mining state from the bot's voxel-click
 * behaviour, then starts or removes the beam when that state and mShowing disagree. ForceTo sets
 * the state from outside, and Reset clears it. The particle, the sound and the follow behaviour's
 * look-at point last as long as the beam, and removeBeam gives them up together.
 */
#include "client/game/components/mining_bot/behavior/MiningBotLaserBehavior.h"

#include <utility>

#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/mining_bot/behavior/MiningBotFollowRobotBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotVoxelClickBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/bot/LaserDisplayer.h"
#include "client/game/scenes/mining/bot/MiningBot.h"
#include "client/game/scenes/mining/bot/MiningCubeSelector.h"
#include "client/managers/particles/IParticleRenderer.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/MiningUpgradesCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"

namespace tl {
namespace {

/// Where on a cell the beam ends for each face bit, in halves of a cell from its lowest corner.
struct FaceEnd {
    int32_t face;
    // 0 is the low side of the cell on this axis, 1 its middle and 2 its high side.
    int32_t x;
    int32_t y;
    int32_t z;
};
constexpr FaceEnd FACE_ENDS[] = {
    {ChunkConstants::FACE_TOP, 1, 2, 1},  {ChunkConstants::FACE_BOTTOM, 1, 0, 1},
    {ChunkConstants::FACE_LEFT, 0, 1, 1}, {ChunkConstants::FACE_RIGHT, 2, 1, 1},
    {ChunkConstants::FACE_BACK, 1, 1, 0}, {ChunkConstants::FACE_FRONT, 1, 1, 2},
};
/// A ray that starts inside a block hits no face: the beam ends in its middle.
constexpr FaceEnd INSIDE_END = {0, 1, 1, 1};

// The face is compared whole, not bit by bit, so a value that matches no entry gives the middle of
// the cell.
const FaceEnd& EndOf(int32_t face) {
    for (const FaceEnd& end : FACE_ENDS) {
        if (end.face == face) {
            return end;
        }
    }
    return INSIDE_END;
}

// Null while there is no catalog; SetMiningUpgrade ignores that, and colour and sound stay as they
// were.
Ref<MiningUpgradesCatalogItemValueObject> DefaultLaser() {
    const auto& catalog = CatalogsModel::pMiningUpgradesCatalog;
    return catalog ? catalog->GetDefaultByType(MiningUpgradesCatalogItemValueObject::TYPE_LASER) : nullptr;
}

}  // namespace

MiningBotLaserBehavior::MiningBotLaserBehavior() : Behavior(BehaviorType::MINING_BOT_LASER) {}

Ref<SoundConfig> MiningBotLaserBehavior::SoundOf(int32_t laserUniqueId) {
    // The table keeps the addresses of the refs, not copies, so a ref that is filled in later is
    // seen on the next call.
    static const Ref<SoundConfig>* const SOUNDS[] = {&SoundConfig::MINING_LASER_1(), &SoundConfig::MINING_LASER_2(),
                                                     &SoundConfig::MINING_LASER_3(), &SoundConfig::MINING_LASER_4(),
                                                     &SoundConfig::MINING_LASER_5(), &SoundConfig::MINING_LASER_6()};
    // Ids count from 1: 1 takes the first entry and 6 the last, while 0 or 7 gives null, and the
    // beam then has no sound.
    if (laserUniqueId < 1 || laserUniqueId > static_cast<int32_t>(std::size(SOUNDS))) {
        return nullptr;
    }
    return *SOUNDS[laserUniqueId - 1];
}

void MiningBotLaserBehavior::OnInitialize() {
    mDisplayer = New<LaserDisplayer>();
    mOutline = New<MiningCubeSelector>(SELECTOR_NAME, 0, CUBE_SELECTOR_MODEL, WEDGE_SELECTOR_MODEL);
    mOutline->Load(CUBE_SELECTOR_MODEL);
    const Ref<MiningScene> scene = MiningScene::current();
    // Without a mine the half is 0 and only the margin remains; placeOutline sets the scale anew
    // before it puts the outline into the view.
    const double half = scene && scene->pArena && scene->pArena->pChunkManager
                            ? scene->pArena->pChunkManager->pVoxelsConfig->pGridSize / 2
                            : 0;
    mOutline->setScale(half + OUTLINE_MARGIN, half + OUTLINE_MARGIN, half + OUTLINE_MARGIN);
}

void MiningBotLaserBehavior::OnReady(const Ref<GameObject>& /*gameObject*/) {
    mReady = true;
    SetMiningUpgrade(DefaultLaser());
}

uint32_t MiningBotLaserBehavior::laserColor() const {
    return mDisplayer ? mDisplayer->laserColor() : 0;
}

// Looked up at each use instead of being kept, so a behaviour that is added or exchanged later is
// found. On null the callers go on with the state held here.
Ref<MiningBotVoxelClickBehaviorBase> MiningBotLaserBehavior::tapMining() const {
    const Ref<GameObject> bot = gameObject();
    return bot ? As<MiningBotVoxelClickBehaviorBase>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_VOXEL_CLICK))
               : nullptr;
}

void MiningBotLaserBehavior::OnUpdate(double time, double deltaTime) {
    if (!mReady) {
        return;
    }
    if (const Ref<MiningBotVoxelClickBehaviorBase> tap = tapMining()) {
        mMining = tap->pMining;
        mTileX = tap->pMiningTileX;
        mTileY = tap->pMiningTileY;
        mTileZ = tap->pMiningTileZ;
        mFace = tap->pFace;
    }
    if (mShowing) {
        if (const Ref<MiningBot> bot = As<MiningBot>(gameObject())) {
            // Only the start follows the moving bot; the end stays where startBeam put it.
            bot->shotPointPosition(pLineStart);
        }
        mDisplayer->Update(time, deltaTime, pLineStart, pLineEnd);
    }
    // When startBeam gives up because the bot or the mine is not ready, mShowing stays false, so
    // it is tried again on each update while mining lasts.
    if (mMining && !mShowing) {
        startBeam();
    } else if (mShowing && !mMining) {
        removeBeam();
    }
}

// Changes nothing unless the bot and the mine are ready. The end point and the outline are fixed
// here, so another block gets them only after removeBeam and a new start.
void MiningBotLaserBehavior::startBeam() {
    const Ref<MiningBot> bot = As<MiningBot>(gameObject());
    const Ref<MiningScene> scene = MiningScene::current();
    if (!bot || !bot->pIsReady || !scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    ChunkManager& mine = *scene->pArena->pChunkManager;
    const double grid = mine.pVoxelsConfig->pGridSize;
    const double half = grid / 2;
    bot->shotPointPosition(pLineStart);
    mine.ToWorldPosition(mTileX, mTileY, mTileZ, &pLineEnd);
    // pLineEnd is still the lowest corner of the cell here, and placeOutline counts from it, so
    // the outline has to come before the end is moved to the face. A chest gets no outline.
    if (!scene->IsChestAt(mTileX, mTileY, mTileZ)) {
        placeOutline(grid);
    }
    const FaceEnd& end = EndOf(mFace);
    // With a cell 10 wide, the top face's 1, 2, 1 adds 5, 10 and 5, which is the middle of the top
    // side.
    pLineEnd.init(pLineEnd.x + end.x * half, pLineEnd.y + end.y * half, pLineEnd.z + end.z * half);
    mImpact =
        ParticleManager::GetInstance()->SpawnParticleAt(pLineEnd.x, pLineEnd.y, pLineEnd.z, IMPACT_PARTICLE, false);
    if (mLaserSound) {
        Vec3 at;
        bot->getPosition(at, false);
        mSound = Sound3DHandler::GetInstance()->Play(mLaserSound, true, at.x, at.y, at.z, LASER_SOUND_RADIUS);
    }
    mDisplayer->PlaceLaser(pLineStart.x, pLineStart.y, pLineStart.z, pLineEnd.x, pLineEnd.y, pLineEnd.z);
    if (const auto follow = As<MiningBotFollowRobotBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_FOLLOW))) {
        follow->LookAt(pLineEnd.x, pLineEnd.y, pLineEnd.z);
    }
    bot->pStatus = MiningBot::STATUS_MINING;
    // Set last, once the parts that removeBeam takes down are in place.
    mShowing = true;
}

// Relies on startBeam having checked the scene, its arena and the chunk manager, and on pLineEnd
// being the cell's lowest corner.
void MiningBotLaserBehavior::placeOutline(double grid) {
    const Ref<MiningScene> scene = MiningScene::current();
    ChunkManager& mine = *scene->pArena->pChunkManager;
    const double half = grid / 2;
    const int32_t shape = mine.GetVoxelShapeInTile(mTileX, mTileY, mTileZ);
    const int32_t rotation = mine.GetVoxelRotationCaseInTile(mTileX, mTileY, mTileZ);
    // One outline serves all blocks, so shape, scale, rotation and place are set again for each
    // beam.
    mOutline->ChangeShape(shape);
    const double scale = half + (shape == WEDGE_SHAPE ? WEDGE_OUTLINE_MARGIN : OUTLINE_MARGIN);
    mOutline->setScale(scale, scale, scale);
    // Guards the table lookup; a rotation case outside the table leaves the outline's angles as
    // they are.
    if (rotation >= 0 && rotation < static_cast<int32_t>(ChunkConstants::VOXEL_ROTATIONS.size())) {
        const Vec3& angles = ChunkConstants::VOXEL_ROTATIONS[static_cast<size_t>(rotation)];
        mOutline->setRotation(angles.x, angles.y, angles.z);
    }
    // Half a cell from the lowest corner on each axis is the middle of the block.
    mOutline->setPosition(pLineEnd.x + half, pLineEnd.y + half, pLineEnd.z + half);
    if (!mOutline->parent() && scene->pKorvaneView) {
        scene->pKorvaneView->addChild(mOutline);
    }
}

// OnDispose calls this even when no beam is showing, so each part is checked before it is taken
// down.
void MiningBotLaserBehavior::removeBeam() {
    mShowing = false;
    if (mDisplayer) {
        mDisplayer->RemoveLine();
    }
    if (mOutline) {
        mOutline->removeFromParent();
    }
    const Ref<MiningBot> bot = As<MiningBot>(gameObject());
    if (bot) {
        if (const auto follow =
                As<MiningBotFollowRobotBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_FOLLOW))) {
            follow->ClearLookAt();
        }
        bot->pStatus = MiningBot::STATUS_IDLE;
    }
    // The member is given up before the particle is removed, so a repeated call does not remove it
    // twice; the sound below is handled the same way.
    if (Ref<IParticleRenderer> impact = std::move(mImpact)) {
        ParticleManager::GetInstance()->RemoveParticle(impact);
    }
    if (Ref<Sound3D> sound = std::move(mSound)) {
        sound->Dispose();
    }
}

void MiningBotLaserBehavior::ForceTo(int32_t x, int32_t y, int32_t z, int32_t face) {
    // The voxel-click behaviour gets the same target, because the next update copies its state
    // back over the one set here.
    if (const Ref<MiningBotVoxelClickBehaviorBase> tap = tapMining()) {
        tap->pMining = true;
        tap->pMiningTileX = x;
        tap->pMiningTileY = y;
        tap->pMiningTileZ = z;
        tap->pFace = face;
    }
    const bool wasMining = mMining;
    mTileX = x;
    mTileY = y;
    mTileZ = z;
    mFace = face;
    mMining = true;
    // Starts the beam at once instead of on the next update. If mining was already on, only the
    // target changes here, and a beam still waiting to start is left to OnUpdate.
    if (!wasMining && !mShowing) {
        startBeam();
    }
}

void MiningBotLaserBehavior::SetMiningUpgrade(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade) {
    if (!upgrade || upgrade->UpgradeType != MiningUpgradesCatalogItemValueObject::TYPE_LASER) {
        return;
    }
    if (mDisplayer) {
        mDisplayer->SetLaserColor(upgrade->Color);
    }
    // The sound is read when a beam starts, so one that is already playing goes on unchanged.
    mLaserSound = SoundOf(upgrade->UniqueId);
}

void MiningBotLaserBehavior::OnBlockMined(bool byMe) {
    // The voxel-click behaviour hears of the mined block before Reset resets it as well.
    if (const Ref<MiningBotVoxelClickBehaviorBase> tap = tapMining()) {
        tap->OnBlockMined(byMe);
    }
    Reset();
}

void MiningBotLaserBehavior::Reset() {
    // Without this the next update would copy the old mining state back and could start the beam
    // again.
    if (const Ref<MiningBotVoxelClickBehaviorBase> tap = tapMining()) {
        tap->Reset();
    }
    mMining = false;
    mTileX = -1;
    mTileY = -1;
    mTileZ = -1;
    mFace = -1;
    if (mShowing) {
        removeBeam();
    }
}

void MiningBotLaserBehavior::OnDispose() {
    // Comes first because it still needs the displayer and the outline, which are disposed of
    // below.
    removeBeam();
    if (Ref<LaserDisplayer> displayer = std::move(mDisplayer)) {
        displayer->Dispose();
    }
    if (Ref<MiningCubeSelector> outline = std::move(mOutline)) {
        outline->Dispose();
    }
    mLaserSound = nullptr;
}

}  // namespace tl
