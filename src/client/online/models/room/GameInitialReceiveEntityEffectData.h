#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Ref.h"

namespace tl {

class ZozozaVadmCatalogItemValueObject;

/// One active gadget effect on a robot, a pet or a world, until its expiry or the end of the session.
class GameInitialReceiveEntityEffectData final : public virtual Object {
public:
    static constexpr int32_t EFFECT_TYPE_WORLD = 0;
    static constexpr int32_t EFFECT_TYPE_ROBOT = 1;
    static constexpr int32_t EFFECT_TYPE_PET = 2;

    GameInitialReceiveEntityEffectData(Ref<ZozozaVadmCatalogItemValueObject> catalog, bool sessionEffect,
                                       double expirationDate, int32_t effectType, int32_t ownerId)
        : pCatalog(std::move(catalog)), pSessionEffect(sessionEffect), pExpirationDate(expirationDate),
          pEffectType(effectType), pOwnerId(ownerId) {}

    /// The gadget; null for a unique id that the catalogue does not know, which then matches nothing.
    Ref<ZozozaVadmCatalogItemValueObject> pCatalog;
    bool pSessionEffect = false;
    /// Ms since 1970, compared with the device clock.
    double pExpirationDate = 0;
    int32_t pEffectType = EFFECT_TYPE_ROBOT;
    int32_t pOwnerId = -1;
};

/// A list of effects that a model and a participant record share.
using EffectList = std::vector<Ref<GameInitialReceiveEntityEffectData>>;

/// Adds or renews the effect of a gadget among those of the same type and owner: an effect of the same gadget
/// is renewed; a session effect of another gadget of the same kind only has its expiry moved; a lasting one is
/// removed (`onReplaced` hears its gadget). Returns the effect that now carries the expiry.
Ref<GameInitialReceiveEntityEffectData>
AddOrRenewEffect(EffectList& effects, const Ref<ZozozaVadmCatalogItemValueObject>& gadget, bool sessionEffect,
                 double expiration, int32_t effectType, int32_t ownerId,
                 void (*onReplaced)(const Ref<ZozozaVadmCatalogItemValueObject>&));

}  // namespace tl
