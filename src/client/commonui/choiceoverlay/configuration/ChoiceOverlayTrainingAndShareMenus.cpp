/*
 * Carries out the choices of the crafting, battle training and share menus. The training menu
 * works out its locks, ticks and highlights from the completed tutorial steps and the extra data
 * each time it is asked, so it keeps no progress of its own. The share menu holds the creation to
 * share and filters its tiles by the current scene; for sharing in game it leaves the creation in
 * the game session helper and then uses the sign, offers it for sale or explains the level lock.
 * Models, catalogues and scenes are reached through globals and are tested for null before use in
 * most places.
 */
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayTrainingAndShareMenus.h"

#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationGameModes.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/popups/ShareWithFriendsPopup.h"
#include "client/commonui/popups/collectibles/CollectiblesPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/process/specific/NativeShareContentSnapshotProcess.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {
namespace {

bool StepDone(const char* step) {
    return TutorialManager::GetInstance()->IsStepCompleted(step);
}

// Answers null while the category catalogue has not been set, so the lists below can be asked for
// before the catalogues arrive.
Ref<CategoryCatalogItemValueObject> Category(const char* id) {
    return CatalogsModel::pItemCategoryCatalog ? CatalogsModel::pItemCategoryCatalog->GetValueObject(id) : nullptr;
}

}  // namespace

// Crafting.

std::string ChoiceOverlayConfigurationCrafting::title() const {
    return localize(TITLE);
}

std::vector<int32_t> ChoiceOverlayConfigurationCrafting::questsPaths() const {
    return QuestsCatalogItemValueObject::PATHS_VIDOR;
}

// The constant names the messages and MessageTexts() turns them into the strings to show. It must
// stay with the same character as the paths above.
std::vector<std::string> ChoiceOverlayConfigurationCrafting::questMessages() const {
    return QuestsCatalogItemValueObject::MessageTexts(QuestsCatalogItemValueObject::MESSAGES_VIDOR);
}

// An id that matches neither constant falls through and does nothing.
void ChoiceOverlayConfigurationCrafting::ExecuteChoice(const std::string& choice) {
    if (choice == CHOICE_MINING) {
        const Ref<GameModeCatalogItemValueObject> mining =
            CatalogsModel::pGameModeCatalog
                ? CatalogsModel::pGameModeCatalog->GetValueObject(GameModeCatalogItemValueObject::GAME_MODE_MINING)
                : nullptr;
        // The game mode is missing when the catalogue is not set or does not hold it; the tap then
        // has no effect.
        if (mining) {
            // Passes this menu as the overlay parent and keeps its layer, so the mode selection
            // opens as a child of the crafting menu. The browser parent is null, since no browser
            // led here.
            ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationGameModeSelection>(
                mining->UniqueId, mining->BrowserId, nullptr, Ref<ChoiceOverlayConfiguration>(this), pLayer));
        }
    } else if (choice == CHOICE_COLLECTIBLES) {
        CollectiblesPopup::OpenRedeem();
    }
}

// The battle training.

std::string ChoiceOverlayConfigurationBattleTutorial::title() const {
    return localize(TITLE);
}

// Training 2 is locked until the first training's step is completed. The step is read on each
// call, so the lock goes as soon as the tutorial manager reports it done.
ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationBattleTutorial::disabledChoices() {
    if (StepDone(STEP_TRAINING)) {
        return {};
    }
    return {Category(CHOICE_TRAINING_2)};
}

// The two steps are tested independently, so the list has zero, one or two entries. With the
// training done and the horde not, it holds just training 1.
ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationBattleTutorial::checkMarkChoices() {
    CategoryList marked;
    if (StepDone(STEP_TRAINING)) {
        marked.push_back(Category(CHOICE_TRAINING_1));
    }
    if (StepDone(STEP_HORDE)) {
        marked.push_back(Category(CHOICE_TRAINING_2));
    }
    return marked;
}

// Only the presence of the extra data counts; its content is not looked at.
ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationBattleTutorial::highlightedChoices() {
    if (!pExtraData) {
        return {};
    }
    return {Category(CHOICE_TRAINING_2)};
}

// Shares the highlight's list, so training 2 is highlighted and plays its unlocking together. A
// change to highlightedChoices() changes both.
ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationBattleTutorial::unlockChoices() {
    return highlightedChoices();
}

void ChoiceOverlayConfigurationBattleTutorial::ExecuteChoice(const std::string& choice) {
    if (choice == CHOICE_TRAINING_1) {
        // Remembers this menu, with its parents and layer, before the scene changes, so that it is
        // already in place when the new scene starts. Training 2 leaves the remembered menu as it
        // was.
        UserSessionHelper::pChoiceSessionHelper->pLast = Ref<ChoiceOverlayConfiguration>(this);
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_BATTLE_TUTORIAL);
    } else if (choice == CHOICE_TRAINING_2) {
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_HORDE_MODE);
    }
}

// Sharing.

ChoiceOverlayConfigurationShare::ChoiceOverlayConfigurationShare(Ref<UserContentValueObject> content,
                                                                 Ref<Bitmap> fallbackPicture,
                                                                 Ref<DisplayObjectContainer> container,
                                                                 bool shareDirectly)
    : ChoiceOverlayConfiguration(nullptr, nullptr, 0), mContent(std::move(content)),
      mFallbackPicture(std::move(fallbackPicture)), mContainer(std::move(container)), mShareDirectly(shareDirectly) {}

// Works on a copy of the owner's tiles, so removing the in-game tile does not touch the shared
// list. The test runs on each call, as the answer depends on the scene at that moment.
ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationShare::choices() {
    CategoryList tiles = ownerChoicesCopy();
    if (!canShareInGame()) {
        FilterChoice(tiles, CHOICE_IN_GAME);
    }
    return tiles;
}

// Refuses a missing or unsaved creation first, then requires the sign in the catalogue, a current
// scene and a game mode in which the sign works. Owning the sign and having the level for it are
// not asked here; shareInGame() deals with those.
bool ChoiceOverlayConfigurationShare::canShareInGame() const {
    if (!mContent || mContent->ContentId == UserContentValueObject::UNSAVED_CONTENT_ID) {
        return false;
    }
    const auto sign =
        CatalogsModel::pZozozaVadmsCatalog
            ? As<ZozozaVadmCatalogItemValueObject>(CatalogsModel::pZozozaVadmsCatalog->GetByUniqueId(SIGN_UNIQUE_ID))
            : nullptr;
    const Ref<BaseScene> scene = BaseScene::current();
    return sign && scene && sign->WorksInGameMode(scene->gameMode());
}

void ChoiceOverlayConfigurationShare::ExecuteChoice(const std::string& choice) {
    if (choice == CHOICE_OUTSIDE) {
        // The new process is neither stored nor called: constructing it with the creation, the
        // fallback picture and the direct flag is all this menu does.
        New<NativeShareContentSnapshotProcess>(mContent, mFallbackPicture, mShareDirectly);
    } else if (choice == CHOICE_WITH_FRIENDS) {
        ShareWithFriendsPopup::OpenWith(mContent);
    } else if (choice == CHOICE_IN_GAME) {
        shareInGame();
    }
}

void ChoiceOverlayConfigurationShare::shareInGame() {
    // Set before any branch, so the creation is in place by the time the sign is used or bought.
    UserSessionHelper::pGame->pToShareContent = mContent;
    const Ref<BaseCatalogItemValueObject> sign =
        CatalogsModel::pZozozaVadmsCatalog ? CatalogsModel::pZozozaVadmsCatalog->GetBaseValueObject(SIGN_ID) : nullptr;
    const Ref<UserModel>& user = GameModels::pUser;
    // Owning the sign comes first: a player who has it in the inventory uses it at once, and the
    // level lock and the purchase are considered just for those who don't.
    if (sign && user && user->Inventory && user->Inventory->HasKey(sign->Id)) {
        if (const Ref<BaseScene> scene = BaseScene::current(); scene && scene->sceneContext()) {
            scene->sceneContext()->UseZozozaVadm(sign);
        }
    } else if (sign && sign->IsLevelLocked()) {
        // The sign can be neither used nor bought at this level, so the creation must not stay
        // waiting for one.
        UserSessionHelper::pGame->pToShareContent = nullptr;
        NotEnoughLevelPopup::OpenWithLevelLock(sign);
    } else if (sign) {
        BrowserBuyContentConfirmationPopup::OpenWith(sign);
    }
    // The photo camera gives way to the sign.
    if (const Ref<GameScene> scene = GameScene::current(); scene && scene->pMainUserRobot) {
        // Reached after each of the branches above, the level lock included. Outside a game scene,
        // or before the main robot exists, there is nothing to remove.
        scene->pMainUserRobot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE);
    }
}

// Releases the three references. Afterwards canShareInGame() answers false because the creation is
// null, so choices() drops the in-game tile.
void ChoiceOverlayConfigurationShare::Dispose() {
    mContent = nullptr;
    mFallbackPicture = nullptr;
    mContainer = nullptr;
}

}  // namespace tl
