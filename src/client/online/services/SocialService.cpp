#include "client/online/services/SocialService.h"

#include <utility>

namespace tl {

SocialService::SocialService(Ref<MingleronHandler> handler) : mHandler(std::move(handler)) {}

Ref<MingleronHandler> SocialService::handler() const {
    return mHandler;
}

}  // namespace tl
