/*
 * Trims the shop tiles of the robot and world editors to what the edited content allows, and turns
 * a tapped tile into a browser. Both ExecuteChoice() methods work alike: a branch builds one
 * browser configuration around this overlay, and a single call at the end opens it on BROWSER_TAB.
 * A choice that builds none leaves the pointer null and opens no browser. The robot shop's
 * microchips take another way, through the scene context to the popup of skill slots.
 */
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorShops.h"

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserGameContentConfiguration.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserUserContentConfiguration.h"
#include "client/game/scenes/editors/robot/VehicleCreatorPassiveSkillsPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

// The robot editor's shop.

std::string ChoiceOverlayConfigurationVehicleShop::title() const {
    return localize(TITLE);
}

ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationVehicleShop::choices() {
    CategoryList tiles = ownerChoicesCopy();
    // The simple shop keeps weapons, chassis and microchips. Only the tiles are trimmed here;
    // ExecuteChoice() does not look at pSimpleShop.
    if (pSimpleShop) {
        FilterChoice(tiles, CHOICE_BLOCKS);
        FilterChoice(tiles, CHOICE_ROBOT_PARTS);
    }
    return tiles;
}

void ChoiceOverlayConfigurationVehicleShop::ExecuteChoice(const std::string& choice) {
    // The configurations take a Ref to their overlay, so it is made once here for all branches.
    const Ref<ChoiceOverlayConfiguration> self(this);
    Ref<BrowserConfiguration> browser;
    if (choice == CHOICE_BLOCKS) {
        browser = New<BrowserGameBlocksConfiguration>(self);
    } else if (choice == CHOICE_ROBOT_PARTS) {
        // The robot editor is where parts are used, not made: its shop leads to no new part.
        const auto parts = New<BrowserRobotPartsConfiguration>(self);
        // Set before the browser opens, while the configuration is still at hand under its own
        // type.
        parts->changeShortcut(false);
        browser = parts;
    } else if (choice == CHOICE_WEAPONS) {
        browser = New<BrowserVehicleWeaponsConfiguration>(self);
    } else if (choice == CHOICE_CHASSIS) {
        browser = New<BrowserVehicleChassisConfiguration>(self);
    } else if (choice == CHOICE_MICROCHIPS) {
        // Opens its own popup and leaves browser null, which skips the shared opening below.
        openSkillSlots();
    }
    if (browser) {
        BrowserBasePopup::OpenWith(browser, BROWSER_TAB);
    }
}

void ChoiceOverlayConfigurationVehicleShop::openSkillSlots() {
    // The context supplies both the edited robot and the handler for skill changes, so without a
    // scene or a context there is nothing to show and the choice ends quietly.
    const Ref<BaseScene> scene = BaseScene::current();
    const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
    if (!context) {
        return;
    }
    // The slots change the robot's record itself; the editor hears of each change to count the robot as changed.
    VehicleCreatorPassiveSkillsPopup::OpenWith(As<UserVehicleValueObject>(context->GetCurrentValueObject()),
                                               Bind(context.get(), &BaseSceneContext::PassiveSkillsChanged));
}

// The world editor's shop.

ChoiceOverlayConfigurationArenaShop::ChoiceOverlayConfigurationArenaShop(Ref<BrowserConfiguration> browserParent,
                                                                         Ref<ChoiceOverlayConfiguration> overlayParent,
                                                                         int32_t layer, Ref<UserArenaValueObject> world)
    : ChoiceOverlayConfiguration(std::move(browserParent), std::move(overlayParent), layer), pWorld(std::move(world)) {}

std::string ChoiceOverlayConfigurationArenaShop::title() const {
    return localize(TITLE);
}

// Reads pWorld without a test, so it may be called only when there is a world; choices() makes
// sure of that. The answer is false when the catalogue is not there, the world has no LayoutId, no
// layout is found for it, or the layout takes no background.
bool ChoiceOverlayConfigurationArenaShop::allowsLandscape() const {
    const Ref<VoxelsLayoutsCatalogItemCollection>& layouts = CatalogsModel::pVoxelsLayoutsCatalog;
    const Ref<VoxelsLayoutCatalogItemValueObject> layout =
        layouts && pWorld->LayoutId ? layouts->GetValueObject(*pWorld->LayoutId) : nullptr;
    return layout && layout->AllowsBackground;
}

ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationArenaShop::choices() {
    CategoryList tiles = ownerChoicesCopy();
    // Without a world neither the layout nor the owner can be checked, so the owner's tiles are
    // returned untrimmed.
    if (!pWorld) {
        return tiles;
    }
    // An unknown layout hides the landscapes just as a layout that forbids them does.
    if (!allowsLandscape()) {
        FilterChoice(tiles, CHOICE_LANDSCAPES);
    }
    // A co-editor builds in someone else's world: its ground colours stay the owner's.
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a user there is no id to compare, so the tile goes then too. A world with OwnerId 7
    // keeps it for the user with ActorId 7 and loses it for ActorId 9.
    if (!user || pWorld->OwnerId != user->ActorId) {
        FilterChoice(tiles, CHOICE_TERRAIN_COLORS);
    }
    return tiles;
}

void ChoiceOverlayConfigurationArenaShop::ExecuteChoice(const std::string& choice) {
    const Ref<ChoiceOverlayConfiguration> self(this);
    // Stays null unless a branch fits, which is what the test at the end relies on.
    Ref<BrowserConfiguration> browser;
    if (choice == CHOICE_BLOCKS) {
        browser = New<BrowserGameBlocksConfiguration>(self);
    } else if (choice == CHOICE_PREFABS) {
        const auto prefabs = New<BrowserPrefabsConfiguration>(self, true);
        // The shortcut is switched off before the browser opens, as the robot editor's shop does
        // for its parts.
        prefabs->changeShortcut(false);
        browser = prefabs;
    } else if (choice == CHOICE_SPECIALS) {
        browser = New<BrowserArenaItemsConfiguration>(self);
    } else if (choice == CHOICE_LANDSCAPES) {
        browser = New<BrowserArenaLandscapesConfiguration>(self);
    } else if (choice == CHOICE_MUSIC) {
        browser = New<BrowserWorldMusicConfiguration>(self);
    } else if (choice == CHOICE_SKYDOMES) {
        browser = New<BrowserArenaSkydomesConfiguration>(self);
    }
    if (browser) {
        BrowserBasePopup::OpenWith(browser, BROWSER_TAB);
    }
}

}  // namespace tl
