#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "cit" (waits for its reply).
class CraftItemExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CRAFT_ITEM; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "CraftItemExchange"; }
};

}  // namespace tl
