#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/math/Vec3.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraReturn.h"
#include "client/game/components/worlditems/handlers/base/BaseTutorialProcessSelfie.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class GameAction;
class MiningBot;
class MiningBotFollowRobotBehavior;
class RobotAvatar;
class Value;

// The mining training's own script steps. Those that act at once finish in the call that starts them; the waits
// finish on what the mine shows.

/// Puts a text into the training HUD's objective line; an empty text clears it.
class MiningTutorialProcessSetObjective final : public BaseEnqueableProcess {
public:
    explicit MiningTutorialProcessSetObjective(std::string text);

protected:
    void onExecute() override;

private:
    std::string mText;
};

/// Shows or hides a part of the training HUD by its name.
class MiningTutorialProcessShowUi final : public BaseEnqueableProcess {
public:
    MiningTutorialProcessShowUi(std::string name, bool visible);

protected:
    void onExecute() override;

private:
    std::string mName;
    bool mVisible;
};

/// Lets the own bot mine what the player points at, or not; other reasons that hold it off stay.
class MiningTutorialProcessToggleMiningEnabled final : public BaseEnqueableProcess {
public:
    /// The reason bit of the training's switch.
    static constexpr int32_t REASON = 64;

    explicit MiningTutorialProcessToggleMiningEnabled(bool enabled);

protected:
    void onExecute() override;

private:
    bool mEnabled;
};

/// Gives another robot of the training, the guide, a bot of its own.
class MiningTutorialProcessGiveBot final : public BaseEnqueableProcess {
public:
    explicit MiningTutorialProcessGiveBot(const Ref<RobotAvatar>& robot);

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mRobot;
};

/// The own bot comes: held at a point looking at the player, its card opens a second later, and once the card is
/// closed it flies to the player's side, slowly at first; the step ends a second after that.
class MiningTutorialProcessIntroduceBot final : public BaseEnqueableProcess {
public:
    static constexpr int32_t STATE_WAITING = 0;
    static constexpr int32_t STATE_SHOWING = 1;
    static constexpr int32_t STATE_ENDING = 2;
    static constexpr int32_t CARD_DELAY_MS = 1000;
    static constexpr int32_t END_DELAY_MS = 1000;
    static constexpr double START_FOLLOW_MULTIPLIER = 0.00001;
    static constexpr const char* TITLE_IMAGE = "big_asset.titles.bit";
    static constexpr const char* DESCRIPTION = "KT_MINING_TRAINING_BIT_DESCRIPTION";
    static constexpr const char* ICON = "mining_icon_outline";

    MiningTutorialProcessIntroduceBot(double x, double y, double z);

    void Update(double time, double deltaTime) override;
    void dispose() override;
    int32_t state() const { return mState; }

protected:
    void onExecute() override;

private:
    void onCardClosed();

    Vec3 mPoint;
    int32_t mState = STATE_WAITING;
    int32_t mTimer = 0;
    Ref<MiningBot> mBot;
    Ref<MiningBotFollowRobotBehavior> mFollow;
};

/// The guide's gift of tokens: held for the training, told at the bottom of the screen and counted on the HUD.
class MiningTutorialProcessGiveZoins final : public BaseEnqueableProcess {
public:
    explicit MiningTutorialProcessGiveZoins(int32_t amount);

protected:
    void onExecute() override;

private:
    int32_t mAmount;
};

/// The lava's warning, rise or recession, as the training's script orders it.
class MiningTutorialProcessLavaSurgeState final : public BaseEnqueableProcess {
public:
    static constexpr int32_t TYPE_WARNING = 0;
    static constexpr int32_t TYPE_RISE = 1;
    static constexpr int32_t TYPE_RECEDE = 2;

    explicit MiningTutorialProcessLavaSurgeState(int32_t type, int32_t duration = 0);

protected:
    void onExecute() override;

private:
    int32_t mType;
    int32_t mDuration;
};

/// Carves a staircase down from under a cell: five slabs of 4 × 2 cells, each a row lower and a cell further along x.
class MiningTutorialProcessCreateStaircaseAt final : public BaseEnqueableProcess {
public:
    static constexpr int32_t WIDTH = 4;
    static constexpr int32_t DEPTH = 2;
    static constexpr int32_t HEIGHT = 5;

    MiningTutorialProcessCreateStaircaseAt(int32_t x, int32_t y, int32_t z);

protected:
    void onExecute() override;

private:
    int32_t mX;
    int32_t mY;
    int32_t mZ;
};

/// A robot's bot starts its laser on a cell without end; the training's room does it as a mining start.
class MiningTutorialProcessForceRobotToMine final : public BaseEnqueableProcess {
public:
    static constexpr int32_t FACE_TOP = 32;

    MiningTutorialProcessForceRobotToMine(const Ref<RobotAvatar>& robot, int32_t x, int32_t y, int32_t z);

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mRobot;
    int32_t mX;
    int32_t mY;
    int32_t mZ;
};

/// The robot's bot stops its laser.
class MiningTutorialProcessStopRobotMining final : public BaseEnqueableProcess {
public:
    explicit MiningTutorialProcessStopRobotMining(const Ref<RobotAvatar>& robot);

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mRobot;
};

/// Waits until the player has mined as deep as the depth, looked at every frame from the first one on.
class MiningTutorialProcessContinueOnMinedDepth final : public BaseEnqueableProcess {
public:
    explicit MiningTutorialProcessContinueOnMinedDepth(int32_t depth);

    void Update(double time, double deltaTime) override;

private:
    int32_t mDepth;
};

/// Waits until the player's robot comes within reach of a point, where the chest lies.
class MiningTutorialProcessContinueOnFoundChest final : public BaseEnqueableProcess {
public:
    /// Six cells.
    static constexpr double FOUND_DISTANCE = 96;

    explicit MiningTutorialProcessContinueOnFoundChest(const Vec3& chest);

    void Update(double time, double deltaTime) override;

private:
    Vec3 mChest;
};

/// Waits until the player's bot holds as many crystals as it can, or has mined the five asked for.
class MiningTutorialProcessCrystalsMinedBundle final : public BaseEnqueableProcess {
public:
    static constexpr int32_t CRYSTALS_ASKED = 5;

    explicit MiningTutorialProcessCrystalsMinedBundle(const Ref<RobotAvatar>& guide);

    void Update(double time, double deltaTime) override;
    void dispose() override;

private:
    Ref<RobotAvatar> mGuide;
};

/// Waits for the first dispatch of any of its game actions that passes a test of its parameter.
class MiningTutorialProcessContinueOnAction : public BaseEnqueableProcess {
public:
    explicit MiningTutorialProcessContinueOnAction(std::vector<Ref<GameAction>> actions);

    void dispose() override;

protected:
    void onExecute() override;
    /// Whether this dispatch ends the wait; every dispatch does in the base.
    virtual bool Ends(const Value& /*params*/) { return true; }

private:
    void onAction(const Ref<GameAction>& action, const Value& params);
    void stopListening();

    std::vector<Ref<GameAction>> mActions;
    bool mListening = false;
};

/// Waits until the player goes underground or breaks a first block, whichever comes first.
class MiningTutorialProcessContinueOnFirstDig final : public MiningTutorialProcessContinueOnAction {
public:
    MiningTutorialProcessContinueOnFirstDig();
};

/// Guides the player through buying an upgrade: the hint points at the upgrader's button, then at the upgrades'
/// tab of the collectibles screen, the next laser and its price, as each comes on screen, and goes when the upgrade
/// is bought.
class MiningTutorialProcessBuyUpgradeHints final : public MiningTutorialProcessContinueOnAction {
public:
    static constexpr const char* SENDER = "Vidor Quarnbel";

    MiningTutorialProcessBuyUpgradeHints();

    void Update(double time, double deltaTime) override;
    void dispose() override;

    /// The pointer target of the step of the purchase that the screen shows now; none while nothing of it shows.
    static const char* TargetNow();
    /// The hint's text for a target of the purchase.
    static const char* TextFor(const char* target);
    /// Where Vidor's bubble stands for a target of the purchase, so that it leaves the target free.
    static const char* PlacementFor(const char* target);

protected:
    void onExecute() override;

private:
    const char* mShownTarget = nullptr;
    bool mPointed = false;
};

/// Waits until a blast has cleared a block of the tile and is over.
class MiningTutorialProcessObsidianBombedBundle final : public MiningTutorialProcessContinueOnAction {
public:
    explicit MiningTutorialProcessObsidianBombedBundle(int32_t tileId);

protected:
    bool Ends(const Value& params) override;

private:
    int32_t mTileId;
    bool mBlasted = false;
};

/// Waits until the training's chest opens under the player's laser.
class MiningTutorialProcessChestMinedBundle final : public MiningTutorialProcessContinueOnAction {
public:
    MiningTutorialProcessChestMinedBundle();
};

/// Waits until the opened chest's loot is claimed by its button.
class MiningTutorialProcessChestLootedBundle final : public MiningTutorialProcessContinueOnAction {
public:
    MiningTutorialProcessChestLootedBundle();
};

/// The camera's way back to the player, with the training's camera set-up: the player camera, its shake and water
/// behaviours again, and the own bot taking up the new shake.
class MiningTutorialProcessCameraReturn final : public BaseProcessCameraReturn {
public:
    using BaseProcessCameraReturn::BaseProcessCameraReturn;

protected:
    void AddCameraBehaviors() override;
};

/// The training's selfie with the guide: when its popup closes, the training's end is told before the lobby comes.
class MiningTutorialProcessSelfie final : public BaseTutorialProcessSelfie {
public:
    using BaseTutorialProcessSelfie::BaseTutorialProcessSelfie;

protected:
    void OnPopupClosed() override;
};

/// Shows a crystal at a point, which floats up over its rise time and goes when its life time is up; then it
/// finishes.
class MiningTutorialProcessSpawnCrystal final : public BaseEnqueableProcess {
public:
    /// How far the crystal floats up.
    static constexpr double RISE = 6;

    MiningTutorialProcessSpawnCrystal(double x, double y, double z, int32_t riseMs, int32_t lifeMs);

    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    Vec3 mPoint;
    int32_t mRiseMs;
    int32_t mLifeMs;
    int32_t mElapsed = 0;
    std::string mDropId;
};

/// Plays a catalogue particle effect once at a point.
class BaseProcessPlayParticleAt final : public BaseEnqueableProcess {
public:
    BaseProcessPlayParticleAt(std::string effectId, double x, double y, double z);

protected:
    void onExecute() override;

private:
    std::string mEffectId;
    Vec3 mPoint;
};

}  // namespace tl
