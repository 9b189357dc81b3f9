#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class UserContentValueObject;

/// The two creations of one comparison of create-and-rate. One object serves every pair: each new pair
/// overwrites it, so a caller keeps what it needs before asking for the next.
class VotingContentResult final : public virtual Object {
public:
    /// The object that every pair is handed in.
    static const Ref<VotingContentResult>& Shared();

    Ref<UserContentValueObject> ContentA;
    Ref<UserContentValueObject> ContentB;
    /// The votes each creation has had so far, before the player's.
    int32_t VotesA = 0;
    int32_t VotesB = 0;
    bool DidJustGuess = false;
};

}  // namespace tl
