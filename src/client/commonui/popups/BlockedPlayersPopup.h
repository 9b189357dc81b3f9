#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/itemlist/LayoutItemRenderer.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class IFriend;
class ItemList;
class ScrollBar;
class TextField;

/// A player whom the player blocks, in the blocked list: face, name and the button that unblocks them.
class BlockedPlayerItemRenderer final : public LayoutItemRenderer<BlockedPlayerItemRenderer> {
public:
    static constexpr const char* LAYOUT = "jsonsprite.blocked.blocked_player_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "BlockedPlayerItemRenderer";
    static constexpr const char* UNBLOCK_BUTTON = "unblock_button";

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnClean() override;
    void OnInnerDispose() override;

private:
    void onUnblock(const Ref<BaseButton>& button);

    Ref<IFriend> mProfile;
};

/// The players whom the player blocks, from the safety menu, each of whom can be unblocked; the list follows the
/// platform as blocks come and go.
class BlockedPlayersPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.blocked.blocked_players_popup_json_sprite";

    BlockedPlayersPopup();

    static void Open();
    /// The players blocked now, by name.
    static std::vector<Ref<IFriend>> BlockedPlayers();
    /// Asks the platform to unblock the player; the list drops them once it has.
    static void Unblock(const Ref<IFriend>& profile);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::vector<std::string> dynamicDependencies() const override;
    std::string popupName() const override { return "BlockedPlayersPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void refresh();
    void onBlockChanged(const Ref<IFriend>& profile);
    void onClose(const Ref<BaseButton>& button);

    Ref<ItemList> mList;
    Ref<ScrollBar> mScrollBar;  // null when the layout has none
    Ref<TextField> mNone;
    bool mListening = false;
};

}  // namespace tl
