/*
 * Pulses the tint of a robot's voxel material by writing one shader parameter, whose fourth value
 * is the strength. OnUpdate derives that strength from the time since mStartTime, so Reset only
 * has to move the start to begin the glow again.
 */
#include "client/game/components/avatar/presentation/RobotAvatarInvincibleEffectBehavior.h"

#include <cmath>
#include <numbers>
#include <span>

#include "client/app/DeltaTime.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {
namespace {

constexpr std::string_view INVINCIBLE_STATUS_COLOR = "status_color";

}  // namespace

RobotAvatarInvincibleEffectBehavior::RobotAvatarInvincibleEffectBehavior()
    : Behavior(BehaviorType::BEHAVIOR_INVENCIBLE) {}

void RobotAvatarInvincibleEffectBehavior::OnInitialize() {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    if (robot && robot->pChunkManager) {
        mMaterial = As<ShaderMaterial3D>(robot->pChunkManager->pMaterial);
    }
    mStartTime = DeltaTime::pLastTime;
}

void RobotAvatarInvincibleEffectBehavior::Reset() {
    mStartTime = DeltaTime::pLastTime;
}

void RobotAvatarInvincibleEffectBehavior::OnUpdate(double time, double) {
    const double elapsed = time - mStartTime;
    if (mStartTime < 0 || elapsed >= GLOW_DURATION) {
        // Writes the zero once; later updates find it already there and leave the material alone.
        if (mStatusColorParam[ALPHA] != 0) {
            mStatusColorParam[ALPHA] = 0;
            write();
        }
        return;
    }
    const double phase = std::max(0.0, elapsed) / PULSE_PERIOD * 2 * std::numbers::pi;
    // Each pulse starts at 0: 100 ms in gives 0.225, 200 ms the peak of 0.45, and 400 ms 0 again.
    mStatusColorParam[ALPHA] = static_cast<float>(PEAK_ALPHA * (0.5 - 0.5 * std::cos(phase)));
    write();
}

void RobotAvatarInvincibleEffectBehavior::OnDispose() {
    // The material is the robot's, so the tint has to be cleared before the reference is dropped
    // or it would stay on the body.
    mStatusColorParam[ALPHA] = 0;
    write();
    mMaterial = nullptr;
}

void RobotAvatarInvincibleEffectBehavior::write() {
    if (mMaterial) {
        mMaterial->setParam(INVINCIBLE_STATUS_COLOR, std::span<const float>(mStatusColorParam));
    }
}

}  // namespace tl
