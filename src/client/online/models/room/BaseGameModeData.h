#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "client/online/models/room/GameInitialReceiveEntityEffectData.h"

namespace tl {

class WireObject;
class ZozozaVadmCatalogItemValueObject;

/// The base of a game room's participant records: the participant's active gadget effects.
class BaseGameModeData : public virtual Object {
public:
    static constexpr std::string_view USER_EFFECTS = "pe";
    static constexpr std::string_view USER_EFFECT_UNIQUE_ID = "u";
    static constexpr std::string_view USER_EFFECT_EXPIRATION = "e";
    static constexpr std::string_view USER_EFFECT_SESSION = "s";

    /// The effects; the own player's record shares the list of the player's effects model.
    std::shared_ptr<EffectList> Effects = std::make_shared<EffectList>();

    /// Appends the effects of "pe" with this record's type and owner.
    void FillEffectsWith(const WireObject& params);
    /// Removes every session effect; their gadgets, last first, in a list reused by the next call.
    const std::vector<Ref<ZozozaVadmCatalogItemValueObject>>& RemoveSessionEffects();
    bool HasSessionEffectType(int32_t type) const;
    void AddEffect(int32_t id, bool sessionEffect, double expiration);
    void RemoveEffect(int32_t id);

    virtual int32_t GetOwnerId() const { return -1; }
    virtual int32_t GetEffectType() const { return -1; }
    virtual bool AffectsCooldown() const { return false; }

private:
    std::vector<Ref<ZozozaVadmCatalogItemValueObject>> mSessionScratch;
};

}  // namespace tl
