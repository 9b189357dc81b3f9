/*
 * Offers the places where an item can be used and carries out the one chosen. The tiles are copied
 * from the category catalogue into mChoices by choices(), and disabledChoices() and
 * highlightedChoices() look their tiles up in that copy, so choices() has to run before them.
 * ExecuteChoice() tries the creation tiles first and the browser tiles second, and hands the item
 * over through pPreselectedItem of the shared editor session. DismissChoice() clears that same
 * field.
 */
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationUseContent.h"

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserUserContentConfiguration.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"

namespace tl {
namespace {

// Without a user, or without the user's content, the answer is false, so the tiles that depend on
// it are disabled.
bool HasCreated(const Ref<ContentGroup>& group) {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Content && user->Content->HasCreatedContentOf(group->value);
}

}  // namespace

std::string ChoiceOverlayConfigurationUseContent::title() const {
    return localize(TITLE);
}

ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationUseContent::choices() {
    // Emptied first so that a repeated call does not add to old tiles; with no catalogue or no
    // list for the owner, the menu stays empty.
    mChoices.clear();
    if (CatalogsModel::pItemCategoryCatalog) {
        if (const auto* list = CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner(pChoiceOwner)) {
            mChoices = *list;
        }
    }
    return mChoices;
}

ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationUseContent::disabledChoices() {
    // Each pair ties a tile to the content group the player must have created something in.
    // USE_ROBOT has no entry, so it is not disabled here.
    const std::pair<const char*, const Ref<ContentGroup>*> needs[] = {
        {USE_PREFAB, &ContentGroup::CONTENT_GROUP_LEVEL_PREFAB},
        {USE_ROBOT_PART, &ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB},
        {USE_WORLD, &ContentGroup::CONTENT_GROUP_LEVEL},
    };
    CategoryList disabled;
    for (const auto& [id, group] : needs) {
        if (!HasCreated(*group)) {
            disabled.push_back(GetChoice(mChoices, id));
        }
    }
    return disabled;
}

ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationUseContent::highlightedChoices() {
    return {GetChoice(mChoices, USE_NEW_WORLD)};
}

void ChoiceOverlayConfigurationUseContent::ExecuteChoice(const std::string& choice) {
    const bool editor = openEditor(choice);
    // For USE_WORLD, openEditor() returns false and this becomes true, so the item is stored and
    // openBrowser() follows. An unknown id leaves both flags false, which clears the stored item.
    const bool browser =
        !editor && (choice == USE_ROBOT || choice == USE_WORLD || choice == USE_PREFAB || choice == USE_ROBOT_PART);
    // Set before openBrowser(), so the item is already in the session when the browser opens.
    UserSessionHelper::pEditor->pPreselectedItem = editor || browser ? pItem : nullptr;
    if (browser) {
        openBrowser(choice);
    }
}

bool ChoiceOverlayConfigurationUseContent::openEditor(const std::string& choice) {
    // Only a new robot is given the item directly; the other creations are opened without it as an
    // argument.
    if (choice == USE_NEW_ROBOT) {
        VehicleCreatorScene::OpenWithNewRobot(As<BaseCatalogItemValueObject>(pItem));
    } else if (choice == USE_NEW_WORLD) {
        ArenaCreatorScene::OpenWithNewArena();
    } else if (choice == USE_NEW_PREFAB) {
        // World prefabs and robot parts share one creator scene, and the content group tells them
        // apart.
        PrefabCreatorScene::OpenWithNewPrefab(ContentGroup::CONTENT_GROUP_LEVEL_PREFAB);
    } else if (choice == USE_NEW_ROBOT_PART) {
        PrefabCreatorScene::OpenWithNewPrefab(ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB);
    } else {
        return false;
    }
    return true;
}

bool ChoiceOverlayConfigurationUseContent::openBrowser(const std::string& choice) {
    const Ref<ChoiceOverlayConfiguration> self(this);
    Ref<BrowserConfiguration> browser;
    if (choice == USE_ROBOT) {
        browser = New<BrowserRobotsConfiguration>(self, OWN_TAB);
    } else if (choice == USE_WORLD) {
        browser = New<BrowserArenasConfiguration>(self, OWN_TAB);
    } else if (choice == USE_PREFAB) {
        browser = New<BrowserPrefabsConfiguration>(self, false, OWN_TAB);
    } else if (choice == USE_ROBOT_PART) {
        browser = New<BrowserRobotPartsConfiguration>(self, OWN_TAB);
    }
    // An id that matches no browser tile leaves this null, so nothing opens and the result is
    // false.
    if (browser) {
        BrowserBasePopup::OpenWith(browser);
    }
    return static_cast<bool>(browser);
}

void ChoiceOverlayConfigurationUseContent::DismissChoice() {
    UserSessionHelper::pEditor->pPreselectedItem = nullptr;
}

}  // namespace tl
