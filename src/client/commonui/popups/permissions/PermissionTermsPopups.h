#pragma once

#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BaseCheckBox;
class ComposedButton;
class DynamicImage;
class PopupQueueHandler;
class ServerError;

/// The popups that explain why a feature of the game is not allowed yet and lead through the missing step: the
/// terms to accept, the terms of a player who has come of age, the changed terms to confirm, and the parents'
/// refusal. Once the server has taken a confirmation, the feature's permission is asked again, so that the next
/// missing step opens at once.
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

}  // namespace tl
