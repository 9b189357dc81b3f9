#pragma once

#include "client/online/connections/sfs/receive/BaseReceiver.h"

namespace tl {

/// The push "dwr": the server ends the session with a reason code. The connections are dropped first, so the
/// closing socket starts no reconnection, then the notice of that reason shows.
class DisconnectWithReasonReceive final : public BaseReceiver {
public:
    static constexpr const char* KEY_REASON = "rs";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
