#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/CustomSignal.h"

namespace tl {

class ChoiceOverlayConfiguration;
class GameAction;
class UserPetValueObject;
class Value;

/// The signed-in player's own pets: loaded page by page, newly adopted pets at the front, levels and experience
/// kept in step with the game room's pushes.
class PetsModel final : public virtual Object {
public:
    static constexpr int32_t MAX_ITEMS_TO_BE_FETCH = 20;

    using PetList = std::vector<Ref<UserPetValueObject>>;

    PetsModel();

    /// A known pet's data was replaced.
    Ref<CustomSignal<const Ref<UserPetValueObject>&>> pChanged;
    /// The pets a page added; none when no further page exists.
    Ref<CustomSignal<const std::optional<PetList>&>> pDataLoaded;

    void LoadNextPage();
    /// Adds a pet, or copies its data into the known pet of the same id.
    void AddOwnPet(const Ref<UserPetValueObject>& pet);
    /// Stores a pet's level and experience; whether its level rose.
    bool SetPetXp(int32_t petId, int32_t level, double xp);
    /// The accessory shop for a pet, under the given browser configuration (may be none), or the picker of all
    /// pets below the unlock level.
    void OpenAccesoryShop(const Ref<ChoiceOverlayConfiguration>& parent, const Ref<UserPetValueObject>& pet);
    void UpdateByVo(const Ref<UserPetValueObject>& vo);
    /// A new list of the same records.
    PetList GetList() const { return mMyPets; }
    Ref<UserPetValueObject> Get(int32_t contentId) const;
    /// The logout: no pets, more pages; a page still on its way is dropped when it arrives.
    void Clean();
    void AddPetEffect(int32_t /*uniqueId*/, double /*expiration*/) {}

    bool hasMorePets() const { return mHasMorePets; }
    bool isLoading() const { return mIsLoading; }
    int32_t lastPageFetch() const { return mLastPageFetch; }
    /// Whether the last page asked for was refused: those who load every page stop there instead of asking again
    /// at once, which without an answer would ask without end.
    bool lastPageRefused() const { return mLastPageRefused; }

private:
    void onCreatePet(const Ref<GameAction>& action, const Value& params);
    void onPageLoaded(uint32_t generation, const PetList& pets, bool hasNextPage);
    void onPageFailed(uint32_t generation);
    void finishAccessoryShop();
    /// The shop of another pet than the one that walks along: that pet joins the running scene (or leaves it).
    void walkPetAlong(const Ref<UserPetValueObject>& pet);
    void stopWaitingForPets();
    void append(const Ref<UserPetValueObject>& pet);

    bool mHasMorePets = true;
    bool mIsLoading = false;
    bool mLastPageRefused = false;
    int32_t mLastPageFetch = 0;
    /// Raised by `Clean`, so that a page asked for before the logout is not taken in after it.
    uint32_t mGeneration = 0;
    PetList mMyPets;
    /// The accessory shop's wait for the player's pets; empty while it does not wait.
    Callback<void(const std::optional<PetList>&)> mOnPetsForShop;
    std::map<int32_t, Ref<UserPetValueObject>> mMyPetsById;
};

}  // namespace tl
