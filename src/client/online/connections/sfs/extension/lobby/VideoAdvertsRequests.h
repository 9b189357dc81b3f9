#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "avar" (waits for its reply).
class AcquireVideoAdRewardExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::ACQUIRE_VIDEO_AD_REWARDS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "AcquireVideoAdRewardExchange"; }
};

}  // namespace tl
