#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "client/commonui/popups/BaseInformationPopup.h"

namespace tl {

class BaseButton;
class ChoiceOverlayConfiguration;
class DynamicImage;

/// The offer of a game mode's training before a first game: its confirm button goes to the training scene; its
/// reject button goes on to the mode's menu or runs the caller's callback; a tap outside runs the cancel callback.
class TrainingPopup final : public BaseInformationPopup {
public:
    static constexpr const char* LAYOUT = "training_popup_json_sprite";
    /// Text keys of the offer: the mode's training key followed by these.
    static constexpr const char* HEADER_SUFFIX = "_FIRST_TIME_HEADER";
    static constexpr const char* QUESTION_SUFFIX = "_FIRST_TIME_QUESTION";
    static constexpr const char* CONFIRM_KEY = "KT_TRAINING_FIRST_TIME_CONFIRM";
    static constexpr const char* REJECT_KEY = "KT_TRAINING_FIRST_TIME_REJECT";
    static constexpr const char* PARAM_CONFIRM = "FirstTimeConfirm";
    static constexpr const char* PARAM_REJECT = "FirstTimeReject";
    static constexpr const char* PARAM_NAME = "Name";
    static constexpr const char* PARAM_SCENE = "SceneId";
    static constexpr const char* PARAM_CONFIGURATION = "Configuration";
    static constexpr const char* PARAM_DECLINED = "Callback";
    static constexpr const char* PARAM_CANCELLED = "CancelCallback";

    /// Queues the offer of the mode on layer 1; false, with nothing queued, when the mode has no training texts.
    static bool OpenWith(int32_t gameMode, const Ref<ChoiceOverlayConfiguration>& configuration,
                         const Callback<void()>& callback = nullptr, const Callback<void()>& cancel = nullptr);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "TrainingPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

protected:
    void OnComponentsCreated() override;
    void OnEnter() override;
    void OnCloseFromBlocker() override;

private:
    void onConfirm(const Ref<BaseButton>& button);
    void onReject(const Ref<BaseButton>& button);

    Ref<DynamicImage> mBackground;
    bool mAnswered = false;
};

}  // namespace tl
