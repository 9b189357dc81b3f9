/*
 * Keeps the list of gadget effects on one room participant: filled from a room message, then
 * changed as effects start and end. The type and owner stamped on each effect come from the
 * virtual getters, so a subclass must have its owner id in place before effects are filled or
 * added. Gadgets are looked up by unique id in the catalogue, and adding goes through
 * AddOrRenewEffect, which settles conflicts with effects already present.
 */
#include "client/online/models/room/BaseGameModeData.h"

#include <algorithm>

#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

Ref<ZozozaVadmCatalogItemValueObject> RoomGadgetOf(int32_t uniqueId) {
    return As<ZozozaVadmCatalogItemValueObject>(CatalogsModel::pZozozaVadmsCatalog->GetByUniqueId(uniqueId));
}

// Does nothing when no game scene is current or its gadget HUD is absent.
void ResetRoomCooldown(const Ref<ZozozaVadmCatalogItemValueObject>& gadget) {
    const Ref<GameScene> scene = GameScene::current();
    if (scene && scene->zozozaVadmsHud()) {
        scene->zozozaVadmsHud()->ResetCooldownFor(gadget);
    }
}

}  // namespace

// Appends without clearing or looking for duplicates, so filling the same record twice from one
// message would list its effects twice.
void BaseGameModeData::FillEffectsWith(const WireObject& params) {
    if (!params.containsKey(USER_EFFECTS)) {
        return;
    }
    const int32_t type = GetEffectType();
    const int32_t owner = GetOwnerId();
    for (const WireValue& element : params.getArray(USER_EFFECTS)) {
        const WireObject& effect = element.asObject();
        Effects->push_back(New<GameInitialReceiveEntityEffectData>(
            RoomGadgetOf(effect.getInt(USER_EFFECT_UNIQUE_ID)), effect.getBool(USER_EFFECT_SESSION),
            static_cast<double>(effect.getLong(USER_EFFECT_EXPIRATION)), type, owner));
    }
}

const std::vector<Ref<ZozozaVadmCatalogItemValueObject>>& BaseGameModeData::RemoveSessionEffects() {
    mSessionScratch.clear();
    // Walking from the back keeps the indexes still to be visited valid after an erase: with
    // session effects at 0 and 2, erasing 2 leaves 0 in place.
    for (auto index = static_cast<int64_t>(Effects->size()) - 1; index >= 0; --index) {
        // This is a counted reference of its own, not a reference into the list, because the
        // gadget is still read after the erase.
        const Ref<GameInitialReceiveEntityEffectData> effect = (*Effects)[static_cast<size_t>(index)];
        if (effect->pSessionEffect) {
            Effects->erase(Effects->begin() + index);
            mSessionScratch.push_back(effect->pCatalog);
        }
    }
    return mSessionScratch;
}

bool BaseGameModeData::HasSessionEffectType(int32_t type) const {
    return std::ranges::any_of(*Effects, [type](const Ref<GameInitialReceiveEntityEffectData>& effect) {
        return effect->pSessionEffect && effect->pCatalog && effect->pCatalog->Type == type;
    });
}

void BaseGameModeData::AddEffect(int32_t id, bool sessionEffect, double expiration) {
    // The cooldown callback is passed just for records that affect cooldowns; for the others a
    // replaced gadget leaves the HUD alone.
    AddOrRenewEffect(*Effects, RoomGadgetOf(id), sessionEffect, expiration, GetEffectType(), GetOwnerId(),
                     AffectsCooldown() ? &ResetRoomCooldown : nullptr);
}

void BaseGameModeData::RemoveEffect(int32_t id) {
    const auto found = std::ranges::find_if(*Effects, [id](const Ref<GameInitialReceiveEntityEffectData>& effect) {
        return effect->pCatalog && effect->pCatalog->UniqueId == id;
    });
    if (found != Effects->end()) {
        Effects->erase(found);
    }
}

}  // namespace tl
