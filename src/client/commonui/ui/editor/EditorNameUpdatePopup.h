#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class ServerError;
class SmartInputText;
class UserContentValueObject;

/// Names a player's creation: the field holds its name, a new name is checked against the naming rules, and the
/// server renames the creation ("ucn") before the caller hears of the name. The caller may also be told that the
/// player wants it shared.
class EditorNameUpdatePopup final : public BasePopup {
public:
    using Named = Callback<void(const std::string&, bool)>;

    static constexpr const char* LAYOUT = "editor_name_update_popup_json_sprite";
    static constexpr const char* PARAM_CONTENT = "Content";
    static constexpr const char* PARAM_CALLBACK = "Callback";
    /// The longest name, in the UTF-16 units that players meet.
    static constexpr int32_t MAX_NAME_UNITS = 32;

    static void OpenWith(const Ref<UserContentValueObject>& content, const Named& callback);
    /// The naming rules' verdict on a name as typed (blanks around it are dropped first); none for a good name.
    static Ref<ServerError> ValidateContentName(const std::string& typed);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "EditorNameUpdatePopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;
    /// Takes the field's name: checked, sent when it is new, and handed to the caller once the server took it.
    void Confirm();

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void onConfirm(const Ref<BaseButton>& button);
    void onShare(const Ref<BaseButton>& button);
    void onClose(const Ref<BaseButton>& button);
    void onInputAction(Ref<SmartInputText> input);
    void onRenamed(const std::string& name, const Value& accepted);
    /// The rename was not answered (a lost connection) or failed: the player may confirm again.
    void onRenameFailed(const Ref<ServerError>& error);
    void finish(const std::string& name);

    Ref<UserContentValueObject> mContent;
    Named mCallback;
    Ref<SmartInputText> mInput;
    bool mShare = false;
    bool mSending = false;
    bool mDisposed = false;
};

}  // namespace tl
