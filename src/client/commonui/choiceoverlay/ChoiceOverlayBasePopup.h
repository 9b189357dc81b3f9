#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ClassOf.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class ChoiceOverlayConfiguration;
class ChoiceOverlayItemRenderer;
class DynamicImage;
class ItemList;
class ItemRenderer;
class NotificationIcon;
class PrivateModeDisplayer;
class Sprite;
class TextField;
class UIEffectsController;

/// The game's menu: full-screen tiles of one theme, one or two centred rows, that lead to browsers, further
/// overlays, popups or scenes. What it offers and does is its configuration's; a choice runs only after the exit
/// animation, and a close without one reopens the browser or overlay that it came from.
class ChoiceOverlayBasePopup final : public BasePopup {
public:
    static constexpr const char* PARAM_CONFIGURATION = "ChoiceConfiguration";
    static constexpr const char* LAYOUT = "jsonsprite.choiceoverlay.choice_overlay_popup_json_sprite";
    static constexpr const char* TILE_CLASS = "ChoiceOverlayItemRenderer";
    static constexpr const char* NAME_PREFIX = "ChoiceOverlayBasePopup.";
    /// Above this many tiles the list can be dragged.
    static constexpr int32_t MAX_TILES_WITHOUT_DRAG = 8;
    static constexpr int32_t MAX_TILES_PER_ROW = 4;

    /// Queues the overlay on the configuration's layer, with the overlay's own transition when none is given.
    static void OpenWith(const Ref<ChoiceOverlayConfiguration>& configuration,
                         const ClassOf<BasePopupTransition>& transition = ClassOf<BasePopupTransition>());
    /// The tiles in the first row for a number of tiles on a list that fits `perRow`, 0 for the list's own placement.
    static int32_t FirstRowCount(int32_t tiles, int32_t perRow);

    /// What loads with the overlay: the tile's layout, the play switch's and the infinity icon.
    static std::vector<std::string> DEPENDENCIES();

    void OnConstructed() override;
    std::optional<std::string> resourceId() const override { return LAYOUT; }
    std::vector<std::string> dynamicDependencies() const override { return DEPENDENCIES(); }
    std::string popupName() const override;
    bool closeAfterBlockerClick() const override;
    void Enter() override;
    void CloseMe(bool noTransition = false) override;

    /// The configuration read at entry.
    const Ref<ChoiceOverlayConfiguration>& configuration() const { return mConfiguration; }
    /// The created tile whose category has the id, or null; the guided tutorial points at it.
    Ref<ChoiceOverlayItemRenderer> GetItemRendererOption(const std::string& option) const;
    /// The created tiles, in list order.
    std::vector<Ref<ChoiceOverlayItemRenderer>> tiles() const;

    const Ref<ItemList>& pItemList() const { return mItemList; }
    const Ref<TextField>& pTitle() const { return mTitle; }
    const Ref<BaseButton>& pBackButton() const { return mBackButton; }
    const Ref<Sprite>& pShortcutContainer() const { return mShortcutContainer; }
    const Ref<BaseButton>& pShortcutButton() const { return mShortcutButton; }

protected:
    void MarkAsLoaded() override;
    void OnComponentsCreated() override;
    void OnEntered() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnExit() override;
    void OnInnerDispose() override;

private:
    Ref<ChoiceOverlayConfiguration> configurationOfParams() const;
    void showQuestShortcut();
    void markTiles();
    void layOutRows(int32_t tileCount);
    void centreList();
    /// The popup's own width and height: its forced size, else the stage's.
    Point ownSize() const;
    void placeTitleAbove(double tilesTop, double barBottom);
    void setScrolling(int32_t tileCount);
    Ref<ChoiceOverlayItemRenderer> tileOf(const Ref<Object>& category) const;
    void onTileTapped(const Ref<ItemRenderer>& tile);
    void onBackButton(const Ref<BaseButton>& button);
    void onShortcutButton(const Ref<BaseButton>& button);
    void onServiceReady();

    Ref<ItemList> mItemList;
    Ref<TextField> mTitle;
    Ref<BaseButton> mBackButton;
    Ref<Sprite> mShortcutContainer;
    Ref<BaseButton> mShortcutButton;
    Ref<DynamicImage> mShortcutIcon;
    Ref<TextField> mShortcutText;
    Ref<NotificationIcon> mShortcutNotification;
    Ref<ChoiceOverlayConfiguration> mConfiguration;
    Ref<UIEffectsController> mHighlight;
    bool mShowParent = true;
    std::optional<std::string> mSelectedCategory;
    Ref<PrivateModeDisplayer> mPrivateMode;
    bool mServiceDone = false;
};

}  // namespace tl
