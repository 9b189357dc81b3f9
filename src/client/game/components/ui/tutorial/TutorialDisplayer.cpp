/*
 * Finds the on-screen object that a hint's target id names, and shows the hint on the tutorial
 * layer as a pointer and a text bubble. The id is split into a head and an argument; the head
 * picks a finder from a table, which searches the current scene, HUD or popup and gives null when
 * something on the way is absent. Show takes a hint record, and ShowManually fills a reusable one
 * and passes it to Show. Update then has to run each frame to animate both parts, until Hide ends
 * the hint. After Dispose no hint can be shown.
 */
#include "client/game/components/ui/tutorial/TutorialDisplayer.h"

#include <utility>

#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/camera/CameraModeHUD.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/tooltips/BaseInteractionTooltip.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"
#include "client/commonui/ui/browser/views/BrowserTopCategoryItemRenderer.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/editor/EditorToolsPopup.h"
#include "client/commonui/ui/editor/EditorToolsPopupItemRenderer.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemRenderer.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelectorItemRenderer.h"
#include "client/commonui/ui/picker/ColorPickerPopup.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/commonui/ui/socialitems/MiningToolsBarDisplayer.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/game/components/ui/tutorial/TutorialPointerBase.h"
#include "client/game/components/ui/tutorial/TutorialPointerPlacement.h"
#include "client/game/components/ui/tutorial/TutorialTextBubble.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/worlditems/handlers/miningtutorial/MiningTutorialBehavior.h"
#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"
#include "client/game/components/worlditems/mining/MiningWorldItemBehaviors.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/robot/VehicleCreatorPassiveSkillsPopup.h"
#include "client/game/scenes/editors/robot/VehicleCreatorPassiveSkillsSelectorPopup.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/TutorialCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

// Stands between the parts of a target id, as in "popup:close_button".
constexpr char TARGET_SEPARATOR = ':';
// The pointer behavior that ShowManually falls back on when it gets a placement but no behavior.
constexpr const char* MANUAL_POINTER = "tap";

/// The on-screen controls of the running play scene's mobile joystick scheme, or none.
Ref<InputSchemeViewBaseJoystickMobile> JoystickView() {
    const Ref<GameScene> scene = GameScene::current();
    // A scheme of another kind casts to null, so the joystick, jump and shoot targets are then
    // simply not found.
    const auto scheme = scene ? As<InputSchemeBaseJoystickMobile>(scene->pInputScheme) : nullptr;
    return scheme ? As<InputSchemeViewBaseJoystickMobile>(scheme->view()) : nullptr;
}

Ref<DisplayObject> CurrentPopup(std::string_view /*argument*/) {
    return PopupManager::GetInstance()->GetCurrent();
}

/// The tile of an option of the choice overlay on top; "any_blocks" is the robot shop's blocks, else the world shop's.
Ref<DisplayObject> ChoiceOverlayTile(std::string_view option) {
    const auto overlay = As<ChoiceOverlayBasePopup>(PopupManager::GetInstance()->GetCurrent());
    if (!overlay) {
        return nullptr;
    }
    if (option == "any_blocks") {
        // The lookup itself tells the two shops apart: an overlay without the robot shop's tile
        // gives null here, and the world shop's id is tried next.
        if (Ref<ChoiceOverlayItemRenderer> tile =
                overlay->GetItemRendererOption("choice_overlay_vehicle_shop_blocks")) {
            return tile;
        }
        return overlay->GetItemRendererOption("choice_overlay_world_shop_blocks");
    }
    return overlay->GetItemRendererOption(std::string(option));
}

Ref<DisplayObject> CurrentPopupComponent(std::string_view name) {
    const Ref<BasePopup> popup = PopupManager::GetInstance()->GetCurrent();
    // An empty name is refused, so the head "popup" without an argument finds nothing, while
    // "current_popup" gives the popup itself.
    return popup && !name.empty() ? popup->GetComponentByName<DisplayObject>(name) : nullptr;
}

Ref<DisplayObject> JoystickCircle(std::string_view /*argument*/) {
    const Ref<InputSchemeViewBaseJoystickMobile> view = JoystickView();
    // The target is the outer circle of the stick's hit area, not the joystick's whole display.
    return view && view->pJoystick ? view->pJoystick->pHitAreaOuterShadowCircle : nullptr;
}

Ref<DisplayObject> JumpButton(std::string_view /*argument*/) {
    const Ref<InputSchemeViewBaseJoystickMobile> view = JoystickView();
    return view ? view->pJumpButton : nullptr;
}

Ref<DisplayObject> ShootButton(std::string_view /*argument*/) {
    const Ref<InputSchemeViewBaseJoystickMobile> view = JoystickView();
    return view ? view->pShootButton : nullptr;
}

Ref<DisplayObject> ChatButton(std::string_view /*argument*/) {
    const Ref<GameScene> scene = GameScene::current();
    return scene && scene->chatLog() ? scene->chatLog()->pChatButton : nullptr;
}

// The running play scene's social actions HUD and camera-mode HUD.

/// A component of the social actions HUD by its name.
template <const char* Name>
Ref<DisplayObject> SocialHudComponent(std::string_view /*argument*/) {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<SocialActionsHud> hud = scene ? scene->zozozaVadmsHud() : nullptr;
    // The name is a template argument so that each button gets a function of its own with the
    // signature the target table needs.
    return hud ? hud->GetComponentByName<DisplayObject>(Name) : nullptr;
}

Ref<DisplayObject> SocialFirstMiningTool(std::string_view /*argument*/) {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<SocialActionsHud> hud = scene ? scene->zozozaVadmsHud() : nullptr;
    const Ref<ItemList> list = hud ? hud->GetComponentByName<ItemList>(MiningToolsBarDisplayer::LIST) : nullptr;
    return list ? list->GetItemRendererByIndex(0) : nullptr;
}

/// The back button of the camera-mode HUD, which photo mode puts in the scene's 2D view while it lasts.
Ref<DisplayObject> CameraModeBackButton(std::string_view /*argument*/) {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<Sprite> view = scene ? scene->pPlovetteView : nullptr;
    // The HUD is searched among the view's direct children and the first match wins. Testing the
    // view in the loop's condition keeps a null view from being read.
    for (int32_t index = 0; view && index < view->pNumChildren; ++index) {
        if (const auto hud = As<CameraModeHUD>(view->getChildAt(index))) {
            return hud->GetComponentByName<DisplayObject>(CameraModeHUD::BACK_BUTTON);
        }
    }
    return nullptr;
}

// These are named arrays because a string literal cannot be the argument of a const char* template
// parameter.
constexpr char SOCIAL_OPEN_BUTTON[] = "open_button";
constexpr char SOCIAL_MINING_TOOLS_BUTTON[] = "mining_tools_button";
constexpr char SOCIAL_BACK_BUTTON[] = "back_button";

// The mining training: the upgrader's and the chest's buttons over their items, and the parts of the collectibles
// screen where the upgrade is bought.

constexpr char MINING_LASER_LIST[] = "upgrading_item_list_laser";
/// The laser step after the one the training starts with.
constexpr int32_t MINING_NEXT_LASER_INDEX = 1;

Ref<DisplayObject> MiningTrainingUpgrader(std::string_view /*argument*/) {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    // The upgrader is found by its fixed world item id, and the pointer's target is the tooltip
    // that belongs to it. A missing arena, a missing item or a behavior of another kind gives
    // null.
    const auto upgrader = scene && scene->pArena
                              ? As<MiningUpgraderWorldItemBehavior>(scene->pArena->GetWorldItemBehaviorByUniqueId(
                                    MiningTutorialBehavior::WORLD_ITEM_MINING_UPGRADER_ID))
                              : nullptr;
    return upgrader ? Ref<DisplayObject>(upgrader->pTitleTooltip) : nullptr;
}

Ref<DisplayObject> MiningTrainingChestLoot(std::string_view /*argument*/) {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    return scene ? Ref<DisplayObject>(scene->GetChestTooltip()) : nullptr;
}

Ref<DisplayObject> MiningTrainingNextLaser(std::string_view /*argument*/) {
    const Ref<BasePopup> popup = PopupManager::GetInstance()->GetCurrent();
    const Ref<ItemList> list = popup ? popup->GetComponentByName<ItemList>(MINING_LASER_LIST) : nullptr;
    // The list counts from 0, so index 1 is the second laser cell.
    return list ? list->GetItemRendererByIndex(MINING_NEXT_LASER_INDEX) : nullptr;
}

// Binds a fixed component name into a finder for the table. It does the same as "popup:<name>",
// but the head alone says which component is meant, and an argument in the id is ignored.
template <const char* Name>
Ref<DisplayObject> CurrentPopupNamed(std::string_view /*argument*/) {
    return CurrentPopupComponent(Name);
}

constexpr char POPUP_PURCHASE[] = "item_currency_container";
constexpr char POPUP_YAY[] = "item_yay_container";
constexpr char POPUP_UPGRADE_TAB[] = "upgrading_button";
constexpr char POPUP_CLOSE[] = "close_button";

// The robot editor's passive skills: the first free slot of its popup, and the first skill that its selector offers.

Ref<DisplayObject> AvailableSkillSlot(std::string_view /*argument*/) {
    const auto popup = As<VehicleCreatorPassiveSkillsPopup>(PopupManager::GetInstance()->GetCurrent());
    // Which slot counts as available is the popup's decision; with another popup on top there is
    // no target.
    return popup ? Ref<DisplayObject>(popup->GetFirstAvailableSlot()) : nullptr;
}

Ref<DisplayObject> AvailablePassiveSkill(std::string_view /*argument*/) {
    const auto popup = As<VehicleCreatorPassiveSkillsSelectorPopup>(PopupManager::GetInstance()->GetCurrent());
    return popup ? Ref<DisplayObject>(popup->GetFirstAvailableSkill()) : nullptr;
}

// The editors' HUD and item bar.

Ref<BaseEditorHUD> EditorHud() {
    const Ref<EditorScene> scene = EditorScene::current();
    return scene ? scene->pHud : nullptr;
}

Ref<EditorBaseItemSelector> EditorItemSelector() {
    const Ref<EditorScene> scene = EditorScene::current();
    return scene ? scene->pItemSelector : nullptr;
}

Ref<DisplayObject> EditorJoystick(std::string_view /*argument*/) {
    const Ref<BaseEditorHUD> hud = EditorHud();
    return hud && hud->pLeftVirtualJoystick ? hud->pLeftVirtualJoystick->pHitAreaOuterShadowCircle : nullptr;
}

// The editor's balls are meshes rendered to a texture, so the target is the 2D image that shows
// the texture. Either the ball or its image may be absent.
Ref<DisplayObject> BallImage(const Ref<RotationMeshDisplayer>& ball) {
    return ball && ball->pRenderToTextureImage ? ball->pRenderToTextureImage->pImage : nullptr;
}

Ref<DisplayObject> EditorOrb(std::string_view /*argument*/) {
    const Ref<BaseEditorHUD> hud = EditorHud();
    return hud ? BallImage(hud->pRightRotationBallRender) : nullptr;
}

Ref<DisplayObject> EditorScrollBar(std::string_view /*argument*/) {
    const Ref<BaseEditorHUD> hud = EditorHud();
    return hud ? BallImage(hud->pLeftScrollBallRender) : nullptr;
}

// The button is picked by a member pointer at compile time, so one body serves any button of this
// class. GameSceneHUD needs a template apart from the one for BaseEditorHUD, because a pointer to
// an inherited member has the type of the class that declares it, and a template argument is not
// converted from base to derived.
template <Ref<BaseButton> GameSceneHUD::*Button>
Ref<DisplayObject> EditorHudButton(std::string_view /*argument*/) {
    const Ref<BaseEditorHUD> hud = EditorHud();
    return hud ? (*hud).*Button : nullptr;
}

template <Ref<BaseButton> BaseEditorHUD::*Button>
Ref<DisplayObject> EditorButton(std::string_view /*argument*/) {
    const Ref<BaseEditorHUD> hud = EditorHud();
    return hud ? (*hud).*Button : nullptr;
}

Ref<DisplayObject> ToolInPopup(std::string_view toolId) {
    const auto tools = As<EditorToolsPopup>(PopupManager::GetInstance()->GetCurrent());
    // The argument is the tool's id, copied into a string for the lookup; it finds nothing unless
    // the tools popup is on top.
    return tools ? tools->GetToolItemRenderer(std::string(toolId)) : nullptr;
}

/// The small colour picker's container; a picker that is not enabled is first placed, hidden, beside the bar's
/// selected item, which the bar brings into view at once, and that item opens its colour picker.
Ref<DisplayObject> EditorColorPicker(std::string_view /*argument*/) {
    const Ref<BaseEditorHUD> hud = EditorHud();
    const Ref<GenericPickerSmall> picker = hud ? hud->pColorPickerSmallDisplayer : nullptr;
    if (!picker) {
        return nullptr;
    }
    const Ref<EditorBaseItemSelector> selector = EditorItemSelector();
    // These steps run only while the picker is not enabled, so asking for the target again leaves
    // a picker in use where it is.
    if (!picker->pEnabled && selector && selector->selectedItem()) {
        // Scrolling comes first because the picker is placed beside the item's cell, and
        // VisibleRendererOf is asked for that cell right after.
        selector->ScrollToItem(selector->selectedItem(), false, true);
        if (const Ref<BaseItemSelectorItemRenderer> renderer = selector->VisibleRendererOf(selector->selectedItem())) {
            picker->PlaceRelatedTo(renderer);
            if (picker->container()) {
                picker->container()->setVisible(false);
            }
            if (const auto entry = As<EditorBaseItemSelectorItemRenderer>(renderer)) {
                entry->OpenColorPickerRelated();
            }
        }
    }
    // Returned on each path that has a picker, also when no item is selected or the selected one
    // has no visible cell.
    return picker->container();
}

Ref<DisplayObject> ItemSelectorShopButton(std::string_view /*argument*/) {
    const Ref<EditorBaseItemSelector> selector = EditorItemSelector();
    return selector ? selector->pShopButton : nullptr;
}

/// The cell of the bar's first entry of a kind other than the selected one, added when the bar has none and
/// brought into view at once.
Ref<DisplayObject> ItemSelectorEntry(const ClassOf<Object>& kind, std::string_view itemId, bool colorizable) {
    const Ref<EditorBaseItemSelector> selector = EditorItemSelector();
    if (!selector) {
        return nullptr;
    }
    // An empty argument is passed on as no id at all: "item_selector.block" asks by kind alone,
    // "item_selector.block:abc" also for the item "abc".
    const std::optional<std::string> id = itemId.empty() ? std::nullopt : std::optional<std::string>(itemId);
    const Ref<BaseItemSelectorItemData> entry = selector->GetOrAddNonSelectedItemByClass(kind, id, colorizable);
    if (!entry) {
        return nullptr;
    }
    // The bar is moved only when the entry has no visible cell yet. The cell is asked for again
    // afterwards, since the one found after the scroll is the target.
    if (!selector->VisibleRendererOf(entry)) {
        selector->ScrollToItem(entry, false);
    }
    return selector->VisibleRendererOf(entry);
}

Ref<DisplayObject> ItemSelectorBlock(std::string_view itemId) {
    return ItemSelectorEntry(ClassOf<Object>::Of<BaseBlockCatalogItemValueObject>(), itemId, false);
}

// Differs from the plain block only in the last flag, which asks for a block that can be coloured.
Ref<DisplayObject> ItemSelectorColorizableBlock(std::string_view itemId) {
    return ItemSelectorEntry(ClassOf<Object>::Of<BaseBlockCatalogItemValueObject>(), itemId, true);
}

Ref<DisplayObject> ItemSelectorPrefab(std::string_view itemId) {
    return ItemSelectorEntry(ClassOf<Object>::Of<UserPrefabValueObject>(), itemId, false);
}

Ref<DisplayObject> ItemSelectorCurrent(std::string_view /*argument*/) {
    const Ref<EditorBaseItemSelector> selector = EditorItemSelector();
    // The bar is not scrolled here, so a selected item without a visible cell gives no target.
    return selector && selector->selectedItem() ? selector->VisibleRendererOf(selector->selectedItem()) : nullptr;
}

// The content browser.

Ref<BrowserBasePopup> CurrentBrowser() {
    return As<BrowserBasePopup>(PopupManager::GetInstance()->GetCurrent());
}

/// The first visible tab of the browser on top whose category has that name.
Ref<DisplayObject> ContentBrowserTab(std::string_view categoryName) {
    const Ref<BrowserBasePopup> browser = CurrentBrowser();
    // An empty name is refused up front; otherwise it would match a category whose own name is
    // empty.
    if (categoryName.empty() || !browser || !browser->pTabList) {
        return nullptr;
    }
    const Ref<ItemList>& tabs = browser->pTabList;
    for (int32_t index = 0; index < static_cast<int32_t>(tabs->data().size()); ++index) {
        // A tab without a renderer, or with one of another class, casts to null and is skipped.
        const auto tab = As<BrowserTopCategoryItemRenderer>(tabs->GetItemRendererByIndex(index));
        if (tab && tab->visible() && tab->pCategoryItem && tab->pCategoryItem->Name == categoryName) {
            return tab;
        }
    }
    return nullptr;
}

/// The browser opens its first tab, and its first row is paged to the first item of the type that can be bought.
Ref<DisplayObject> BrowserFirstPurchasableContent(std::string_view itemType) {
    const Ref<BrowserBasePopup> browser = CurrentBrowser();
    if (!browser) {
        return nullptr;
    }
    // The lookup changes what the player sees: the first tab is opened before the row and the item
    // are checked, so it stays open even when null is returned. The row is fetched after that, so
    // that it is the opened tab's.
    browser->OpenTabExternally(0);
    const Ref<BrowserCategoryDisplayer> row = browser->GetCategoryDisplayer(0);
    if (!row || !row->list()) {
        return nullptr;
    }
    // Refreshed before the item is searched, because the search below goes through the row's list
    // and not through the catalog.
    row->ForceRefresh();
    const Ref<BaseCatalogItemValueObject> item = CatalogsModel::GetFirstPurchasableItemByType(itemType);
    if (!item) {
        return nullptr;
    }
    // Wrapped once, as the same value finds the item's entry in the list and, after paging, its
    // cell.
    const Value data{Ref<Object>(item)};
    const Ref<ItemListItemInfo> info = row->list()->GetItemInfoByData(data);
    if (!info) {
        return nullptr;
    }
    // The page has to be turned before the cell is asked for, since the cell returned below is the
    // one that shows the item there.
    row->list()->GoToItemPage(info, true);
    return row->list()->GetItemRendererByData(data);
}

// The colour picker popup.

Ref<DisplayObject> UnselectedColorPickerTab(std::string_view /*argument*/) {
    const auto picker = As<ColorPickerPopup>(PopupManager::GetInstance()->GetCurrent());
    return picker ? picker->GetNonSelectedCategory() : nullptr;
}

Ref<DisplayObject> UnselectedColorPickerItem(std::string_view /*argument*/) {
    const auto picker = As<ColorPickerPopup>(PopupManager::GetInstance()->GetCurrent());
    return picker ? picker->GetNonSelectedColor() : nullptr;
}

// A row of the target table: the head to match and the finder to call. The argument is a view into
// the caller's id, valid only during the call, so a finder that hands it on for keeping must copy
// it.
struct TargetRow {
    std::string_view head;
    Ref<DisplayObject> (*find)(std::string_view argument);
};

// Heads are compared whole and the first equal row wins, so "item_selector.block" does not catch
// "item_selector.block_x". A new target needs a finder of this signature and a row here; a head
// without a row is taken as the name of a component of the editors' HUD.
constexpr TargetRow TARGETS[] = {
    {TutorialDisplayer::TARGET_SOCIAL_CAMERA_BACK, &CameraModeBackButton},
    {TutorialDisplayer::TARGET_SOCIAL_HUD_BAG, &SocialHudComponent<SOCIAL_OPEN_BUTTON>},
    {TutorialDisplayer::TARGET_SOCIAL_MINING_CATEGORY, &SocialHudComponent<SOCIAL_MINING_TOOLS_BUTTON>},
    {TutorialDisplayer::TARGET_SOCIAL_BACK, &SocialHudComponent<SOCIAL_BACK_BUTTON>},
    {TutorialDisplayer::TARGET_SOCIAL_FIRST_MINING_ITEM, &SocialFirstMiningTool},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_UPGRADER, &MiningTrainingUpgrader},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_CHEST_LOOT, &MiningTrainingChestLoot},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_LASER_ITEM, &MiningTrainingNextLaser},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_PURCHASE, &CurrentPopupNamed<POPUP_PURCHASE>},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_YAY, &CurrentPopupNamed<POPUP_YAY>},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_UPGRADE_TAB, &CurrentPopupNamed<POPUP_UPGRADE_TAB>},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_CLOSE, &CurrentPopupNamed<POPUP_CLOSE>},
    {"editor.hud.joystick", &EditorJoystick},
    {"editor.hud.orb", &EditorOrb},
    {"editor.hud.scroll_bar", &EditorScrollBar},
    {"editor.hud.more_options", &EditorHudButton<&GameSceneHUD::pOptionsButton>},
    {"editor.hud.selected_tool_button", &EditorButton<&BaseEditorHUD::pSelectedToolButton>},
    {"editor.hud.brush_button", &EditorButton<&BaseEditorHUD::pBrushButton>},
    {"editor.hud.undo_button", &EditorButton<&BaseEditorHUD::pUndoButton>},
    {"tool_in_popup", &ToolInPopup},
    {"item_selector.color_picker", &EditorColorPicker},
    {"choice_overlay", &ChoiceOverlayTile},
    {"item_selector.button", &ItemSelectorShopButton},
    {"current_popup", &CurrentPopup},
    {"content_browser_tab", &ContentBrowserTab},
    {"item_selector.block", &ItemSelectorBlock},
    {"item_selector.colorizable_block", &ItemSelectorColorizableBlock},
    {"item_selector.prefab", &ItemSelectorPrefab},
    {"item_selector.current", &ItemSelectorCurrent},
    {"popup", &CurrentPopupComponent},
    {"browser_first_purchasable_content", &BrowserFirstPurchasableContent},
    {"available_skill_slot", &AvailableSkillSlot},
    {"available_passive_skill", &AvailablePassiveSkill},
    {"unselect_color_picker_tab", &UnselectedColorPickerTab},
    {"unselect_color_picker_item", &UnselectedColorPickerItem},
    {"input_scheme_joystick", &JoystickCircle},
    {"lobby.hud.chat.chatbutton", &ChatButton},
    {"input_scheme_jump_button", &JumpButton},
    {"input_scheme_shoot_button", &ShootButton},
};

/// Any other head names a component of the editors' HUD.
Ref<DisplayObject> EditorHudComponent(std::string_view head) {
    const Ref<BaseEditorHUD> hud = EditorHud();
    return hud ? hud->GetComponentByName<DisplayObject>(head) : nullptr;
}

// The pointer and the bubble are both added to this layer. Without a root there is none, and the
// callers then leave their part off the screen.
Ref<Sprite> TutorialLayer() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    return root ? root->pTutorialLayer : nullptr;
}

}  // namespace

// The bubble is made once and reused by each hint, so mBubble needs no null checks; pointers come
// with the hint records instead.
TutorialDisplayer::TutorialDisplayer() : mBubble(New<TutorialTextBubble>()) {}

Ref<DisplayObject> TutorialDisplayer::GetTarget(const std::optional<std::string>& targetId) const {
    if (!targetId || targetId->empty()) {
        return nullptr;
    }
    const std::string_view id = *targetId;
    // For "popup:close_button:2" the head is "popup" and the argument "close_button"; what follows
    // a second separator is dropped. Without a separator find gives npos, so the head is the whole
    // id and the argument stays empty.
    const size_t separator = id.find(TARGET_SEPARATOR);
    const std::string_view head = id.substr(0, separator);
    std::string_view argument;
    if (separator != std::string_view::npos) {
        argument = id.substr(separator + 1);
        argument = argument.substr(0, argument.find(TARGET_SEPARATOR));
    }
    for (const TargetRow& row : TARGETS) {
        if (row.head == head) {
            return row.find(argument);
        }
    }
    // The argument is not passed on here, and outside the editors this gives null.
    return EditorHudComponent(head);
}

void TutorialDisplayer::Show(const Ref<TutorialCatalogItemValueObject>& hint) {
    // Cleared before the check, so that after a null hint, or once disposed, Update returns at
    // once and follows nothing.
    mHint = nullptr;
    mFollowsFrame = false;
    if (!hint || mDisposed) {
        return;
    }
    mHint = hint;
    // The pointer goes first because the bubble's tail depends on whether the pointer is on the
    // layer and how high it stands.
    showPointer(*hint);
    showBubble(hint);
}

void TutorialDisplayer::showPointer(const TutorialCatalogItemValueObject& hint) {
    // The pointer comes from the hint record and may be null, in which case the hint is only a
    // text.
    mPointer = hint.PointerDisplayer;
    if (!mPointer) {
        return;
    }
    // Rotation and target are set before Resolve, which is given nothing but the pointer and so
    // has to find them there.
    mPointer->setRotation(hint.PointerAngle);
    const Ref<DisplayObject> target = GetTarget(hint.PointerTarget);
    // The pointer's link to its target is weak, as the lock in Update shows, so a hint does not
    // keep a removed button alive.
    mPointer->pTarget = target;
    const Ref<TutorialPointerPlacement>& placement = hint.PointerPlacement;
    if (placement) {
        placement->Resolve(mPointer);
    }
    // Only a placement with a target and the follow-frame kind is resolved again in Update;
    // otherwise the position found above stands for the whole hint.
    mFollowsFrame = placement && target && hint.PointerPlacementRaw == TutorialPointerPlacement::FOLLOW_FRAME;
    // A pointer whose placement needs a target that was not found is not shown, and the hint goes
    // on with its text alone. With no placement, or one that needs no target, it is shown
    // regardless.
    if (target || !placement || !placement->needsTarget()) {
        mPointer->Show();
        if (const Ref<Sprite> layer = TutorialLayer()) {
            layer->addChild(mPointer);
        }
    }
}

void TutorialDisplayer::showBubble(const Ref<TutorialCatalogItemValueObject>& hint) {
    // Hidden first, so that a hint without text, or a missing layer or stage, does not leave the
    // last hint's bubble standing.
    mBubble->Hide();
    if (!hint->Text) {
        return;
    }
    const Ref<Sprite> layer = TutorialLayer();
    const Ref<Plovette>& plovette = Plovette::current();
    if (!layer || !plovette || !plovette->stage()) {
        return;
    }
    layer->addChild(mBubble);
    const double s = ApplicationStateHandler::ScreenMinScale();
    const double width = plovette->stage()->stageWidth;
    const double height = plovette->stage()->stageHeight;
    // The bubble is centred across the stage for each placement; only the height differs. A
    // placement other than the three below leaves y as it was.
    mBubble->setX(width / 2);
    const std::string placement = hint->TextPlacement.value_or(std::string());
    if (placement == TutorialCatalogItemValueObject::TEXT_PLACEMENT_BOTTOM) {
        // Measured up from the lower edge with the margin in screen scale: on a stage 1000 high at
        // scale 2, y is 1000 minus twice the margin.
        mBubble->setY(height - BUBBLE_BOTTOM_MARGIN * s);
    } else if (placement == TutorialCatalogItemValueObject::TEXT_PLACEMENT_TOP) {
        const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
        // Only the margin is scaled; the activity bar's offset is added as the root gives it,
        // which keeps the bubble below the bar.
        mBubble->setY((root ? root->GetActivityBarOffset() : 0) + BUBBLE_TOP_MARGIN * s);
    } else if (placement == TutorialCatalogItemValueObject::TEXT_PLACEMENT_CENTER) {
        mBubble->setY(height / 2);
    }
    // Has to come after y is set, since the comparison reads the bubble's position.
    mBubble->setTailUp(pointerStandsAbove());
    mBubble->ShowTutorial(hint);
}

bool TutorialDisplayer::pointerStandsAbove() const {
    // A pointer without a parent was not put on the layer, so it counts as not above and the tail
    // is not turned up.
    if (!mPointer || !mPointer->parent()) {
        return false;
    }
    // The bubble's middle once its layout stands; until then its lower edge, where it is placed.
    const Rectangle bounds = mBubble->getBounds(nullptr);
    // y grows downwards: with bounds from 600 and a height of 100 the middle is 650, so a pointer
    // at 640 stands above and one at 650 does not.
    const double middle = mBubble->hasBeenCreated() ? bounds.y + bounds.height / 2 : mBubble->y();
    return mPointer->y() < middle;
}

void TutorialDisplayer::ShowManually(const std::string& text, const std::string& sender, const std::string& placement,
                                     const std::optional<std::string>& pointerTarget,
                                     const std::optional<std::string>& pointerPlacement,
                                     const std::optional<std::string>& pointerBehavior) {
    // One record serves all manual hints, so each call has to set or clear the pointer's fields; a
    // value left from the last call would otherwise show up with the new text.
    if (!mManualRecord) {
        mManualRecord = New<TutorialCatalogItemValueObject>();
    }
    TutorialCatalogItemValueObject& record = *mManualRecord;
    record.Text = text;
    record.Sender = sender;
    // Derived from the sender, so it is set after it.
    record.Thumbnail = TutorialCatalogItemValueObject::ThumbnailOf(record.Sender);
    record.TextPlacement = placement;
    // A pointer needs a placement and also a target or a behavior. A placement with a target alone
    // gets the "tap" pointer; a target without a placement gets none, and the hint is text only.
    if (pointerPlacement && (pointerTarget || pointerBehavior)) {
        const std::string behavior = pointerBehavior.value_or(MANUAL_POINTER);
        record.PointerTarget = pointerTarget;
        record.PointerPlacementRaw = pointerPlacement;
        record.PointerPlacement = TutorialPointerPlacement::GetPlacement(pointerPlacement);
        record.PointerBehavior = behavior;
        // The instance is looked up from the same behavior string that is stored above, so the
        // record's two fields agree.
        record.PointerDisplayer = TutorialPointerBase::GetInstanceFrom(behavior);
        record.PointerAngle = 0;
    } else {
        record.PointerTarget.reset();
        record.PointerPlacementRaw.reset();
        record.PointerPlacement = nullptr;
        record.PointerBehavior.reset();
        record.PointerDisplayer = nullptr;
    }
    Show(mManualRecord);
}

void TutorialDisplayer::Update(double time, double deltaTime) {
    if (!mHint) {
        return;
    }
    if (mPointer) {
        mPointer->Update(time, deltaTime);
        // The placement is resolved after the pointer's own step, so it has the last word on the
        // position in a frame. Once the target is gone the lock gives null and the pointer is no
        // longer moved after it.
        if (mFollowsFrame && mHint->PointerPlacement && mPointer->pTarget.lock()) {
            mHint->PointerPlacement->Resolve(mPointer);
        }
    }
    mBubble->Update(time, deltaTime);
}

void TutorialDisplayer::Hide() {
    mHint = nullptr;
    mFollowsFrame = false;
    // The member is emptied before the pointer is hidden, so this object already holds no pointer
    // while Hide runs, and a second call finds none to hide.
    if (Ref<TutorialPointerBase> pointer = std::exchange(mPointer, nullptr)) {
        pointer->Hide();
    }
    mBubble->Hide();
}

void TutorialDisplayer::Dispose() {
    if (mDisposed) {
        return;
    }
    // Runs while the bubble is still usable, because Hide calls into it. The flag set next makes a
    // second Dispose return early and Show refuse new hints.
    Hide();
    mDisposed = true;
    mBubble->Dispose();
}

}  // namespace tl
