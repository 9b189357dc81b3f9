#pragma once

#include "base/Ref.h"

namespace tl {

class MingleronHandler;

/// The request facade of the service platform: login, logout and friends.
class SocialService final : public virtual Object {
public:
    explicit SocialService(Ref<MingleronHandler> handler);
    Ref<MingleronHandler> handler() const;

private:
    Ref<MingleronHandler> mHandler;
};

}  // namespace tl
