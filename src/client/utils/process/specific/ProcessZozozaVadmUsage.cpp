/*
 * Runs the use of a social item as a queue of steps that fill in one shared placement record,
 * which goes to the user service once the queue completes. The item's usage flags decide which
 * steps are registered, and constructing the flow also starts it. The steps take their input from
 * popups, menus or the robot's position and write it into the record through a shared reference. A
 * refusal goes through the cancel callback, which announces the abandoned use and disposes the
 * flow. Disposing clears the item and the record, so nothing is sent after it.
 */
#include "client/utils/process/specific/ProcessZozozaVadmUsage.h"

#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationGameModes.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayMainMenus.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/popups/ZozozaVadmsData.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/commonui/ui/socialitems/SocialItemTextPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/addmesh/MeshEditorValidation.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelCompositionPlacement.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {
namespace {

/// The top face of a cell, where placed items stand.
constexpr int32_t SOCIAL_FACE_TOP = 32;
constexpr const char* SOCIAL_PLACE_QUESTION = "KT_SOCIAL_PLACE_HERE";
// The statistics of a creation that a placed item shows beside it.
constexpr const char* STAT_COMMENTS = "Comments";
constexpr const char* STAT_LIKES = "Likes";
constexpr const char* STAT_PET_ACTIONS = "PetActions";

// Reads one statistic as a number; content without statistics counts as 0.
int32_t LinkedStat(const UserContentValueObject& content, const char* name) {
    return content.Stats ? ToInt32(content.Stats->GetValue(name)) : 0;
}

/// A cell of the scene's grid.
struct SocialCell {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

/// The cell of a world point on the scene's grid, or none without a play scene.
std::optional<SocialCell> SocialCellOf(double x, double y, double z) {
    const Ref<GameScene> scene = GameScene::current();
    // The grid belongs to the arena's chunk manager, so each link of the chain is checked before
    // the conversion.
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return std::nullopt;
    }
    Vec3 cell;
    scene->pArena->pChunkManager->ToGridPosition(x, y, z, &cell);
    return SocialCell{ToInt32(cell.x), ToInt32(cell.y), ToInt32(cell.z)};
}

/// The one cell that a social item takes, as the record's placement: its cell, the top face and no turn.
void PlaceRecordAt(BaseVoxelMeshValueObject& record, const SocialCell& cell) {
    record.GridX = cell.x;
    record.GridY = cell.y;
    record.GridZ = cell.z;
    record.Face = SOCIAL_FACE_TOP;
    record.Rotation = 0;
    // The turn is kept twice, in the record and in its extra data, and both must be given the same
    // value.
    record.ExtraData->pRotation = 0;
    // The cell list is replaced, not extended, so placing a record again leaves no cells of the
    // earlier place.
    record.TileList = std::vector<Ref<IntVector>>{New<IntVector>(cell.x, cell.y, cell.z)};
}

/// The cells of a fitting composition as the record's placement: its origin, the origin plus each offset in the
/// composition's order, and the composition's index as the turn.
void PlaceRecordOn(BaseVoxelMeshValueObject& record, const VoxelCompositionPlacement& placement) {
    record.GridX = placement.pX;
    record.GridY = placement.pY;
    record.GridZ = placement.pZ;
    record.Face = SOCIAL_FACE_TOP;
    // The index of the composition that fitted serves as the turn, so index 2 is stored as
    // rotation 2 in both places.
    record.Rotation = placement.pCompositionIndex;
    record.ExtraData->pRotation = placement.pCompositionIndex;
    std::vector<Ref<IntVector>> cells;
    for (const Ref<IntVector>& offset : placement.pComposition->cells()) {
        // The offsets are relative to the origin: with origin (10, 4, 7), the offset (1, 0, 0)
        // becomes the cell (11, 4, 7).
        cells.push_back(
            New<IntVector>(placement.pX + offset->pX, placement.pY + offset->pY, placement.pZ + offset->pZ));
    }
    record.TileList = std::move(cells);
}

/// Places the record with its base on the cell, as the editor's placement check finds room for the item there.
void PlaceOnTheCell(BaseVoxelMeshValueObject& record, const Ref<ZozozaVadmCatalogItemValueObject>& item,
                    const GameScene& scene, const SocialCell& cell) {
    // The server judges the placement, so the check's verdict is not waited for: its cells are taken when it gives
    // any, and the one cell when it refuses them all (the cell over a robot leans on no block).
    const Ref<EditorToolRejectionReason> rejection = New<EditorToolRejectionReason>();
    // The check needs an object to write its reason into, but the reason is not read: only the
    // returned placement counts.
    const Ref<VoxelCompositionPlacement> placement =
        MeshEditorValidation::ValidateMesh(item, *scene.pArena->pChunkManager, scene.pArena.get(), false, cell.x,
                                           cell.y, cell.z, SOCIAL_FACE_TOP, *rejection);
    if (placement && placement->pComposition) {
        PlaceRecordOn(record, *placement);
    } else {
        PlaceRecordAt(record, cell);
    }
}

}  // namespace

// The flow.

ProcessZozozaVadmUsage::ProcessZozozaVadmUsage(Ref<ZozozaVadmCatalogItemValueObject> item) : mItem(std::move(item)) {}

// Fills the record with the item and its owner, registers the steps and starts the queue. The
// steps receive the record by reference when they are created, so it must exist before
// registerSteps, and registerSteps must run before Start.
void ProcessZozozaVadmUsage::OnConstructed() {
    ProcessQueue::OnConstructed();
    mRecord = New<BaseVoxelMeshValueObject>();
    if (mItem) {
        mRecord->UniqueId = mItem->UniqueId;
        mRecord->CatalogId = mItem->Id;
    }
    // Without a user the owner fields keep their defaults; the profile id is also left out when
    // the user has no Halvane model.
    if (const Ref<UserModel>& user = GameModels::pUser) {
        mRecord->ExtraData->pOwnerId = user->ActorId;
        mRecord->ExtraData->pOwnerName = user->UserName;
        mRecord->ExtraData->pOwnerSite = user->Country;
        if (user->Halvane) {
            mRecord->ExtraData->pOwnerProfileId = user->Halvane->ProfileId;
        }
    }
    registerSteps();
    // The item list is hidden so that it does not cover the popups and menus of the steps.
    if (const Ref<GameScene> scene = GameScene::current(); scene && scene->zozozaVadmsHud()) {
        scene->zozozaVadmsHud()->Hide();
    }
    LogInfo("social items: the use of {} starts", mItem ? mItem->Id : std::string());
    Start();
}

void ProcessZozozaVadmUsage::registerSteps() {
    // Without an item no step is registered, and OnComplete sends nothing either.
    if (!mItem) {
        return;
    }
    const Callback<void()> cancelled = Bind(this, &ProcessZozozaVadmUsage::cancel);
    // The flags are tested independently, so one item can need several steps, which are registered
    // in the order of these tests. An item with confirmation and text input first asks the
    // question and then opens the text popup; the text is never asked for if the player says no.
    if (mItem->UsageTypeConfirmation) {
        Register(New<ProcessConfirmation>(mItem, cancelled, LOADING_ID));
    }
    // Both placing flags lead to the same step, and an item with both gets it once.
    if (mItem->UsageTypePlace || mItem->UsageTypePlaceMining) {
        Register(New<ProcessItemPlacement>(mItem, mRecord, cancelled, LOADING_ID));
    }
    // This step gets no cancel callback: it asks the player nothing and finishes in every case.
    if (mItem->UsageTypeCurrentPosition) {
        Register(New<ProcessCurrentPosition>(mItem, mRecord, LOADING_ID));
    }
    // The two selection steps differ only in the content type, which decides the menu that opens.
    // Both write the same linked-content fields, so for an item with both flags the later choice
    // replaces the earlier one.
    if (mItem->UsageTypeContentSelection) {
        Register(New<ProcessChooseContent>(mItem, mRecord, ProcessChooseContent::CONTENT_ALL, LOADING_ID));
    }
    if (mItem->UsageTypeWorldSelection) {
        Register(New<ProcessChooseContent>(mItem, mRecord, ProcessChooseContent::CONTENT_LEVEL, LOADING_ID));
    }
    if (mItem->UsageTypeTextInput) {
        Register(New<ProcessChooseText>(mRecord, cancelled, LOADING_ID));
    }
}

// Sends the record that the steps have filled in. After Dispose the item is null, so an abandoned
// use is not sent from here.
void ProcessZozozaVadmUsage::OnComplete() {
    if (mItem && ServiceManager::pUserService) {
        LogInfo("social items: {} is used", mItem->Id);
        ServiceManager::pUserService->PlaceZozozaVadm(mItem, mRecord);
    }
}

// Ends the use when a step is refused or cannot go on. It is called from inside a step of this
// queue, so a reference is held until Dispose has returned.
void ProcessZozozaVadmUsage::cancel() {
    Ref<ProcessZozozaVadmUsage> self(this);
    LogInfo("social items: the use of {} is abandoned", mItem ? mItem->Id : std::string());
    // Dispatched before Dispose, which clears the item that the listeners receive.
    GameAction::CANCEL_SOCIAL_ITEM->DispatchWithParams(Value(Ref<Object>(mItem)));
    Dispose();
}

// The flow drops only its own references here; a step that still holds the record keeps it alive
// until that step lets go.
void ProcessZozozaVadmUsage::Dispose() {
    mRecord = nullptr;
    mItem = nullptr;
    ProcessQueue::Dispose();
}

// Confirmation.

ProcessConfirmation::ProcessConfirmation(Ref<ZozozaVadmCatalogItemValueObject> item, Callback<void()> cancel,
                                         std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mItem(std::move(item)), mCancel(std::move(cancel)) {}

void ProcessConfirmation::onExecute() {
    // With nothing to confirm, the step counts as agreed to.
    if (!mItem) {
        Finish();
        return;
    }
    // The how-to tells what the others will see the player do.
    const std::string name = GameModels::pUser ? GameModels::pUser->UserName : std::string();
    SimpleYesNoPopup::OpenWith(localizeWithUsername(mItem->HowTo, name), mItem->Name,
                               Bind(this, &ProcessConfirmation::onAnswer));
}

// Yes finishes the step and lets the queue go on; any other answer abandons the whole use. The
// reference held here keeps the step alive while cancel disposes the queue it belongs to.
void ProcessConfirmation::onAnswer(int32_t answer) {
    Ref<ProcessConfirmation> self(this);
    if (answer == SimpleYesNoPopup::RESPONSE_YES) {
        Finish();
    } else if (const Callback<void()> cancel = mCancel) {
        cancel();
    }
}

// Placement.

ProcessItemPlacement::ProcessItemPlacement(Ref<ZozozaVadmCatalogItemValueObject> item,
                                           Ref<BaseVoxelMeshValueObject> record, Callback<void()> cancel,
                                           std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mItem(std::move(item)), mRecord(std::move(record)),
      mCancel(std::move(cancel)) {}

// Works out a cell in front of the robot, writes it into the record and asks whether to place the
// item there. Without a scene, robot, record or grid there is no cell to offer, so the use is
// cancelled and no question is asked.
void ProcessItemPlacement::onExecute() {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<RobotAvatar> robot = scene ? scene->pMainUserRobot : nullptr;
    if (!robot || !mRecord) {
        if (const Callback<void()> cancel = mCancel) {
            cancel();
        }
        return;
    }
    Vec3 at;
    // The online position gives the cell, and the robot's direction gives the side on which the
    // item will stand.
    robot->GetOnlinePosition(at);
    Vec3 forward;
    robot->getDir(forward, false);
    const Ref<WorldChunkManager>& grid = scene->pArena->pChunkManager;
    const std::optional<SocialCell> own = SocialCellOf(at.x, at.y, at.z);
    if (!own || !grid) {
        if (const Callback<void()> cancel = mCancel) {
            cancel();
        }
        return;
    }
    // Two cells ahead of the robot, on the cell that stands above the robot's floor.
    const SocialCell ahead{own->x + ToInt32(std::lround(forward.x * CELLS_AHEAD)), own->y,
                           own->z + ToInt32(std::lround(forward.z * CELLS_AHEAD))};
    // Each axis is rounded on its own and the height stays the robot's: from cell (10, 5, 10), two
    // cells along the direction (0.6, 0, 0.8) give offsets of 1.2 and 1.6, so the item goes to
    // (11, 5, 12). The cell is fixed before the question opens, so a robot that moves while the
    // popup is shown does not shift it.
    PlaceRecordAt(*mRecord, ahead);
    SimpleYesNoPopup::OpenWith(localize(SOCIAL_PLACE_QUESTION), mItem ? mItem->Name : std::string(),
                               Bind(this, &ProcessItemPlacement::onAnswer));
}

// The cell is already in the record, so yes only has to finish the step.
void ProcessItemPlacement::onAnswer(int32_t answer) {
    Ref<ProcessItemPlacement> self(this);
    if (answer == SimpleYesNoPopup::RESPONSE_YES) {
        Finish();
    } else if (const Callback<void()> cancel = mCancel) {
        cancel();
    }
}

// The player's position.

ProcessCurrentPosition::ProcessCurrentPosition(Ref<ZozozaVadmCatalogItemValueObject> catalogItem,
                                               Ref<BaseVoxelMeshValueObject> record, std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mItem(std::move(catalogItem)), mRecord(std::move(record)) {}

// Places the item at the robot without asking. If there is no scene, robot, record or cell, the
// record keeps the placement it had and the step still finishes, so the queue goes on.
void ProcessCurrentPosition::onExecute() {
    const Ref<GameScene> scene = GameScene::current();
    if (scene && scene->pMainUserRobot && mRecord) {
        Vec3 at;
        scene->pMainUserRobot->GetOnlinePosition(at);
        if (std::optional<SocialCell> cell = SocialCellOf(at.x, at.y, at.z)) {
            // One cell above the robot's own, so a robot in cell (10, 5, 10) gets the item at (10,
            // 6, 10).
            cell->y += 1;
            PlaceOnTheCell(*mRecord, mItem, *scene, *cell);
        }
    }
    Finish();
}

// A creation to show.

ProcessChooseContent::ProcessChooseContent(Ref<ZozozaVadmCatalogItemValueObject> catalogItem,
                                           Ref<BaseVoxelMeshValueObject> record, int32_t contentType,
                                           std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mItem(std::move(catalogItem)), mRecord(std::move(record)),
      mContentType(contentType) {
    // The content shared beforehand is taken while the steps are being registered, not when this
    // one runs. Taking it clears the session's field, so a later use does not pick it up, and of
    // two selection steps only the first gets it.
    if (const Ref<GameSessionHelper>& game = UserSessionHelper::pGame) {
        mChosenBeforehand = std::exchange(game->pToShareContent, nullptr);
    }
    // Carries the choice back: the menu gets this object, and its callback leads to onChosen.
    mData = New<ZozozaVadmsData>(Bind(this, &ProcessChooseContent::onChosen), mItem);
}

void ProcessChooseContent::onExecute() {
    // A creation picked before the use began goes the same way as one picked from the menu, and no
    // menu opens.
    if (mChosenBeforehand) {
        onChosen(std::exchange(mChosenBeforehand, nullptr));
        return;
    }
    // The menu carries the item's choice to the browsers it opens, whose detail popups offer the creation for the
    // item; a menu closed without a choice leaves the step waiting until the use is stopped.
    Ref<ChoiceOverlayConfiguration> menu;
    // A step for worlds opens the game mode menu; the other opens the explore menu on the tab of
    // the player's own creations.
    if (mContentType == CONTENT_LEVEL) {
        menu = New<ChoiceOverlayConfigurationGameModeChoose>(nullptr, nullptr, 0, mData);
    } else {
        menu = New<ChoiceOverlayConfigurationExplore>(nullptr, nullptr, 0, mData, OWN_CREATIONS_TAB,
                                                      ChoiceOverlayConfigurationExplore::TITLE_CHOOSE_CONTENT);
    }
    ChoiceOverlayBasePopup::OpenWith(menu);
}

// Copies the description of the chosen creation into the record's extra data and finishes. The
// step holds itself because Finish may lead to its disposal while this method is still running.
void ProcessChooseContent::onChosen(const Ref<UserContentValueObject>& content) {
    Ref<ProcessChooseContent> self(this);
    // Without content, or after dispose has cleared the record, the choice is ignored and the step
    // does not finish.
    if (!content || !mRecord || !mRecord->ExtraData) {
        return;
    }
    MeshExtraData& linked = *mRecord->ExtraData;
    linked.pContentName = content->ContentName;
    linked.pContentId = content->ContentId;
    linked.pContentCountry = content->ContentSocialRegion;
    linked.pContentVersion = content->ContentVersion;
    linked.pContentComments = LinkedStat(*content, STAT_COMMENTS);
    linked.pContentLikes = LinkedStat(*content, STAT_LIKES);
    const Ref<ContentGroup> group = ContentGroup::GetByContent(content);
    // Here -1 marks content that belongs to no known group.
    linked.pContentGroup = group ? group->value : -1;
    // Homes are worlds too.
    if (const Ref<UserArenaValueObject> world = As<UserArenaValueObject>(content)) {
        // Game mode and plays are written for worlds only; for other content these fields keep the
        // values they had.
        linked.pGameMode = world->RelatedGameMode;
        linked.pContentPlays = world->totalGamesPlayed();
    }
    // Pet actions are copied for pets only, and a pet without that statistic gets 0.
    if (As<UserPetValueObject>(content)) {
        linked.pPetActions = LinkedStat(*content, STAT_PET_ACTIONS);
    }
    LogInfo("social items: {} links {} {}", mItem ? mItem->Id : std::string(), content->ContentName,
            content->ContentId);
    Finish();
}

// Disconnects the step from the menu before letting go of its item and record. The data object is
// taken out of the member first, so a repeated dispose finds null and does not dispose it twice.
void ProcessChooseContent::dispose() {
    // A later tap on a detail popup's social-use button no longer reaches the step.
    if (const Ref<ZozozaVadmsData> data = std::exchange(mData, nullptr)) {
        data->Dispose();
    }
    mChosenBeforehand = nullptr;
    mItem = nullptr;
    mRecord = nullptr;
    BaseEnqueableProcess::dispose();
}

// A text.

ProcessChooseText::ProcessChooseText(Ref<BaseVoxelMeshValueObject> record, Callback<void()> cancel,
                                     std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mRecord(std::move(record)), mCancel(std::move(cancel)) {}

// The step stays open until the popup answers through onAnswer.
void ProcessChooseText::onExecute() {
    SocialItemTextPopup::OpenWith(Bind(this, &ProcessChooseText::onAnswer));
}

// No message means that the popup was left without a text, which abandons the use. An empty string
// is still a message and is stored as it is.
void ProcessChooseText::onAnswer(const std::optional<std::string>& message) {
    Ref<ProcessChooseText> self(this);
    if (!message || !mRecord) {
        // The callback is copied first, because cancelling disposes the flow and dispose clears
        // mCancel while the callback may still be running.
        if (const Callback<void()> cancel = mCancel) {
            cancel();
        }
        return;
    }
    // In a room the room moderates the message as it does chat lines, when the item is placed.
    mRecord->ExtraData->pText = *message;
    LogInfo("social items: the message of the text is written");
    Finish();
}

// Clearing the record makes a late answer from the popup take the cancel branch of onAnswer, where
// the cleared callback does nothing.
void ProcessChooseText::dispose() {
    mRecord = nullptr;
    mCancel = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
