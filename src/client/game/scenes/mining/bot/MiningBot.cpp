/*
 * Loads and paints the model of a player's mining bot. Construction adds only an empty mesh; the
 * first time the bot is visible the load starts, and its completion paints the slots, finds the
 * laser's exit point, starts the idle clip and reports the bot ready. Colours may be set at any
 * point, because they are kept here and applied again after loading.
 */
#include "client/game/scenes/mining/bot/MiningBot.h"

#include <utility>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

/// The model's paint slots, one a colour: the shell, the emitter, the canister.
constexpr int32_t STORAGE_SLOT = 1;
constexpr int32_t LASER_SLOT = 2;
constexpr int32_t CANISTER_SLOT = 3;

}  // namespace

MiningBot::MiningBot(const Ref<RobotAvatar>& owner) : GameObject(NAME), pOwner(owner) {}

void MiningBot::OnConstructed() {
    GameObject::OnConstructed();
    pIsReady = false;
    pMesh = New<AnimatedColorizableMesh>(ANIMATION_GROUP, MESH_NAME, LAYER);
    addChild(pMesh);
}

// The parameters come in another order than the stored indices: SetColors(A, B, C) keeps B at 0, A
// at 1 and C at 2.
void MiningBot::SetColors(uint32_t laserColor, uint32_t storageColor, uint32_t canisterColor) {
    mColors[LASER_COLOR_INDEX] = laserColor;
    mColors[STORAGE_COLOR_INDEX] = storageColor;
    mColors[CANISTER_COLOR_INDEX] = canisterColor;
    if (mHasBeenVisibleOnce) {
        applyColors();
    }
}

Vec3& MiningBot::shotPointPosition(Vec3& out) const {
    if (pShotPoint) {
        return pShotPoint->getPosition(out, false);
    }
    return getPosition(out, false);
}

void MiningBot::OnFirstTimeVisible() {
    if (mLoading || !pMesh) {
        return;
    }
    mLoading = true;
    // The handler is added before Load, so a load that finishes within the call is not missed.
    pMesh->loaded()->add(Bind(this, &MiningBot::onModelLoaded));
    pMesh->Load(MODEL);
    applyColors();
}

void MiningBot::onModelLoaded() {
    // A bot disposed meanwhile, or a mesh that did not load, is never reported ready.
    if (pDisposed || !pMesh || !pMesh->pIsLoaded) {
        return;
    }
    applyColors();
    pShotPoint = pMesh->getChildByName(SHOT_POINT);
    pAnimationController = pMesh->pAnimationController;
    if (pAnimationController) {
        pAnimationController->Play(IDLE_CLIP, MeshAnimationController::MODE_LOOP);
    }
    DispatchReady();
}

void MiningBot::applyColors() {
    if (!pMesh || !pMesh->pIsLoaded) {
        return;
    }
    const std::pair<int32_t, size_t> slots[] = {
        {STORAGE_SLOT, STORAGE_COLOR_INDEX}, {LASER_SLOT, LASER_COLOR_INDEX}, {CANISTER_SLOT, CANISTER_COLOR_INDEX}};
    for (const auto& [slot, index] : slots) {
        // A slot without a material is skipped and the others still get their colours.
        if (const Ref<ColorizableMaterial3D> material = pMesh->slot(slot)) {
            material->setColor(mColors[index]);
        }
    }
}

void MiningBot::OnDispose() {
    // The handler comes off while the mesh still exists, so a late load cannot call into a
    // disposed bot.
    if (pMesh && pMesh->hasLoadedSignal()) {
        pMesh->loaded()->remove(Bind(this, &MiningBot::onModelLoaded));
    }
    if (Ref<AnimatedColorizableMesh> mesh = std::move(pMesh)) {
        mesh->Dispose();
    }
    pShotPoint = nullptr;
    pAnimationController = nullptr;
    pOwner.reset();
}

}  // namespace tl
