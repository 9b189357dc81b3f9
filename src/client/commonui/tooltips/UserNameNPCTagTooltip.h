#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/tooltips/BaseUserNameTagTooltip.h"

namespace tl {

class DynamicImage;
class LobbyRobotBaseNPCBehavior;
class NotificationIcon;
class TweenTimeline;
class UserQuestValueObject;

/// The name tag over a character of the world: its name, an icon of what it offers, a badge for a completed quest
/// and, while its own quest runs, its name hidden letter by letter. A tap runs the character's shortcut.
class UserNameNPCTagTooltip final : public BaseUserNameTagTooltip {
public:
    static constexpr const char* LAYOUT = "chat_room_npc_username_json_sprite";
    /// Characters' tags stay visible much farther away than players'.
    static constexpr double NPC_MIN_VISIBILITY_DISTANCE = 4160;
    static constexpr double BADGE_DELAY_MS = 500;
    static constexpr double BADGE_MS = 250;
    static constexpr double POINTER_DELAY_MS = 2000;

    UserNameNPCTagTooltip(const Ref<Pivot3D>& anchor, const Ref<LobbyRobotBaseNPCBehavior>& behavior);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// Shows or hides the badge; its size follows the near and far states.
    void setNotification(bool value);
    /// The name with every ASCII letter as "?".
    static std::string HiddenName(const std::string& name);
    /// The icon's resource id for a character code; empty for a code without one.
    static std::string IconOf(int32_t code);
    std::string shownName() const;

protected:
    void OnComponentsCreated() override;
    void OnTriggered() override;
    void OnUntriggered() override;
    void OnExecuteShortcut() override;
    void LayoutBackground() override;
    void OnDispose() override;

private:
    void setUpName();
    void onQuestCompleted(const Ref<UserQuestValueObject>& quest);
    void stopListening();
    void animateBadge(double scale, double delay);

    Weak<LobbyRobotBaseNPCBehavior> mBehavior;
    bool mCanHideName = true;
    int32_t mCode = 0;
    Ref<DynamicImage> mIcon;
    Ref<NotificationIcon> mBadge;
    Ref<TweenTimeline> mBadgeAnimation;
    Callback<void(const Ref<UserQuestValueObject>&)> mOnQuestCompleted;
};

}  // namespace tl
