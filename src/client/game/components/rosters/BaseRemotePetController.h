#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/Ref.h"

namespace tl {

class GameModePetData;
class PetAvatar;
class Pivot3D;
class RobotAvatar;

/// The register of the pets present in a play scene, by the content id of their record and by their owner's actor
/// id: it gives each pet its behaviours (the own pet follows its owner and tells the room where it is, the others
/// follow what the room relays), updates them each frame and takes them out again.
class BaseRemotePetController : public virtual Object {
public:
    /// The node under which the pets stand in the 3D view.
    explicit BaseRemotePetController(const Ref<Pivot3D>& view = nullptr);

    /// Places the pet beside its owner's robot with the behaviours of an own or another player's pet.
    void AddPet(const Ref<PetAvatar>& pet, const Ref<GameModePetData>& data, const Ref<RobotAvatar>& owner);
    /// Takes the pet of that content id out of the scene; nothing happens for one that is not here.
    void Remove(int32_t contentId, bool dispose = true);
    void RemoveForOwner(int32_t ownerId, bool dispose = true);
    /// The pet that walks with a player, or null.
    Ref<PetAvatar> GetPetByOwnerId(int32_t actorId) const;
    Ref<PetAvatar> GetPetByContentId(int32_t contentId) const;
    void Update(double time, double deltaTime);
    void LateUpdate(double time, double deltaTime);
    /// Takes every pet out of the scene and disposes it; the owners are not told.
    void Clean();
    void Dispose();

    std::vector<Ref<PetAvatar>> pPets;
    std::map<int32_t, Ref<PetAvatar>> pPetMap;
    std::map<int32_t, Ref<PetAvatar>> pPetByOwnerIdMap;

private:
    void addOwnBehaviors(const Ref<PetAvatar>& pet);
    void addOthersBehaviors(const Ref<PetAvatar>& pet, const Ref<RobotAvatar>& owner);
    void addSharedBehaviors(const Ref<PetAvatar>& pet, const Ref<RobotAvatar>& owner);
    void reapplyEffects(const Ref<PetAvatar>& pet, GameModePetData& data);
    void take(const Ref<PetAvatar>& pet, bool dispose);

    Weak<Pivot3D> mView;
};

}  // namespace tl
