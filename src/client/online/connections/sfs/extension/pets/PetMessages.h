#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ByteArray.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "ps": the own pet's position, to the room (no reply).
class PetPositionSend final : public BaseRequestExchange {
public:
    /// The packed position under this key: 27 bytes, as `WritePosition` lays them out.
    static constexpr std::string_view POSITION_DATA = "p";
    /// Bytes of one packed pet position.
    static constexpr size_t POSITION_SIZE = 27;

    /// Packs a pet's position and look-at point: float x, int y (half up), float z, int look x (toward zero),
    /// int look y (half up), int look z (toward zero), then one byte each for moving, jumping, teleporting.
    static void WritePosition(ByteArray& out, double x, double y, double z, double lookX, double lookY, double lookZ,
                              bool moving, bool jumping, bool teleporting);

    /// `args`: the list x, y, z, look x, look y, look z, moving, jumping, teleporting.
    std::optional<std::string> command() const override { return SFSCommand::UPDATE_PET_POSITION; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetPositionSend"; }
};

/// The request "pa": the own pet has reached its owner (no reply).
class PetArrivedSend final : public BaseRequestExchange {
public:
    static constexpr std::string_view PARAM_ID = "id";

    /// `args`: the content id of the pet that has reached its owner.
    std::optional<std::string> command() const override { return SFSCommand::PET_ARRIVED; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetArrivedSend"; }
};

/// The request "fp": the own pet is fetched into the room (no reply).
class PetFetchedSend final : public BaseRequestExchange {
public:
    static constexpr std::string_view PARAM_ID = "id";
    static constexpr std::string_view PARAM_X = "x";
    static constexpr std::string_view PARAM_Y = "y";
    static constexpr std::string_view PARAM_Z = "z";
    static constexpr std::string_view PARAM_LOOK_X = "lx";
    static constexpr std::string_view PARAM_LOOK_Y = "ly";
    static constexpr std::string_view PARAM_LOOK_Z = "lz";

    /// `args`: the list pet content id, x, y, z, look x, look y, look z.
    std::optional<std::string> command() const override { return SFSCommand::FETCH_PET; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetFetchedSend"; }
};

/// The request "dip": the own pet is taken out of the room (no reply).
class PetDismissedSend final : public BaseRequestExchange {
public:
    static constexpr std::string_view PARAM_CONTENT_ID = "cid";

    /// `args`: the content id of the pet taken out of the room.
    std::optional<std::string> command() const override { return SFSCommand::DISMISS_PET; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetDismissedSend"; }
};

/// The request "chp": the own pet's accessories changed, to the room (no reply).
class PetChangedSend final : public BaseRequestExchange {
public:
    static constexpr std::string_view PARAM_PET_ID = "i";
    static constexpr std::string_view PARAM_ACCESSORIES = "a";
    static constexpr std::string_view PARAM_ACCESSORY_COLORS = "ac";

    /// `args`: the pet record (`UserPetValueObject`).
    std::optional<std::string> command() const override { return SFSCommand::CHANGE_PET; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetChangedSend"; }
};

/// The request "ppa": a pet performs an activity (waits for its reply).
class PetActivitySend final : public BaseRequestExchange {
public:
    static constexpr std::string_view PARAM_PET_ID = "id";
    static constexpr std::string_view PARAM_ANIMATION_ID = "a";

    /// `args`: the list pet content id, animation id.
    std::optional<std::string> command() const override { return SFSCommand::PET_ACTIVITY; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetActivitySend"; }
};

/// The request "pms": a pet's mood (waits for its reply).
class PetMoodSend final : public BaseRequestExchange {
public:
    static constexpr std::string_view PARAM_PET_ID = "id";
    static constexpr std::string_view PARAM_MOOD = "m";

    /// `args`: the list pet content id, mood id.
    std::optional<std::string> command() const override { return SFSCommand::PET_MOOD; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetMoodSend"; }
};

/// The request "fn": a pet's need is fulfilled (no reply).
class PetNeedFulfilledSend final : public BaseRequestExchange {
public:
    static constexpr std::string_view PARAM_PET_ID = "id";
    static constexpr std::string_view PARAM_NEED_ID = "ni";

    /// `args`: the list pet content id, need unique id.
    std::optional<std::string> command() const override { return SFSCommand::FULFILL_NEED; }
    void FillParams(WireObject& params, const Value& args) override;
    std::string ToString() const override { return "PetNeedFulfilledSend"; }
};

/// The request "pp": a player pets a pet, to the room; a new object per send, removed after its reply.
class PetAPetExchange final : public BaseRequestExchange {
public:
    static constexpr std::string_view PARAM_ID = "id";

    /// `args`: the pet record (`UserPetValueObject`).
    std::optional<std::string> command() const override { return SFSCommand::PET_A_PET; }
    bool exchange() const override { return true; }
    bool sendToRoom() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    bool autoRemove() const override { return true; }
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "PetAPetExchange"; }
};

/// Receives the push "ps": hands a `PetPositionInfo` with one entry per pet.
class PetPositionReceive final : public BaseReceiver {
public:
    /// The pets' content ids, one per packed position of "p".
    static constexpr std::string_view RESULT_IDS = "i";
    static constexpr std::string_view RESULT_POSITIONS = "p";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "mop": the own pet walks to a meeting point (a type-1 `PetAction`).
class PetMeetPetReceive final : public BaseReceiver {
public:
    static constexpr std::string_view PARAM_POS_X = "x";
    static constexpr std::string_view PARAM_POS_Y = "y";
    static constexpr std::string_view PARAM_POS_Z = "z";
    static constexpr std::string_view PARAM_LOOK_X = "lx";
    static constexpr std::string_view PARAM_LOOK_Y = "ly";
    static constexpr std::string_view PARAM_LOOK_Z = "lz";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "apa": the own pet follows its owner again (a type-2 `PetAction`).
class PetAbortActivityReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "fp": hands the arriving pet's `GameModePetData`.
class PetFetchedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "dip": hands the content id of the pet that left.
class PetDismissedReceive final : public BaseReceiver {
public:
    static constexpr std::string_view RESULT_CONTENT_ID = "cid";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "ppa": pets perform an activity (a type-3 `PetAction`).
class PetActivityReceive final : public BaseReceiver {
public:
    /// The unique id of the activity in the pet-activities catalogue.
    static constexpr std::string_view RESULT_ACTIVITY_ID = "a";
    /// The content ids of the pets that perform it.
    static constexpr std::string_view RESULT_PET_IDS = "ids";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "pms": hands the list pet content id, mood id.
class PetMoodReceive final : public BaseReceiver {
public:
    static constexpr std::string_view PARAMETER_PET_ID = "id";
    static constexpr std::string_view PARAMETER_MOOD = "m";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "chp": hands a new `UserPetValueObject` with the accessories and colours worn.
class PetChangedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "fn": takes in the reward, then hands the pet's content id.
class PetNeedFulfilledReceive final : public BaseReceiver {
public:
    static constexpr std::string_view RESULT_PET_ID = "id";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "spn": gives the pet-needs manager the need that the room set; calls no callback.
class PetSetNeedReceive final : public BaseReceiver {
public:
    static constexpr std::string_view PET_NEED_ID = "ni";
    static constexpr std::string_view PET_NEED_TIME_SINCE_START = "ts";
    static constexpr std::string_view PET_NEED_TIME_LEFT = "tl";
    static constexpr std::string_view PET_ID = "id";

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "upx": stores level and experience, then hands the list pet id, level, experience, levelled up.
class PetUpdateXpReceive final : public BaseReceiver {
public:
    static constexpr std::string_view RESULT_ID = "id";
    static constexpr std::string_view RESULT_LEVEL = "l";
    static constexpr std::string_view RESULT_XP = "xp";
    /// The experience handed on when the push carries none.
    static constexpr double XP_ABSENT = -1;

    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
