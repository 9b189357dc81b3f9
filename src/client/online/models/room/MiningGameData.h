#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Bytes.h"
#include "base/ClassOf.h"
#include "base/Ref.h"

namespace tl {

class BaseInteractionTooltip;
class MiningLayersCatalogItemValueObject;
class WireObject;

/// A mining pet in the mine: its content id, whether it is out searching and where it waits (world units).
struct MiningPetData {
    int32_t pId = 0;
    bool pIsFetching = false;
    int32_t pX = 0;
    int32_t pY = 0;
    int32_t pZ = 0;
};

/// A chest of the mine: its cell, its kind (5 the giant chest), how many miners it needs, the ms left before an
/// opened chest goes, its state (the chest handler's states) and the class of the tooltip that claims its loot.
class MiningChestData final : public virtual Object {
public:
    static constexpr int32_t CLOSED = 0;
    static constexpr int32_t OPENED = 2;
    static constexpr int32_t GIANT_CHEST_TYPE = 5;

    /// Opened when time is left before it goes, else closed.
    MiningChestData(int32_t x, int32_t y, int32_t z, int32_t type, int32_t playersRequired, int32_t duration,
                    ClassOf<BaseInteractionTooltip> tooltipClass);

    int32_t pX;
    int32_t pY;
    int32_t pZ;
    int32_t pType;
    int32_t pPlayersRequired;
    int32_t pRemainingDuration;
    int32_t pState;
    ClassOf<BaseInteractionTooltip> pTooltipClass;
};

/// The mine of a mining room as the server keeps it: its layers, its voxels, how deep it has been mined, its sky,
/// its pets and its chests.
class MiningGameData final : public virtual Object {
public:
    static constexpr const char* RESULT_LAYERS = "l";
    static constexpr const char* RESULT_LEVEL_DATA = "ld";
    static constexpr const char* RESULT_DEEPEST_MINED = "dm";
    static constexpr const char* RESULT_SKYDOME = "sd";
    static constexpr const char* RESULT_PETS = "mp";
    static constexpr const char* RESULT_CHESTS = "ch";
    static constexpr const char* RESULT_BIG_CHEST_STATE = "bcs";
    static constexpr const char* RESULT_BIG_CHEST_DURATION = "bcd";

    /// The record of a "gml" reply; layers that the catalogue does not know are left out.
    static Ref<MiningGameData> FromSfsObject(const WireObject& reply);

    std::vector<Ref<MiningLayersCatalogItemValueObject>> pLayers;
    Bytes pLevelData;
    int32_t pDeepestMined = 0;
    int32_t pSkydome = 0;
    std::vector<MiningPetData> pMiningPets;
    /// Shared with the chest handler, which adds the giant chest's record.
    std::shared_ptr<std::vector<Ref<MiningChestData>>> pChests = std::make_shared<std::vector<Ref<MiningChestData>>>();
    int32_t pBigChestState = 0;
    int32_t pBigChestDuration = 0;
};

}  // namespace tl
