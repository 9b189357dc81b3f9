/*
 * Carries out what shared screens ask of the running scene: using or buying content, social items,
 * pets, camera mode, hiding the interface and inviting players. Content requests are sorted by
 * ownership and kind and end in a use or a popup, with mBoughtItem bridging a purchase and the
 * answer to its popup. Invites go out at once when a room exists; otherwise they wait in
 * mInviteQueue while a GameJoinerFlow enters one, and its callbacks send the queue or end the
 * attempt. The play scene is looked up anew on each call, so these actions also cope with there
 * being none.
 */
#include "client/managers/scene/BaseSceneContext.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/browser/BrowserUseContentConfirmationPopup.h"
#include "client/commonui/browser/BrowserUserContentGenericPopup.h"
#include "client/commonui/camera/NotEnoughPhotosAvailablePopup.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/browser/specific/pets/BrowserPetPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/socialitems/ZozozaVadmsActiveData.h"
#include "client/game/components/ui/popups/BundlePurchasedPopup.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/ICatalog.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/catalogs/liveops/VipProductsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/game/GameJoinerFlow.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PhotoUserModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/process/specific/ProcessZozozaVadmUsage.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {
namespace {

constexpr const char* INVITE_COMMAND = "itg";
constexpr int32_t NO_BROWSER_TAB = -1;

// Spaces are compared by address, so only the shared CatalogSpace constants match. The item must
// not be null.
bool IsInSpace(const Ref<BaseCatalogItemValueObject>& item, const CatalogSpace& space) {
    return item->catalogSpace() == &space;
}

// An item from another space counts as social too when the social item catalogue lists its id.
bool IsSocialItem(const Ref<BaseCatalogItemValueObject>& item) {
    return IsInSpace(item, CatalogSpace::CATALOG_SPACE_SOCIAL_ITEM) ||
           CatalogsModel::pZozozaVadmsCatalog->GetValueObject(item->Id);
}

/// Exclusive to VIP members: a VIP-only item is not offered for buying outside the VIP offers.
/// Whether the item is among the content exclusive to VIP members, which the shops show but do not sell. An item
/// that only a VIP may buy is not such content: a VIP buys it, and the buy question tells anyone else why not.
bool IsVipExclusive(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<VipProductsCatalogItemCollection>& products = CatalogsModel::pVipProductsCatalog;
    // A missing catalogue and a missing list both mean that nothing is exclusive.
    const auto exclusive = products ? products->GetExclusiveGameContent() : std::nullopt;
    return exclusive && std::any_of(exclusive->begin(), exclusive->end(),
                                    [&item](const auto& entry) { return entry && entry->Id == item->Id; });
}

Value ProfileIdList(const std::vector<std::string>& profileIds) {
    Value list = Value::MakeList();
    for (const std::string& id : profileIds) {
        list.push(id);
    }
    return list;
}

/// The scenes in which quests count the player's actions.
constexpr int32_t QUEST_RELATED_SCENES[] = {
    SceneManager::SCENE_ID_LOBBY,
    SceneManager::SCENE_ID_VIP_LOBBY,
    SceneManager::SCENE_ID_HOME,
    SceneManager::SCENE_ID_CHAT_SCENE,
    SceneManager::SCENE_ID_BATTLE,
    SceneManager::SCENE_ID_BATTLE_TUTORIAL,
    SceneManager::SCENE_ID_HORDE_MODE,
    SceneManager::SCENE_ID_PARKOUR_SCENE,
    SceneManager::SCENE_ID_PARKOUR_TUTORIAL,
    SceneManager::SCENE_ID_MINING_SCENE,
    SceneManager::SCENE_ID_MINING_TUTORIAL,
    SceneManager::SCENE_ID_ARENA_CREATOR,
    SceneManager::SCENE_ID_HOME_EDITOR,
    SceneManager::SCENE_ID_PREFAB_CREATOR,
    SceneManager::SCENE_ID_VEHICLE_CREATOR,
};

}  // namespace

bool BaseSceneContext::IsQuestRelated() const {
    const int32_t scene = SceneManager::GetInstance()->currentScene();
    return std::find(std::begin(QUEST_RELATED_SCENES), std::end(QUEST_RELATED_SCENES), scene) !=
           std::end(QUEST_RELATED_SCENES);
}

bool BaseSceneContext::showFog() const {
    return CatalogsModel::pGameParameters->pFogPropertyEnabled;
}

// Expects a non-null item, which UseOrBuyGameContent has made sure of before it asks.
bool BaseSceneContext::ShouldOpenBuyConfirmationPopup(const Ref<BaseCatalogItemValueObject>& catalogItem) const {
    return IsInSpace(catalogItem, CatalogSpace::CATALOG_SPACE_BODY) ||
           IsInSpace(catalogItem, CatalogSpace::CATALOG_SPACE_WEAPON) ||
           IsInSpace(catalogItem, CatalogSpace::CATALOG_SPACE_BUNDLE) ||
           IsInSpace(catalogItem, CatalogSpace::CATALOG_SPACE_PET_ACCESSORY);
}

// The order of the checks decides the outcome. An owned social item is used even if its level is
// locked, while an owned weapon passes the ownership branch, because it wants the confirmation
// popup, and can then still stop at the level lock. An item neither owned nor locked ends at the
// buy popup unless it is VIP exclusive, in which case nothing opens.
void BaseSceneContext::UseOrBuyGameContent(const Ref<BaseCatalogItemValueObject>& catalogItem) {
    if (!catalogItem) {
        return;
    }
    if (As<ICustomRemoveCatalogValueObject>(catalogItem)) {
        UseCustomRemoveItem(catalogItem);
        return;
    }
    const bool owned = GameModels::PlayerOwns(catalogItem->Id);
    if (owned && !ShouldOpenBuyConfirmationPopup(catalogItem)) {
        UseGameContent(catalogItem);  // ownership decides before any level lock
        return;
    }
    if (catalogItem->IsLevelLocked()) {
        NotEnoughLevelPopup::OpenWithLevelLock(catalogItem);
        return;
    }
    // Owners are exempt, so an owned body that is also VIP exclusive still reaches the popup.
    if (!owned && IsVipExclusive(catalogItem)) {
        return;
    }
    BrowserBuyContentConfirmationPopup::OpenWith(catalogItem);
}

void BaseSceneContext::UseGameContent(const Ref<BaseCatalogItemValueObject>& catalogItem) {
    // The social test comes first, so an item that is both social and a pet is used as a social
    // item. Anything that is neither is ignored.
    if (catalogItem && IsSocialItem(catalogItem)) {
        UseZozozaVadm(catalogItem);
    } else if (const auto petKind = As<PetsCatalogItemValueObject>(catalogItem)) {
        BrowserPetPopup::AdoptPet(petKind);
    }
}

void BaseSceneContext::OpenUserContent(const Ref<UserContentValueObject>& content,
                                       const Ref<BrowserConfiguration>& browser) {
    BrowserUserContentGenericPopup::OpenWith(content, NO_BROWSER_TAB, browser);
}

void BaseSceneContext::ContentBought(const Ref<BaseCatalogItemValueObject>& catalogItem) {
    if (!catalogItem) {
        return;
    }
    if (IsInSpace(catalogItem, CatalogSpace::CATALOG_SPACE_BUNDLE)) {
        BundlePurchasedPopup::ShowForBundle(catalogItem);
        return;
    }
    // The popup's answer carries only a number, so the item waits here for onUseNowAnswer. A
    // second purchase before the answer replaces it.
    mBoughtItem = catalogItem;
    BrowserUseContentConfirmationPopup::OpenWith(catalogItem, Bind(this, &BaseSceneContext::onUseNowAnswer));
}

// Only answer 0 uses the item. Either way the stored item is taken out first, so a repeated answer
// finds nothing to use.
void BaseSceneContext::onUseNowAnswer(int32_t answer) {
    Ref<BaseCatalogItemValueObject> item = std::exchange(mBoughtItem, nullptr);
    if (answer == 0 && item) {
        UseGameContent(item);
    }
}

// Compares the uses already running with the item's limits, where zero or less means unlimited.
// The room limit is tested first: with RoomLimit 3 and UserLimit 1, totals of 3 and 1 give the
// room result, while totals of 2 and 1 give the user result.
int32_t BaseSceneContext::CountSocialItemUse(const Ref<ZozozaVadmCatalogItemValueObject>& item) const {
    if (item->RoomLimit <= 0 && item->UserLimit <= 0) {
        return SOCIAL_ITEM_RESULT_OK;
    }
    // Stays null when there is no scene or arena, no user for a user effect, or the category is
    // none of these three. Both totals then count as 0, which is below any positive limit, so the
    // use is allowed.
    Ref<ZozozaVadmsActiveData> uses;
    Ref<GameScene> scene = GameScene::current();
    if (item->Category == ZozozaVadmCatalogItemValueObject::CATEGORY_ROOM_EFFECT && scene && scene->pArena) {
        uses = scene->pArena->GetZozozaVadmsDataRelatedTo(item, true, false, true);
    } else if (item->Category == ZozozaVadmCatalogItemValueObject::CATEGORY_ROOM_ITEM && scene && scene->pArena) {
        uses = scene->pArena->GetZozozaVadmsDataRelatedTo(item, false, true, false);
    } else if (item->Category == ZozozaVadmCatalogItemValueObject::CATEGORY_USER_EFFECT && GameModels::pUser) {
        uses = GameModels::pUser->UserEffects->GetUserEffect(item->UniqueId);
    }
    const int32_t roomTotal = uses ? uses->roomTotal : 0;
    const int32_t userTotal = uses ? uses->userTotal : 0;
    if (item->RoomLimit > 0 && roomTotal >= item->RoomLimit) {
        return SOCIAL_ITEM_RESULT_ROOM_LIMIT;
    }
    if (item->UserLimit > 0 && userTotal >= item->UserLimit) {
        return SOCIAL_ITEM_RESULT_USER_LIMIT;
    }
    return SOCIAL_ITEM_RESULT_OK;
}

void BaseSceneContext::UseZozozaVadm(const Ref<BaseCatalogItemValueObject>& catalogItem) {
    if (!catalogItem) {
        return;
    }
    // Popups are closed before the limits are checked; done afterwards, this would also close the
    // popup that explains a refusal.
    PopupManager::GetInstance()->RemoveAll();
    // The running use ends before the new one is counted, and it stays ended even if the new one
    // is refused.
    StopZozozaVadm();
    Ref<ZozozaVadmCatalogItemValueObject> socialItem = As<ZozozaVadmCatalogItemValueObject>(catalogItem);
    const int32_t result = socialItem ? CountSocialItemUse(socialItem) : SOCIAL_ITEM_RESULT_OK;
    // A result other than OK can only come from CountSocialItemUse, so socialItem is not null
    // inside this branch.
    if (result != SOCIAL_ITEM_RESULT_OK) {
        HandleZozozaVadmError(result, socialItem->Category, socialItem->Name);
        return;
    }
    GameAction::USE_SOCIAL_ITEM->DispatchWithParams(Value(catalogItem));
    mSocialItemUse = New<ProcessZozozaVadmUsage>(socialItem);
}

void BaseSceneContext::HandleZozozaVadmError(int32_t result, const std::string& category, const std::string& name) {
    std::string key;
    if (result == SOCIAL_ITEM_RESULT_ROOM_LIMIT) {
        key = "KT_SOCIAL_ITEM_MAX_ROOM";
    } else if (result == SOCIAL_ITEM_RESULT_USER_LIMIT) {
        key = category == ZozozaVadmCatalogItemValueObject::CATEGORY_USER_EFFECT
                  ? "KT_SOCIAL_ITEM_PLAYER_EFFECT_MAX_USER"
                  : "KT_SOCIAL_ITEM_MAX_USER";
    } else {
        // OK and unknown results show nothing.
        return;
    }
    // The name is itself a localization key, so it is translated before it goes into the message.
    const std::string text = Text::ReplaceFirst(localize(key), "{name}", localize(name));
    SimpleTextPopup::OpenWith(text, localize("DLVMOBILE_OOPS"), nullptr, SimpleTextPopup::POPUP_NORMAL);
}

void BaseSceneContext::StopZozozaVadm() {
    // The member is emptied before Dispose runs, so a nested call to this method finds nothing
    // left to stop.
    if (Ref<ProcessZozozaVadmUsage> use = std::exchange(mSocialItemUse, nullptr)) {
        use->Dispose();
    }
}

// Notifications are hidden even without a play scene; the rest needs one. Whether the camera mode
// or the scene's own interface steps aside is decided at the moment of the call, and ShowUI
// decides again for itself, so starting or stopping the camera mode between the two changes which
// side is restored.
void BaseSceneContext::HideUI() {
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->HideNotifications();
    }
    Ref<GameScene> scene = GameScene::current();
    if (!scene) {
        return;
    }
    scene->HideInputSchemeView(VISIBLE_BY_POPUP);
    if (scene->HasCameraModeBehavior()) {
        scene->SetCameraModeActive(false);  // the camera mode pauses instead of the scene's interface
    } else {
        OnHideUI();
    }
}

void BaseSceneContext::ShowUI() {
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->ShowNotifications();
    }
    Ref<GameScene> scene = GameScene::current();
    if (!scene) {
        return;
    }
    scene->ShowInputSchemeView(VISIBLE_BY_POPUP);
    if (scene->HasCameraModeBehavior()) {
        scene->SetCameraModeActive(true);
    } else {
        OnShowUI();
    }
}

void BaseSceneContext::AddOrRemovePet(const Ref<UserPetValueObject>& data) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!data || !user) {
        return;
    }
    Ref<GameScene> scene = GameScene::current();
    // A reference of its own, not an alias of the session's field, so the old pet stays available
    // below while the selection changes.
    const Ref<UserPetValueObject> selected = user->Session->Pet->selectedPet();
    // Pets are matched by ContentId, so a different object for the same pet also counts as the
    // selected one and toggles it off.
    if (selected && selected->ContentId == data->ContentId) {
        // The room is told only if the pet was really in this scene's roster. The selection is
        // cleared in any case, for example when the pet was chosen outside a play scene.
        if (scene && scene->HasPetInRoster(data->ContentId)) {
            scene->RemovePetFromRoster(data->ContentId);
            if (Ref<SFSGameConnection> connection = activeGameConnection()) {
                connection->SendOnly(SFSCommand::DISMISS_PET, Value(data->ContentId));
            }
        }
        user->Session->Pet->setSelected(nullptr);
        return;
    }
    if (scene) {
        // The former pet leaves before the new one joins, so the player's selected pets do not
        // pile up in the roster.
        if (selected && scene->HasPetInRoster(selected->ContentId)) {
            scene->RemovePetFromRoster(selected->ContentId);
        }
        AddPet(data);
        scene->CloseSocialItemsHud();
    }
    // Reached without a play scene as well: the choice is then only remembered in the session.
    user->Session->Pet->setSelected(data);
}

void BaseSceneContext::AddPet(const Ref<UserPetValueObject>& vo) {
    if (Ref<GameScene> scene = GameScene::current(); scene && vo) {
        scene->AddPetToRoster(vo);
    }
}

void BaseSceneContext::StartCameraMode() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->PhotoData->HasPhotos()) {
        OpenCameraMode();
        return;
    }
    // The popup may outlive this context, so its callback holds it weakly and does nothing once it
    // is gone. Only an answer of true opens the camera mode.
    NotEnoughPhotosAvailablePopup::OpenWith(
        Callback<void(bool)>([weak = Weak<BaseSceneContext>(Ref<BaseSceneContext>(this))](bool open) {
            Ref<BaseSceneContext> context = weak.lock();
            if (context && open) {
                context->OpenCameraMode();
            }
        }));
}

void BaseSceneContext::OpenCameraMode() {
    if (Ref<GameScene> scene = GameScene::current()) {
        // HideUI picks its branch by whether the scene has a camera behavior, so it runs before
        // one is started and hides the scene's own interface. After the start it would pause the
        // new camera mode instead. StopCameraMode mirrors this by stopping first and showing
        // afterwards.
        HideUI();
        scene->StartCameraModeBehavior();
    }
}

void BaseSceneContext::StopCameraMode() {
    if (Ref<GameScene> scene = GameScene::current()) {
        scene->StopCameraModeBehavior();
        ShowUI();
    }
}

// An aggregate alone is not enough, since CreateOrConnectToRoom may work on one before it has room
// information. The session's pGame and pLevel must already exist.
bool BaseSceneContext::RoomExists() {
    const Ref<GameInstanceAggregate>& room = UserSessionHelper::pGame->pLevel->pAggregate;
    return room && room->HasRoomInformation();
}

// Keeps the order of the invites and drops repeats: with A and B waiting, another B leaves the
// queue as A, B.
void BaseSceneContext::queueInvite(const std::string& profileId) {
    if (std::find(mInviteQueue.begin(), mInviteQueue.end(), profileId) == mInviteQueue.end()) {
        mInviteQueue.push_back(profileId);
    }
}

void BaseSceneContext::InviteToSceneSingle(const std::string& profileId) {
    if (RoomExists()) {
        SendSingleInviteTo(profileId);
        return;
    }
    queueInvite(profileId);
    // A flow already held means a join is under way, and OnEnterSuccess will send this invite with
    // the others. Inviting A and then B before the room exists therefore starts one join and sends
    // one request with both ids.
    if (!mJoinFlow) {
        CreateOrConnectToRoom();
    }
}

void BaseSceneContext::InviteToScene(const std::vector<std::string>& profileIds) {
    if (RoomExists()) {
        SendInviteTo(profileIds);
        return;
    }
    for (const std::string& id : profileIds) {
        queueInvite(id);
    }
    // An empty list still starts a join when there is neither a room nor a flow.
    if (!mJoinFlow) {
        CreateOrConnectToRoom();
    }
}

void BaseSceneContext::SendInviteTo(const std::vector<std::string>& profileIds) {
    // Without an active game connection nothing is sent, and the ids are not put back into the
    // queue.
    if (Ref<SFSGameConnection> connection = activeGameConnection()) {
        LogInfo("room: {} players invited", profileIds.size());
        // The request takes the ids themselves and puts them under its key.
        connection->SendOnly(INVITE_COMMAND, ProfileIdList(profileIds));
    }
}

void BaseSceneContext::SendSingleInviteTo(const std::string& profileId) {
    // Goes through the virtual SendInviteTo, so a subclass that overrides only that one also
    // changes single invites.
    SendInviteTo({profileId});
}

bool BaseSceneContext::IsProfileIdInScene(const std::string& profileId) const {
    Ref<GameScene> scene = GameScene::current();
    return scene && scene->HasProfileInRoster(profileId);
}

// Prepares the room's data, then starts the flow that enters it. The callbacks given here replace
// any stored earlier, and the invite methods pass none, so they call this only while no flow is
// held.
void BaseSceneContext::CreateOrConnectToRoom(const Callback<void()>& success, const Callback<void()>& fail) {
    mJoinSuccess = success;
    mJoinFail = fail;
    // Copied rather than referenced, because a new aggregate may be assigned to it below.
    Ref<GameInstanceAggregate> room = UserSessionHelper::pGame->pLevel->pAggregate;
    if (!room) {
        // A new room owned by the player; the own robot's participant record comes with the play scene.
        room = New<GameInstanceAggregate>();
        room->setOwnerId(GameModels::pUser ? GameModels::pUser->ActorId : 0);
    }
    const Ref<UserArenaValueObject>& world = UserSessionHelper::pGame->pLevel->pSelectedLevel;
    const std::string country = GameModels::pUser ? GameModels::pUser->Country.value_or("") : std::string();
    const Ref<BaseScene> scene = BaseScene::current();
    // With no level selected, Setup is skipped and the aggregate goes to the flow as it is.
    // Otherwise its own uuid is passed back in, so an existing room keeps its identity while its
    // world data is refreshed.
    if (world) {
        room->Setup(room->uuid(), world->ContentId, world->ContentVersion, country, scene ? scene->gameMode() : -1,
                    world->ContentName, world->LayoutId);
    }
    mAggregate = room;
    // The context owns the flow, and the flow is given these callbacks; strong references in them
    // would make the two keep each other alive. A callback that comes after the context is gone
    // does nothing.
    Weak<BaseSceneContext> weak(Ref<BaseSceneContext>(this));
    mJoinFlow = New<GameJoinerFlow>(room, Callback<void()>([weak] {
                                        if (Ref<BaseSceneContext> context = weak.lock()) {
                                            context->OnJoinSuccess();
                                        }
                                    }),
                                    Callback<void()>([weak] {
                                        if (Ref<BaseSceneContext> context = weak.lock()) {
                                            context->OnEnterSuccess();
                                        }
                                    }),
                                    Callback<void()>([weak] {
                                        if (Ref<BaseSceneContext> context = weak.lock()) {
                                            context->OnJoinFailed(nullptr);
                                        }
                                    }),
                                    ShouldFetchLevel());
    // Start may call back before it returns, and both OnEnterSuccess and OnJoinFailed clear
    // mJoinFlow. This second reference keeps the flow alive until Start is done. The member is set
    // beforehand so that those callbacks find it.
    Ref<GameJoinerFlow> flow = mJoinFlow;
    flow->Start();
}

// Joining comes before entering: this only puts the player's state on the own robot's record,
// while the flow stays held and the invites stay queued until OnEnterSuccess. Without a scene,
// robot or record there is nothing to mark.
void BaseSceneContext::OnJoinSuccess() {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<RobotAvatar> own = scene ? scene->pMainUserRobot : nullptr;
    const Ref<GameModeUserData> record = own ? own->pGameModeData : nullptr;
    if (!record) {
        return;
    }
    record->State = GetPlayerState();
    // An editor in its advanced mode is in the room without a robot: the record stays on the roster, the robot
    // goes.
    if (record->State == PLAYER_STATE_ADVANCED_EDITOR && scene->pRemoteRobotController) {
        scene->pRemoteRobotController->Remove(record->SmartfoxUserId, false, true);
    }
}

void BaseSceneContext::OnEnterSuccess() {
    // Cleared first, so isJoining() is false by the time the success callback runs and that
    // callback may start another join.
    mJoinFlow = nullptr;
    if (!mInviteQueue.empty()) {
        std::vector<std::string> queued = std::move(mInviteQueue);
        // A moved-from vector is only guaranteed to be valid, not empty, so it is cleared
        // explicitly. Working from the local list also leaves the member free for ids queued while
        // sending.
        mInviteQueue.clear();
        SendInviteTo(queued);
    }
    // Taken out of the member before the call, so it runs once and can itself pass new callbacks
    // to CreateOrConnectToRoom without having them wiped afterwards.
    if (Callback<void()> success = std::exchange(mJoinSuccess, nullptr)) {
        success();
    }
}

void BaseSceneContext::OnJoinFailed(const Ref<ServerError>&) {
    // The member is empty before the flow is disposed, so a nested failure skips this step, and
    // the fail callback below can already start a new attempt.
    if (Ref<GameJoinerFlow> flow = std::exchange(mJoinFlow, nullptr)) {
        flow->Dispose();
    }
    // The queued invites stay: the next invite tries the room again and then sends them all.
    if (Callback<void()> fail = std::exchange(mJoinFail, nullptr)) {
        fail();
    }
}

// An override should still call this base version, as nothing else here stops the flow at
// disposal. It can run more than once, since each step leaves its member empty.
void BaseSceneContext::Dispose() {
    StopZozozaVadm();
    // A join under way would go on against a scene that is gone.
    if (Ref<GameJoinerFlow> flow = std::exchange(mJoinFlow, nullptr)) {
        flow->Dispose();
    }
    mJoinSuccess = nullptr;
    mJoinFail = nullptr;
    // A use-now answer that arrives after this finds no item and does nothing.
    mBoughtItem = nullptr;
}

}  // namespace tl
