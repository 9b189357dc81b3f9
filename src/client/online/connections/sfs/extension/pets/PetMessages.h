#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "ps" (no reply).
class PetPositionSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_PET_POSITION; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetPositionSend"; }
};

/// The request "pa" (no reply).
class PetArrivedSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PET_ARRIVED; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetArrivedSend"; }
};

/// The request "fp" (no reply).
class PetFetchedSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::FETCH_PET; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetFetchedSend"; }
};

/// The request "dip" (no reply).
class PetDismissedSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::DISMISS_PET; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetDismissedSend"; }
};

/// The request "chp" (no reply).
class PetChangedSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CHANGE_PET; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetChangedSend"; }
};

/// The request "ppa" (waits for its reply).
class PetActivitySend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PET_ACTIVITY; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetActivitySend"; }
};

/// The request "pms" (waits for its reply).
class PetMoodSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PET_MOOD; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetMoodSend"; }
};

/// The request "fn" (no reply).
class PetNeedFulfilledSend final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::FULFILL_NEED; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetNeedFulfilledSend"; }
};

/// The request "pp" (waits for its reply).
class PetAPetExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PET_A_PET; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetAPetExchange"; }
};

/// Receives the push "ps".
class PetPositionReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mop".
class PetMeetPetReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "apa".
class PetAbortActivityReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "fp", "amp".
class PetFetchedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "dip".
class PetDismissedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "ppa".
class PetActivityReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "pms".
class PetMoodReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "chp".
class PetChangedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "fn".
class PetNeedFulfilledReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "spn".
class PetSetNeedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "upx".
class PetUpdateXpReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
