/*
 * Sets up browsers of players' creations and guards the step from a browser's create shortcut to
 * the matching editor. The base constructor ties layout, tab owner and request parameters to one
 * content group; the subclasses supply the owner id and the group, and some add a shortcut title
 * and an editor. ExecuteCreateContentShortcut asks the group for a verdict first: a locked one
 * ends there, with a popup for a level or quantity lock, and otherwise the subclass hook runs. The
 * prefabs browser can also replace the provider of the player's own row, so that game content
 * follows it.
 */
#include "client/commonui/ui/browser/configuration/specific/BrowserUserContentConfiguration.h"

#include <utility>

#include "base/Text.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/ui/browser/BrowserDataProviderParameters.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserResultCachePolicy.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserVMRPrefabsFallbackPolicy.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/ItemTransactionData.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"

namespace tl {

BrowserUserContentConfiguration::BrowserUserContentConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                                                 std::string categoryOwner,
                                                                 Ref<ContentGroup> contentGroup,
                                                                 int32_t initialCategoryIndex)
    : BrowserConfiguration(std::move(parent)), mContentGroup(std::move(contentGroup)) {
    pResourceId = LAYOUT;
    pCategoryOwnerId = std::move(categoryOwner);
    pInitialCategoryIndex = initialCategoryIndex;
    // Reads the member, not the parameter: contentGroup was moved from in the initializer list and
    // no longer holds the group here.
    mBrowserParameters = New<BrowserDataProviderParameters>(mContentGroup);
    AddDependency(ITEM_LAYOUT);
}

// False without a parent. The subclasses negate it in canBeStored, so a browser opened with no
// parent overlay can be stored.
bool BrowserUserContentConfiguration::parentCarriesSocialItem() const {
    return pParent && pParent->HasZozozaVadmData();
}

std::optional<std::string>
BrowserUserContentConfiguration::GetShortcutTooltipText(const std::string& tabCategory) const {
    const Ref<CategoryCatalogItemValueObject> tab = CatalogsModel::pItemCategoryCatalog->GetValueObject(tabCategory);
    // Three cases give no tooltip: a category id that the catalog does not know, a tab without the
    // "mine" tag, and a browser without a content group.
    if (!tab || !tab->HasTag(TAG_MINE) || !mContentGroup) {
        return std::nullopt;
    }
    // Both texts are localized before they are joined: the sentence carries a {0} placeholder, and
    // the group's singular name takes the place of its first occurrence.
    return Text::ReplaceFirst(localize(EMPTY_MINE_TAB), "{0}", localize(mContentGroup->singularName));
}

// Final, so that a subclass cannot get round the limit check; what differs by content type belongs
// in OnExecuteCreateContentShortcut.
void BrowserUserContentConfiguration::ExecuteCreateContentShortcut() {
    // A missing group or a missing verdict counts as not locked, so the hook still runs in both
    // cases.
    const Ref<ItemTransactionData> verdict = mContentGroup ? mContentGroup->GetTransactionData() : nullptr;
    if (verdict && verdict->pType == ItemTransactionData::TYPE_LOCKED) {
        if (verdict->pSubType == ItemTransactionData::SUB_TYPE_LOCKED_BY_LEVEL) {
            // The verdict holds its item weakly. When the item is gone there is nothing to show a
            // level for, and the call ends without a popup.
            if (const Ref<BaseCatalogItemValueObject> tile = verdict->pItem.lock()) {
                NotEnoughLevelPopup::OpenWithLevelLock(tile);
            }
        } else if (verdict->pSubType == ItemTransactionData::SUB_TYPE_LOCKED_BY_CONTENT_QUANTITY) {
            // mContentGroup needs no null check here, since a verdict exists only when the group
            // does.
            NotEnoughLevelPopup::OpenWithQuantityLock(mContentGroup->pluralName);
        }
        // Stands outside the sub type cases on purpose: a lock of any other sub type opens no
        // popup, but it must still keep the editor closed.
        return;
    }
    OnExecuteCreateContentShortcut();
}

// ---- Robots ---------------------------------------------------------------------------------------------------

BrowserRobotsConfiguration::BrowserRobotsConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                                       int32_t initialCategoryIndex)
    : BrowserUserContentConfiguration(std::move(parent), OWNER, ContentGroup::CONTENT_GROUP_VEHICLE,
                                      initialCategoryIndex) {}

std::optional<std::string> BrowserRobotsConfiguration::shortcutTitle() const {
    return localize("KT_CREATE_ROBOT");
}

void BrowserRobotsConfiguration::OnExecuteCreateContentShortcut() {
    VehicleCreatorScene::OpenWithNewRobot(nullptr);
}

// ---- Prefabs --------------------------------------------------------------------------------------------------

BrowserPrefabsConfiguration::BrowserPrefabsConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                                         bool includeGameContent, int32_t initialCategoryIndex)
    : BrowserUserContentConfiguration(std::move(parent), OWNER, ContentGroup::CONTENT_GROUP_LEVEL_PREFAB,
                                      initialCategoryIndex),
      mIncludeGameContent(includeGameContent) {}

// Without a title there is no create tile to show, so changeShortcut(false) hides the shortcut by
// making this return nullopt. The flag is read at each call and has no effect on a row that was
// already attached with a title.
std::optional<std::string> BrowserPrefabsConfiguration::shortcutTitle() const {
    return mShowShortcut ? std::optional<std::string>(localize("KT_CREATE_PREFAB")) : std::nullopt;
}

// mIncludeGameContent gets its value only after the base constructor has returned, so this must
// not be called during construction.
void BrowserPrefabsConfiguration::RegisterCustomProviders() {
    // With no entry in pCategoryProviders the player's own row is served like the rows that this
    // configuration does not name.
    if (!mIncludeGameContent) {
        return;
    }
    // The request itself stays the usual one, with the group's content function, the row id as key
    // and the shared parameters. What this entry adds is the page cache policy and the fallback
    // policy for prefabs.
    pCategoryProviders[MINE_ROW] = New<BrowserServerContentDataProvider>(
        getContentFunction(), MINE_ROW, mBrowserParameters, New<BrowserResultCachePolicyPage>(),
        New<BrowserVMRPrefabsFallbackPolicy>());
}

// Passes the level prefab group, which makes the new creation a world prefab; the robot parts
// browser calls the same scene with the vehicle prefab group.
void BrowserPrefabsConfiguration::OnExecuteCreateContentShortcut() {
    PrefabCreatorScene::OpenWithNewPrefab(ContentGroup::CONTENT_GROUP_LEVEL_PREFAB);
}

// ---- Worlds, homes, photos, robot parts -----------------------------------------------------------------------

BrowserArenasConfiguration::BrowserArenasConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                                       int32_t initialCategoryIndex)
    : BrowserUserContentConfiguration(std::move(parent), OWNER, ContentGroup::CONTENT_GROUP_LEVEL,
                                      initialCategoryIndex) {}

std::optional<std::string> BrowserArenasConfiguration::shortcutTitle() const {
    return localize("KT_CREATE_WORLD");
}

void BrowserArenasConfiguration::OnExecuteCreateContentShortcut() {
    ArenaCreatorScene::OpenWithNewArena();
}

// Homes have neither a shortcut title nor a create hook of their own. ExecuteCreateContentShortcut
// would still check the group's verdict, but then end in the empty base hook.
BrowserHomesConfiguration::BrowserHomesConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                                     int32_t initialCategoryIndex)
    : BrowserUserContentConfiguration(std::move(parent), OWNER, ContentGroup::CONTENT_GROUP_HOME,
                                      initialCategoryIndex) {}

// As with homes, the create hook stays the empty one of the base class, so no editor opens from
// this browser.
BrowserPhotosConfiguration::BrowserPhotosConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                                       int32_t initialCategoryIndex)
    : BrowserUserContentConfiguration(std::move(parent), OWNER, ContentGroup::CONTENT_GROUP_PHOTO,
                                      initialCategoryIndex) {}

BrowserRobotPartsConfiguration::BrowserRobotPartsConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                                               int32_t initialCategoryIndex)
    : BrowserUserContentConfiguration(std::move(parent), OWNER, ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB,
                                      initialCategoryIndex) {}

// Follows mShowShortcut in the same way as the prefabs browser: nullopt means that the row gets no
// create tile.
std::optional<std::string> BrowserRobotPartsConfiguration::shortcutTitle() const {
    return mShowShortcut ? std::optional<std::string>(localize("KT_CREATE_ROBOT_PART")) : std::nullopt;
}

void BrowserRobotPartsConfiguration::OnExecuteCreateContentShortcut() {
    PrefabCreatorScene::OpenWithNewPrefab(ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB);
}

}  // namespace tl
