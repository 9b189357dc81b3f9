#pragma once

#include "backend/gamerooms/GameRoomsFixture.h"
#include "backend/multiplayer/rules/RoomPlayer.h"
#include "backend/multiplayer/rules/WorldGrid.h"

namespace tl::backend::test {

/// Parkour rooms over the wire, on the pack's catalogues, and a course of a start, two checkpoints and an end on
/// layout 01 (16 units a cell, no offset).
struct ParkourCourseFixture : GameRoomsFixture {
    static constexpr int32_t PARKOUR = 4;
    static constexpr int64_t COUNTDOWN_MS = 3000;
    static constexpr GridCell START{2, 1, 2};
    static constexpr GridCell FIRST_CHECKPOINT{10, 1, 2};
    static constexpr GridCell SECOND_CHECKPOINT{20, 1, 2};
    static constexpr GridCell END{30, 1, 2};
    static constexpr double CELL = 16;

    /// A public world of these items, stored as a save leaves it.
    int32_t WorldOf(const std::vector<Bytes>& records, bool featured = false) {
        CreationRow world;
        world.group = CreationBlobs::GROUP_WORLD;
        world.owner = ARENA_OWNER;
        world.name = "Course";
        world.version = 3;
        world.featured = featured;
        world.fields.putBytes("m", PlacedItemListOf(records));
        world.fields.putInt("mdv", 2);
        world.fields.putText("laid", "world_layout_01");
        std::unique_lock<std::mutex> lock = store.lock();
        return store.InsertCreation(world);
    }

    int32_t Course(bool featured = false) {
        return WorldOf({PlacedItemRecord("world_item_parkour_start", 118, START, 0),
                        PlacedItemRecord("world_item_parkour_respawn_point", 54, FIRST_CHECKPOINT, 0),
                        PlacedItemRecord("world_item_parkour_respawn_point", 54, SECOND_CHECKPOINT, 0),
                        PlacedItemRecord("world_item_parkour_end", 119, END, 0)},
                       featured);
    }

    /// The middle of a cell's floor in world units, by the layout's grid.
    RoomPoint FloorOf(const GridCell& cell) const { return WorldGrid::Of("world_layout_01", prices).FloorCentre(cell); }
    /// The middle of a cell.
    RoomPoint MiddleOf(const GridCell& cell) const {
        RoomPoint middle = FloorOf(cell);
        middle.y += CELL / 2;
        return middle;
    }

    /// Tells the room where the player's robot is, as "es" packs it.
    static void DriveTo(Player& player, const RoomPoint& point) {
        constexpr int32_t OFFSET = 1000;
        const auto half = [](double value) {
            return (static_cast<int32_t>(value) + OFFSET) & 0xFFFF;
        };
        WireObject position;
        position.putInt("pxz", half(point.x) | (half(point.z) << 16));
        position.putInt("dxz", 0);
        position.putInt("pdy", half(point.y));
        player.room->SendExtension("es", position, 1);
    }

    /// The countdown and its start, the clock moved past it.
    static void ExpectCountdown(Player& player) { EXPECT_TRUE(Heard(player, "psc")) << player.claims.profileId; }
    void Go(Player& player) {
        Advance(COUNTDOWN_MS);
        EXPECT_TRUE(Heard(player, "pst")) << player.claims.profileId;
    }

    static void StartRun(Player& player, bool fromCheckpoint) {
        WireObject params;
        params.putBool("r", fromCheckpoint);
        player.room->SendExtension("sgr", params, 1);
    }

    /// The reply of a lobby request of the player.
    static WireObject LobbyAsk(Player& player, const std::string& command, const WireObject& params) {
        player.lobby->SendExtension(command, params);
        std::optional<WireMessage> reply = player.lobby->Expect(WireMessageKind::Extension, command);
        EXPECT_TRUE(reply) << command;
        return reply ? reply->body.getObject("p") : WireObject();
    }

    static std::vector<int32_t> RecordsOf(const WireObject& finished) {
        std::vector<int32_t> records;
        if (finished.containsKey("nr")) {
            for (const WireValue& record : finished.getArray("nr")) {
                records.push_back(record.asInt());
            }
        }
        return records;
    }
};

}  // namespace tl::backend::test
