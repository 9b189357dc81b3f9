#pragma once

#include "client/game/scenes/battlebase/NpcHandlerBase.h"

namespace tl {

/// The computer-controlled robots of the battle training, set up from the training's world-item records: the
/// standing and walking duck targets, the giant duck Duckie and the guide.
class NpcHandlerTutorial final : public NpcHandlerBase {
public:
    static constexpr int32_t STATIC_TARGET_ID = 58;
    static constexpr int32_t MOVING_TARGET_ID = 59;
    static constexpr int32_t ATTACK_TARGET_ID = 60;
    static constexpr int32_t ANCHOR_TARGET_ID = 20;
    static constexpr const char* ANCHOR_NAME = "Vuve Didido";
    static constexpr const char* DUCKIE_NAME = "Duckie";
    static constexpr const char* TARGET_NAME = "KT_BATTLE_TRAINING_TARGET";
    static constexpr const char* QUACK = "KT_BATTLE_TRAINING_QUACK";
    static constexpr const char* EVIL_QUACK = "KT_BATTLE_TRAINING_QUACK_EVIL";
    static constexpr int32_t DUCKIE_QUACK_TIME = 6600;
    static constexpr double MOVING_TARGET_SPEED = 0.6;
    static constexpr int32_t DUCKIE_HIT_RADIUS = 250;
    static constexpr int32_t DUCKIE_HIT_HEIGHT = 75;

    using NpcHandlerBase::NpcHandlerBase;

protected:
    /// `param` is the world-item unique id whose record gives health, level and kind.
    void OnNpcAdded(const Ref<RobotAvatar>& npc, const Value& param) override;
    void OnNpcDeath(const Ref<RobotAvatar>& npc) override;

private:
    void addBehaviorsOfKind(const Ref<RobotAvatar>& npc, int32_t id);
};

}  // namespace tl
