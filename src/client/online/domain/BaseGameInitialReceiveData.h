#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;
class BaseVoxelMeshValueObject;
class GameInitialReceiveEntityEffectData;
class GameModePetData;
class GameModeUserData;
class WorldItemDoorUpdatedInfo;

/// One pick-up lying in the room.
class GameInitialReceivePowerUpData final : public virtual Object {
public:
    /// `pActorId` of a pick-up that every player sees.
    static constexpr int32_t ACTOR_ID_EVERYONE = -1;

    GameInitialReceivePowerUpData(std::string uuid, int32_t x, int32_t y, int32_t z,
                                  Ref<BaseCatalogItemValueObject> catalogItem, int32_t actorId);

    /// Its id in the room, which the removal push names.
    std::string pUuid;
    int32_t pX = 0;
    int32_t pY = 0;
    int32_t pZ = 0;
    /// A power-up or a collectible.
    Ref<BaseCatalogItemValueObject> pCatalogItem;
    /// Only this player sees it, or everyone for -1.
    int32_t pActorId = ACTOR_ID_EVERYONE;
};

/// What a room holds when the own player enters it: players, pets, pick-ups, placed social items, room effects
/// and doors.
class BaseGameInitialReceiveData : public virtual Object {
public:
    virtual ~BaseGameInitialReceiveData() = default;

    void Clean();

    std::vector<Ref<GameModeUserData>> pUsers;
    std::vector<Ref<GameModePetData>> pPets;
    std::vector<Ref<GameInitialReceivePowerUpData>> pPowerUps;
    /// Room items placed with social items, each with its room id, state bytes and end time in its extra data.
    std::vector<Ref<BaseVoxelMeshValueObject>> pZozozaVadms;
    std::vector<Ref<GameInitialReceiveEntityEffectData>> pRoomEffects;
    std::vector<Ref<WorldItemDoorUpdatedInfo>> pDoorData;
};

/// The entry snapshot of battle and mining rooms: with the round's sub-state and the milliseconds left in it.
class DeathmatchGameInitialReceiveData final : public BaseGameInitialReceiveData {
public:
    int32_t pState = 0;
    double pTimeLeft = 0;
};

}  // namespace tl
