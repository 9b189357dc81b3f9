#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "avar": an advert of a placement was watched to its end, sent with (placement). It takes only
/// the reply that names its placement, so that several can wait at once; the placement's new use count goes to
/// the video-ad model and the callback is called without argument.
class AcquireVideoAdRewardExchange final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_PLACEMENT = "p";

    std::optional<std::string> command() const override { return SFSCommand::ACQUIRE_VIDEO_AD_REWARDS; }
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "AcquireVideoAdRewardExchange"; }

private:
    std::string mPlacement;
};

}  // namespace tl
