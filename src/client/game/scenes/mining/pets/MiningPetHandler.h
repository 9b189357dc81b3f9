#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "client/online/models/room/MiningGameData.h"

namespace tl {

class MiningLoadPetsProcess;
class MiningScene;
class PetAvatar;

/// The pets that players have brought into the mine, apart from the play scene's pet roster: each stands where the
/// room put it, with the mining behaviours that send it off to the pet portal looking for treasure and bring it back,
/// found by its owner and by its own id.
class MiningPetHandler final : public virtual Object {
public:
    explicit MiningPetHandler(const Ref<MiningScene>& scene);

    /// Takes in a pet that the command handler has placed; an owner who has a pet here already keeps that one.
    void AddPet(const Ref<PetAvatar>& pet, int32_t ownerSmartfoxId, bool isFetching);
    /// The owner's pet leaves the mine; nothing for an owner without one.
    void RemoveByOwner(int32_t smartfoxUserId);
    /// The room sends the pet searching, or brings it back; an unknown pet does nothing.
    void PetGoSearching(int32_t petId);
    void PetReturn(int32_t petId);
    void Update(double time, double deltaTime);
    void LateUpdate(double time, double deltaTime);
    /// The pets of a new round: those here already wait at their new places, the others are loaded.
    void UpdatePets(const std::vector<MiningPetData>& pets);
    Ref<PetAvatar> GetPetByOwner(int32_t smartfoxUserId) const;
    Ref<PetAvatar> GetPetById(int32_t petId) const;
    void Dispose();

    const std::vector<Ref<PetAvatar>>& pets() const { return mPets; }

private:
    /// The pet's mining behaviours, in their order; the own pet also gets its offer to go searching.
    static void addBehaviors(const Ref<PetAvatar>& pet);

    Weak<MiningScene> mScene;
    std::vector<Ref<PetAvatar>> mPets;
    std::unordered_map<int32_t, Ref<PetAvatar>> mPetsByOwner;
    std::unordered_map<int32_t, Ref<PetAvatar>> mPetsById;
    /// The loader of the last new round's pets that were not here yet.
    Ref<MiningLoadPetsProcess> mPetLoader;
};

}  // namespace tl
