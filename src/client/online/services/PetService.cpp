#include "client/online/services/PetService.h"

#include "base/NotBuiltYet.h"

namespace tl {

void PetService::GetOwnPets(int32_t /*skip*/, int32_t /*take*/, const PageCallback& /*onPage*/,
                            const Callback<void()>& onError) {
    NotBuiltYet("pet service");
    if (onError) {
        onError();
    }
}

}  // namespace tl
