/*
 * Builds the game mode menus and carries out their choices. The shared base turns the mode catalog
 * into tiles and leaves it to IsCompatible to narrow them; the subclasses then read the tapped
 * tile's id back from its text. The play menu leads on to a mode's training offer or its selection
 * menu, while the choosing menu goes straight to a world browser. The selection menu starts quick
 * play, browsers or training. Menus pass themselves on as parents, which keeps them referenced by
 * what they open.
 */
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationGameModes.h"

#include "base/NotBuiltYet.h"
#include "base/Numbers.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayTrainingAndShareMenus.h"
#include "client/commonui/popups/TrainingPopup.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserGameModeConfiguration.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserUserContentConfiguration.h"
#include "client/commonui/ui/createrate/CreateRateMainPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/game/GameModeQuickPlayFlow.h"
#include "client/online/game/MiningModeQuickPlayFlow.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

constexpr int32_t SELECTION_LAYER = 0;

// Gives null while the catalog is not loaded, so callers check the result before using it.
Ref<GameModeCatalogItemValueObject> ModeOf(int32_t id) {
    return CatalogsModel::pGameModeCatalog ? CatalogsModel::pGameModeCatalog->GetValueObject(id) : nullptr;
}

// A mode without a training id never has training due. Otherwise the tutorial step's key is the
// prefix joined to that id, and training stays due until that step is completed.
bool TrainingDue(const GameModeCatalogItemValueObject& mode) {
    return !mode.TrainingId.empty() && !TutorialManager::GetInstance()->IsStepCompleted(
                                           ChoiceOverlayConfigurationGameModes::TUTORIAL_STEP_PREFIX + mode.TrainingId);
}

}  // namespace

// The tiles of the game modes.

ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationGameModesBase::choices() {
    CategoryList tiles;
    // Without a catalog the menu is empty rather than failing.
    if (!CatalogsModel::pGameModeCatalog) {
        return tiles;
    }
    for (const Ref<GameModeCatalogItemValueObject>& mode : CatalogsModel::pGameModeCatalog->valueObjects()) {
        // Leaves out modes that cannot be had, the home mode, and those that the subclass rejects.
        if (!mode->Purchasable || mode->Id == HOME_MODE_ID || !IsCompatible(*mode)) {
            continue;
        }
        std::vector<std::string> tags = mode->Tags.value_or(std::vector<std::string>());
        // The order number is the count of tiles made so far, not the catalog position, so skipped
        // modes leave no gaps: if the second of three is skipped, the others get 0 and 1. The
        // mode's id becomes the tile's id, which ExecuteChoice later parses.
        Ref<CategoryCatalogItemValueObject> tile = CategoryCatalogItemValueObject::Create(
            mode->Id, localize(mode->Name), std::move(tags), {}, static_cast<int32_t>(tiles.size()));
        tile->BackgroundColor = TILE_BACKGROUND;
        tile->LabelBackgroundColor = TILE_LABEL_BACKGROUND;
        tile->BackgroundBorderColor = TILE_BORDER;
        tile->BackgroundLightColor = TILE_LIGHT;
        tile->setViewId(PREVIEW_PREFIX + mode->ViewId());
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

// Accepts every mode by default; subclasses override it to restrict the tiles.
bool ChoiceOverlayConfigurationGameModesBase::IsCompatible(const GameModeCatalogItemValueObject&) const {
    return true;
}

// The play menu.

ChoiceOverlayConfigurationGameModes::ChoiceOverlayConfigurationGameModes(Ref<BrowserConfiguration> browserParent,
                                                                         Ref<ChoiceOverlayConfiguration> overlayParent,
                                                                         int32_t layer, ReturnCallback returnCallback,
                                                                         Ref<UserArenaValueObject> world)
    : ChoiceOverlayConfigurationGameModesBase(std::move(browserParent), std::move(overlayParent), layer),
      pReturnCallback(std::move(returnCallback)), pWorld(std::move(world)) {}

std::string ChoiceOverlayConfigurationGameModes::title() const {
    return localize(TITLE);
}

std::vector<int32_t> ChoiceOverlayConfigurationGameModes::questsPaths() const {
    return QuestsCatalogItemValueObject::PATHS_VUVE;
}

std::vector<std::string> ChoiceOverlayConfigurationGameModes::questMessages() const {
    return QuestsCatalogItemValueObject::MessageTexts(QuestsCatalogItemValueObject::MESSAGES_VUVE);
}

// Without a world every mode passes. With one, only the modes that the world supports are offered.
bool ChoiceOverlayConfigurationGameModes::IsCompatible(const GameModeCatalogItemValueObject& mode) const {
    return !pWorld || pWorld->IsGameModeCompatible(mode.UniqueId);
}

void ChoiceOverlayConfigurationGameModes::ExecuteChoice(const std::string& choice) {
    // Text that is not a number becomes -1 instead of stopping here.
    const int32_t modeId = ToInt32(TextToNumber(choice).value_or(-1));
    // With a callback the menu is a plain picker: the caller gets the id, even -1, and neither
    // training nor a selection menu opens.
    if (pReturnCallback) {
        pReturnCallback(modeId);
        return;
    }
    OpenModeWithTrainingOffer(modeId, Ref<ChoiceOverlayConfiguration>(this));
}

// Uses only its arguments, so it can open a mode under any parent menu. An id that the catalog
// does not know opens nothing.
void ChoiceOverlayConfigurationGameModes::OpenModeWithTrainingOffer(int32_t gameMode,
                                                                    const Ref<ChoiceOverlayConfiguration>& parent) {
    const Ref<GameModeCatalogItemValueObject> mode = ModeOf(gameMode);
    if (!mode) {
        return;
    }
    // Built before the branches because the training popup also receives it, as the menu that
    // belongs to the mode.
    const Ref<ChoiceOverlayConfiguration> selection = New<ChoiceOverlayConfigurationGameModeSelection>(
        mode->UniqueId, mode->BrowserId, nullptr, parent, SELECTION_LAYER);
    // Due training comes first, even for the create-and-rate mode, which otherwise opens its own
    // popup instead of the selection.
    if (TrainingDue(*mode)) {
        TrainingPopup::OpenWith(mode->UniqueId, selection);
    } else if (mode->UniqueId == GameModeCatalogItemValueObject::GAME_MODE_CREATE_RATE) {
        CreateRateMainPopup::Open();
    } else {
        ChoiceOverlayBasePopup::OpenWith(selection);
    }
}

// The choice of a world for a social item.

std::string ChoiceOverlayConfigurationGameModeChoose::title() const {
    return localize(TITLE);
}

// A mode is offered only if the browser configuration has an owner for it; an empty owner means
// there is no world browser to open.
bool ChoiceOverlayConfigurationGameModeChoose::IsCompatible(const GameModeCatalogItemValueObject& mode) const {
    return !BrowserGameModeConfiguration::OwnerOf(mode.UniqueId).empty();
}

void ChoiceOverlayConfigurationGameModeChoose::ExecuteChoice(const std::string& choice) {
    const Ref<GameModeCatalogItemValueObject> mode = ModeOf(ToInt32(TextToNumber(choice).value_or(-1)));
    // An unreadable or unknown id yields no mode, and the tap then does nothing.
    if (mode) {
        BrowserBasePopup::OpenWith(
            New<BrowserGameModeConfiguration>(Ref<ChoiceOverlayConfiguration>(this), mode->UniqueId));
    }
}

// One mode's selection.

std::optional<std::string> ChoiceOverlayConfigurationGameModeSelection::categoryOwnerId() const {
    return CATEGORY_OWNER_PREFIX + pBrowserId;
}

std::string ChoiceOverlayConfigurationGameModeSelection::title() const {
    const Ref<GameModeCatalogItemValueObject> mode = ModeOf(pGameMode);
    // The title is empty if the mode is no longer found in the catalog.
    return mode ? localize(mode->Name) : std::string();
}

void ChoiceOverlayConfigurationGameModeSelection::ExecuteChoice(const std::string& choice) {
    // Read at the moment of the choice, so a switch between public and private made while this
    // menu is open still counts.
    const bool publicMode = UserSessionHelper::pChoiceSessionHelper->pPublicMode;
    if (choice == CHOICE_QUICK_PLAY) {
        if (pGameMode == GameModeCatalogItemValueObject::GAME_MODE_MINING) {
            // Mining has a quick play flow of its own. Creating the flow is all that happens here;
            // no reference to it is kept.
            New<MiningModeQuickPlayFlow>(pGameMode, publicMode);
        } else {
            New<GameModeQuickPlayFlow>(pGameMode, publicMode);
        }
    } else if (choice == CHOICE_WORLDS) {
        BrowserBasePopup::OpenWith(New<BrowserGameModeConfiguration>(Ref<ChoiceOverlayConfiguration>(this), pGameMode));
    } else if (choice == CHOICE_MY_WORLDS) {
        // Opens the arenas browser on the player's own worlds, without passing the game mode,
        // unlike the worlds choice above.
        BrowserBasePopup::OpenWith(
            New<BrowserArenasConfiguration>(Ref<ChoiceOverlayConfiguration>(this), OWN_WORLDS_TAB));
    } else if (choice == CHOICE_TRAINING) {
        startTraining();
    }
}

void ChoiceOverlayConfigurationGameModeSelection::startTraining() {
    // The battle trains in two steps, offered by their own menu; the other modes go to their training scene.
    if (pGameMode == GameModeCatalogItemValueObject::GAME_MODE_DEATH_MATCH) {
        ChoiceOverlayBasePopup::OpenWith(
            New<ChoiceOverlayConfigurationBattleTutorial>(nullptr, Ref<ChoiceOverlayConfiguration>(this), pLayer));
        return;
    }
    // A scene id of 0 means that the mode has no training scene, so the player stays in the menu.
    if (const Ref<GameModeCatalogItemValueObject> mode = ModeOf(pGameMode); mode && mode->SceneId != 0) {
        SceneManager::GetInstance()->ChangeScene(mode->SceneId);
    }
}

}  // namespace tl
