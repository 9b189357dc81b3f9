#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/tooltips/BaseUserNameTagTooltip.h"

namespace tl {

class DynamicImage;
class GameModeUserData;
class IFriend;

/// The name tag over another player's robot: name, level and, where the game mode shows them, the country flag;
/// gold for VIP members. A tap near the robot opens the player's profile.
class UserNameTagTooltip : public BaseUserNameTagTooltip {
public:
    static constexpr const char* LAYOUT = "chat_room_username_json_sprite";
    static constexpr uint32_t REGULAR_FILL_TOP = 0x95F2FF;
    static constexpr uint32_t REGULAR_FILL_BOTTOM = 0x359EF8;
    static constexpr uint32_t REGULAR_FRAME = 0x1F6FB4;
    static constexpr uint32_t VIP_FILL_TOP = 0xFEEA79;
    static constexpr uint32_t VIP_FILL_BOTTOM = 0xFFC452;
    static constexpr uint32_t VIP_FRAME = 0xE7A21C;
    static constexpr uint32_t VIP_NAME = 0xFFDA0C;

    UserNameTagTooltip(const Ref<Pivot3D>& anchor, bool showFlag = false);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// The player shown; ignored for null. Applied now, or when the layout is built.
    void SetData(const Ref<GameModeUserData>& data);
    const Ref<GameModeUserData>& data() const { return mData; }
    bool vipLook() const { return mVipLook; }

protected:
    void OnComponentsCreated() override;
    void OnExecuteShortcut() override;
    /// Beside a flag, the pill holds the name and the flag after it.
    void LayoutBackground() override;

private:
    void apply();
    void applyColors(bool vip);
    void onVipLoaded(const Ref<IFriend>& profile);

    Ref<GameModeUserData> mData;
    Ref<DynamicImage> mFlag;
    bool mShowFlag;
    bool mVipLook = false;
    uint32_t mNameColor = 0;
};

}  // namespace tl
