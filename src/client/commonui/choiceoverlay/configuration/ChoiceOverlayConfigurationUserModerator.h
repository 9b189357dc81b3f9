#pragma once

#include <optional>
#include <string>

#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"

namespace tl {

class UserProfileValueObject;

/// A moderator's actions on one player, from the player's profile: load the player's holdings for review ("mgui"),
/// remove the player's pictures ("mdus"), remove the player's creations and pictures after a question ("mdu"), and
/// open the external review of the player ("mgsu") where the backend has one.
class ChoiceOverlayConfigurationUserModerator final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_moderator_user";
    static constexpr const char* TITLE = "KT_MODERATOR_USER_TITLE";
    static constexpr const char* CHOICE_INVENTORY = "choice_overlay_moderator_user_inventory";
    static constexpr const char* CHOICE_PICTURES = "choice_overlay_moderator_user_pictures";
    static constexpr const char* CHOICE_DELETE = "choice_overlay_moderator_user_delete";
    static constexpr const char* CHOICE_REVIEW = "choice_overlay_moderator_user_review";

    explicit ChoiceOverlayConfigurationUserModerator(Ref<UserProfileValueObject> record);

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    void ExecuteChoice(const std::string& choice) override;

    const Ref<UserProfileValueObject>& record() const { return mRecord; }

private:
    void loadInventory();
    void askToDelete();
    void openReview();

    Ref<UserProfileValueObject> mRecord;
};

}  // namespace tl
