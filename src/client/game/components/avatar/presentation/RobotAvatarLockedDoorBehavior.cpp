/*
 * Shows a turning model above the robot, tinted with a colour chosen by the call. The mesh is made
 * at the first show and then kept: Hide only takes it off the robot, and the next show puts the
 * same mesh back with the new colour. OnDispose is where it is given up.
 */
#include "client/game/components/avatar/presentation/RobotAvatarLockedDoorBehavior.h"

#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {
namespace {

constexpr int32_t LOCKED_HINT_LAYER = 12;
constexpr double LOCKED_HINT_TURN_SPEED = 0.09;

}  // namespace

RobotAvatarLockedDoorBehavior::RobotAvatarLockedDoorBehavior() : Behavior(BehaviorType::BEHAVIOR_LOCKED_DOOR_TOOLIP) {}

void RobotAvatarLockedDoorBehavior::ShowKey(uint32_t color) {
    show(color);
}

void RobotAvatarLockedDoorBehavior::ShowVip() {
    show(VIP_COLOR);
}

void RobotAvatarLockedDoorBehavior::show(uint32_t color) {
    mColor = color;
    mShown = true;
    const Ref<GameObject> robot = gameObject();
    if (!mHint && robot) {
        mHint = New<DynamicMesh>("locked_door_hint", LOCKED_HINT_LAYER);
        // Bound before Load, so that a model that is ready at once is still tinted.
        mHint->loaded()->add(Bind(this, &RobotAvatarLockedDoorBehavior::tint));
        mHint->Load(HINT_MODEL);
        mHint->setPosition(0, HINT_HEIGHT, 0);
    }
    if (mHint && robot && !mHint->parent()) {
        robot->addChild(mHint);
    }
    // A mesh that was loaded earlier is not loaded again, so a change of colour has to be applied
    // here.
    tint();
}

void RobotAvatarLockedDoorBehavior::tint() {
    if (!mHint) {
        return;
    }
    for (const Ref<Mesh3D>& mesh : mHint->pSubMeshes) {
        // A null mesh yields an empty list and is passed over.
        for (const Ref<Surface3D>& surface : mesh ? mesh->surfaces : std::vector<Ref<Surface3D>>{}) {
            const auto layered = As<Shader3D>(surface->material);
            if (const Ref<ColorFilter> filter = layered ? layered->filter<ColorFilter>() : nullptr) {
                filter->setColor(mColor);
            }
        }
    }
}

void RobotAvatarLockedDoorBehavior::Hide() {
    mShown = false;
    if (mHint) {
        mHint->removeFromParent();
    }
}

void RobotAvatarLockedDoorBehavior::OnUpdate(double, double deltaTime) {
    if (mShown && mHint) {
        // A deltaTime of 16 adds 1.44. The angle is kept while the hint is hidden, so the turning
        // goes on from there.
        mTurn += deltaTime * LOCKED_HINT_TURN_SPEED;
        mHint->setRotation(0, mTurn, 0);
    }
}

void RobotAvatarLockedDoorBehavior::OnDispose() {
    if (Ref<DynamicMesh> hint = std::move(mHint)) {
        hint->removeFromParent();
        hint->Dispose();
    }
}

}  // namespace tl
