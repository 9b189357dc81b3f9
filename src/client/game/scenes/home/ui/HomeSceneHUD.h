#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/game/ui/GameSceneHUD.h"

namespace tl {

class DisplayObjectList;
class UserContentValueObject;

/// The HUD of a player's home: the play HUD with the lock that closes the home to visitors (for its owner), the
/// information about the home, the invitation of friends and the way back to the lobby.
class HomeSceneHUD final : public GameSceneHUD {
public:
    static constexpr const char* LAYOUT = "home_hud_json_sprite";

    using GameSceneHUD::GameSceneHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// Whether the room that the player is in is closed to visitors.
    bool isPrivate() const;
    /// For the owner, the lock shows while the home is public, the unlock while it is private.
    void setIsPublic(bool isPublic);
    /// Only the owner sees the lock.
    void setHomeAuthor(const std::string& ownerName, const std::string& ownerProfileId);
    /// The home's record, for the information button; the lock shows only for the player's own home.
    void setContent(const Ref<UserContentValueObject>& content);

    const Ref<BaseButton>& lockButton() const { return mLockButton; }
    const Ref<BaseButton>& unlockButton() const { return mUnlockButton; }

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    void setLockVisible(bool lockVisible, bool unlockVisible);
    void onInformationPressed(const Ref<BaseButton>& button);

    Ref<BaseButton> mLockButton;
    Ref<BaseButton> mUnlockButton;
    Ref<DisplayObjectList> mActions;
    Ref<UserContentValueObject> mContent;
    /// Whether the player owns the home: only the owner sees the lock or the unlock.
    bool mOwner = false;
};

}  // namespace tl
