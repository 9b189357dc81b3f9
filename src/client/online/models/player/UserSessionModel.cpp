/*
 * Remembers which vehicle and which pet the player last selected, on the device and per actor id.
 * The shared base loads and saves the content id, and each kind supplies `restore` to turn that id
 * back into an object. A vehicle is looked up in the user's collection and falls back to the one
 * modified last, while a pet is rebuilt from the id alone. The user and the vehicles should be
 * loaded before `Initialize`, because both the storage key and the lookup depend on them.
 */
#include "client/online/models/player/UserSessionModel.h"

#include "base/Value.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/utils/BindWeak.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

UserSessionData::UserSessionData(std::string keySuffix)
    : Changed(CustomSignal<>::getSignal()), mKeySuffix(std::move(keySuffix)) {}

// For actor 12 the vehicle's key is "12.lastUsedVehicle".
std::string UserSessionData::storageKey() const {
    const int32_t actor = GameModels::pUser ? GameModels::pUser->ActorId : UserModel::NO_ACTOR;
    return std::to_string(actor) + mKeySuffix;
}

void UserSessionData::InitializeForUser() {
    // The old selection is dropped first so that it can't carry over to another user with nothing
    // stored. The field is set directly here, without a write or a signal.
    mSelected = nullptr;
    const Value stored = SmartSharedObject::GetObject(storageKey());
    if (stored.isMap() && stored.has(KEY_CONTENT_ID)) {
        mSelected = restore(stored.get(KEY_CONTENT_ID).asInt());
    }
}

Ref<UserContentValueObject> UserSessionData::selected() {
    return mSelected;
}

void UserSessionData::setSelected(const Ref<UserContentValueObject>& selection) {
    mSelected = selection;
    if (selection) {
        SmartSharedObject::SetObject(storageKey(),
                                     Value::MakeMap({{std::string(KEY_CONTENT_ID), selection->ContentId}}));
    } else {
        // Clearing the selection also removes the stored id, or the next start would bring the old
        // choice back.
        SmartSharedObject::CleanByKey(storageKey());
    }
    if (!Changed->isEmpty()) {
        Changed->dispatch();
    }
}

UserSessionVehicleData::UserSessionVehicleData()
    : UserSessionData(".lastUsedVehicle"),
      mOnVehiclesChanged(BindWeak(this, &UserSessionVehicleData::onVehiclesChanged)) {}

Ref<UserContentValueObject> UserSessionVehicleData::restore(int32_t contentId) {
    return GameModels::pUser ? GameModels::pUser->Content->Vehicles->Get(contentId) : nullptr;
}

// With no user the selection is set to null, which also clears its stored id.
void UserSessionVehicleData::selectLatest() {
    setSelected(GameModels::pUser ? GameModels::pUser->Content->Vehicles->GetLastModified() : nullptr);
}

void UserSessionVehicleData::InitializeForUser() {
    UserSessionData::InitializeForUser();
    // The fallback covers both a missing stored id and one whose vehicle is no longer in the
    // collection.
    if (!held()) {
        selectLatest();
    }
    if (GameModels::pUser) {
        GameModels::pUser->Content->Vehicles->changed()->add(mOnVehiclesChanged);
    }
}

void UserSessionVehicleData::onVehiclesChanged() {
    const Ref<UserContentValueObject>& current = held();
    // A selection that is still in the collection is kept, so editing or adding other vehicles
    // doesn't change the player's choice.
    if (!current || !GameModels::pUser->Content->Vehicles->Get(current->ContentId)) {
        selectLatest();
    }
}

// Reading can select: when nothing is held, this picks the latest vehicle, which also writes the
// store and signals `Changed`.
Ref<UserContentValueObject> UserSessionVehicleData::selected() {
    if (!held()) {
        selectLatest();
    }
    return held();
}

Ref<UserVehicleValueObject> UserSessionVehicleData::selectedVehicle() {
    return As<UserVehicleValueObject>(selected());
}

// Only the content id is filled in and nothing is checked, so users of a restored pet should rely
// on no other field.
Ref<UserContentValueObject> UserSessionPetData::restore(int32_t contentId) {
    auto pet = New<UserPetValueObject>();
    pet->ContentId = contentId;
    return pet;
}

Ref<UserPetValueObject> UserSessionPetData::selectedPet() {
    return As<UserPetValueObject>(selected());
}

void UserSessionModel::Initialize() {
    Vehicle->InitializeForUser();
    Pet->InitializeForUser();
}

void UserSessionModel::Clean() {
    Vehicle->Clean();
    Pet->Clean();
}

}  // namespace tl
