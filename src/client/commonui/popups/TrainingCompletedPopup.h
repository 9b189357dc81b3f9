#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/commonui/popups/BaseInformationPopup.h"

namespace tl {

class Bitmap;
class BaseButton;

/// The end of a training: the photo of the player beside the guide, a cheering title, celebration sounds and one
/// button. Its close callback runs once, when the popup has left, however it was closed.
class TrainingCompletedPopup final : public BaseInformationPopup {
public:
    static constexpr const char* RESOURCE_ID = "jsonsprite.training_complete_popup_json_sprite";
    static constexpr const char* PARAM_PICTURE = "picture";
    static constexpr const char* TITLE_KEY = "KT_TRAINING_COMPLETE_TITLE";
    static constexpr const char* MESSAGE_KEY = "KT_TRAINING_COMPLETE_TEXT";

    /// Opens the popup over everything with the photo.
    static void OpenWith(const Ref<Bitmap>& picture, const Callback<void()>& closed);

    std::optional<std::string> resourceId() const override { return std::string(RESOURCE_ID); }
    std::string popupName() const override { return "TrainingCompletedPopup"; }

protected:
    void OnComponentsCreated() override;
    void OnEnter() override;
    void OnEntered() override;
    void OnExit() override;

private:
    void onContinue(const Ref<BaseButton>& button);

    Callback<void()> mClosed;
    bool mClosing = false;
};

}  // namespace tl
