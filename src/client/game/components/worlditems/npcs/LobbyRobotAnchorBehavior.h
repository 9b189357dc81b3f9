#pragma once

#include "client/game/components/worlditems/npcs/LobbyRobotBaseNPCBehavior.h"

namespace tl {

/// One of the game's named characters, chosen by its code: its robot comes from the character's robot file, its
/// name tag marks a completed quest of its paths, and a tap opens what the character offers.
class LobbyRobotAnchorBehavior final : public LobbyRobotBaseNPCBehavior {
public:
    /// The season's guest, whose name is never hidden.
    static constexpr int32_t SEASON_GUEST_CODE = 10;

    bool CanHideNpcName() const override { return npcCode() != SEASON_GUEST_CODE; }
    /// Whether a completed quest of the character's paths waits: the name tag's notification mark.
    bool notification() const { return mNotification; }

protected:
    void OnInitialize() override;
    Ref<RobotAvatar> GetRobot() override;
    void OnStart() override;
    void OnExecuteShortcut() override;
    void OnDispose() override;

private:
    void refreshNotification();

    Callback<void()> mQuestsChanged;
    bool mNotification = false;
};

}  // namespace tl
