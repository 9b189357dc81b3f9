#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class FriendTickListPopup;
class IFriend;
class ItemList;
class ScrollBar;

/// One friend offered in a list of friends to tick, and whether the player has ticked them.
class FriendTickChoice final : public virtual Object {
public:
    FriendTickChoice(Ref<IFriend> profile, Weak<FriendTickListPopup> popup)
        : pFriend(std::move(profile)), pPopup(std::move(popup)) {}

    Ref<IFriend> pFriend;
    Weak<FriendTickListPopup> pPopup;
    bool pTicked = false;
};

/// A friend of a tick list: face, name and the tick that a tap sets or clears.
class FriendTickItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "jsonsprite.share.share_with_friends_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "FriendTickItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    const Ref<FriendTickChoice>& choice() const { return mChoice; }
    /// Shows the tick as the choice has it.
    void ShowTick();

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnInnerTap() override;
    void OnClean() override;
    void OnInnerDispose() override;

private:
    Ref<FriendTickChoice> mChoice;
};

/// A popup that lists friends to tick, up to a number, for something sent to them all (a shared creation, an
/// invitation into the room). The subclass names its layout, gives the friends and sends.
class FriendTickListPopup : public BasePopup {
public:
    static constexpr const char* LIST = "friends_item_list";
    static constexpr const char* SCROLL_BAR = "friends_scroll_bar";

    std::vector<std::string> dynamicDependencies() const override { return {FriendTickItemRenderer::LAYOUT}; }

    /// Ticks or clears a friend, as a tap on their cell does; a tick beyond the most is refused.
    void Toggle(const Ref<FriendTickChoice>& choice);
    /// The friends listed, in the list's order.
    const std::vector<Ref<FriendTickChoice>>& choices() const { return mChoices; }
    /// The friends ticked now, in the list's order.
    std::vector<Ref<IFriend>> ticked() const;

protected:
    FriendTickListPopup();

    /// How many may be ticked at once.
    virtual size_t maxTicked() const = 0;
    /// False once the ticks no longer matter, as after sending.
    virtual bool acceptsTicks() const { return true; }
    /// The ticks changed; the subclass shows their count.
    virtual void OnTicksChanged() {}
    /// Lists the friends, none ticked.
    void ShowFriends(const std::vector<Ref<IFriend>>& friends);

    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void onClose(const Ref<BaseButton>& button);

    std::vector<Ref<FriendTickChoice>> mChoices;
    Ref<ItemList> mList;
    Ref<ScrollBar> mScrollBar;  // null when the layout has none
};

}  // namespace tl
