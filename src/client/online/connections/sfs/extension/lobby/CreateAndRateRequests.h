#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "crgc": the next pair of creations to vote between. One object serves the command and stays
/// registered; the callback receives the shared `VotingContentResult`, with neither creation when the reply
/// lacks one of them.
class CreateRateGetContentExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CREATE_RATE_GET_CONTENT; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "CreateRateGetContentExchange"; }
};

/// The request "crsp" (no reply, no keys): the voting screen closes.
class CreateRateStopPlayingRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CREATE_RATE_STOP_PLAYING; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CreateRateStopPlayingRequest"; }
};

/// The request "creg" (no reply): the player's vote on the pair shown, sent with (the chosen creation, the other
/// one): "w" and "wg" the chosen one's id and content group, "l" and "lg" the other's.
class CreateRateVoteExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CREATE_RATE_VOTE_CONTENT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CreateRateVoteExchange"; }
};

}  // namespace tl
