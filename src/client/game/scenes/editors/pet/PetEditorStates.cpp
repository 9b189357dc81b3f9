/*
 * Runs the pet editor's two modes, dressing the pet and photographing it. In the editing state a
 * chosen accessory or new colours become an action that is executed on the scene's pet and then
 * reported to the base state. Saving works on the pet's own record: GetUpdatedVO refreshes it,
 * UpdateContent sends it, and UpdateVOWithNewData copies the answer back into it. Both states hold
 * the scene weakly, so methods lock it and do nothing when it is gone; the snapshot state's
 * constructor, however, needs a scene that is not null.
 */
#include "client/game/scenes/editors/pet/PetEditorStates.h"

#include <cmath>
#include <utility>

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorOptions.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserGameContentConfiguration.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/voxel/editor/tools/pet/PetEditorActions.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/input/InputScheme.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/services/PetService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/Utils.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

constexpr const char* PET_SNAPSHOT_PIVOT_NAME = "pet_snapshot_pivot";

}  // namespace

// Editing.

PetEditorDefaultState::PetEditorDefaultState(const Ref<PetEditorScene>& scene)
    : BaseEditorState(scene && scene->pPet ? Ref<UserContentValueObject>(scene->pPet->pPetVO) : nullptr, scene,
                      scene ? scene->pCameraLockPoint : nullptr, scene ? scene->pCombinedMovementConfig : nullptr),
      mScene(scene) {}

// The constructor took this record from the scene's pet, so edits to the pet's record and the data
// sent on saving concern one object.
Ref<UserPetValueObject> PetEditorDefaultState::pet() const {
    return As<UserPetValueObject>(pVo);
}

void PetEditorDefaultState::OnEnter() {
    const Ref<PetEditorScene> scene = mScene.lock();
    if (scene && scene->pInputScheme) {
        scene->pInputScheme->Activate();
    }
}

void PetEditorDefaultState::OnDispose() {
    mScene = nullptr;
}

double PetEditorDefaultState::GetSphereClampDistance() const {
    // The preset stores its limit squared, hence the root: 900 gives a distance of 30. A missing
    // preset, or a limit of zero or less, falls back to 50.
    if (mCombinedMovementConfig && mCombinedMovementConfig->pFarLimitSquared > 0) {
        return std::sqrt(mCombinedMovementConfig->pFarLimitSquared);
    }
    return EDIT_MOVE_DISTANCE_MAX;
}

bool PetEditorDefaultState::ValidForItemSelector(const Ref<Object>& item) const {
    return static_cast<bool>(As<PetAccessoriesCatalogItemValueObject>(item));
}

// Data that is null or holds something other than an accessory becomes a null accessory, which
// dress() ignores.
void PetEditorDefaultState::ProcessItem(const Ref<BaseItemSelectorItemData>& data) {
    dress(data ? As<PetAccessoriesCatalogItemValueObject>(data->pData) : nullptr);
}

void PetEditorDefaultState::dress(const Ref<PetAccessoriesCatalogItemValueObject>& accessory) {
    const Ref<PetEditorScene> scene = mScene.lock();
    // An accessory that is already worn makes no step, so choosing it twice does not leave an undo
    // step that changes nothing.
    if (!accessory || !scene || !scene->pPet || scene->pPet->WearsAccessory(accessory)) {
        return;
    }
    auto step = New<PetSetAccessoryEditorAction>(mCurrentEditorConfig, accessory, scene->pPet);
    // The step must be executed here, before it is reported: OnActionExecuted is told of a change
    // already made.
    step->Execute();
    OnActionExecuted(step);
}

void PetEditorDefaultState::ChangeAccessoryColors(const Ref<PetAccessoriesCatalogItemValueObject>& accessory,
                                                  const std::vector<uint32_t>& colors) {
    const Ref<PetEditorScene> scene = mScene.lock();
    if (!accessory || !scene || !scene->pPet) {
        return;
    }
    auto step = New<PetChangeAccessoryColorsEditorAction>(mCurrentEditorConfig, accessory, colors, scene->pPet);
    step->Execute();
    OnActionExecuted(step);
}

void PetEditorDefaultState::OpenShop() {
    BrowserBasePopup::OpenWith(New<BrowserPetAccessoriesConfiguration>(nullptr));
}

void PetEditorDefaultState::OnShowOptions(const Ref<BaseButton>& /*button*/) {
    ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationPetEditorOptions>(nullptr, nullptr, 0));
}

void PetEditorDefaultState::OnSnapshotMode() {
    if (mStateManager) {
        mStateManager->ChangeState(PetEditorScene::STATE_SNAPSHOT);
    }
}

void PetEditorDefaultState::OnPrepareForSnapshot() {
    if (const Ref<PetEditorScene> scene = mScene.lock()) {
        scene->PrepareForSnapshot();
    }
}

void PetEditorDefaultState::OnSnapshotSaveDone() {
    if (const Ref<PetEditorScene> scene = mScene.lock()) {
        scene->SnapshotTaken();
    }
}

// Pictures.

Ref<Bitmap> PetEditorDefaultState::GetSnapshotBitmapdata() {
    // Camera data on the record tells that a picture was framed. Without it, or without the HUD's
    // frame, the picture is taken of the pet by itself.
    const Ref<UserPetValueObject> record = pet();
    if (record && !record->CameraData().empty() && mHud && mHud->pSnatshotFinderContainer) {
        // The player framed a picture in the photo state: the part of the screen inside the frame.
        return Utils::CreateScreenshotFromBounds(mHud->pSnatshotFinderContainer, true);
    }
    return pictureOfThePetAlone();
}

// Moves the live pet under a temporary pivot for the picture and then puts it back, so each change
// made to it here must be undone before returning. Without a pet the result is null.
Ref<Bitmap> PetEditorDefaultState::pictureOfThePetAlone() {
    const Ref<PetEditorScene> scene = mScene.lock();
    if (!scene || !scene->pPet) {
        return nullptr;
    }
    const Ref<PetAvatar>& petAvatar = scene->pPet;
    const int32_t height = petAvatar->pPetCatalogItem ? petAvatar->pPetCatalogItem->Height : 0;
    const Ref<Pivot3D> parent = petAvatar->parent();
    // Position and rotation are read before the pet changes parent, since both are set again from
    // these values afterwards.
    Vec3 position;
    petAvatar->getPosition(position);
    Vec3 facing;
    petAvatar->getRotation(facing);
    auto pivot = New<GameObject>(PET_SNAPSHOT_PIVOT_NAME);
    // Taller kinds are placed lower: a height of 16 gives -(16 - 10) * 0.33 = -1.98, and a height
    // of 10 gives 0. A pet without a catalogue item counts as height 0 and is raised by 3.3.
    pivot->setPosition(0, -(height - SNAPSHOT_HEIGHT_BASE) * SNAPSHOT_DROP, 0);
    petAvatar->setParent(pivot);
    Ref<Bitmap> picture = Utils::TakeRobotAvatarSnapshot(pivot, scene->pKorvaneView, true, true);
    // The pet goes back to its former parent before the pivot is disposed, so that it is no longer
    // the pivot's child by then.
    petAvatar->setParent(parent);
    petAvatar->setPosition(position.x, position.y, position.z);
    petAvatar->setRotation(facing.x, facing.y, facing.z);
    pivot->Dispose();
    return picture;
}

// Saving: the pet is only ever updated.

Ref<UserContentValueObject> PetEditorDefaultState::GetUpdatedVO(const std::string& /*name*/) {
    // The name is ignored, so saving does not rename the pet here. The live record itself is
    // returned, not a copy.
    const Ref<UserPetValueObject> record = pet();
    if (!record) {
        return nullptr;
    }
    record->ModifiedOn = SFSConnection::GetLocalUtcTime();
    // The flag is derived from the list so that the two agree. A record that claims accessories
    // but lists none would count as unknown when the editor next loads it, and its details would
    // be fetched again.
    record->HasAccessories = record->Accessories && !record->Accessories->empty();
    return record;
}

void PetEditorDefaultState::CreateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                                          const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    // A pet is not created from the editor, so both ways of saving end in the same update.
    UpdateContent(callback, errorCallback);
}

void PetEditorDefaultState::UpdateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                                          const Callback<void(const Ref<ServerError>&)>& errorCallback) {
    const Ref<UserPetValueObject> record = pet();
    // With no service or no record, neither callback is called.
    if (!ServiceManager::pPetService || !record) {
        return;
    }
    // The callback parameter is only a reference, so the lambda captures a copy that stays valid
    // until the reply comes.
    Callback<void(const Ref<UserContentValueObject>&)> stored = callback;
    ServiceManager::pPetService->UpdatePet(
        record, Callback<void(const Value&)>([stored, record](const Value& reply) mutable {
            const Ref<UserContentValueObject> returned = reply.asObjectOf<UserContentValueObject>();
            // A reply that does not read as content still counts as stored, and the record that
            // was sent is passed on in its place.
            stored(returned ? returned : Ref<UserContentValueObject>(record));
        }),
        errorCallback);
    // Dispatched as soon as the update has been requested, outside the reply callback, so it does
    // not tell that the server accepted the save.
    GameAction::SAVE_CONTENT->DispatchWithParams(Value(ContentGroup::CONTENT_GROUP_PETS->value));
}

void PetEditorDefaultState::UpdateVOWithNewData(const Ref<UserContentValueObject>& vo) {
    const Ref<UserPetValueObject> record = pet();
    const auto returned = As<UserPetValueObject>(vo);
    // UpdateContent may hand back the very record it sent, and then there is nothing to copy.
    // Otherwise the values are copied into the existing object, so that the pet and this state go
    // on sharing it.
    if (record && returned && returned != record) {
        record->CopyFrom(*returned);
    }
}

// Pictures framed by the player.

PetEditorSnapshotState::PetEditorSnapshotState(const Ref<PetEditorScene>& scene)
    : BaseSnapshotState(scene->pHud, scene->pCameraController, scene->pCameraLockPoint, scene->pActionsQueue,
                        scene->pCombinedMovementConfig, true),
      mScene(scene) {}

void PetEditorSnapshotState::Dispose() {
    BaseSnapshotState::Dispose();
    mScene = nullptr;
}

// Editing resumes whether or not the picture was saved.
void PetEditorSnapshotState::OnBackFromSaveMode(bool /*success*/) {
    const Ref<PetEditorScene> scene = mScene.lock();
    if (scene && scene->pStateManager) {
        scene->pStateManager->ChangeState(PetEditorScene::STATE_DEFAULT);
    }
}

}  // namespace tl
