#pragma once

#include "client/game/scenes/battlebase/FakeProjectileHandlerBase.h"

namespace tl {

/// The horde's hit simulation: an enemy's frontal shield blocks the hits that come from its front, and an enemy
/// that leeches heals by the damage of its hits.
class FakeProjectileHandlerHorde final : public FakeProjectileHandlerBase {
public:
    using FakeProjectileHandlerBase::FakeProjectileHandlerBase;

protected:
    bool CanRobotBeHurtBy(const Ref<RobotAvatar>& robot, double x, double y, double z) override;
    void OnRobotHurt(const Ref<RobotAvatar>& shooter, const Ref<RobotAvatar>& target, int32_t damage) override;
};

}  // namespace tl
