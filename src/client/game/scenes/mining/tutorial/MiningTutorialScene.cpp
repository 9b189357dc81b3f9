/*
 * Runs the mining scene without a room: overrides put a local command handler, local data steps,
 * and the training's own context, HUD and roster where the inherited code expects the online ones.
 * While the world is set up, the robot gets the training's storage and health and the guide joins
 * the roster. The walkthrough starts once initialization is over, and from then on frames drive
 * the base scene, the command handler and the two lifecycles. Purchases and crafting change the
 * session inventory directly and are announced through BUY_TEMPORARY_ITEM.
 */
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"

#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/commonui/tooltips/BaseInteractionTooltip.h"
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/rosters/MiningTutorialRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/components/worlditems/handlers/miningtutorial/MiningTutorialBehavior.h"
#include "client/game/scenes/battlebase/OfflineBattleSetup.h"
#include "client/game/scenes/mining/LavaSurgeHandler.h"
#include "client/game/scenes/mining/chests/MiningChest.h"
#include "client/game/scenes/mining/chests/MiningChestsHandler.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialCommandHandler.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialLifecycles.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialProcesses.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialSceneContext.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialSceneHUD.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/room/MiningGameData.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValue.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr const char* UPGRADE_MATERIAL = "material_token";
constexpr const char* GUIDE_NAME_TAG = "chat_room_npc_username_json_sprite";

}  // namespace

MiningTutorialScene::MiningTutorialScene(Value params) : MiningScene(std::move(params)) {}

void MiningTutorialScene::OnConstructed() {
    MiningScene::OnConstructed();
    Ref<MiningTutorialScene> self(this);
    // The lifecycles take the two handlers as they are at this moment and keep them weakly. A
    // handler assigned later would not reach them, so both must exist before these lines run.
    pRobotLifeCycle = New<MiningTutorialRobotLifecycle>(pTutorialCommandHandler);
    pLavaLifeCycle = New<MiningTutorialLavaLifecycle>(pLavaHandler);
    // Created here but idle until OnInitialized attaches it to the arena.
    mWalkthrough = New<MiningTutorialBehavior>(self);
}

Ref<MiningTutorialScene> MiningTutorialScene::current() {
    return As<MiningTutorialScene>(BaseScene::current());
}

Ref<MiningTutorialSceneHUD> MiningTutorialScene::tutorialHud() const {
    return As<MiningTutorialSceneHUD>(pHud);
}

void MiningTutorialScene::ShowSocialItemsHud() {
    if (const Ref<MiningTutorialSceneHUD> hud = tutorialHud()) {
        hud->RestoreSocialHudButton();
    }
}

// Null if the roster is missing or of another class, like the HUD above.
Ref<MiningTutorialRemoteRobotController> MiningTutorialScene::tutorialRoster() const {
    return As<MiningTutorialRemoteRobotController>(pRemoteRobotController);
}

void MiningTutorialScene::CreateSceneElements() {
    Ref<MiningTutorialScene> self(this);
    mSceneContext = New<MiningTutorialSceneContext>(self);
    pRemoteRobotController = New<MiningTutorialRemoteRobotController>(self);
}

void MiningTutorialScene::InitCommandHandlers() {
    pTutorialCommandHandler = New<MiningTutorialCommandHandler>(Ref<MiningTutorialScene>(this));
    // Both fields share one object: inherited code reaches it through pCommandHandler, while the
    // training's own calls need the derived type.
    pCommandHandler = pTutorialCommandHandler;
}

Ref<MiningSceneHUD> MiningTutorialScene::CreateHud() {
    return New<MiningTutorialSceneHUD>(Ref<GameScene>(this));
}

// Preparation.

void MiningTutorialScene::OnPreInitialization() {
    // The guide's vehicle is asked for here because createGuide needs its robot loaded and
    // otherwise goes on without a guide.
    PreloadResources({TUTORIAL_LAYOUT, GUIDE_NAME_TAG, SeasonManager::GetInstance()->GetVidorVehicleFile()});
    PreloadResources(MiningTutorialBehavior::RESOURCE_DEPENDENCIES());
    MiningScene::OnPreInitialization();
}

// The record goes to the same OnGotMiningData that the base class provides, so whatever follows
// from it is inherited behaviour.
void MiningTutorialScene::AddGetMiningDataProcess() {
    pInitializationProcessQueue->Register(
        New<ProcessGetMiningTutorialData>(Bind(this, &MiningTutorialScene::OnGotMiningData),
                                          LoadingMessageConstants::KT_LOADING_STEP_PREPARING_RESOURCES_BUNDLES));
}

void MiningTutorialScene::AddGetLavaStateProcess() {
    pInitializationProcessQueue->Register(
        New<ProcessGetLavaTutorialState>(Bind(this, &MiningTutorialScene::OnLavaState),
                                         LoadingMessageConstants::KT_LOADING_STEP_PREPARING_RESOURCES_BUNDLES));
}

void MiningTutorialScene::CreateWorld() {
    // The base call must come first, since the arena it builds is used right after it.
    MiningScene::CreateWorld();
    pArena->setWorldClientTestMode(true);
    clearCrystalsUnderChests();
}

void MiningTutorialScene::clearCrystalsUnderChests() {
    // Without a mine record there are no chests to clear for.
    if (!pGameModeData) {
        return;
    }
    for (const Ref<MiningChestData>& chest : *pGameModeData->pChests) {
        // For the training's one chest this empties the cell at 28, 98, 12.
        RemoveCrystalAt(chest->pX, chest->pY, chest->pZ);
    }
}

void MiningTutorialScene::CreateUserRobot() {
    if (GameModels::pUser && GameModels::pUser->MiningData) {
        // The limit is written to the shared user model before the base class creates the robot,
        // so creation already sees a storage of 5.
        GameModels::pUser->MiningData->pStorageAmount = BOT_STORAGE;
        // The flag is worked out again for the new limit: 4 crystals carried leave room for more,
        // 5 do not.
        GameModels::pUser->MiningData->pCanCarryMoreCrystals =
            GameModels::pUser->MiningData->pCurrentBotStorage < BOT_STORAGE;
    }
    MiningScene::CreateUserRobot();
    createGuide();
    if (pHud && pHud->pUserHealthBar) {
        // The bar and the robot's record start at the same 2000 as MAX_HEALTH in the robot's
        // lifecycle. The values are separate constants, so a change to one has to be made to the
        // other.
        pHud->pUserHealthBar->InitWithValues(PLAYER_HEALTH, PLAYER_HEALTH, 0, PLAYER_HEALTH);
    }
    if (const Ref<GameModeUserData>& own = pMainUserRobot->pGameModeData) {
        own->Health = PLAYER_HEALTH;
        own->Shield = 0;
    }
}

void MiningTutorialScene::createGuide() {
    const GameObject::BehaviorList spots = pArena->GetBehaviorListByUniqueId(GUIDE_SPOT_BEHAVIOR, true);
    // The first placed item with the behaviour marks the spot. With none, a null spot is passed on
    // and the guide is still requested.
    const Ref<WorldItemBehavior> spot = spots.empty() ? nullptr : As<WorldItemBehavior>(spots.front());
    pAnchorCharacter = OfflineBattleSetup::MakeGuide(*this, GUIDE_TYPE, spot.get());
    if (!pAnchorCharacter) {
        LogWarn("mining training: the guide's robot is not loaded");
        return;
    }
    // The guide gets a record like another player's, so the roster can treat him as a remote
    // robot. It is filled in and attached to him before Add, which receives both.
    auto record = New<GameModeUserData>();
    record->SmartfoxUserId = GUIDE_SERVER_ID;
    record->setName(GUIDE_NAME);
    record->Level = GUIDE_LEVEL;
    record->ActorId = 0;
    record->VehicleData = pAnchorCharacter->pRobotVO;
    pAnchorCharacter->pGameModeData = record;
    pRemoteRobotController->Add(record, pAnchorCharacter);
    // He is added to the view only if the steps above have not already given him a parent.
    if (!pAnchorCharacter->parent()) {
        pKorvaneView->addChild(pAnchorCharacter);
    }
}

void MiningTutorialScene::AddInitialItems() {
    if (GameModels::pUser && GameModels::pUser->Inventory) {
        // TYPE_SESSION is used for every inventory change in this scene, so starting items,
        // purchases and crafted goods share one kind of stock.
        GameModels::pUser->Inventory->AddItem(STARTING_DYNAMITE, INITIAL_DYNAMITE, InventoryModel::TYPE_SESSION);
    }
}

void MiningTutorialScene::Reconnect(const Callback<void()>& /*start*/, const Callback<void()>& success,
                                    const Callback<void()>& /*fail*/) {
    // Success runs before this method returns, and the start and fail callbacks are not called.
    if (success) {
        success();
    }
}

void MiningTutorialScene::OnInitialized() {
    MiningScene::OnInitialized();
    // The walkthrough joins the arena before it begins. If either is missing, the mine runs
    // without a script.
    if (mWalkthrough && pArena) {
        pArena->AddBehavior(mWalkthrough);
        mWalkthrough->BeginProcess();
    }
}

void MiningTutorialScene::OnUpdate(double time, double deltaTime) {
    MiningScene::OnUpdate(time, deltaTime);
    // The command handler comes before the lifecycles, so what it changes is seen by them in the
    // same frame. A death during its update with a frame of 16 ms leaves 1984 of the 2000 ms after
    // this frame.
    pTutorialCommandHandler->Update(time, deltaTime);
    pRobotLifeCycle->Update(time, deltaTime);
    pLavaLifeCycle->Update(time, deltaTime);
}

void MiningTutorialScene::OnDisposeUI() {
    MiningScene::OnDisposeUI();
    // The scene lets go of the guide and the walkthrough only after the base class has taken down
    // its UI.
    pAnchorCharacter = nullptr;
    mWalkthrough = nullptr;
}

// What the room would settle.

void MiningTutorialScene::PurchaseItem(const Ref<BaseCatalogItemValueObject>& item,
                                       const Callback<void(int32_t)>& callback) {
    // Only mining upgrades are sold here. A refused purchase returns without touching the
    // callback, so a call with 0 means that the item was bought.
    const auto upgrade = As<MiningUpgradesCatalogItemValueObject>(item);
    const Ref<UserModel>& user = GameModels::pUser;
    if (!upgrade || !user || !user->Inventory || !user->MiningData) {
        return;
    }
    const std::optional<std::string> material = upgrade->getMaterialCostType();
    const int32_t cost = upgrade->getMaterialCostAmount();
    if (user->Inventory->GetAmount(UPGRADE_MATERIAL) < cost) {
        return;
    }
    // Laser and storage upgrades take effect in the mining data at once. One of another type would
    // only enter the inventory.
    if (upgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_LASER) {
        user->MiningData->SetLaserUpgrade(upgrade);
    } else if (upgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_STORAGE) {
        user->MiningData->SetStorageUpgrade(upgrade);
    }
    user->Inventory->AddItem(upgrade, 1, InventoryModel::TYPE_SESSION);
    user->Inventory->Consume(material.value_or(UPGRADE_MATERIAL), cost, InventoryModel::TYPE_SESSION);
    LogInfo("mining training: {} bought", upgrade->Id);
    // Listeners are told after the mining data and the inventory have changed, so they read the
    // new state. The simulated room follows, and the buyer's callback comes last.
    GameAction::BUY_TEMPORARY_ITEM->DispatchWithParams(Value(Ref<Object>(upgrade)));
    pTutorialCommandHandler->BuyTutorialItem(upgrade);
    if (callback) {
        callback(0);
    }
}

void MiningTutorialScene::CraftItem(const Ref<CraftingRecipeCatalogItemValueObject>& recipe,
                                    const Callback<void()>& callback,
                                    const Callback<void(const Ref<ServerError>&)>& fail) {
    const Ref<UserModel>& user = GameModels::pUser;
    // Everything is checked before anything is consumed, so a failed craft costs no ingredients.
    if (!recipe || !user || !user->Inventory || !recipe->IsReadyForCrafting()) {
        if (fail) {
            fail(ServerError::Unknown);
        }
        return;
    }
    // A recipe without an ingredient list uses up nothing.
    if (const auto& entries = recipe->Ingredients()->pValuesList) {
        for (const Ref<KeyValue>& ingredient : *entries) {
            user->Inventory->Consume(ingredient->pKey, ToInt32(ingredient->pValue), InventoryModel::TYPE_SESSION);
        }
    }
    // At least one item is made: an Amount of 0 gives 1, an Amount of 3 gives 3.
    user->Inventory->AddItem(recipe->ContentId, std::max(1, recipe->Amount), InventoryModel::TYPE_SESSION);
    const Ref<BaseCatalogItemValueObject> content =
        CatalogsModel::GetGameContentBy(recipe->ContentId, recipe->ContentCatalogSpace);
    // If the catalog does not know the content, the item has still been added. Only the
    // announcement is left out, and the sound and the callback follow as usual.
    if (content) {
        GameAction::BUY_TEMPORARY_ITEM->DispatchWithParams(Value(Ref<Object>(content)));
        sceneContext()->ContentBought(content);
    }
    Soma::GetInstance()->PlaySound(SoundConfig::GetFromId(CRAFT_SOUND));
    if (callback) {
        callback();
    }
}

void MiningTutorialScene::PlaceZozozaVadm(const Ref<ZozozaVadmCatalogItemValueObject>& item,
                                          const Ref<BaseVoxelMeshValueObject>& mesh) {
    // Placement is left to the simulated room, so it takes the same path as the training's mining.
    pTutorialCommandHandler->PlaceTutorialZozozaVadm(item, mesh);
}

Ref<BaseInteractionTooltip> MiningTutorialScene::GetChestTooltip() const {
    if (!pGameModeData || pGameModeData->pChests->empty()) {
        return nullptr;
    }
    // Only the first chest is looked up, which is enough for a record that carries one. The result
    // stays null until the chest handler has a chest at that very cell.
    const Ref<MiningChestData>& first = pGameModeData->pChests->front();
    const Ref<MiningChest> chest = pChestHandler->GetChestAt(first->pX, first->pY, first->pZ);
    return chest ? chest->pTitleTooltip : nullptr;
}

}  // namespace tl
