#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class IFriend;
class ItemList;
class ShareWithFriendsPopup;
class TextField;
class UserContentValueObject;

/// One friend offered in the share list, and whether the player has ticked them.
class ShareWithFriendsChoice final : public virtual Object {
public:
    ShareWithFriendsChoice(Ref<IFriend> profile, Weak<ShareWithFriendsPopup> popup)
        : pFriend(std::move(profile)), pPopup(std::move(popup)) {}

    Ref<IFriend> pFriend;
    Weak<ShareWithFriendsPopup> pPopup;
    bool pTicked = false;
};

/// A friend of the share list: face, name and the tick that a tap sets or clears.
class ShareWithFriendsItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "jsonsprite.share.share_with_friends_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "ShareWithFriendsItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    const Ref<ShareWithFriendsChoice>& choice() const { return mChoice; }
    /// Shows the tick as the choice has it.
    void ShowTick();

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnInnerTap() override;
    void OnClean() override;
    void OnInnerDispose() override;

private:
    Ref<ShareWithFriendsChoice> mChoice;
};

/// Sends one of the player's creations to up to ten ticked friends: each gets a chat line of its own, moderated by
/// the platform as every chat line is, and the lobby then hears that the creation was shared ("suc").
class ShareWithFriendsPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.share.share_with_friends_popup_json_sprite";
    static constexpr const char* PARAM_CONTENT = "Content";
    static constexpr size_t MAX_TICKED = 10;

    ShareWithFriendsPopup();

    /// Queues the popup for the creation on the top layer, docked at the bottom.
    static void OpenWith(const Ref<UserContentValueObject>& content);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::vector<std::string> dynamicDependencies() const override;
    std::string popupName() const override { return "ShareWithFriendsPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

    /// Ticks or clears a friend, as a tap on their cell does; an eleventh tick is refused.
    void Toggle(const Ref<ShareWithFriendsChoice>& choice);
    /// The friends listed, in the list's order.
    const std::vector<Ref<ShareWithFriendsChoice>>& choices() const { return mChoices; }
    /// The friends ticked now, in the list's order.
    std::vector<Ref<IFriend>> ticked() const;
    /// Sends the creation to the ticked friends and closes, as the send button does.
    void Send();

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void refreshCount();
    void onSend(const Ref<BaseButton>& button);
    void onCancel(const Ref<BaseButton>& button);

    Ref<UserContentValueObject> mContent;
    std::vector<Ref<ShareWithFriendsChoice>> mChoices;
    Ref<ItemList> mList;
    Ref<BaseButton> mSendButton;
    Ref<TextField> mCount;
    Ref<TextField> mNoFriends;
    bool mSent = false;
};

}  // namespace tl
