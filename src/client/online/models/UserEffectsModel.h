#pragma once

#include "base/Ref.h"
#include <cstdint>

namespace tl {

class ZozozaVadmsActiveData;

/// The player's active effects on themselves, their pets and rooms.
class UserEffectsModel final : public virtual Object {
public:
    static const Ref<UserEffectsModel>& GetInstance();
    /// The player's active uses of an effect item.
    Ref<ZozozaVadmsActiveData> GetUserEffect(int32_t itemUniqueId);
    /// Removes the effects that last only for the session.
    void RemoveSessionEffects();
};

}  // namespace tl
