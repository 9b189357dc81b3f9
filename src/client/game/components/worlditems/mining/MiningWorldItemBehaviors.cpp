/*
 * Drives two items of the mine through the trigger and untrigger hooks of their base class. The
 * upgrader builds a hidden title tooltip when it initialises, and the hooks enable and disable it;
 * a tap on it opens the collectibles screen. The info sign plays clips on the placed model
 * instead: a hook starts a single run of a clip, and the controller's completed signal then picks
 * the idle loop that follows. Both undo their registrations in OnDispose before the base class
 * tears down.
 */
#include "client/game/components/worlditems/mining/MiningWorldItemBehaviors.h"

#include <utility>

#include "client/commonui/popups/collectibles/CollectiblesPopup.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/lobby/ui/LobbyInteractionTooltip.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "engine3d/Mesh3D.h"

namespace tl {

// The upgrader.

MiningUpgraderWorldItemBehavior::MiningUpgraderWorldItemBehavior()
    : WorldItemTriggeredBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_MINING_UPGRADER) {}

// The tooltip hangs on an anchor of its own, placed 32 above the model's origin. Without a mesh
// both are still made, so pTitleTooltip is set from here until OnDispose, but the anchor then has
// no parent.
void MiningUpgraderWorldItemBehavior::OnInitialize() {
    WorldItemTriggeredBehavior::OnInitialize();
    const Ref<VoxelMeshObject> placed = mesh();
    mTitleAnchor = New<CustomPivot3D>(false, TITLE_ANCHOR);
    mTitleAnchor->setPosition(0, TITLE_ANCHOR_HEIGHT, 0);
    if (placed) {
        placed->addChild(mTitleAnchor);
    }
    const Ref<LobbyInteractionTooltip> button =
        New<LobbyInteractionTooltip>(gameObject(), mTitleAnchor, localize(TITLE_TEXT));
    button->clicked()->add(Bind(this, &MiningUpgraderWorldItemBehavior::onTitleTapped));
    pTitleTooltip = button;
    // Hidden before the manager takes it over, so the title waits for OnTrigger to enable it.
    pTitleTooltip->HideNow();
    TooltipManager::GetInstance()->AddTooltip(pTitleTooltip);
}

void MiningUpgraderWorldItemBehavior::OnReady(const Ref<GameObject>&) {
    const Ref<VoxelMeshObject> placed = mesh();
    if (placed && placed->pAnimationController && placed->pAnimationController->nodeCount() > 0) {
        placed->pAnimationController->Play(IDLE_CLIP, MeshAnimationController::MODE_LOOP);
    }
}

// The upgrades are bought in the collectibles screen, which opens on them inside the mine.
void MiningUpgraderWorldItemBehavior::onTitleTapped() {
    CollectiblesPopup::OpenCraft();
}

void MiningUpgraderWorldItemBehavior::OnTrigger() {
    if (pTitleTooltip) {
        pTitleTooltip->Enable();
    }
}

void MiningUpgraderWorldItemBehavior::OnUntriggered() {
    if (pTitleTooltip) {
        pTitleTooltip->Disable();
    }
}

void MiningUpgraderWorldItemBehavior::OnDispose() {
    // The tooltip is taken out of the member before it is torn down, so the null checks in the
    // trigger hooks cover a late call. It goes before the anchor it was built on.
    if (Ref<LobbyTriggerTooltip> tooltip = std::move(pTitleTooltip)) {
        TooltipManager::GetInstance()->RemoveTooltip(tooltip);
        tooltip->Dispose();
    }
    if (Ref<CustomPivot3D> anchor = std::move(mTitleAnchor)) {
        anchor->removeFromParent();
        anchor->dispose();
    }
    WorldItemTriggeredBehavior::OnDispose();
}

// The info sign.

MiningInfoSignWorldItemBehavior::MiningInfoSignWorldItemBehavior()
    : WorldItemTriggeredBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_MINING_INFO_SIGN) {}

void MiningInfoSignWorldItemBehavior::OnReady(const Ref<GameObject>&) {
    const Ref<VoxelMeshObject> placed = mesh();
    // The flag keeps a second call from adding the handler twice, and tells OnDispose that there
    // is one to remove.
    if (placed && placed->pAnimationController && placed->pAnimationController->nodeCount() > 0 && !mListening) {
        mListening = true;
        placed->pAnimationController->pAnimationCompletedSignal->add(
            Bind(this, &MiningInfoSignWorldItemBehavior::onAnimationEnded));
        play(IDLE_CLOSED_CLIP, true);
    }
    raiseBounds();
}

// Changes the first submesh only. The top goes to 48 and the centre to 24, which fits a box
// standing on height 0; width and depth stay the model's own.
void MiningInfoSignWorldItemBehavior::raiseBounds() {
    const Ref<VoxelMeshObject> placed = mesh();
    const auto model = placed ? As<DynamicMesh>(placed->GetDynamicMesh()) : nullptr;
    if (!model || model->pSubMeshes.empty() || !model->pSubMeshes.front()) {
        return;
    }
    const Ref<Mesh3D>& first = model->pSubMeshes.front();
    Bounds3D bounds = first->bounds();
    bounds.max.y = BOUNDS_HEIGHT;
    bounds.center.y = BOUNDS_HEIGHT / 2;
    first->setBounds(bounds);
}

// Does nothing without a controller that has nodes, so the hooks can call it before the model is
// there.
void MiningInfoSignWorldItemBehavior::play(const char* clip, bool looped) {
    const Ref<VoxelMeshObject> placed = mesh();
    if (placed && placed->pAnimationController && placed->pAnimationController->nodeCount() > 0) {
        placed->pAnimationController->Play(clip, looped ? MeshAnimationController::MODE_LOOP
                                                        : MeshAnimationController::MODE_STOP);
    }
}

void MiningInfoSignWorldItemBehavior::OnTrigger() {
    play(OPEN_CLIP, false);
}

void MiningInfoSignWorldItemBehavior::OnUntriggered() {
    play(CLOSE_CLIP, false);
}

// Goes by where the robot is now, not by the clip that ended. If it left while the sign was
// opening, the close clip is already running, and its end leads to the closed idle.
void MiningInfoSignWorldItemBehavior::onAnimationEnded() {
    play(triggered() ? IDLE_OPEN_CLIP : IDLE_CLOSED_CLIP, true);
}

void MiningInfoSignWorldItemBehavior::OnDispose() {
    const Ref<VoxelMeshObject> placed = mesh();
    if (mListening && placed && placed->pAnimationController) {
        placed->pAnimationController->pAnimationCompletedSignal->remove(
            Bind(this, &MiningInfoSignWorldItemBehavior::onAnimationEnded));
    }
    mListening = false;
    WorldItemTriggeredBehavior::OnDispose();
}

}  // namespace tl
