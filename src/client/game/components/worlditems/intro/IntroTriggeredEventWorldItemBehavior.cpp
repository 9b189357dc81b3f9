/*
 * Moves the guide along the introduction's chain of event items. OnTrigger brings the guide to
 * this item's spot if it stands elsewhere, picks the flow for the trigger id and runs it, and the
 * update methods pass the frame times on to it. When the flow reports back, onFlowDone has the
 * next item place the guide, or takes the guide out of the world. The scene holds the one guide
 * the items share, and its entry in the remote robots' list tells whether it has appeared yet.
 */
#include "client/game/components/worlditems/intro/IntroTriggeredEventWorldItemBehavior.h"

#include <algorithm>
#include <utility>

#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarHighlightBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/intro/AnchorCharacterPositionWorldItemBehavior.h"
#include "client/game/components/worlditems/intro/IntroTriggeredEventFlows.h"
#include "client/game/scenes/intro/IntroScene.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr const char* TELEPORT_EFFECT = "teleport_effect_01";
constexpr const char* SPAWN_EFFECT = "spawn_effect_01";

Ref<IntroTriggeredEventFlow> FlowFor(const std::string& triggerId,
                                     const Ref<IntroTriggeredEventWorldItemBehavior>& item,
                                     const Ref<AnchorCharacterPositionWorldItemBehavior>& spot) {
    if (triggerId == IntroTriggeredEventWorldItemBehavior::WELCOME) {
        return New<IntroTriggeredWelcomeEventFlow>(item, spot);
    }
    if (triggerId == IntroTriggeredEventWorldItemBehavior::SINGLE_JUMP) {
        return New<IntroTriggeredSingleJumpEventFlow>(item, spot);
    }
    if (triggerId == IntroTriggeredEventWorldItemBehavior::DOUBLE_JUMP) {
        return New<IntroTriggeredDoubleJumpEventFlow>(item, spot);
    }
    if (triggerId == IntroTriggeredEventWorldItemBehavior::END) {
        return New<IntroTriggeredEndEventFlow>(item, spot);
    }
    return nullptr;
}

/// The guide leaves its spot in a flash.
void FlashAway(const Ref<RobotAvatar>& anchor) {
    // Takes the guide's position at the time of the call, so it has to run before the guide is
    // moved; otherwise the flash and the sound would come from the new spot.
    const Vec3 at = anchor->position();
    ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, TELEPORT_EFFECT, true);
    Sound3DHandler::GetInstance()->Play(SoundConfig::SPAWN_EFFECT_OUT(), false, at.x, at.y, at.z);
}

}  // namespace

IntroTriggeredEventWorldItemBehavior::IntroTriggeredEventWorldItemBehavior()
    : WorldItemTriggeredBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_INTRO_TRIGGERED_EVENT) {
    mTriggeredOnly = true;
}

void IntroTriggeredEventWorldItemBehavior::OnInitialize() {
    WorldItemTriggeredBehavior::OnInitialize();
}

// Fails, leaving the output untouched, when there is no spot, no placed mesh or no voxel
// configuration.
bool IntroTriggeredEventWorldItemBehavior::AnchorStandPoint(Vec3& out) const {
    const auto spot = getNearest<AnchorCharacterPositionWorldItemBehavior>();
    const Ref<VoxelMeshObject> placed = spot ? spot->mesh() : nullptr;
    if (!placed || !placed->pVO || !mVoxelConfig) {
        return false;
    }
    const VoxelConfig& config = *mVoxelConfig;
    const double grid = config.pGridSize;
    // Half a cell is added on x and z but not on y, which puts the point on the cell's floor. With
    // a grid size of 10 and no offsets, cell (3, 2, 4) gives (35, 20, 45).
    out = Vec3(placed->pVO->GridX * grid + config.pOffsetTileXInUnits + grid / 2,
               placed->pVO->GridY * grid + config.pOffsetTileYInUnits,
               placed->pVO->GridZ * grid + config.pOffsetTileZInUnits + grid / 2);
    return true;
}

void IntroTriggeredEventWorldItemBehavior::ShowAnchor() {
    const Ref<IntroScene> scene = IntroScene::current();
    const Ref<RobotAvatar> anchor = scene ? scene->pAnchorCharacter : nullptr;
    Vec3 stand;
    if (!anchor || !AnchorStandPoint(stand)) {
        return;
    }
    std::vector<Ref<RobotAvatar>>* roster =
        scene->pRemoteRobotController ? &scene->pRemoteRobotController->pAvatarList : nullptr;
    // Absence from the list means that the guide hasn't appeared yet or was sent away, so it is
    // added to the list and to the view. A guide already listed only flashes away from its old
    // spot.
    const bool firstAppearance = roster && std::find(roster->begin(), roster->end(), anchor) == roster->end();
    if (firstAppearance) {
        roster->push_back(anchor);
        scene->pKorvaneView->addChild(anchor);
    } else {
        FlashAway(anchor);
    }
    if (!anchor->GetBehaviorByType(BehaviorType::BEHAVIOR_EXCLAMATION_MARK)) {
        anchor->AddBehavior(New<RobotAvatarExclamationMarkBehavior>());
    }
    anchor->setPosition(stand.x, stand.y, stand.z, false);
    anchor->pPosition = stand;
    if (scene->pMainUserRobot) {
        const Vec3 own = scene->pMainUserRobot->position();
        // The target takes the guide's own height, so the guide turns level and doesn't tilt
        // towards a robot standing higher or lower.
        anchor->lookAt(own.x, stand.y, own.z);
    }
    ParticleManager::GetInstance()->SpawnParticleAt(stand.x, stand.y, stand.z, SPAWN_EFFECT, true);
    Sound3DHandler::GetInstance()->Play(SoundConfig::SPAWN_EFFECT_IN(), false, stand.x, stand.y, stand.z);
}

void IntroTriggeredEventWorldItemBehavior::OnTrigger() {
    Ref<IntroTriggeredEventWorldItemBehavior> self(this);
    const auto spot = getNearest<AnchorCharacterPositionWorldItemBehavior>();
    if (!mArena.lock() || !spot) {
        return;
    }
    const Ref<IntroScene> scene = IntroScene::current();
    if (const Ref<RobotAvatar> anchor = scene ? scene->pAnchorCharacter : nullptr) {
        Vec3 stand;
        const Vec3 at = anchor->position();
        // Only x and z count here; a difference in height alone doesn't send the guide through
        // another teleport.
        if (AnchorStandPoint(stand) && (at.x != stand.x || at.z != stand.z)) {
            ShowAnchor();
        }
        // Has to follow ShowAnchor, which may just have added the mark again.
        anchor->RemoveBehaviorByType(BehaviorType::BEHAVIOR_EXCLAMATION_MARK);
    }
    mFlow = FlowFor(mTriggerId, self, spot);
    if (mFlow) {
        mFlow->Execute(Bind(this, &IntroTriggeredEventWorldItemBehavior::onFlowDone));
    }
}

void IntroTriggeredEventWorldItemBehavior::onFlowDone() {
    const Ref<IntroScene> scene = IntroScene::current();
    const Ref<Arena> arena = mArena.lock();
    // The scene, the guide or the arena may be gone by the time the flow ends. sendAnchorAway
    // relies on this check and doesn't repeat it.
    if (!scene || !scene->pAnchorCharacter || !arena) {
        return;
    }
    const std::string& next = mCatalogItem ? mCatalogItem->NextTriggerId : mTriggerId;
    if (next.empty()) {
        sendAnchorAway();
        return;
    }
    // If the id leads to no item of this type, the guide stays where it is.
    if (const auto item = As<IntroTriggeredEventWorldItemBehavior>(arena->GetWorldItemBehaviorByTriggerId(next))) {
        item->ShowAnchor();
    }
}

void IntroTriggeredEventWorldItemBehavior::sendAnchorAway() {
    const Ref<IntroScene> scene = IntroScene::current();
    const Ref<RobotAvatar> anchor = scene->pAnchorCharacter;
    if (scene->pRemoteRobotController) {
        // Off the list, the guide counts as new for a later ShowAnchor, which then adds it to the
        // view again.
        std::erase(scene->pRemoteRobotController->pAvatarList, anchor);
    }
    FlashAway(anchor);
    anchor->removeFromParent();
    anchor->RemoveAllBehaviors();
}

void IntroTriggeredEventWorldItemBehavior::OnUpdate(double time, double deltaTime) {
    // The local reference holds the flow through the call, even if mFlow is replaced or cleared
    // meanwhile.
    if (Ref<IntroTriggeredEventFlow> flow = mFlow) {
        flow->Update(time, deltaTime);
    }
}

void IntroTriggeredEventWorldItemBehavior::OnLateUpdate(double time, double deltaTime) {
    WorldItemTriggeredBehavior::OnLateUpdate(time, deltaTime);
    if (Ref<IntroTriggeredEventFlow> flow = mFlow) {
        flow->LateUpdate(time, deltaTime);
    }
}

void IntroTriggeredEventWorldItemBehavior::OnDispose() {
    // mFlow is emptied before the flow is disposed, so a call that comes in during the disposal
    // finds no flow.
    if (Ref<IntroTriggeredEventFlow> flow = std::exchange(mFlow, nullptr)) {
        flow->Dispose();
    }
    WorldItemTriggeredBehavior::OnDispose();
}

}  // namespace tl
