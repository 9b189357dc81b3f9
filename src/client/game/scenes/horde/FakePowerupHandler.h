#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace tl {

class DropManager;
class HordeScene;
class RobotAvatar;
class RobotAvatarHordePowerUpBehavior;

/// The horde's health drops: where a wave's last enemy is blasted a heart drops; the player's robot takes it by
/// driving over it, and one that nobody takes goes after 45 seconds.
class FakePowerupHandler final : public virtual Object {
public:
    static constexpr double POWERUP_LIFETIME = 45000;
    static constexpr double PICK_UP_DISTANCE = 1000;
    static constexpr int32_t DROP_HEIGHT = 32;
    static constexpr const char* DROP_ITEM = "health_boost_03";
    static constexpr int32_t OWN_ID = -1;

    explicit FakePowerupHandler(const Ref<HordeScene>& scene);
    void OnConstructed() override;

    void Update(double time, double deltaTime);
    /// Every drop gone, the count of kills since the last drop at 0.
    void Reset();
    void Dispose();

    int32_t killCount() const { return mKillCount; }

private:
    void onNpcDeath(Ref<RobotAvatar> npc);
    void removeDropAt(size_t index);

    Weak<HordeScene> mScene;
    Ref<DropManager> mDrops;
    Ref<RobotAvatar> mRobot;
    Ref<RobotAvatarHordePowerUpBehavior> mPowerUp;
    int32_t mKillCount = 0;
    std::vector<double> mStartTimes;
    bool mListening = false;
};

}  // namespace tl
