#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "suc" (no reply), sent with (the creation): the player shares one of their creations.
class ShareContentSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::SHARE_CONTENT; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ShareContentSend"; }
};

/// The request "succ" (no reply), sent with (nothing, the creation): the player shares a creation just stored.
class ShareContentCreatedSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::SHARE_CONTENT_CREATED; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ShareContentCreatedSend"; }
};

}  // namespace tl
