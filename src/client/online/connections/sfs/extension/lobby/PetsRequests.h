#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"
#include "client/online/connections/sfs/requests/QueuedRequestExchange.h"

namespace tl {

class UserPetValueObject;

/// The request "cp": adopts a new pet; the callback receives its record, which the pets model has taken in by
/// then. Each send keeps the record that it built until its own reply.
class PetCreateExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CREATE_PET; }
    bool exchange() const override { return true; }
    std::string ToString() const override { return "PetCreateExchange"; }

protected:
    Value FillSend(WireObject& params, const Value& args) override;
    Value ProcessReply(const WireObject& reply, const Value& state) override;
};

/// The request "gmp": a page of the player's own pets; the callback receives the page.
class GetPetOwnListExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::GET_MY_PETS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "GetPetOwnListExchange"; }

    /// A pet's own fields of a pet page's entry; the owner fields are the caller's to set.
    static Ref<UserPetValueObject> ParsePetEntry(const WireObject& entry);
};

}  // namespace tl
