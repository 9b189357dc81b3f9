#pragma once

#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class UserPetValueObject;

/// The request facade of pets.
class PetService final : public virtual Object {
public:
    using PageCallback = Callback<void(const std::vector<Ref<UserPetValueObject>>&, bool)>;

    /// Asks for a page of the player's own pets ("gmp"): `onPage` gets the pets and whether a further page
    /// exists; `onError` hears a refusal.
    void GetOwnPets(int32_t skip, int32_t take, const PageCallback& onPage, const Callback<void()>& onError);
};

}  // namespace tl
