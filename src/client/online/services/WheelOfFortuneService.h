#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class ServerError;

/// The request facade of the wheel of fortune.
class WheelOfFortuneService final : public virtual Object {
public:
    using SuccessCallback = Callback<void(const Value&)>;
    using ErrorCallback = Callback<void(const Ref<ServerError>&)>;

    /// Spins the normal or the VIP wheel of a season ("stw"); the callback receives a `WheelSpinResponse`.
    void SpinWheel(int32_t wheelSeasonId, bool isVip, const SuccessCallback& callback,
                   const ErrorCallback& errorCallback = nullptr);
};

}  // namespace tl
