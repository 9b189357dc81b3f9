#pragma once

#include <cstdint>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

struct Vec3;

/// The room entry "ir": the player's robot and, with a game object, its packed position and look point.
class EnterBattleExchange final : public BaseRequestExchange {
public:
    static constexpr const char* KEY_VEHICLE_ID = "vid";
    static constexpr const char* KEY_POSITION_XZ = "pxz";
    static constexpr const char* KEY_LOOK_XZ = "dxz";
    static constexpr const char* KEY_POSITION_LOOK_Y = "pdy";
    static constexpr double COORDINATE_OFFSET = 1000;
    static constexpr double LOOK_DISTANCE = 5;

    /// Two coordinates in one word: each plus 1000, kept within 16 bits, the second in the high half.
    static int32_t PackPair(double low, double high);
    /// The three packed words of a position and a direction: "pxz", "dxz", "pdy".
    static void PackPosition(WireObject& params, const Vec3& position, const Vec3& direction);

    std::optional<std::string> command() const override { return SFSCommand::ENTER_GAME; }
    bool sendToRoom() const override { return true; }
    bool exchange() const override { return true; }
    /// Arguments: none, or a list holding the player's controlled game object.
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "EnterBattleExchange"; }
};

}  // namespace tl
