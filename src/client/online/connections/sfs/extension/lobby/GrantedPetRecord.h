#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {

class UserPetValueObject;
class Value;
class WireObject;

/// The pet record of a pet that the server creates for the player from a claim (a wheel prize, a VIP package):
/// prepared before the send, completed by the reply and announced to the pets model.
struct GrantedPetRecord {
    static constexpr int32_t NEW_PET_VERSION = 1;

    /// A record of the player's own of that kind, name and colours, without an id yet.
    static Ref<UserPetValueObject> Prepare(int32_t catalogUniqueId, const std::string& name,
                                           const std::vector<uint32_t>& colours);
    /// The colours of a send's argument list.
    static std::vector<uint32_t> ColoursOf(const Value& list);
    /// Writes "c" (the colours) and "n" (the name) of a claim.
    static void PutClaimKeys(WireObject& params, const UserPetValueObject& pet);
    /// Gives the record the server's id, made and modified now, as version 1, and hands it to the pets model.
    static void Complete(const Ref<UserPetValueObject>& pet, int32_t contentId);
};

}  // namespace tl
