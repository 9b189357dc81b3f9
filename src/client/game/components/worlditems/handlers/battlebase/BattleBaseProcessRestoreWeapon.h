#pragma once

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class BattleTutorialSessionHelper;
class RobotAvatar;

/// Gives the player's robot back the weapon that it carried before the battle training changed it, and forgets the
/// record of it. It runs as a script step or alone (`execute` without a callback), and finishes at once.
class BattleBaseProcessRestoreWeapon final : public BaseEnqueableProcess {
public:
    explicit BattleBaseProcessRestoreWeapon(const Ref<RobotAvatar>& robot);

    /// Clears the record, also when the step never ran.
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mRobot;
    Ref<BattleTutorialSessionHelper> mRecord;
};

}  // namespace tl
