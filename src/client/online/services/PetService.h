#pragma once

#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class ServerError;
class UserPetValueObject;

/// The request facade of pets.
class PetService final : public virtual Object {
public:
    using PageCallback = Callback<void(const std::vector<Ref<UserPetValueObject>>&, bool)>;

    /// Asks for a page of the player's own pets ("gmp"): `onPage` gets the pets and whether a further page
    /// exists; `onError` hears a refusal.
    void GetOwnPets(int32_t skip, int32_t take, const PageCallback& onPage, const Callback<void()>& onError);
    /// Shows the room the own pet's new looks ("chp", no reply).
    void ChangePet(const Ref<UserPetValueObject>& vo);
    /// A pet's mood in the room ("pms"); a refusal reaches no callback.
    void SetPetMood(int32_t petId, int32_t moodId, const Callback<void(const Value&)>& callback);
    /// A pet's activity in the room ("ppa"); a refusal reaches no callback.
    void SetPetActivity(int32_t petId, int32_t animationId, const Callback<void(const Value&)>& callback);
    /// A pet's need fulfilled in the room ("fn", no reply).
    void FulfillNeed(int32_t petId, int32_t needId);
    /// Stores a pet's name, colours, mood and accessories ("up"); the callback receives the stored copy.
    void UpdatePet(const Ref<UserPetValueObject>& vo, const Callback<void(const Value&)>& callback,
                   const Callback<void(const Ref<ServerError>&)>& errorCallback);
};

}  // namespace tl
