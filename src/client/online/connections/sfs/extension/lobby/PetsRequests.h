#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "cp" (waits for its reply).
class PetCreateExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CREATE_PET; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetCreateExchange"; }
};

/// The request "gmp" (waits for its reply).
class GetPetOwnListExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_MY_PETS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "GetPetOwnListExchange"; }
};

}  // namespace tl
