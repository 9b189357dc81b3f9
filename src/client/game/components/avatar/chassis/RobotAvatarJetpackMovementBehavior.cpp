/*
 * Drives two turbine nodes by a spin that builds up with the forward speed and decays on each
 * update, and holds particle effects on up to four points of the chassis. OnReady looks the nodes
 * up by name and spawns the effects; OnUpdate turns the turbines and shows or hides the effects
 * with the robot. The effects, and the nodes made for a skinned chassis, are kept in lists because
 * OnDispose has to remove them itself.
 */
#include "client/game/components/avatar/chassis/RobotAvatarJetpackMovementBehavior.h"

#include <cmath>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/managers/particles/IParticleRenderer.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "engine3d/Mesh3D.h"

namespace tl {

namespace {

constexpr double SPIN_FACTOR = 2;
constexpr double SPIN_DAMPING = 0.96;
constexpr double SPIN_REST = 0.01;

}  // namespace

RobotAvatarJetpackMovementBehavior::RobotAvatarJetpackMovementBehavior()
    : RobotAvatarBaseChassisBehavior(BehaviorType::BEHAVIOR_JETPACK) {}

void RobotAvatarJetpackMovementBehavior::OnReady(const Ref<GameObject>& /*gameObject*/) {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar || !avatar->pChassis) {
        return;
    }
    mTurbines[0] = avatar->pChassis->getChildByName(LEFT_TURBINE);
    mTurbines[1] = avatar->pChassis->getChildByName(RIGHT_TURBINE);
    const bool skeleton = avatar->pChassisCatalogItem && !avatar->pChassisCatalogItem->SkeletonId.empty();
    addThrustPoints(*avatar, skeleton);
}

// Relies on OnReady having checked pChassis. A name that the chassis lacks is skipped, so a model
// may have fewer than four flames.
void RobotAvatarJetpackMovementBehavior::addThrustPoints(const RobotAvatar& avatar, bool skeleton) {
    const Ref<ParticleManager>& particles = ParticleManager::GetInstance();
    for (std::string_view name : {WHEEL_1, WHEEL_2, WHEEL_3, WHEEL_4}) {
        Ref<Pivot3D> point = avatar.pChassis->getChildByName(name);
        if (!point) {
            continue;
        }
        if (skeleton && !avatar.pChassis->pSubMeshes.empty()) {
            // A bone has no particles of its own: a node follows it instead.
            point = New<Pivot3D>(name);
            point->AttachToBone(avatar.pChassis->pSubMeshes.front(), name);
            avatar.pChassis->addChild(point);
            mCreatedPoints.push_back(point);
        }
        if (Ref<IParticleRenderer> effect = particles->SpawnParticleOn(point, std::string(THRUST_EFFECT), false)) {
            mEffects.push_back(effect);
        }
    }
}

void RobotAvatarJetpackMovementBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar) {
        return;
    }
    const double forward = avatar->pMovementData.pForwardSpeed;
    for (size_t index = 0; index < mTurbines.size(); ++index) {
        // At a steady forward speed of 1 the spin nears 50 degrees per update, where the 4 percent
        // lost to damping equals the 2 degrees added. A negative speed turns it the other way.
        double& spin = mSpins[index];
        spin += forward * SPIN_FACTOR;
        if (mTurbines[index] && spin != 0) {
            mTurbines[index]->rotateY(spin);
        }
        spin *= SPIN_DAMPING;
        // Damping alone would only creep towards zero; the cut-off ends the coasting, after which
        // the turbines are no longer turned.
        if (std::abs(spin) < SPIN_REST) {
            spin = 0;
        }
    }
    const bool drawn = !avatar->avoidRendering();
    for (const Ref<IParticleRenderer>& effect : mEffects) {
        effect->setVisible(drawn);
    }
}

void RobotAvatarJetpackMovementBehavior::OnDispose() {
    const Ref<ParticleManager>& particles = ParticleManager::GetInstance();
    // The effects go first, since they were spawned on the points disposed below.
    for (const Ref<IParticleRenderer>& effect : mEffects) {
        particles->RemoveParticle(effect);
    }
    mEffects = {};
    for (const Ref<Pivot3D>& point : mCreatedPoints) {
        point->removeFromParent();
        point->dispose();
    }
    mCreatedPoints = {};
    mTurbines = {};
    RobotAvatarBaseChassisBehavior::OnDispose();
}

}  // namespace tl
