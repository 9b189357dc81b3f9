#pragma once

#include "base/Ref.h"
#include "client/utils/process/specific/ProcessBundle.h"
#include "client/utils/process/specific/ProcessBundleSequential.h"

namespace tl {

class RobotAvatar;

// The mining training's groups of steps, whose contents follow the state of the moment they start.

/// After the first block: the loot counter shows, and when the bit holds nothing yet, the guide asks for a crystal,
/// the player gets the controls back and the group ends half a second after the first crystal.
class MiningTutorialProcessBlockMinedBundle final : public ProcessBundleSequential {
public:
    MiningTutorialProcessBlockMinedBundle(const Ref<RobotAvatar>& player, const Ref<RobotAvatar>& guide);

    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mPlayer;
    Ref<RobotAvatar> mGuide;
};

/// The guide sends the player to the extractor: with a full bit, or with room left in it.
class MiningTutorialProcessBitFullBundle final : public ProcessBundleSequential {
public:
    explicit MiningTutorialProcessBitFullBundle(const Ref<RobotAvatar>& guide);

    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mGuide;
};

/// The guide asks for the crystals still missing of the five.
class MiningTutorialProcessMineMore final : public ProcessBundleSequential {
public:
    static constexpr int32_t CRYSTALS_ASKED = 5;

    explicit MiningTutorialProcessMineMore(const Ref<RobotAvatar>& guide);

    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mGuide;
};

/// Eight crystals pop up one after another around a point in front of the guide, each going with a sparkle and a
/// chime.
class MiningTutorialProcessCrystalPreview final : public ProcessBundle {
public:
    static constexpr int32_t CRYSTALS = 8;
    static constexpr double FORWARD = 8;
    static constexpr double RISE = 16;
    static constexpr double SPREAD = 16;
    static constexpr double ANGLE_STEP = 22.5;
    static constexpr double DELAY_STEP_MS = 150;
    static constexpr const char* PICKUP_PARTICLE = "shard_effect_pickup_01";

    explicit MiningTutorialProcessCrystalPreview(const Ref<RobotAvatar>& target);

    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mTarget;
};

}  // namespace tl
