#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

/// The player's VIP membership.
class VipModel final : public virtual Object {
public:
    /// True while VIP time remains.
    bool IsVip() const { return mVip; }
    void SetVip(bool vip) { mVip = vip; }

    /// The membership tier's name; none without one.
    std::optional<std::string> Tier;

private:
    bool mVip = false;
};

}  // namespace tl
