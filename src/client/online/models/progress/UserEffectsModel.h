#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/Ref.h"
#include "client/online/models/room/GameInitialReceiveEntityEffectData.h"

namespace tl {

class WireObject;
class ZozozaVadmsActiveData;

/// The gadget effects active on the player's robot and pets across scenes. Play scenes hand this very list to the
/// own participant record, so it is emptied in place and never replaced.
class UserEffectsModel final : public virtual Object {
public:
    static constexpr std::string_view RESULT_PLAYER_EFFECTS = "pe";
    static constexpr std::string_view RESULT_EFFECT_UNIQUE_ID = "u";
    static constexpr std::string_view RESULT_EFFECT_EXPIRATION = "e";
    static constexpr std::string_view RESULT_EFFECT_SESSION = "s";
    static constexpr std::string_view RESULT_EFFECT_OWNER = "o";

    UserEffectsModel();

    const std::shared_ptr<EffectList> Values;

    /// Appends the robot effects of "pe".
    void FillWith(const WireObject& params);
    /// The player's robot effects of a gadget, in the one shared result record.
    const Ref<ZozozaVadmsActiveData>& GetUserEffect(int32_t id);
    /// The selected pet's effects of a gadget, in the one shared result record.
    const Ref<ZozozaVadmsActiveData>& GetPetEffect(int32_t id);
    void AddUserEffect(int32_t id, bool sessionEffect, double expiration);
    void AddPetEffect(int32_t id, double expiration);
    void RemoveUserEffect(int32_t id);
    void RemovePetEffect(int32_t id);
    void RemoveSessionEffects();
    /// The effects of a type, and of an owner unless it is -1.
    EffectList GetEffectsBy(int32_t type, int32_t owner = -1) const;
    bool HasSessionEffectType(int32_t type) const;
    void Clean() { Values->clear(); }

private:
    const Ref<ZozozaVadmsActiveData>& count(int32_t id, int32_t owner);
    void remove(int32_t id, int32_t owner);
    static int32_t ActorId();
    static int32_t SelectedPetId();

    Ref<ZozozaVadmsActiveData> mResult;
};

}  // namespace tl
