#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "client/online/models/room/MiningGameData.h"

namespace tl {

class MiningScene;
class Value;

/// Brings the pets of the mine's record into the scene: it asks for each pet's details and, as they come, has the
/// command handler place the pet where the record says. Details that come after its disposal are dropped, and a pet
/// whose details cannot be had is not shown.
class MiningLoadPetsProcess final : public virtual Object {
public:
    explicit MiningLoadPetsProcess(const Ref<MiningScene>& scene);

    /// Every pet of a record's list.
    void FromData(const std::vector<MiningPetData>& pets);
    /// One pet more.
    void FromSingular(const MiningPetData& pet);
    /// Asks for the details of every pet taken.
    void LoadPets();
    void Dispose();

    size_t pending() const { return mPets.size(); }

private:
    void onDetails(const Value& reply);

    Weak<MiningScene> mScene;
    std::vector<MiningPetData> mPets;
    std::unordered_map<int32_t, MiningPetData> mPetsById;
};

}  // namespace tl
