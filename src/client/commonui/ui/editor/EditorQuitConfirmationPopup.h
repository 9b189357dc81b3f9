#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;

/// The question when the player leaves own content with unsaved changes: save, leave without saving, or stay. The
/// callback hears exactly one answer.
class EditorQuitConfirmationPopup final : public BasePopup {
public:
    static constexpr int32_t RESPONSE_SAVE = 0;
    static constexpr int32_t RESPONSE_EXIT = 1;
    static constexpr int32_t RESPONSE_CLOSED = 2;
    static constexpr const char* PARAM_CALLBACK = "Callback";

    static void OpenWith(const Callback<void(int32_t)>& callback);

    std::string popupName() const override { return "EditorQuitConfirmationPopup"; }
    std::optional<std::string> resourceId() const override { return "editor_base_quit_confirmation_popup_json_sprite"; }
    std::vector<std::string> dynamicDependencies() const override;
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

protected:
    void OnComponentsCreated() override;
    /// Any way out but the two buttons answers 2.
    void OnExit() override;
    void OnInnerDispose() override;

private:
    void answer(int32_t response);
    void onSave(const Ref<BaseButton>& button);
    void onExit(const Ref<BaseButton>& button);

    Ref<BaseButton> mSaveButton;
    Ref<BaseButton> mExitButton;
    Callback<void(int32_t)> mCallback;
};

}  // namespace tl
