#pragma once

#include "base/Ref.h"

namespace tl {

/// The player's VIP membership.
class VipModel final : public virtual Object {
public:
    /// True while VIP time remains.
    bool IsVip() const { return mVip; }
    void SetVip(bool vip) { mVip = vip; }

private:
    bool mVip = false;
};

}  // namespace tl
