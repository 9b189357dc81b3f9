#pragma once

#include <cstdint>
#include <string>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class BattleTutorialHUD;
class FakeProjectileHandlerBase;
class NpcHandlerTutorial;
class RobotAvatar;
class RobotAvatarActivityBehavior;

/// An objective of the battle training: its line on the HUD counts the blasts of computer-controlled robots up to
/// a total, turns green when it is reached, and the step ends a hold time later.
class BattleTutorialProcessContinueOnBlastedTargets : public BaseEnqueableProcess {
public:
    static constexpr int32_t DEFAULT_HOLD = 1500;
    static constexpr uint32_t COLOR_RUNNING = 0xFFFFFF;
    static constexpr uint32_t COLOR_REACHED = 0x00FF00;

    BattleTutorialProcessContinueOnBlastedTargets(int32_t targetCount, const std::string& locale,
                                                  int32_t holdTime = DEFAULT_HOLD);

    void Update(double time, double deltaTime) override;
    void dispose() override;

    int32_t count() const { return mCount; }
    /// The objective line as it stands.
    std::string text() const;

protected:
    void onExecute() override;
    /// Whether the line shows the count after the objective text.
    virtual bool showsCount() const { return true; }

    Ref<NpcHandlerTutorial> mNpcHandler;
    Ref<BattleTutorialHUD> mHud;

private:
    void onNpcDeath(Ref<RobotAvatar> npc);
    void writeText(uint32_t color);

    int32_t mTotal;
    int32_t mCount = 0;
    std::string mObjective;
    int32_t mHoldTime;
};

/// Blast Duckie: while it runs, the guide warns about Duckie's hits on the player, at most once in 5000 ms.
class BattleTutorialProcessContinueOnBlastedDuckie final : public BattleTutorialProcessContinueOnBlastedTargets {
public:
    static constexpr int32_t TALK_INTERVAL = 5000;
    static constexpr const char* OBJECTIVE = "KT_BATTLE_TRAINING_OBJ_02_BLAST_DUCKIE";
    static constexpr const char* SHOT_LINE = "KT_BATTLE_TRAINING_VUVE_10_SHOT_BY_DUCKIE";

    BattleTutorialProcessContinueOnBlastedDuckie();

    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;
    bool showsCount() const override { return false; }

private:
    void onMainRobotShot();

    Ref<FakeProjectileHandlerBase> mProjectiles;
    Ref<RobotAvatarActivityBehavior> mSpeech;
    std::string mLine;
    int32_t mTalkTimer = 0;
};

/// Blast the guide: she taunts by how much health she has left, and once when the player has missed five times.
class BattleTutorialProcessContinueOnBlastedVuve final : public BattleTutorialProcessContinueOnBlastedTargets {
public:
    static constexpr const char* OBJECTIVE = "KT_BATTLE_TRAINING_OBJ_03_BLAST_VUVE";
    static constexpr int32_t MISSES_FOR_TAUNT = 5;

    BattleTutorialProcessContinueOnBlastedVuve();

    void dispose() override;

protected:
    void onExecute() override;
    bool showsCount() const override { return false; }

private:
    void onShotMissed();
    void onAnchorShot();
    void say(const char* key);

    Ref<FakeProjectileHandlerBase> mProjectiles;
    Ref<RobotAvatar> mGuide;
    Ref<RobotAvatarActivityBehavior> mSpeech;
    int32_t mMissedShots = 0;
    bool mQuarterTaunt = true;
    bool mHalfTaunt = true;
    bool mHurtTaunt = true;
};

}  // namespace tl
