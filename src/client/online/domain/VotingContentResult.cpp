/*
 * Makes the one shared result on the first call and hands out that same object afterwards.
 */
#include "client/online/domain/VotingContentResult.h"

#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

const Ref<VotingContentResult>& VotingContentResult::Shared() {
    static const Ref<VotingContentResult> shared = New<VotingContentResult>();
    return shared;
}

}  // namespace tl
