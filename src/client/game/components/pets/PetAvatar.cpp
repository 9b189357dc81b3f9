/*
 * Builds a pet from its user record and keeps the record and the 3D model in step. Init takes the
 * record and creates the body, but the model loads once the pet has been in view; onBodyLoaded
 * then colours it, attaches the recorded accessories and announces that it is ready. Until then,
 * added accessories and new colours go into the record alone. Afterwards, mAttached holds the
 * accessory meshes and the record holds their ids and colours, and adding, removing or recolouring
 * updates both. The tooltip anchor follows the tallest recorded accessory.
 */
#include "client/game/components/pets/PetAvatar.h"

#include <algorithm>
#include <string>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/chassis/JoinedChassisParts.h"
#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAccessory.h"
#include "client/game/components/pets/PetAnimationBehavior.h"
#include "client/game/components/pets/PetAvatarScaleData.h"
#include "client/game/components/pets/PetBlinkingBehavior.h"
#include "client/game/components/pets/PetStateMachineBehavior.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PetAccessoriesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

constexpr const char* PET_MODEL_PREFIX = "pet.";
constexpr const char* PET_TOOLTIP_PIVOT_NAME = "tooltip_pivot";
constexpr const char* PET_IDLE_CLIP = "idle";
/// Colours of the body that the record fills: coat, patches, ears and paws.
constexpr size_t PET_COLOR_SLOTS = 3;

// Null when the catalogue is not there or does not know the id.
Ref<PetAccessoriesCatalogItemValueObject> AccessoryOf(int32_t uniqueId) {
    const auto& catalog = CatalogsModel::pPetAccessoriesCatalog;
    return catalog ? As<PetAccessoriesCatalogItemValueObject>(catalog->GetByUniqueId(uniqueId)) : nullptr;
}

}  // namespace

PetAvatar::PetAvatar() : GameObject(BASE_NAME) {}

void PetAvatar::OnConstructed() {
    GameObject::OnConstructed();
    setLayer(LAYER, false);
    pToolTipPivot = New<CustomPivot3D>(false, PET_TOOLTIP_PIVOT_NAME);
    pToolTipPivot->setLayer(LAYER, false);
    pToolTipPivot->setPosition(0, TOOLTIP_START_HEIGHT, 0);
    addChild(pToolTipPivot);
    pIsReady = false;
}

// The body is created once. A later Init changes the record and catalogue item but keeps that
// body, with the animation group it was made with.
void PetAvatar::Init(const Ref<UserPetValueObject>& record, bool preview) {
    pPetVO = record;
    mPreview = preview;
    // isOwn reads pPetVO, so the record has to be stored before this.
    pToolTipPivot->pAlwaysVisible = isOwn();
    const auto& catalog = CatalogsModel::pPetsCatalog;
    pPetCatalogItem =
        record && catalog ? As<PetsCatalogItemValueObject>(catalog->GetByUniqueId(record->CatalogUniqueId)) : nullptr;
    if (pPetCatalogItem) {
        pToolTipPivot->setY(pPetCatalogItem->Height);
    }
    if (!pBody) {
        pBody = New<AnimatedColorizableMesh>(pPetCatalogItem ? pPetCatalogItem->AnimationGroupId : std::string(),
                                             BODY_NAME, LAYER);
        addChild(pBody);
        pScaleData = New<PetAvatarScaleData>(Ref<Pivot3D>(pBody));
    }
    // The first-visible call may have come before the record did, when load had no catalogue item
    // and returned. This starts the load that it could not.
    if (mHasBeenVisibleOnce) {
        load();
    }
}

bool PetAvatar::isOwn() const {
    const Ref<UserModel>& user = GameModels::pUser;
    return pPetVO && user && pPetVO->OwnerId == user->ActorId;
}

void PetAvatar::OnFirstTimeVisible() {
    load();
}

void PetAvatar::load() {
    // An unknown kind never loads, and the pet never becomes ready.
    if (!pPetCatalogItem || !pBody || mLoading) {
        return;
    }
    // Not set back anywhere, so a pet loads its body once and the listener below is added once.
    mLoading = true;
    // Listening starts before the load, so a model that is there at once is not missed.
    pBody->loaded()->add(Bind(this, &PetAvatar::onBodyLoaded));
    const std::string model = PET_MODEL_PREFIX + pPetCatalogItem->ViewId();
    if (pPetCatalogItem->SkeletonId.empty()) {
        pBody->Load(model);
    } else {
        pBody->LoadWithSkeleton(model, pPetCatalogItem->SkeletonId);
    }
}

Ref<Pivot3D> PetAvatar::skinRoot() const {
    return pBody ? pBody->mesh() : nullptr;
}

void PetAvatar::onBodyLoaded() {
    // The load can end after the pet was disposed, when pBody is already null.
    if (pDisposed || !pBody || !pBody->pIsLoaded) {
        return;
    }
    // Keeps the pet alive to the end of this method, even if a listener to the ready signal drops
    // the last other reference.
    Ref<PetAvatar> self(this);
    if (const Ref<Pivot3D> root = skinRoot(); root && pPetCatalogItem) {
        PetBlinkingBehavior::SetDefaulteyePositionFor(root, pPetCatalogItem->UniqueId);
    }
    // A pet is a rigid model of a mesh a bone; its small parts are drawn together, each still moved by its bone.
    JoinedChassisParts::Join(*pBody);
    applyColors();
    // Accessories added before the load are in the record but have no mesh yet; they get one here,
    // before the ready signal, so listeners meet a dressed pet.
    if (pPetVO && pPetVO->Accessories) {
        attachAll();
    }
    DispatchReady();
    // A preview starts its idle loop here, without waiting for a behaviour to pick a clip.
    if (mPreview && pBody->pAnimationController) {
        pBody->pAnimationController->Play(PET_IDLE_CLIP, MeshAnimationController::MODE_LOOP);
    }
}

// Before the body is loaded this just stores the colours, and onBodyLoaded applies them. An empty
// optional clears the record but leaves the colours on the model as they are.
void PetAvatar::setColors(const std::optional<std::vector<uint32_t>>& colors) {
    if (pPetVO) {
        pPetVO->Colors = colors;
    }
    applyColors();
}

void PetAvatar::applyColors() {
    if (!pBody || !pBody->pIsLoaded || !pPetVO || !pPetVO->Colors) {
        return;
    }
    // Fewer colours than slots leave the others as they are; more are ignored.
    for (size_t slot = 0; slot < std::min(PET_COLOR_SLOTS, pPetVO->Colors->size()); ++slot) {
        // Colours count from 0 and the body's slots from 1 here: colours 0, 1 and 2 go to slots 1,
        // 2 and 3, and slot 0 is not touched.
        if (const auto material = pBody->slot(static_cast<int32_t>(slot) + 1)) {
            material->setColor((*pPetVO->Colors)[slot]);
        }
    }
}

// Accessories.

void PetAvatar::attach(const Ref<PetAccessoriesCatalogItemValueObject>& item,
                       const std::optional<std::vector<uint32_t>>& colors) {
    // An entry without colours of its own takes the item's defaults. The record is not changed
    // here; the callers see to that.
    const Ref<PetAccessory> accessory = New<PetAccessory>(item, colors ? colors : item->DefaultColors());
    mAttached.push_back(accessory);
    const Ref<Pivot3D> root = skinRoot();
    const Ref<Pivot3D> bone = root && item->AttachPoint ? root->getChildByName(*item->AttachPoint) : nullptr;
    // The body is the parent when the model has no root, the item names no attach point, or no
    // child bears that name.
    accessory->AttachTo(bone ? bone : Ref<Pivot3D>(pBody));
    // The signal is null until accessoriesChanged is first called.
    if (mAccessoriesChanged && !mAccessoriesChanged->isEmpty()) {
        mAccessoriesChanged->dispatch(item, true);
    }
}

void PetAvatar::attachAll() {
    // Callers make sure that the record and its list exist. An entry unknown to the catalogue gets
    // no mesh but stays in the record.
    for (const Ref<BasePetAccessoryMeshValueObject>& entry : *pPetVO->Accessories) {
        if (const auto item = AccessoryOf(entry->UniqueId)) {
            attach(item, entry->Colors);
        }
    }
    updateTooltipHeight();
}

// Takes the mesh off and its entry out of the record. Callers refresh the tooltip height
// afterwards, once for the whole change.
void PetAvatar::detach(const Ref<PetAccessoriesCatalogItemValueObject>& item) {
    const auto found =
        std::find_if(mAttached.begin(), mAttached.end(), [&](const auto& one) { return one->item() == item; });
    if (found == mAttached.end()) {
        return;
    }
    // This reference keeps the mesh alive after the erase below, and with it the item, which may
    // have been passed as a reference into that very mesh.
    const Ref<PetAccessory> accessory = *found;
    mAttached.erase(found);
    accessory->removeFromParent();
    accessory->Dispose();
    if (pPetVO && pPetVO->Accessories) {
        auto& entries = *pPetVO->Accessories;
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const auto& one) { return one->UniqueId == item->UniqueId; });
        if (entry != entries.end()) {
            entries.erase(entry);
        }
    }
    // Sent after the mesh and its record entry are gone, so a listener that queries the pet finds
    // the item no longer worn.
    if (mAccessoriesChanged && !mAccessoriesChanged->isEmpty()) {
        mAccessoriesChanged->dispatch(item, false);
    }
}

void PetAvatar::AddAccessory(const Ref<PetAccessoriesCatalogItemValueObject>& accessory, bool removeIfAlreadyWears) {
    if (!accessory || !pPetVO) {
        return;
    }
    const bool attached =
        std::any_of(mAttached.begin(), mAttached.end(), [&](const auto& one) { return one->item() == accessory; });
    if (attached) {
        if (removeIfAlreadyWears) {
            detach(accessory);
        }
    } else {
        // An attach point holds one accessory, so the present one comes off first. An IsEmptySlot
        // item goes through this step too and then adds nothing, which makes it a way to clear its
        // attach point.
        if (accessory->AttachPoint) {
            if (const auto inSlot = GetAccessoryInSlot(*accessory->AttachPoint)) {
                detach(inSlot);
            }
        }
        if (!pPetVO->Accessories) {
            pPetVO->Accessories.emplace();
        }
        if (!accessory->IsEmptySlot) {
            const auto entry = New<BasePetAccessoryMeshValueObject>();
            entry->UniqueId = accessory->UniqueId;
            entry->Colors = accessory->DefaultColors();
            pPetVO->Accessories->push_back(entry);
            pPetVO->HasAccessories = true;
            // Without a loaded body there are no bones to hang it on; onBodyLoaded attaches it
            // later from the record.
            if (pBody && pBody->pIsLoaded) {
                attach(accessory, entry->Colors);
            }
        }
    }
    updateTooltipHeight();
}

void PetAvatar::RemoveAccessory(const Ref<PetAccessoriesCatalogItemValueObject>& accessory) {
    detach(accessory);
    updateTooltipHeight();
}

void PetAvatar::RemoveAllAccessories() {
    // Iterates over a copy, because detach erases from mAttached.
    const std::vector<Ref<PetAccessory>> worn = mAttached;
    for (const Ref<PetAccessory>& accessory : worn) {
        detach(accessory->item());
    }
    updateTooltipHeight();
}

void PetAvatar::SetAccessoriesFrom(const Ref<UserPetValueObject>& record) {
    if (!record || !pPetVO) {
        return;
    }
    // The record may be the pet's own, which the removal below empties: copy it first.
    std::vector<Ref<BasePetAccessoryMeshValueObject>> copies;
    if (record->Accessories) {
        for (const auto& entry : *record->Accessories) {
            // Cloned entries keep a later recolouring of this pet out of the other pet's record.
            copies.push_back(entry->Clone());
        }
    }
    RemoveAllAccessories();
    pPetVO->Accessories = std::move(copies);
    pPetVO->HasAccessories = !pPetVO->Accessories->empty();
    if (pBody && pBody->pIsLoaded) {
        attachAll();
    }
}

// Works on accessories that have a mesh; for others it returns without touching the record.
void PetAvatar::ChangeAccessoryColor(const Ref<PetAccessoriesCatalogItemValueObject>& accessory,
                                     const std::vector<uint32_t>& colors) {
    const auto found =
        std::find_if(mAttached.begin(), mAttached.end(), [&](const auto& one) { return one->item() == accessory; });
    if (found == mAttached.end()) {
        return;
    }
    (*found)->SetColors(colors);
    // The record takes the same colours, so accessories attached from it later look the same.
    if (pPetVO && pPetVO->Accessories) {
        for (const auto& entry : *pPetVO->Accessories) {
            if (entry->UniqueId == accessory->UniqueId) {
                entry->Colors = colors;
            }
        }
    }
}

// Compares ids in the record rather than looking at meshes, so the answer is right before the body
// has loaded too.
bool PetAvatar::WearsAccessory(const Ref<PetAccessoriesCatalogItemValueObject>& accessory) const {
    if (!accessory || !pPetVO || !pPetVO->Accessories) {
        return false;
    }
    return std::any_of(pPetVO->Accessories->begin(), pPetVO->Accessories->end(),
                       [&](const auto& entry) { return entry->UniqueId == accessory->UniqueId; });
}

// The result refers into the record, or to a shared empty vector when there is no match with
// colours. Copy it before changing the pet's accessories.
const std::vector<uint32_t>& PetAvatar::GetAccessoryColorOf(int32_t uniqueId) const {
    if (pPetVO && pPetVO->Accessories) {
        for (const auto& entry : *pPetVO->Accessories) {
            if (entry->UniqueId == uniqueId && entry->Colors) {
                return *entry->Colors;
            }
        }
    }
    return PetAccessoriesCatalogItemValueObject::EMPTY_COLOR_VECTOR();
}

// Searches the attached meshes, so it finds nothing before the body has loaded. Items without an
// attach point are passed over.
Ref<PetAccessoriesCatalogItemValueObject> PetAvatar::GetAccessoryInSlot(std::string_view attachPoint) const {
    for (const Ref<PetAccessory>& accessory : mAttached) {
        if (accessory->item()->AttachPoint && *accessory->item()->AttachPoint == attachPoint) {
            return accessory->item();
        }
    }
    return nullptr;
}

// Unlike GetAccessoryColorOf, this asks the attached mesh and matches the item itself. An empty
// result means either that it is not attached or that it has no colours set.
std::optional<std::vector<uint32_t>>
PetAvatar::GetAccessoryColorsOf(const Ref<PetAccessoriesCatalogItemValueObject>& item) const {
    for (const Ref<PetAccessory>& accessory : mAttached) {
        if (accessory->item() == item) {
            return accessory->GetColors();
        }
    }
    return std::nullopt;
}

void PetAvatar::updateTooltipHeight() {
    // The pet's own height is the least the anchor can have: with a pet of 12 and accessories of
    // 18 and 9, it ends at 18. Reading the record lets this work before any mesh exists.
    int32_t height = pPetCatalogItem ? pPetCatalogItem->Height : 0;
    if (pPetVO && pPetVO->Accessories) {
        for (const auto& entry : *pPetVO->Accessories) {
            if (const auto item = AccessoryOf(entry->UniqueId)) {
                height = std::max(height, item->Height);
            }
        }
    }
    pToolTipPivot->setY(height);
}

// Activities and signals.

void PetAvatar::DoActivity(const Ref<PetActivitiesCatalogItemValueObject>& activity, bool force) {
    // Without force this is all that happens: PetAnimationBehavior reads the request in an update,
    // after water and any running activity have had their turn.
    pMovementData.pActivity = activity;
    if (!force) {
        return;
    }
    const Ref<RobotAvatar> owner = pOwner.lock();
    const Ref<UserModel>& user = GameModels::pUser;
    // The user's own pet goes through its state machine, which is asked for the activity state.
    // Another player's pet plays the clip directly.
    if (owner && owner->pRobotVO && user && owner->pRobotVO->OwnerId == user->ActorId) {
        if (const auto machine = As<PetStateMachineBehavior>(GetBehaviorByType(BehaviorType::PET_STATE_MACHINE))) {
            machine->RequestState(PetStateMachineBehavior::STATE_ACTIVITY);
        }
    } else if (const auto animation =
                   As<PetAnimationBehavior>(GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_ANIMATION))) {
        animation->PlayActivity(activity, true);
    }
}

// Created on first use; hasJumpSignal tells whether that has happened without creating it.
const Ref<CustomSignal<>>& PetAvatar::jump() {
    if (!mJump) {
        mJump = CustomSignal<>::getSignal();
    }
    return mJump;
}

const Ref<PetAvatar::AccessorySignal>& PetAvatar::accessoriesChanged() {
    if (!mAccessoriesChanged) {
        mAccessoriesChanged = AccessorySignal::getSignal();
    }
    return mAccessoriesChanged;
}

void PetAvatar::hide(bool lockVisibility) {
    GameObject::hide(lockVisibility);
    for (const Ref<PetAccessory>& accessory : mAttached) {
        // Accessories are hidden with the lock set, whatever the pet itself was given; show goes
        // through them one by one in the same way.
        accessory->hide(true);
    }
}

void PetAvatar::show() {
    GameObject::show();
    for (const Ref<PetAccessory>& accessory : mAttached) {
        accessory->show();
    }
}

void PetAvatar::OnDispose() {
    // Disposed directly rather than through detach, so the record keeps its accessories and no
    // change is signalled. They go before the body that they hang on.
    for (const Ref<PetAccessory>& accessory : mAttached) {
        accessory->Dispose();
    }
    mAttached.clear();
    if (pScaleData) {
        pScaleData->Dispose();
        pScaleData = nullptr;
    }
    if (pBody) {
        pBody->Dispose();
        pBody = nullptr;
    }
    if (mJump) {
        // These came from getSignal and are handed back through releaseSignal, and the null check
        // covers signals that were never asked for.
        CustomSignal<>::releaseSignal(mJump);
        mJump = nullptr;
    }
    if (mAccessoriesChanged) {
        AccessorySignal::releaseSignal(mAccessoriesChanged);
        mAccessoriesChanged = nullptr;
    }
    if (pToolTipPivot) {
        pToolTipPivot->removeFromParent();
        pToolTipPivot = nullptr;
    }
    pOwner.reset();
    pGameModeData = nullptr;
}

}  // namespace tl
