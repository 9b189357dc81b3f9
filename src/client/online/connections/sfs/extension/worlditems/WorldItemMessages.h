#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "iwwi" (no reply).
class WorldItemsInteractWithDoorRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::INTERACT_WITH_WI; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "WorldItemsInteractWithDoorRequest"; }
};

/// The request "upe" (no reply).
class PlacePlayerEffectRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PLACE_PLAYER_EFFECT; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PlacePlayerEffectRequest"; }
};

/// The request "uri" (no reply).
class PlaceRoomItemRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PLACE_ROOM_ITEM; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PlaceRoomItemRequest"; }
};

/// The request "ure" (no reply).
class PlaceRoomEffectRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PLACE_ROOM_EFFECT; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PlaceRoomEffectRequest"; }
};

/// The request "iwi" (no reply).
class InteractWithItemRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::INTERACT_WITH_ITEM; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "InteractWithItemRequest"; }
};

/// The request "cpe" (no reply).
class ClearPlayerEffectRequest final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::CLEAR_PLAYER_EFFECT; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "ClearPlayerEffectRequest"; }
};

/// Receives the push "iwwi".
class WorldItemsInteractWithDoorReceiver final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "upte", "upe".
class PlacePlayerEffectReceiver final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "uri".
class PlaceRoomItemReceiver final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "ure".
class PlaceRoomEffectReceiver final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "iwi".
class InteractWithItemReceiver final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "cpe".
class ClearPlayerEffectReceiver final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
