/*
 * Turns the robot's speed into one damped value, mAccel, that moves the texture offset of the
 * treads and the rotation of the rollers together. OnReady gathers the texture filters from the
 * wheel meshes and the roller nodes from the chassis; OnUpdate then works on these two lists.
 */
#include "client/game/components/avatar/chassis/RobotAvatarTreadsMovementBehavior.h"

#include <cmath>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {

namespace {

constexpr double TREAD_ACCEL_FACTOR = 0.05;
constexpr double TREAD_DAMPING = 0.7;
constexpr double TREAD_REST = 0.001;
constexpr double ROLLER_DEGREES = 15;
constexpr double TREAD_START_OFFSET = 0.2;

// Takes the first texture filter of the material, or null if it has none. The shader itself must
// not be null.
Ref<TextureMapFilter> textureFilterOf(const Ref<Shader3D>& shader) {
    for (const Ref<ShaderFilter>& filter : shader->filters()) {
        if (auto texture = As<TextureMapFilter>(filter)) {
            return texture;
        }
    }
    return nullptr;
}

}  // namespace

RobotAvatarTreadsMovementBehavior::RobotAvatarTreadsMovementBehavior()
    : RobotAvatarBaseChassisBehavior(BehaviorType::BEHAVIOR_TREADS) {}

void RobotAvatarTreadsMovementBehavior::OnReady(const Ref<GameObject>& /*gameObject*/) {
    if (!robot() || !robot()->pChassis) {
        return;
    }
    findTreads();
    findRotationDummies();
}

void RobotAvatarTreadsMovementBehavior::findTreads() {
    for (const Ref<Pivot3D>& wheel : robot()->pWheels) {
        const auto mesh = As<Mesh3D>(wheel);
        if (!mesh) {
            continue;
        }
        // Taken by reference, as the copy made below has to replace the entry in the mesh's own
        // list.
        for (Ref<Surface3D>& surface : mesh->surfaces) {
            const auto shader = As<Shader3D>(surface->material);
            if (!shader) {
                continue;
            }
            if (shader->name == SURFACE_MATERIAL_NAME) {
                // Each robot scrolls its own treads: the material is copied, on a copy of the surface, which the
                // robots of one chassis model share with its vertices.
                const auto own = As<Shader3D>(shader->clone());
                // Without a texture filter there is nothing to scroll, so the copy is dropped and
                // the surface stays shared.
                const Ref<TextureMapFilter> filter = own ? textureFilterOf(own) : nullptr;
                if (filter) {
                    filter->offsetU = TREAD_START_OFFSET;
                    surface = surface->clone();
                    surface->material = own;
                    mFilters.push_back(filter);
                }
            } else if (shader->name == CUSTOM_SURFACE_MATERIAL_NAME) {
                if (const Ref<TextureMapFilter> filter = textureFilterOf(shader)) {
                    mFilters.push_back(filter);
                }
            }
        }
    }
}

// Matches by prefix, so a node named "Rotate_dummy_01" counts as a roller. Needs the robot and its
// chassis, which OnReady has checked.
void RobotAvatarTreadsMovementBehavior::findRotationDummies() {
    for (const Ref<Pivot3D>& node : robot()->pChassis->pSubPivots) {
        if (node && node->name.starts_with(ROTATE_DUMMY)) {
            mRotationDummies.push_back(node);
        }
    }
}

void RobotAvatarTreadsMovementBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar) {
        return;
    }
    const double forward = avatar->pMovementData.pForwardSpeed;
    const double strafe = avatar->pMovementData.pStrafeSpeed;
    // Strafing wins over driving and counts by its size, so a strafe to either side scrolls the
    // treads the same way. Only a negative forward speed without strafe drives them backwards.
    const double drive = strafe != 0 ? std::abs(strafe) : (forward != 0 ? forward : 0);
    // A constant drive of 1 brings mAccel towards 0.117, which turns the rollers 1.75 degrees per
    // update. Without drive the starting 0.2 falls to 0.14, then 0.098, and the 15th update cuts
    // it to 0.
    mAccel = (mAccel + drive * TREAD_ACCEL_FACTOR) * TREAD_DAMPING;
    if (mAccel > -TREAD_REST && mAccel < TREAD_REST) {
        mAccel = 0;
    }
    if (mAccel == 0) {
        return;
    }
    for (const Ref<TextureMapFilter>& filter : mFilters) {
        filter->offsetU += mAccel;
        filter->changed();
    }
    for (const Ref<Pivot3D>& dummy : mRotationDummies) {
        dummy->rotateX(mAccel * ROLLER_DEGREES);
    }
}

void RobotAvatarTreadsMovementBehavior::OnDispose() {
    mFilters = {};
    mRotationDummies = {};
    RobotAvatarBaseChassisBehavior::OnDispose();
}

}  // namespace tl
