#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;

/// Explains the state of the player's wheel spins in one of three kinds, and runs a callback when the player
/// confirms; a tap beside it closes it without.
class WheelOfFortuneInformationPopup final : public BasePopup {
public:
    using Confirmed = Callback<void()>;

    static constexpr const char* LAYOUT = "wheel_of_fortune_spin_popup_json_sprite";
    static constexpr const char* BACKGROUND = "wheel_bg_striped";
    static constexpr const char* PARAM_TYPE = "Type";
    static constexpr const char* PARAM_CALLBACK = "Callback";
    static constexpr int32_t TYPE_NON_VIP_DONE = 0;
    static constexpr int32_t TYPE_VIP_DONE = 1;
    static constexpr int32_t TYPE_VIP_NOT_DONE = 2;

    static void OpenWith(int32_t type, const Confirmed& callback = nullptr);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "WheelOfFortuneInformationPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override { return {BACKGROUND}; }
    void Enter() override;

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void showType(int32_t type);
    void onOk(const Ref<BaseButton>& button);

    Confirmed mCallback;
};

}  // namespace tl
