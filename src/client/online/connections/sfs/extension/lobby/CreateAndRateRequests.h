#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "crgc" (waits for its reply).
class CreateRateGetContentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CREATE_RATE_GET_CONTENT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CreateRateGetContentExchange"; }
};

/// The request "crsp" (no reply).
class CreateRateStopPlayingRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CREATE_RATE_STOP_PLAYING; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CreateRateStopPlayingRequest"; }
};

/// The request "creg" (no reply).
class CreateRateVoteExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CREATE_RATE_VOTE_CONTENT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CreateRateVoteExchange"; }
};

}  // namespace tl
