#pragma once

#include <cstdint>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

class MiningLayersCatalogItemValueObject;
class WireObject;

/// A mining pet in the mine: where it waits and whether it is out searching.
struct MiningPetState {
    int32_t petId = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    bool searching = false;
};

/// A chest of the mine with its state (the mine's chest states) and the ms left in it.
struct MiningChestState {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    int32_t type = 0;
    int32_t playersRequired = 0;
    int32_t state = 0;
    int32_t remainingTime = 0;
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
    std::vector<MiningPetState> pMiningPets;
    std::vector<MiningChestState> pChests;
    int32_t pBigChestState = 0;
    int32_t pBigChestDuration = 0;
};

}  // namespace tl
