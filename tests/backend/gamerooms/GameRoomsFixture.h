#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "backend/lobby/LobbyTestSupport.h"
#include "backend/multiplayer/MultiplayerWorld.h"
#include "backend/rooms/RoomsFixture.h"
#include "backend/store/CreationBlobs.h"
#include "backend/store/PlacedItemList.h"
#include "base/ByteArray.h"
#include "base/Json.h"
#include "base/Zlib.h"

namespace tl::backend::test {

/// The catalogues of the starter pack's sources that the rooms' rules read, with some game parameters set by the
/// test: a copy of the pack, not a branch in the code.
inline Bytes PackBundleWith(const std::map<std::string, std::string>& parameters) {
    const auto source = [](const std::string& name) {
        std::ifstream file("content/catalogues/" + name + ".json");
        std::stringstream text;
        text << file.rdbuf();
        Result<Value> parsed = ParseJson(text.str());
        EXPECT_TRUE(parsed) << name;
        return parsed ? parsed.value() : Value::MakeMap();
    };
    Value gameParameters = source("gameParameters");
    for (const auto& [name, value] : parameters) {
        gameParameters.set(name, Value(value));
    }
    return CatalogueBundleOf({{"gameParameters", gameParameters},
                              {"worldItems", source("worldItems")},
                              {"voxelLayouts", source("voxelLayouts")},
                              {"carWeapons", source("carWeapons")},
                              {"carBodies", source("carBodies")},
                              {"carWeaponSkins", source("carWeaponSkins")},
                              {"carBodySkins", source("carBodySkins")},
                              {"gameBlocks", source("gameBlocks")},
                              {"userLevels", source("userLevels")}});
}

/// The pack of the two-client scenario: a one-minute round and a kill goal of 3.
inline Bytes ShortRoundsBundle() {
    return PackBundleWith({{"deathmatchRoundTime", "1"}, {"battleEndKillGoal", "3"}});
}

/// One placed-item record as the client's editor writes it (version 2 tags), with its own cell its only cell.
inline Bytes PlacedItemRecord(const std::string& catalogId, int32_t uniqueId, const GridCell& cell, int32_t rotation,
                              int32_t skin = -1) {
    ByteArray record;
    record.writeByte(0);
    record.writeUTF(catalogId);
    record.writeByte(1);
    record.writeInt(uniqueId);
    record.writeByte(7);
    record.writeInt(skin);
    record.writeByte(2);
    record.writeInt(rotation);
    record.writeByte(3);
    for (int32_t axis : cell) {
        record.writeInt(axis);
    }
    record.writeByte(4);
    record.writeInt(32);
    record.writeByte(5);
    record.writeInt(1);
    for (int32_t axis : cell) {
        record.writeInt(axis);
    }
    return record.bytes();
}

inline Bytes PlacedItemListOf(const std::vector<Bytes>& records) {
    ByteArray area;
    for (const Bytes& record : records) {
        area.writeInt(static_cast<int32_t>(record.size()));
        area.writeBytes(record);
    }
    ByteArray list;
    list.writeInt(static_cast<int32_t>(records.size()));
    list.writeInt(static_cast<int32_t>(area.length()));
    list.writeBytes(area.bytes());
    return ZlibDeflate(list.bytes());
}

/// The properties of a "pls" push by player and property id.
inline std::map<std::pair<int32_t, int32_t>, int32_t> PropertiesOf(const WireObject& push) {
    std::map<std::pair<int32_t, int32_t>, int32_t> properties;
    ByteArray stream(push.getBytes("ba"));
    while (stream.bytesAvailable() > 0) {
        const int32_t user = stream.readInt();
        const int32_t count = stream.readByte();
        for (int32_t index = 0; index < count; ++index) {
            const int32_t property = stream.readByte();
            properties[{user, property}] = property == 5 ? stream.readByte() : stream.readShort();
        }
    }
    return properties;
}

/// The values of a "dme" push: its event type first.
inline std::vector<int32_t> EventOf(const WireObject& push) {
    std::vector<int32_t> values;
    ByteArray data(push.getBytes("data"));
    while (data.bytesAvailable() >= 4) {
        values.push_back(data.readInt());
    }
    return values;
}

/// Rooms of the deathmatch over the wire, on the short-rounds pack and a world with spawn points.
struct GameRoomsFixture : RoomsFixture {
    static constexpr int32_t DEATHMATCH = 0;
    static constexpr int32_t ARENA_OWNER = 99;
    /// Longer than two steps of the rules' clock.
    static constexpr int SETTLE_MS = 150;

    void SetUp() override {
        RoomsFixture::SetUp();
        ASSERT_TRUE(prices.LoadBundle(ShortRoundsBundle()));
    }

    /// A public world of spawn points at the cells, stored as a save leaves it.
    int32_t ArenaWith(const std::vector<GridCell>& spawnCells) {
        std::vector<Bytes> records;
        for (const GridCell& cell : spawnCells) {
            records.push_back(PlacedItemRecord("world_item_respawn_point", 132, cell, 0));
        }
        CreationRow world;
        world.group = CreationBlobs::GROUP_WORLD;
        world.owner = ARENA_OWNER;
        world.name = "Arena";
        world.fields.putBytes("m", PlacedItemListOf(records));
        world.fields.putInt("mdv", 2);
        world.fields.putText("laid", "world_layout_01");
        std::unique_lock<std::mutex> lock = store.lock();
        return store.InsertCreation(world);
    }

    /// Moves the shared clock on and lets the rules step past it.
    void Advance(int64_t ms) {
        now->fetch_add(ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
    }

    /// Moves the shared clock on by longer than the server lets a connection stay silent, in steps within that
    /// limit, the player keeping both connections alive between steps as a game does; one long jump would let the
    /// server's next tick close them.
    void AdvanceKeepingAlive(Player& player, int64_t ms) {
        constexpr int64_t STEP_MS = MultiplayerWorld::SILENCE_LIMIT_MS / 2;
        for (int64_t moved = 0; moved < ms; moved += STEP_MS) {
            player.lobby->SendExtension("ka", WireObject());
            player.room->SendExtension("ka", WireObject());
            std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
            Advance(std::min(STEP_MS, ms - moved));
        }
    }

    AccountRow Account(const Player& player) {
        std::unique_lock<std::mutex> lock = store.lock();
        return *store.FindAccount(player.claims.actorId);
    }
};

}  // namespace tl::backend::test
