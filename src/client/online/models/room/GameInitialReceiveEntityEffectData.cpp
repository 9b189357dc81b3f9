/*
 * Holds the rule for putting a gadget effect into a list that may already carry one of the same
 * gadget or kind.
 */
#include "client/online/models/room/GameInitialReceiveEntityEffectData.h"

#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {

Ref<GameInitialReceiveEntityEffectData>
AddOrRenewEffect(EffectList& effects, const Ref<ZozozaVadmCatalogItemValueObject>& gadget, bool sessionEffect,
                 double expiration, int32_t effectType, int32_t ownerId,
                 void (*onReplaced)(const Ref<ZozozaVadmCatalogItemValueObject>&)) {
    // With a lasting effect of gadget 7 listed, adding gadget 9 of the same kind erases 7, reports
    // it and appends 9. Were 7 a session effect, it would stay, take the new expiry and be
    // returned, and 9 would not be listed.
    Ref<GameInitialReceiveEntityEffectData> candidate;
    // Going backwards lets the loop erase at the current index without skipping an entry.
    for (auto index = static_cast<int64_t>(effects.size()) - 1; index >= 0; --index) {
        const Ref<GameInitialReceiveEntityEffectData> effect = effects[static_cast<size_t>(index)];
        // Effects of other owners are theirs: one pet's gadget never replaces another pet's.
        if (!gadget || !effect->pCatalog || effect->pEffectType != effectType || effect->pOwnerId != ownerId) {
            continue;
        }
        if (effect->pCatalog->UniqueId == gadget->UniqueId) {
            candidate = effect;
        } else if (effect->pCatalog->Type == gadget->Type) {
            if (effect->pSessionEffect) {
                candidate = effect;
            } else {
                effects.erase(effects.begin() + index);
                if (onReplaced) {
                    onReplaced(effect->pCatalog);
                }
            }
        }
    }
    if (!candidate) {
        // A null gadget matches nothing above, so it ends up here and is appended as a new entry.
        candidate = New<GameInitialReceiveEntityEffectData>(gadget, sessionEffect, expiration, effectType, ownerId);
        effects.push_back(candidate);
    }
    candidate->pExpirationDate = expiration;
    return candidate;
}

}  // namespace tl
