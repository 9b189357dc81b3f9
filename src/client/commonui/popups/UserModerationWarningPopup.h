#pragma once

#include <cstdint>
#include <string>

#include "client/commonui/popups/SimpleYesNoPopup.h"

namespace tl {

class BaseButton;
class TovrinCategorisationModel;

/// The player's sanction (a warning, a mute, a lock) in warning colours on the critical layer, with up to three
/// buttons that open help pages. Only a tap outside closes it, with the answer 2.
class UserModerationWarningPopup final : public SimpleYesNoPopup {
public:
    static constexpr const char* PARAM_BUTTON_CONFIG = "PARAM_BUTTON_CONFIG";
    static constexpr int32_t HELPLINE_BUTTON = 2;
    static constexpr int32_t RULES_BUTTON = 4;
    static constexpr int32_t HELPER_CENTER_BUTTON = 8;

    /// Marks the sanction as shown, then requests the popup.
    static void Show(const Ref<TovrinCategorisationModel>& behaviorStatus, const Answered& callback = nullptr);
    static void AddToPopupQueue(const Ref<TovrinCategorisationModel>& behaviorStatus,
                                const Ref<PopupQueueHandler>& popupQueue, const Answered& callback = nullptr);
    /// The country codes that have a helpline page; the addresses are the countries' settings ("helpline_url").
    static bool HasHelpline(const std::string& countryCode);

    std::optional<std::string> resourceId() const override {
        return "jsonsprite.moderation.moderation_warning_popup_json_sprite";
    }
    std::string popupName() const override { return "UserModerationWarningPopup"; }

protected:
    void OnComponentsCreated() override;
    void OnEnter() override;
    void OnYesButton(const Ref<BaseButton>& button) override;
    void OnNoButton(const Ref<BaseButton>& button) override;

private:
    static Value ParamsOf(const Ref<TovrinCategorisationModel>& behaviorStatus, const Answered& callback);
    void onHelpButton(const Ref<BaseButton>& button);
    void layOutButtons();

    Ref<BaseButton> mHelpButton;
    Ref<BaseButton> mRulesButton;
    Ref<BaseButton> mHelpCenterButton;
};

}  // namespace tl
