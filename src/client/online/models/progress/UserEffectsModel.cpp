/*
 * Tracks the gadget effects on the player's robot and selected pet in one list, where the owner id
 * tells them apart: the actor id for the robot, the content id for the pet. Reply data is appended
 * directly, while effects gained in play go through AddOrRenewEffect. Both count queries write
 * into the same result record, so its numbers hold only until the next query.
 */
#include "client/online/models/progress/UserEffectsModel.h"

#include <algorithm>
#include <limits>

#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/game/components/socialitems/ZozozaVadmsActiveData.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

using EffectData = GameInitialReceiveEntityEffectData;

Ref<ZozozaVadmCatalogItemValueObject> GadgetOf(int32_t uniqueId) {
    return As<ZozozaVadmCatalogItemValueObject>(CatalogsModel::pZozozaVadmsCatalog->GetByUniqueId(uniqueId));
}

// An effect without a catalog item matches no gadget, so it is neither counted nor removed by id.
bool IsGadget(const Ref<EffectData>& effect, int32_t uniqueId) {
    return effect->pCatalog && effect->pCatalog->UniqueId == uniqueId;
}

// Handed to AddOrRenewEffect for robot effects only; does nothing while there is no game scene or
// its gadget HUD is absent.
void ResetCooldownOfReplaced(const Ref<ZozozaVadmCatalogItemValueObject>& gadget) {
    const Ref<GameScene> scene = GameScene::current();
    if (scene && scene->zozozaVadmsHud()) {
        scene->zozozaVadmsHud()->ResetCooldownFor(gadget);
    }
}

}  // namespace

UserEffectsModel::UserEffectsModel() : Values(std::make_shared<EffectList>()), mResult(New<ZozozaVadmsActiveData>()) {}

int32_t UserEffectsModel::ActorId() {
    return GameModels::pUser ? GameModels::pUser->ActorId : UserModel::NO_ACTOR;
}

// Gives -1 when no pet is selected. GetEffectsBy reads an owner of -1 as any owner, so this result
// must not be passed there unchecked.
int32_t UserEffectsModel::SelectedPetId() {
    const Ref<UserPetValueObject> pet = GameModels::pUser ? GameModels::pUser->Session->Pet->selectedPet() : nullptr;
    return pet ? pet->ContentId : -1;
}

void UserEffectsModel::FillWith(const WireObject& params) {
    if (!params.containsKey(RESULT_PLAYER_EFFECTS)) {
        return;
    }
    // Entries are added to what the list already holds, without a check for duplicates; Clean has
    // to come first when the data is meant to start afresh.
    for (const WireValue& element : params.getArray(RESULT_PLAYER_EFFECTS)) {
        const WireObject& effect = element.asObject();
        Values->push_back(New<EffectData>(
            GadgetOf(effect.getInt(RESULT_EFFECT_UNIQUE_ID)), effect.getLong(RESULT_EFFECT_SESSION) != 0,
            static_cast<double>(effect.getLong(RESULT_EFFECT_EXPIRATION)), EffectData::EFFECT_TYPE_ROBOT, ActorId()));
    }
}

const Ref<ZozozaVadmsActiveData>& UserEffectsModel::count(int32_t id, int32_t owner) {
    // The shared record is reset on each call. The largest double stays in place when nothing
    // matches, so userTotal must be checked before the expiration is used. Two matching effects
    // ending at 5000 and 3000 give a userTotal of 2 and a nextExpiration of 3000.
    mResult->nextExpiration = std::numeric_limits<double>::max();
    mResult->roomTotal = 0;
    mResult->userTotal = 0;
    for (const Ref<EffectData>& effect : *Values) {
        if (IsGadget(effect, id) && effect->pOwnerId == owner) {
            ++mResult->userTotal;
            mResult->nextExpiration = std::min(mResult->nextExpiration, effect->pExpirationDate);
        }
    }
    return mResult;
}

const Ref<ZozozaVadmsActiveData>& UserEffectsModel::GetUserEffect(int32_t id) {
    return count(id, ActorId());
}

const Ref<ZozozaVadmsActiveData>& UserEffectsModel::GetPetEffect(int32_t id) {
    return count(id, SelectedPetId());
}

void UserEffectsModel::AddUserEffect(int32_t id, bool sessionEffect, double expiration) {
    AddOrRenewEffect(*Values, GadgetOf(id), sessionEffect, expiration, EffectData::EFFECT_TYPE_ROBOT, ActorId(),
                     &ResetCooldownOfReplaced);
}

void UserEffectsModel::AddPetEffect(int32_t id, double expiration) {
    // Pet effects are never session effects, so RemoveSessionEffects leaves them, and they pass no
    // cooldown callback.
    AddOrRenewEffect(*Values, GadgetOf(id), false, expiration, EffectData::EFFECT_TYPE_PET, SelectedPetId(), nullptr);
}

void UserEffectsModel::remove(int32_t id, int32_t owner) {
    // Only the first match goes; further effects of the same gadget and owner stay in the list.
    const auto found = std::ranges::find_if(*Values, [id, owner](const Ref<EffectData>& effect) {
        return IsGadget(effect, id) && effect->pOwnerId == owner;
    });
    if (found != Values->end()) {
        Values->erase(found);
    }
}

void UserEffectsModel::RemoveUserEffect(int32_t id) {
    remove(id, ActorId());
}

void UserEffectsModel::RemovePetEffect(int32_t id) {
    remove(id, SelectedPetId());
}

void UserEffectsModel::RemoveSessionEffects() {
    std::erase_if(*Values, [](const Ref<EffectData>& effect) { return effect->pSessionEffect; });
}

EffectList UserEffectsModel::GetEffectsBy(int32_t type, int32_t owner) const {
    EffectList found;
    for (const Ref<EffectData>& effect : *Values) {
        if (effect->pEffectType == type && (owner == -1 || effect->pOwnerId == owner)) {
            found.push_back(effect);
        }
    }
    return found;
}

// Compares the catalog item's type, not the robot or pet effect type that GetEffectsBy filters on.
bool UserEffectsModel::HasSessionEffectType(int32_t type) const {
    return std::ranges::any_of(*Values, [type](const Ref<EffectData>& effect) {
        return effect->pSessionEffect && effect->pCatalog && effect->pCatalog->Type == type;
    });
}

}  // namespace tl
