/*
 * Runs the login screen: it loads the arena and its models, builds the interface and the login
 * states, and then serves those states with scene changes, camera flights and the sliding robot
 * editor. The preparation is a queue whose order matters: the arena is read first, the bundle then
 * loads the sky and landscape that the arena named, and the interface, the states and the geometry
 * follow. The first state is entered inside that queue, while pFirstSetup still makes camera moves
 * immediate. OnInitialized then ends the previous session, and OnDisposeUI takes the interface
 * down in the reverse order of its building.
 */
#include "client/game/scenes/login/GameLoginScene.h"

#include <iterator>
#include <utility>

#include "base/Log.h"
#include "base/math/Vec3.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/hud/LevelUpStatusDisplayer.h"
#include "client/commonui/hud/QuestStatusDisplayer.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/config/OSConfig.h"
#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaBackgroundRenderer.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraTweenToBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/editors/ui/VehicleSimpleEditorDisplayer.h"
#include "client/game/scenes/login/states/LoginStateConfirmRobot.h"
#include "client/game/scenes/login/states/LoginStateLogin.h"
#include "client/game/scenes/login/states/LoginStateLoginWithUsers.h"
#include "client/game/scenes/login/states/LoginStateNewAccount.h"
#include "client/game/scenes/login/states/LoginStateNewUserIntro.h"
#include "client/game/scenes/login/states/LoginStatePresentation.h"
#include "client/game/scenes/login/ui/FlagItemRenderer.h"
#include "client/game/scenes/login/ui/FlagSelectPopUp.h"
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"
#include "client/game/scenes/login/ui/ResetPasswordPopup.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/crossproduct/CrossProductDataModel.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/OSLocale.h"
#include "client/managers/localization/ProcessLocaleLoadingSplitted.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/process/ProcessResourcesBundleLoading.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/tooltips/BaseTooltip.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/VehicleTemplatesItemCollection.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/ContentPromotionsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/KTZNewsCatalogItemCollection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/utils/Utils.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/process/BaseTextModerationProcess.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessChunksPrepare.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "platform/Clock.h"
#include "platform/PlatformDescription.h"
#include "platform/TimingLog.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

constexpr const char* NEW_ACCOUNT_UNAVAILABLE = "KT_LOGIN_NEW_ACCOUNT_UNAVAILABLE";
constexpr const char* FALLBACK_LOCALE = "en_US";
constexpr const char* FLAG_PREFIX = "flag.";
constexpr const char* SHOW_BOTTOM_BAR = "showBottomBar";
constexpr const char* HIDE_BOTTOM_BAR = "hideBottomBar";
/// How far ahead of the camera a flight's start look-at point lies.
constexpr double FLIGHT_LOOK_AHEAD = 100;
/// The timing log's names of the preparation's parts that its queue's steps hold.
constexpr const char* INTERFACE_STEP = "login-interface";
constexpr const char* STATES_STEP = "login-states";

/// What the scene needs in memory before any state is built: the layouts of its panels and name tags, its
/// pictures, the robot and effect files and the sounds of its cut-scene. Seasonal files are added in code.
constexpr const char* PRELOADED[] = {
    "jsonsprite.login.anchor_message_tooltip_json_sprite",
    ResetPasswordPopup::LAYOUT,
    FlagSelectPopUp::LAYOUT,
    FlagItemRenderer::LAYOUT,
    "big_asset.tarnivox_medium_logo",
    "big_asset.sunrays_asset",
    "vehicle.shadow_robot_01",
    "particle.teleport_effect_01",
};

}  // namespace

GameLoginScene::GameLoginScene(Value params) : GameScene(std::move(params)) {}

Ref<GameLoginScene> GameLoginScene::current() {
    return As<GameLoginScene>(BaseScene::current());
}

// Preparation: the screens of the last session are put away, then the arena, its geometry and the states.

void GameLoginScene::OnPreInitialization() {
    // Fetched at the very start, because enterFirstState and loginStateId later ask this model
    // whether it has active users.
    if (CrossProductController::pCrossProductDataModel) {
        CrossProductController::pCrossProductDataModel->FetchData();
    }
    resetSessionScreens();
    LoginHelper::pCountryPossibility = Utils::GetCurrentCountry();
    preloadResources();
    registerPreparation();
}

void GameLoginScene::resetSessionScreens() {
    const Ref<GlobalData>& global = GlobalData::GetInstance();
    if (global->pMusicPlayer) {
        // The same player starts again in playAmbience, once the scene is up.
        global->pMusicPlayer->Stop();
    }
    UserSessionHelper::pBrowser->pLast = nullptr;
    PopupManager::GetInstance()->RemoveAll(true);
    if (const Ref<PlovetteRoot>& root = global->plovetteRoot()) {
        root->HideActivityBar();
        if (root->pQuestStatusDisplayer) {
            root->pQuestStatusDisplayer->Hide(true);
        }
        if (root->pLevelUpStatusDisplayer) {
            root->pLevelUpStatusDisplayer->Hide(true);
        }
    }
}

void GameLoginScene::preloadResources() {
    PreloadResources(PreloadedResourceIds(pArena->IsNight()));
}

// Joins the fixed lists with what the season, the catalogue and the game parameters add. The hour
// is a parameter because preloadResources asks the arena for it, while ResourceIdsKnownAhead takes
// it from the local clock; it affects only the choice of the ambience.
std::vector<std::string> GameLoginScene::PreloadedResourceIds(bool night) {
    std::vector<std::string> ids(std::begin(GameLoginSceneHUD::RESOURCES_DEPENDENCIES),
                                 std::end(GameLoginSceneHUD::RESOURCES_DEPENDENCIES));
    ids.insert(ids.end(), std::begin(PRELOADED), std::end(PRELOADED));
    const Ref<SeasonManager>& season = SeasonManager::GetInstance();
    ids.push_back(season->GetLoginArenaFile());
    ids.push_back(season->GetVuzVehicleFile());
    // A portal item that the catalogue does not hold adds no id, and the rest of the list is still
    // made.
    if (const Ref<BaseCatalogItemValueObject> portal =
            CatalogsModel::GetGameContent(LoginStateNewUserIntro::PORTAL_ITEM)) {
        ids.push_back(portal->Get3DPreviewViewId());
    }
    // A country "FR" gives the id "flag.FR".
    for (const std::string& country : CatalogsModel::pGameParameters->pAvailableCountries) {
        ids.push_back(FLAG_PREFIX + country);
    }
    for (const Ref<SoundConfig>& sound :
         {SoundConfig::PORTAL_LOOP(), SoundConfig::SPAWN_EFFECT_OUT(), SoundConfig::INTRO_CAMERA_MOVEMENT_01(),
          season->GetSceneAmbience(SceneManager::SCENE_ID_LOGIN, night)}) {
        // The season may have no ambience for this scene and hour, so null entries are passed
        // over.
        if (sound) {
            ids.push_back(sound->pPath);
        }
    }
    return ids;
}

// Gives the model ids of the starting skins. The list can be shorter than the inventory: a skin
// found in neither catalogue, or whose model the resource manager does not know, is left out.
std::vector<std::string> GameLoginScene::InitialSkinModelIds() {
    std::vector<std::string> ids;
    for (const std::string& id : CatalogsModel::pGameParameters->pInitialSkinInventory) {
        // The inventory does not say which kind of skin an id names, so the body skins are asked
        // first and the weapon skins only when that finds nothing.
        Ref<BaseCatalogItemValueObject> skin = CatalogsModel::pBodySkinsCatalog->GetValueObject(id);
        if (!skin) {
            skin = CatalogsModel::pWeaponSkinsCatalog->GetValueObject(id);
        }
        if (skin && ResourceManager::GetInstance()->GetResource(skin->Get3DPreviewViewId())) {
            ids.push_back(skin->Get3DPreviewViewId());
        }
    }
    return ids;
}

// Joins three lists without removing duplicates, so the caller has to accept an id that occurs
// twice. The night test uses the local hour here, since it asks no arena.
std::vector<std::string> GameLoginScene::ResourceIdsKnownAhead() {
    std::vector<std::string> ids = GameScene::PreloadedByEveryPlayScene();
    const std::vector<std::string> own = PreloadedResourceIds(Arena::IsNightHour(Clock::LocalHourNow()));
    ids.insert(ids.end(), own.begin(), own.end());
    const std::vector<std::string> skins = InitialSkinModelIds();
    ids.insert(ids.end(), skins.begin(), skins.end());
    return ids;
}

// Reads the arena's world into a temporary record just to list the models that it names. The world
// file must already be in memory: until then, or when it cannot be parsed, the list is empty.
std::vector<std::string> GameLoginScene::ResourceIdsNamedByItsWorld() {
    const Ref<Resource> world =
        ResourceManager::GetInstance()->GetResource(SeasonManager::GetInstance()->GetLoginArenaFile());
    const Value content = world ? world->content() : Value();
    Ref<UserArenaValueObject> record = New<UserArenaValueObject>();
    // The type is tested first, so asBytes is reached only for content that holds bytes.
    if (!content.isBytes() || !ContentBlobParser::Arena.Import(content.asBytes(), record).ok()) {
        return {};
    }
    std::vector<std::string> ids;
    for (const std::string& id : ArenaRenderer::ModelIdsOf(*record)) {
        if (ResourceManager::GetInstance()->GetResource(id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

void GameLoginScene::registerPreparation() {
    const GameParametersDataCollection& parameters = *CatalogsModel::pGameParameters;
    Ref<LocaleEntry> locale = OSLocale::GetLocale();
    // A remembered login with a site brings the language of that site's country, and the fallback
    // locale stands in when the country has no entry. In other cases the present locale stays.
    if (hasRememberedLogin() && LoginHelper::pSite) {
        locale = parameters.GetLocaleEntryByCountry(*LoginHelper::pSite, true);
        if (!locale) {
            locale = parameters.GetLocaleEntry(FALLBACK_LOCALE);
        }
    }
    pInitializationProcessQueue->Register(New<ProcessLocaleLoadingSplitted>(locale));
    // The queued callbacks hold this reference, so the scene stays alive until they have run.
    Ref<GameLoginScene> self(this);
    pInitializationProcessQueue->Register(New<ProcessCallback>(
        Callback<void()>([self] { self->createArena(); }), LoadingMessageConstants::KT_LOADING_STEP_PROCESSING_VOXELS));
    // The bundle takes its place in the queue after createArena, so the sky and landscape ids
    // found while the arena is read can still be added before its turn comes.
    loadArenaAssets();
    pInitializationProcessQueue->Register(
        New<ProcessCallback>(Callback<void()>([self] {
                                 const uint32_t interfaceStep = TimingLog::BeginStep(INTERFACE_STEP);
                                 self->buildInterface();
                                 TimingLog::EndStep(INTERFACE_STEP, interfaceStep);
                                 const uint32_t statesStep = TimingLog::BeginStep(STATES_STEP);
                                 // The states must be registered before enterFirstState, which
                                 // picks one of them by its id.
                                 self->buildStates();
                                 self->enterFirstState();
                                 TimingLog::EndStep(STATES_STEP, statesStep);
                                 // Registers one more process on the very queue that is running
                                 // this callback. It cannot be registered with the others, because
                                 // the chunk manager is not there yet at that time.
                                 self->prepareGeometry();
                             }),
                             LoadingMessageConstants::KT_LOADING_STEP_PROCESSING_VOXELS));
}

void GameLoginScene::createArena() {
    const Ref<Resource> resource =
        ResourceManager::GetInstance()->GetResource(SeasonManager::GetInstance()->GetLoginArenaFile());
    const Value content = resource ? resource->content() : Value();
    // On failure the method returns before the arena joins the view, and pChunkManager may stay
    // null. That is why prepareGeometry, CellCorner and HalfGridCell each test it.
    if (!content.isBytes() || !pArena->InitFromBytearray(content.asBytes())) {
        // Without its world the scene still offers the login, over an empty view.
        LogWarn("login: the login arena {} did not load", SeasonManager::GetInstance()->GetLoginArenaFile());
        return;
    }
    pArena->setWorldClientTestMode(true);
    if (pArena->pChunkManager) {
        pArena->pChunkManager->InitLineChecker();
    }
    pKorvaneView->addChild(pArena);
    loadSkyAndLandscape();
}

void GameLoginScene::loadSkyAndLandscape() {
    const Ref<ArenaRenderer>& renderer = pArena->pArenaRenderer;
    // Without a renderer or a bundle there is nothing to name or to fill, so the arena goes on
    // without these two models.
    if (!renderer || !mArenaAssets) {
        return;
    }
    // The renderer has looked up the record's sky dome (its variant for the hour, when it has one) and landscape.
    for (const std::string& id : {renderer->pSkyDome->resourceId(), renderer->pLandscape->resourceId()}) {
        // An id that the resource manager does not know is not added, so the bundle is not asked
        // to load a file that has no entry.
        if (ResourceManager::GetInstance()->GetResource(id)) {
            mArenaAssets->RegisterResourceId(id);
        }
    }
}

/// The models of the arena's sky and landscape and of the starting skins, loaded before the geometry is built.
void GameLoginScene::loadArenaAssets() {
    Ref<ProcessResourcesBundleLoading> bundle =
        GetAndRegisterResourcesBundle(LoadingMessageConstants::KT_LOADING_STEP_PROCESSING_VOXELS);
    // Kept so that loadSkyAndLandscape can add to the bundle after it has been registered;
    // OnDisposeUI lets it go.
    mArenaAssets = bundle;
    bundle->RegisterResourceIds(InitialSkinModelIds());
    pInitializationProcessQueue->Register(bundle);
}

// The order follows the constructors: the picker takes the HUD, and the editor takes both the HUD
// and the picker.
void GameLoginScene::buildInterface() {
    pHud = New<GameLoginSceneHUD>();
    pPlovetteView->addChild(pHud);
    pColorPicker = New<GenericPickerSmall>(pHud);
    pEditor = New<VehicleSimpleEditorDisplayer>(pHud, pColorPicker, pMainUserRobot, false);
    if (pEditor->pContainer) {
        // The place of the open editor, read before any slide has moved it. Both slides count from
        // this value, since the container's own x may be halfway along when the next one starts.
        mEditorStartX = pEditor->pContainer->x();
    }
}

void GameLoginScene::buildStates() {
    Ref<GameLoginScene> self(this);
    pStateManager->pSimultaneousUpdate = true;
    pStateManager->RegisterState(New<LoginStatePresentation>(self), STATE_PRESENTATION);
    pStateManager->RegisterState(New<LoginStateLogin>(self), STATE_LOGIN);
    pStateManager->RegisterState(New<LoginStateLoginWithUsers>(self), STATE_LOGIN_WITH_USERS);
    pStateManager->RegisterState(New<LoginStateNewAccount>(self), STATE_NEW_ACCOUNT);
    pStateManager->RegisterState(New<LoginStateConfirmRobot>(self), STATE_CONFIRM_ROBOT);
    pStateManager->RegisterState(New<LoginStateNewUserIntro>(self), STATE_NEW_USER_INTRO);
}

// The presentation opens only when there is neither a remembered login nor an active account. For
// example, a remembered login without active accounts leads through ToLogin to STATE_LOGIN, and
// with active accounts to STATE_LOGIN_WITH_USERS.
void GameLoginScene::enterFirstState() {
    if (hasRememberedLogin() || knowsAccounts()) {
        ToLogin();
    } else {
        ToPresentation();
    }
    // Cleared after the state change, so a camera move that the first state asks for on entry is a
    // jump, and later ones are flights. Clearing it earlier would let the scene open in
    // mid-flight.
    pFirstSetup = false;
}

void GameLoginScene::prepareGeometry() {
    // The arena makes its chunk manager when it reads its world, so the geometry node is made after that.
    if (pArena->pChunkManager) {
        pInitializationProcessQueue->Register(New<ProcessChunksPrepare>(
            pArena->pChunkManager, LoadingMessageConstants::KT_LOADING_STEP_PROCESSING_VOXELS));
    }
}

bool GameLoginScene::hasRememberedLogin() const {
    return LoginHelper::pIsValidData;
}

bool GameLoginScene::knowsAccounts() const {
    const Ref<CrossProductDataModel>& known = CrossProductController::pCrossProductDataModel;
    // Without the model no accounts count as known, which leads to the plain login state.
    return known && known->HasActiveUsers();
}

// The interface and the robot on show, once the preparation is over.

void GameLoginScene::OnInitUI() {
    setUpRobot();
    placeRobot();
}

// Fills the editor with the starting chassis and all templates, then puts a copy of the first
// template on show. Without templates it stops after filling the editor, and the robot never joins
// the view.
void GameLoginScene::setUpRobot() {
    VehicleSimpleEditorDisplayer::ChassisList chassis;
    for (const std::string& id : CatalogsModel::pGameParameters->pInitialSkinInventory) {
        // Inventory ids that are not body skins, such as weapon skins, give null here and are
        // passed over, so the editor receives chassis only.
        if (auto skin = As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetValueObject(id))) {
            chassis.push_back(skin);
        }
    }
    const VehicleTemplatesItemCollection::TemplateList bodies = CatalogsModel::pVehicleTemplatesCatalog->valueObjects();
    if (pEditor) {
        pEditor->InitWithData(chassis, bodies);
    }
    if (bodies.empty()) {
        LogWarn("login: no robot templates, so no robot is on show");
        return;
    }
    // A copy, because the colours set below and the address written by TakeStoredRobotAddress
    // would otherwise end up in the catalogue's own template.
    auto first = As<UserVehicleValueObject>(bodies.front()->Clone());
    if (!first) {
        return;
    }
    // The template names its chassis and skin by id, and the skin supplies the colours. When no
    // skin is found, the template keeps the colours it came with.
    if (auto skin = As<BodySkinCatalogItemValueObject>(
            CatalogsModel::pBodySkinsCatalog->GetSkinForItem(first->ChassisCatalogId, first->ChassisSkinUniqueId))) {
        first->setChassisColors(skin->DefaultColors());
    }
    pMainUserRobot->Init(first);
    pMainUserRobot->AddBehavior(New<RobotAvatarAnimationBehavior>());
    pMainUserRobot->AddBehavior(New<ShadowBehavior>());
    pKorvaneView->addChild(pMainUserRobot);
    if (pEditor) {
        // Connected before Randomize, so a chassis load started by that call also reaches
        // OnChassisLoaded.
        pEditor->pChassisLoadedSignal->add(Bind(this, &GameLoginScene::OnChassisLoaded));
        pEditor->Randomize(false);
        // The editor stays out of sight until ShowEditor is called.
        pEditor->Hide();
    }
    if (pColorPicker) {
        pColorPicker->Hide();
    }
}

// Runs even when setUpRobot stopped early, as it touches only the robot's position and heading.
// Without a chunk manager the stand point is the origin.
void GameLoginScene::placeRobot() {
    const Vec3 at = CellStandPoint(ROBOT_CELL);
    pMainUserRobot->setPosition(at.x, at.y, at.z);
    pMainUserRobot->setRotation(0, ROBOT_HEADING, 0);
}

void GameLoginScene::OnChassisLoaded() {
    // A new chassis comes with its own clips and shadow; the robot of the login never carries a weapon.
    pMainUserRobot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_ANIMATION);
    // Made anew after the old one is removed; adding it alone would leave two animation behaviours
    // on the robot. The shadow keeps its behaviour and is only reset.
    pMainUserRobot->AddBehavior(New<RobotAvatarAnimationBehavior>());
    if (const Ref<Behavior> shadow = pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_SHADOW)) {
        shadow->Reset();
    }
    pMainUserRobot->RemoveAllWeapons();
}

// The world position of the cell's corner, or the origin when the arena has no chunk manager, so
// callers need no test of their own.
Vec3 GameLoginScene::CellCorner(const ArenaCell& cell) const {
    if (!pArena->pChunkManager) {
        return Vec3();
    }
    Vec3 corner;
    pArena->pChunkManager->ToWorldPosition(cell.x, cell.y, cell.z, &corner);
    return corner;
}

// The middle of the cell's floor: half a cell is added along x and z, and y stays at the corner's
// height. With a grid size of 10, a corner at (40, 0, 70) gives (45, 0, 75).
Vec3 GameLoginScene::CellStandPoint(const ArenaCell& cell) const {
    const Vec3 corner = CellCorner(cell);
    return Vec3(corner.x + HalfGridCell(), corner.y, corner.z + HalfGridCell());
}

double GameLoginScene::HalfGridCell() const {
    const Ref<WorldChunkManager>& cells = pArena->pChunkManager;
    // Zero without a chunk manager or its configuration, which makes the stand point fall back to
    // the corner.
    return cells && cells->pVoxelsConfig ? cells->pVoxelsConfig->pGridSize * 0.5 : 0;
}

// Copies only the identity of the stored robot onto the one on show, whose look and parts stay as
// they are. Does nothing when no robot has been set up.
void GameLoginScene::TakeStoredRobotAddress(const UserVehicleValueObject& stored) {
    const Ref<UserVehicleValueObject> shown = pMainUserRobot ? pMainUserRobot->pRobotVO : nullptr;
    if (!shown) {
        return;
    }
    shown->ContentId = stored.ContentId;
    // An empty region does not overwrite the one that the shown robot already has.
    if (!stored.ContentSocialRegion.empty()) {
        shown->ContentSocialRegion = stored.ContentSocialRegion;
    }
}

// Arrival: whatever session existed ends here.

void GameLoginScene::OnInitialized() {
    // Both groups go back to full volume, whatever level they were left at.
    Soma::GetInstance()->SetVolumeGroup(MUSIC_GROUP, 1);
    Soma::GetInstance()->SetVolumeGroup(SOUND_GROUP, 1);
    endPreviousSession();
    // Comes after the session reset, so a pending error has to outlive UserSessionHelper::Reset to
    // be shown here.
    UserSessionHelper::pError->ShowPendingError();
    playAmbience();
    if (ApplicationStateHandler::javascript) {
        // Paired with the hide call in OnDisposeUI. Both are skipped when there is no script
        // handler.
        ApplicationStateHandler::javascript->call(SHOW_BOTTOM_BAR);
    }
}

// Runs on every arrival at the login, also when no session came before, so each step has to cope
// with having nothing to clear.
void GameLoginScene::endPreviousSession() {
    CatalogsModel::pKtzNewsCatalogs->CleanLoginCache();
    CatalogsModel::pContentPromotionsCatalog->CleanLoginCache();
    UserSessionHelper::Reset();
    // The session reset keeps the menu that the lobby reopens; a log-out must not hand it to whoever logs in next.
    UserSessionHelper::pChoiceSessionHelper->pLast = nullptr;
    GameModels::Clean();
    BaseTextModerationProcess::ClearCache();
    if (ServiceManager::pSocialService) {
        ServiceManager::pSocialService->Logout();
    }
    ConnectionController::GetInstance()->DisposeAll();
}

void GameLoginScene::playAmbience() {
    // The hour is asked of the arena here, after its world has been read. Without an ambience or a
    // music player the scene stays silent.
    const Ref<SoundConfig> ambience =
        SeasonManager::GetInstance()->GetSceneAmbience(SceneManager::SCENE_ID_LOGIN, pArena->IsNight());
    const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer;
    if (ambience && music) {
        music->Play(ambience);
    }
}

// Each frame, after the base has updated the arena, the states and the camera.

void GameLoginScene::OnUpdate(double time, double deltaTime) {
    // OnDisposeUI sets the HUD and the editor to null, so each is tested on every frame.
    if (pHud) {
        pHud->Update(time, deltaTime);
    }
    if (pEditor) {
        pEditor->Update(time, deltaTime);
    }
    if (pMainUserRobot) {
        pMainUserRobot->Update(time, deltaTime);
    }
}

void GameLoginScene::OnLateUpdate(double time, double deltaTime) {
    if (pMainUserRobot) {
        pMainUserRobot->LateUpdate(time, deltaTime);
    }
}

void GameLoginScene::OnDisposeUI() {
    mArenaAssets = nullptr;
    if (ApplicationStateHandler::javascript) {
        ApplicationStateHandler::javascript->call(HIDE_BOTTOM_BAR);
    }
    // The slide moves the editor's container and fades the picker's, so it has to stop before
    // either is disposed.
    disposeEditorTween();
    // Each tag leaves the tooltip manager before it is disposed, so the manager does not keep a
    // disposed tag. Clearing the map afterwards keeps a second call from reaching the same tags.
    for (const auto& [key, tag] : pAccountNameTags) {
        TooltipManager::GetInstance()->RemoveTooltip(tag);
        tag->Dispose();
    }
    pAccountNameTags.clear();
    // Taken down in the reverse order of buildInterface: the editor uses the picker and the HUD,
    // and the picker uses the HUD.
    if (pEditor) {
        pEditor->Dispose();
        pEditor = nullptr;
    }
    if (pColorPicker) {
        pColorPicker->Dispose();
        pColorPicker = nullptr;
    }
    if (pHud) {
        pHud->Dispose();
        pHud = nullptr;
    }
}

// State changes.

void GameLoginScene::changeState(int32_t id) {
    // Only a real change is logged. The request still goes to the state manager when the id is the
    // current one.
    if (pStateManager->pCurrentStateId != id) {
        LogInfo("login: state {}", id);
    }
    pStateManager->ChangeState(id);
}

void GameLoginScene::ToPresentation() {
    changeState(STATE_PRESENTATION);
}

void GameLoginScene::ToLogin() {
    changeState(loginStateId());
}

// Worked out at each call, so a return to the login follows the accounts known at that moment, not
// those known when the scene opened.
int32_t GameLoginScene::loginStateId() const {
    return knowsAccounts() ? STATE_LOGIN_WITH_USERS : STATE_LOGIN;
}

void GameLoginScene::ToNewAccount() {
    // The state needs an embedded web view and is also refused on macOS, even where a web view
    // exists. A refusal opens a popup and leaves the current state running.
    if (!PlatformDescription::Current().embeddedWebView || OSConfig::IsRunningMacOS()) {
        SimpleTextPopup::OpenWith(NEW_ACCOUNT_UNAVAILABLE);
        return;
    }
    changeState(STATE_NEW_ACCOUNT);
}

void GameLoginScene::ToConfirmRobot() {
    changeState(STATE_CONFIRM_ROBOT);
    // Set after the change, so code that runs during the change still sees the earlier value.
    pAwaitingConfirmation = true;
}

void GameLoginScene::ToNewUserIntro() {
    changeState(STATE_NEW_USER_INTRO);
}

// The camera.

void GameLoginScene::MoveCameraTo(const Vec3& position, const Vec3& lookAt, bool playSound) {
    if (!pCamera) {
        return;
    }
    // During the preparation the camera is placed at once, without flight or sound.
    if (pFirstSetup) {
        pCamera->setPosition(position.x, position.y, position.z);
        pCamera->lookAt(lookAt.x, lookAt.y, lookAt.z);
        return;
    }
    if (playSound) {
        Soma::GetInstance()->PlaySound(SoundConfig::INTRO_CAMERA_MOVEMENT_01());
    }
    // Any flight under way is removed first, as two of them would both drive the camera. The start
    // is read after that, so the new flight sets out from where the old one left off.
    StopCameraMovement();
    Vec3 from;
    Vec3 direction;
    pCameraController->GetCameraPosition(false, from);
    pCameraController->GetCameraDir(false, direction);
    // The controller gives a direction, but a flight needs a point to look at, so one is set along
    // the view. From (0, 50, 0) with direction (0, 0, 1) it is (0, 50, 100), which keeps the first
    // frame of the flight on the present view.
    const Vec3 fromLookAt(from.x + direction.x * FLIGHT_LOOK_AHEAD, from.y + direction.y * FLIGHT_LOOK_AHEAD,
                          from.z + direction.z * FLIGHT_LOOK_AHEAD);
    auto flight = New<CameraTweenToBehavior>();
    // The sound flag also chooses the easing: a flight with sound starts and ends gently, and a
    // silent one sets off at full speed and only slows at the end.
    flight->From(from, fromLookAt)
        .To(position, lookAt)
        .SetTime(CAMERA_FLIGHT_TIME)
        .SetEasing(playSound ? &EasingFunctionQuintic::InOut : &EasingFunctionQuintic::Out);
    pCameraController->AddBehavior(flight);
}

void GameLoginScene::StopCameraMovement() {
    pCameraController->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_TWEEN_TO);
}

// The robot editor.

void GameLoginScene::ShowEditor() {
    if (!pEditor || !pEditor->pContainer) {
        return;
    }
    pEditor->Show();
    // The picker is shown and placed only while the editor is using it.
    if (pEditor->pColorPickerInUse && pColorPicker) {
        pColorPicker->Show();
        pEditor->PlaceColorPicker();
    }
    // A hiding slide that is still running would otherwise finish by hiding the editor that has
    // just been shown.
    disposeEditorTween();
    // The distance follows the screen's scale. With a start x of 300, a distance of 400 and a
    // scale of 0.5, the hidden place is 300 - 200 = 100.
    const double hiddenX = mEditorStartX - EDITOR_SLIDE_DISTANCE * ApplicationStateHandler::ScreenMinScale();
    // The slide starts from the hidden place wherever the container stands, while the fade below
    // starts from the picker's present alpha.
    std::vector<Ref<ITweenable>> moves = {
        TweenX::Create()->Tween(Ref<Object>(pEditor->pContainer), hiddenX, mEditorStartX, EDITOR_SLIDE_MS)};
    if (pColorPicker && pColorPicker->container()) {
        moves.push_back(TweenAlpha::Create()->Tween(Ref<Object>(pColorPicker->container()),
                                                    pColorPicker->container()->alpha(), 1, EDITOR_SLIDE_MS));
    }
    Ref<TweenTimeline> slide = TweenTimeline::Create()->SetPrepare(false)->Append(moves);
    Ref<GameLoginScene> self(this);
    // The callback holds the scene alive while the slide runs. It tests the editor and the picker
    // again, because OnDisposeUI may have set them to null by then.
    slide->OnComplete([self](const Value&) {
        self->mEditorTween = nullptr;
        if (self->pEditor && self->pEditor->pContainer) {
            // Sets the exact end values, so the rest position does not depend on the last step of
            // the tween.
            self->pEditor->pContainer->setX(self->mEditorStartX);
        }
        if (self->pColorPicker && self->pColorPicker->container()) {
            self->pColorPicker->container()->setAlpha(1);
        }
    });
    // Stored before the start, so a slide that completed at once would still clear the member and
    // not leave a finished tween in it.
    mEditorTween = slide;
    slide->Start();
}

void GameLoginScene::HideEditor() {
    if (!pEditor || !pEditor->pContainer) {
        return;
    }
    disposeEditorTween();
    const double hiddenX = mEditorStartX - EDITOR_SLIDE_DISTANCE * ApplicationStateHandler::ScreenMinScale();
    // Starts from the present x, so hiding during a showing slide turns back from where the editor
    // is, without a jump.
    std::vector<Ref<ITweenable>> moves = {
        TweenX::Create()->Tween(Ref<Object>(pEditor->pContainer), pEditor->pContainer->x(), hiddenX, EDITOR_SLIDE_MS)};
    if (pColorPicker && pColorPicker->container()) {
        moves.push_back(TweenAlpha::Create()->Tween(Ref<Object>(pColorPicker->container()),
                                                    pColorPicker->container()->alpha(), 0, EDITOR_SLIDE_MS));
    }
    Ref<TweenTimeline> slide = TweenTimeline::Create()->SetPrepare(false)->Append(moves);
    Ref<GameLoginScene> self(this);
    // The editor and the picker are hidden only when the slide is over; hiding them earlier would
    // cut the movement off.
    slide->OnComplete([self](const Value&) {
        self->mEditorTween = nullptr;
        if (self->pEditor) {
            self->pEditor->Hide();
        }
        if (self->pColorPicker) {
            self->pColorPicker->Hide();
        }
    });
    mEditorTween = slide;
    slide->Start();
}

void GameLoginScene::disposeEditorTween() {
    if (mEditorTween) {
        // Moved into a local first, so the member is already given up while Dispose runs, and a
        // callback that leads back here does not dispose the same tween twice.
        Ref<ITweenable> running = std::move(mEditorTween);
        running->Dispose();
    }
}

}  // namespace tl
