#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/popups/EmailRequiredBasePopup.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BaseCheckBox;
class ComposedButton;
class DynamicImage;
class PopupQueueHandler;
class ServerError;
class SmartInputText;

/// The popups that explain why a feature of the game is not allowed yet and lead through the missing step: the
/// terms to accept, the terms of a player who has come of age, the changed terms to confirm, the parents'
/// refusal, the date of birth, the parents' e-mail address, and the waiting for the parents. Once the server has taken
/// a confirmation, the feature's permission is asked again, so that the next missing step opens at once.
class PermissionTermsToAcceptBasePopup : public BasePopup {
public:
    /// The feature key whose permission led to the popup.
    static constexpr const char* PERMISSION_KEY = "permission-key";

    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override;

protected:
    void OnComponentsCreated() override;

private:
    void onCheckBoxChanged();
    void onConfirm(const Ref<BaseButton>& button);
    void onCancel(const Ref<BaseButton>& button);

    std::string mPermissionKey;
    Ref<BaseCheckBox> mCheckBox;
    Ref<ComposedButton> mConfirmButton;
    Ref<DynamicImage> mConfirmIcon;
};

/// The terms to accept with a tick, for a player who has not accepted them yet.
class PermissionTermsRegularPopup final : public PermissionTermsToAcceptBasePopup {
public:
    static void OpenWith(const std::string& permissionKey);
    static void OpenWithQueue(const std::string& permissionKey, const Ref<PopupQueueHandler>& popupQueue);

    std::optional<std::string> resourceId() const override {
        return "jsonsprite.permissions.permissions_t_c_json_sprite";
    }
    std::string popupName() const override { return "PermissionTermsRegularPopup"; }
};

/// The terms again, for a player who has come of age and now decides alone.
class PermissionTermsAgeBasedPopup final : public PermissionTermsToAcceptBasePopup {
public:
    /// The product's name, put into the consent text.
    static constexpr const char* PRODUCT_NAME = "Vomara";

    static void OpenWith(const std::string& permissionKey);
    static void OpenWithQueue(const std::string& permissionKey, const Ref<PopupQueueHandler>& popupQueue);

    std::optional<std::string> resourceId() const override {
        return "jsonsprite.permissions.permissions_user_age_t_c_json_sprite";
    }
    std::string popupName() const override { return "PermissionAgeBasedTermsPopup"; }

protected:
    void OnComponentsCreated() override;
};

/// The terms have changed: the player confirms having seen them, and leaves only so.
class PermissionTermsUpdatedPopup final : public BasePopup {
public:
    static void OpenWith(const std::string& permissionKey);
    static void OpenWithQueue(const std::string& permissionKey, const Ref<PopupQueueHandler>& popupQueue);

    std::optional<std::string> resourceId() const override {
        return "jsonsprite.permissions.permissions_t_c_updated_json_sprite";
    }
    std::string popupName() const override { return "PermissionTermsUpdatedPopup"; }
    std::vector<std::string> dynamicDependencies() const override;

protected:
    void OnComponentsCreated() override;

private:
    void onConfirm(const Ref<BaseButton>& button);

    std::string mPermissionKey;
};

/// The parents did not allow the feature; nothing is sent.
class PermissionParentsDeniedPopup final : public BasePopup {
public:
    static void OpenWith();
    static void OpenWithQueue(const Ref<PopupQueueHandler>& popupQueue);

    std::optional<std::string> resourceId() const override {
        return "jsonsprite.permissions.permissions_parents_denied_json_sprite";
    }
    std::string popupName() const override { return "PermissionParentsDeniedPopup"; }
    std::vector<std::string> dynamicDependencies() const override;

protected:
    void OnComponentsCreated() override;

private:
    void onConfirm(const Ref<BaseButton>& button);
};

/// Asks the player's date of birth: day, month and year, each typed in its field. The confirm button takes taps
/// only while they make a date from 1900 to today; the date goes to the server as midnight UTC of that day.
class PermissionUserBirthPopup final : public BasePopup {
public:
    static constexpr int32_t FIRST_YEAR = 1900;

    static void OpenWith(const std::string& permissionKey);
    static void OpenWithQueue(const std::string& permissionKey, const Ref<PopupQueueHandler>& popupQueue);
    /// The day of the three texts at midnight UTC, ms since 1970; none when they are not a date from 1900 to
    /// the given moment.
    static std::optional<double> DateOf(const std::string& day, const std::string& month, const std::string& year,
                                        int64_t nowMs);

    std::optional<std::string> resourceId() const override {
        return "jsonsprite.permissions.permissions_user_birth_json_sprite";
    }
    std::string popupName() const override { return "PermissionUserBirthPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

protected:
    void OnComponentsCreated() override;

private:
    std::optional<double> typedDate() const;
    void onInputChanged();
    void onConfirm(const Ref<BaseButton>& button);

    std::string mPermissionKey;
    Ref<ComposedButton> mConfirmButton;
    Ref<SmartInputText> mDay;
    Ref<SmartInputText> mMonth;
    Ref<SmartInputText> mYear;
};

/// Asks the e-mail address of one of the player's parents, whom the server then asks for their approval.
class PermissionParentsEmailRequiredPopup final : public EmailRequiredBasePopup {
public:
    static void OpenWith(const std::string& permissionKey);
    static void OpenWithQueue(const std::string& permissionKey, const Ref<PopupQueueHandler>& popupQueue);

    std::optional<std::string> resourceId() const override {
        return "jsonsprite.permissions.permissions_parents_email_required_json_sprite";
    }
    std::string popupName() const override { return "PermissionParentsEmailRequiredPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

protected:
    void OnComponentsCreated() override;
    void OnConfirmed(const std::string& email) override;

private:
    void onCancel(const Ref<BaseButton>& button);

    std::string mPermissionKey;
};

/// The parents have been asked and their answer is awaited; nothing is sent.
class PermissionParentsEmailSentPopup final : public BasePopup {
public:
    static void OpenWith();
    static void OpenWithQueue(const Ref<PopupQueueHandler>& popupQueue);

    std::optional<std::string> resourceId() const override {
        return "jsonsprite.permissions.permissions_parents_email_sent_json_sprite";
    }
    std::string popupName() const override { return "PermissionParentsEmailSentPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override;

protected:
    void OnComponentsCreated() override;

private:
    void onConfirm(const Ref<BaseButton>& button);
};

/// The message to the parents did not reach them: the player may give their address again.
class PermissionParentsEmailFailedPopup final : public BasePopup {
public:
    static void OpenWith(const std::string& permissionKey);
    static void OpenWithQueue(const std::string& permissionKey, const Ref<PopupQueueHandler>& popupQueue);

    std::optional<std::string> resourceId() const override {
        return "jsonsprite.permissions.permissions_parents_email_failed_json_sprite";
    }
    std::string popupName() const override { return "PermissionParentsEmailFailedPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override;

protected:
    void OnComponentsCreated() override;

private:
    void onRetry(const Ref<BaseButton>& button);
    void onCancel(const Ref<BaseButton>& button);

    std::string mPermissionKey;
};

}  // namespace tl
