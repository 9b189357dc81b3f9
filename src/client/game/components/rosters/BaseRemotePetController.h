#pragma once

#include <cstdint>
#include <map>

#include "base/Ref.h"

namespace tl {

class PetAvatar;

/// The register of the pets present in a play scene, by the content id of their record and by their owner's actor
/// id: the room's pet messages fill it, and the scene empties it when the room is joined again.
class BaseRemotePetController : public virtual Object {
public:
    /// The pet that walks with a player, or null.
    Ref<PetAvatar> GetPetByOwnerId(int32_t actorId) const;
    /// Takes every pet out of the scene and disposes it.
    void Clean();
    void Dispose();

    std::map<int32_t, Ref<PetAvatar>> pPetMap;
    std::map<int32_t, Ref<PetAvatar>> pPetByOwnerIdMap;
};

}  // namespace tl
