#pragma once

#include <cstdint>
#include <string>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class GameAction;
class NpcHandlerTutorial;
class RobotAvatar;
class RobotAvatarActivityBehavior;
class Value;

/// A hint of the tutorial overlay that the battle training shows itself: a text and a pointer at the controls of
/// the device, shown until the player does what it says or for 6000 ms.
class BattleTutorialProcessShowHint : public BaseEnqueableProcess {
public:
    static constexpr int32_t SHOW_TIME = 6000;
    static constexpr const char* SENDER = "Vuve Didido";
    static constexpr const char* PLACEMENT = "bottom";

    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    BattleTutorialProcessShowHint(const Ref<GameAction>& doneAction, std::string desktopText,
                                  std::string desktopPointer, std::string mobileText, std::string mobileTarget);
    void onExecute() override;

private:
    void onAction(const Ref<GameAction>& action, const Value& params);
    void end();

    Ref<GameAction> mDoneAction;
    std::string mDesktopText;
    std::string mDesktopPointer;
    std::string mMobileText;
    std::string mMobileTarget;
    int32_t mTimer = SHOW_TIME;
};

/// How to shoot: the space key on a desktop, a tap on the shoot button on a mobile device.
class BattleTutorialProcessShowShootTutorial final : public BattleTutorialProcessShowHint {
public:
    BattleTutorialProcessShowShootTutorial();
};

/// How to drive: the W, A, S and D keys on a desktop, the joystick on a mobile device.
class BattleTutorialProcessShowMoveTutorial final : public BattleTutorialProcessShowHint {
public:
    BattleTutorialProcessShowMoveTutorial();
};

/// The guide cheers the player's first three blasts during the first objective, each with its own line; the step
/// ends after the third.
class BattleTutorialProcessCommentOnBlasts final : public BaseEnqueableProcess {
public:
    static constexpr int32_t COMMENTS = 3;
    static constexpr int32_t LAUGHING_EXPRESSION = 2;

    explicit BattleTutorialProcessCommentOnBlasts(const Ref<RobotAvatar>& guide);
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onNpcDeath(Ref<RobotAvatar> npc);

    Ref<RobotAvatar> mGuide;
    Ref<RobotAvatarActivityBehavior> mSpeech;
    Ref<NpcHandlerTutorial> mNpcHandler;
    int32_t mComments = 0;
};

}  // namespace tl
