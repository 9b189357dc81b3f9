#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;

/// A command given to pets by the room: walk to a point, follow the owner again, or perform an activity. The room's
/// pet receivers fill the one shared instance and hand it to the scene, which uses it before returning.
class PetAction final : public virtual Object {
public:
    static constexpr int32_t ACTION_GO_TO_POS = 1;
    static constexpr int32_t ACTION_FOLLOW_OWNER = 2;
    static constexpr int32_t ACTION_DO_ACTIVITY = 3;

    /// The shared record; every push overwrites the fields of its own type only.
    static const Ref<PetAction> INSTANCE;

    int32_t pActionType = 0;
    int32_t pX = 0;
    int32_t pY = 0;
    int32_t pZ = 0;
    int32_t pLookX = 0;
    int32_t pLookY = 0;
    int32_t pLookZ = 0;
    /// An item of the pet-activities catalogue; null when the room named an activity that it does not hold.
    Ref<BaseCatalogItemValueObject> pActivity;
    std::vector<int32_t> pPetIds;
};

/// The positions of the room's pets from one "ps" push: parallel lists, walked over the length of `pIds`.
class PetPositionInfo final : public virtual Object {
public:
    std::vector<int32_t> pIds;
    std::vector<double> pPositionsX;
    std::vector<double> pPositionsY;
    std::vector<double> pPositionsZ;
    std::vector<int32_t> pLookAtX;
    std::vector<int32_t> pLookAtY;
    std::vector<int32_t> pLookAtZ;
    std::vector<bool> pMoving;
    std::vector<bool> pJumping;
    std::vector<bool> pTeleporting;
};

}  // namespace tl
