#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/tooltips/BaseUserNameTagTooltip.h"

namespace tl {

class CollectibleHalo;
class DynamicImage;
class LobbyAnchorCharacterExclamationMarkBehavior;
class LobbyRobotBaseNPCBehavior;
class NotificationIcon;
class TutorialPointerTap;
class TweenTimeline;
class UserQuestValueObject;

/// The name tag over a character of the world: its name, an icon of what it offers, a badge for a completed quest
/// and, while its own quest runs, its name hidden letter by letter and a halo on the ground under it; while any of
/// its quests runs, a tapping hand beside the tag once the player has stood near for a while. A tap runs the
/// character's shortcut.
class UserNameNPCTagTooltip final : public BaseUserNameTagTooltip {
public:
    static constexpr const char* LAYOUT = "chat_room_npc_username_json_sprite";
    /// Characters' tags stay visible much farther away than players'.
    static constexpr double NPC_MIN_VISIBILITY_DISTANCE = 4160;
    static constexpr double BADGE_DELAY_MS = 500;
    static constexpr double BADGE_MS = 250;
    static constexpr double POINTER_DELAY_MS = 2000;
    static constexpr uint32_t HALO_COLOR = 0x005000;

    UserNameNPCTagTooltip(const Ref<Pivot3D>& anchor, const Ref<LobbyRobotBaseNPCBehavior>& behavior);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// Shows or hides the badge; its size follows the near and far states.
    void setNotification(bool value);
    /// The name with every ASCII letter as "?".
    static std::string HiddenName(const std::string& name);
    /// The icon's resource id for a character code; empty for a code without one.
    static std::string IconOf(int32_t code);
    std::string shownName() const;
    const Ref<CollectibleHalo>& halo() const { return mHalo; }
    const Ref<TutorialPointerTap>& pointer() const { return mPointer; }

protected:
    void OnComponentsCreated() override;
    void OnTriggered() override;
    void OnUntriggered() override;
    void OnInnerUpdate(double time, double delta) override;
    void OnExecuteShortcut() override;
    void LayoutBackground() override;
    void OnDispose() override;

private:
    void setUpName();
    void onQuestCompleted(const Ref<UserQuestValueObject>& quest);
    void stopListening();
    void animateBadge(double scale, double delay);
    void onNearLongEnough();
    void addHalo(const LobbyRobotBaseNPCBehavior& behavior);
    void removeHalo();
    void removePointer();
    Ref<LobbyAnchorCharacterExclamationMarkBehavior> exclamationMark() const;

    Weak<LobbyRobotBaseNPCBehavior> mBehavior;
    bool mCanHideName = true;
    int32_t mCode = 0;
    Ref<DynamicImage> mIcon;
    Ref<NotificationIcon> mBadge;
    Ref<TweenTimeline> mBadgeAnimation;
    Ref<CollectibleHalo> mHalo;
    Ref<TutorialPointerTap> mPointer;
    Callback<void(const Ref<UserQuestValueObject>&)> mOnQuestCompleted;
};

}  // namespace tl
