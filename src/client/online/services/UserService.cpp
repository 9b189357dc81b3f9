#include "client/online/services/UserService.h"

#include "base/NotBuiltYet.h"

namespace tl {

void UserService::UpdateCurrentlyPlayingScene(const Ref<BaseScene>& scene) {
    NotBuiltYet("user service");
}

}  // namespace tl
