#pragma once

#include <cstdint>

#include "client/managers/tooltips/BaseTooltip.h"

namespace tl {

class BaseButton;
class CrossProductDataActiveUser;
class DisplayObject;
class DynamicImage;
class LoginStateLoginWithUsers;
class TextField;
class TweenBase;
class VipBadgeDisplayer;

/// The name tag over the robot of an account known on this device: its name, VIP badge and, while the row holds
/// accounts of several countries, its flag. A tap selects that account in the known-users state.
class LoginActiveUserNameTooltip final : public BaseTooltip {
public:
    static constexpr const char* LAYOUT = "jsonsprite.login.active_user_name_tooltip_json_sprite";
    static constexpr const char* OWN_GAME_ID = "VMR";
    static constexpr double FADE_MS = 250;
    static constexpr double OFFSET_MS = 250;
    /// Where the tag rests above its robot, and how far up it goes for the soft keyboard.
    static constexpr double REST_OFFSET = -60;
    static constexpr double KEYBOARD_OFFSET = 230;
    static constexpr double KEYBOARD_OFFSET_ANDROID = 330;
    static constexpr uint32_t VIP_FILL_TOP = 0xFEEA79;
    static constexpr uint32_t VIP_FILL_BOTTOM = 0xFFC452;
    static constexpr uint32_t VIP_FRAME = 0xE7A21C;
    static constexpr uint32_t FILL_TOP = 0x95F2FF;
    static constexpr uint32_t FILL_BOTTOM = 0x359EF8;
    static constexpr uint32_t FRAME = 0x1F6FB4;

    LoginActiveUserNameTooltip(const Ref<Pivot3D>& pivot, const Ref<LoginStateLoginWithUsers>& state);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void SetData(const Ref<CrossProductDataActiveUser>& user);
    /// The small variant, with the flag, while the row holds accounts of another country; else the big one.
    void UpdateFlag();
    void Disable() override;

    const Ref<CrossProductDataActiveUser>& user() const { return mUser; }
    bool showsFlag() const { return mShowsFlag; }
    /// The fill's top and bottom colours and the frame's colour last applied.
    uint32_t fillTop() const { return mFillTop; }
    uint32_t frameColour() const { return mFrameColour; }
    bool showsSnapshot() const;

protected:
    void OnComponentsCreated() override;
    void OnEnabled() override;
    void OnDispose() override;

private:
    void apply();
    void applyColours(bool vip);
    void onTapped(const Ref<BaseButton>& button);
    void onKeyboardChanged();
    void placeForKeyboard();
    void fadeTo(double alpha, bool hideAtEnd);

    Weak<LoginStateLoginWithUsers> mState;
    Ref<CrossProductDataActiveUser> mUser;
    Ref<TweenBase> mFade;
    Ref<TweenBase> mOffset;
    Callback<void()> mKeyboardChanged;
    bool mShowsFlag = false;
    bool mPlacePending = false;
    uint32_t mFillTop = 0;
    uint32_t mFrameColour = 0;
};

}  // namespace tl
