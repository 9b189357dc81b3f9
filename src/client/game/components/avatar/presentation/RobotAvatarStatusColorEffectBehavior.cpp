/*
 * Tints the robot's voxel material after a hit by writing a colour parameter whose alpha fades to
 * zero. Show only notes the time of the hit; OnUpdate derives the alpha from the time since then,
 * and Hide clears it at once.
 */
#include "client/game/components/avatar/presentation/RobotAvatarStatusColorEffectBehavior.h"

#include "client/app/DeltaTime.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {
namespace {

constexpr std::string_view STATUS_COLOR = "status_color";
constexpr size_t ALPHA = 3;

}  // namespace

RobotAvatarStatusColorEffectBehavior::RobotAvatarStatusColorEffectBehavior()
    : Behavior(BehaviorType::BEHAVIOR_STATUS_COLOR_EFFECT) {}

void RobotAvatarStatusColorEffectBehavior::OnInitialize() {
    Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    if (robot && robot->pChunkManager) {
        // Taken once, here. Without a chunk manager or a shader material it stays null, and write
        // does nothing.
        mMaterial = As<ShaderMaterial3D>(robot->pChunkManager->pMaterial);
    }
    mStatusColorParam = {1, 0, 0, 0};
    write();
}

void RobotAvatarStatusColorEffectBehavior::Show() {
    // A hit during a fade restarts it at full strength; the tint appears with the next update that
    // has a later time.
    mLastHitTime = DeltaTime::pLastTime;
}

void RobotAvatarStatusColorEffectBehavior::Hide() {
    mLastHitTime = 0;
    mStatusColorParam[ALPHA] = 0;
    write();
}

void RobotAvatarStatusColorEffectBehavior::OnUpdate(double time, double) {
    // Before the first hit this counts from NEVER_HIT, so even at time 0 it is 100000, far past
    // the fade.
    const double elapsed = time - mLastHitTime;
    if (elapsed > 0 && elapsed < STATUS_COLOR_DURATION) {
        // The square makes the tint drop quickly at first: after 330 ms half the time is left and
        // the alpha is 0.25.
        const double left = 1 - elapsed / STATUS_COLOR_DURATION;
        mStatusColorParam[ALPHA] = static_cast<float>(left * left);
        write();
    } else if (elapsed >= STATUS_COLOR_DURATION && mStatusColorParam[ALPHA] != 0) {
        // A long frame can jump past the end of the fade; the tint must not stay behind.
        mStatusColorParam[ALPHA] = 0;
        write();
    }
}

void RobotAvatarStatusColorEffectBehavior::write() {
    if (mMaterial) {
        mMaterial->setParam(STATUS_COLOR, std::span<const float>(mStatusColorParam));
    }
}

void RobotAvatarStatusColorEffectBehavior::OnDispose() {
    mMaterial = nullptr;
}

}  // namespace tl
