#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/multiplayer/rules/mining/MiningRules.h"
#include "backend/store/CatalogPrices.h"

namespace tl::backend::test {

/// The mine's rules on the compiled pack (its catalogues and layer files), run without sockets: players enter,
/// stand where a test puts them and speak the mine's commands; the clock is the test's.
struct MiningRoomFixture : ::testing::Test {
    static constexpr int64_t T0 = 1'000'000;
    static constexpr int64_t LIMBO_MS = 5000;
    static constexpr int64_t TICK_MS = 50;
    static inline const std::string CONTENT = std::string(TL_SOURCE_DIR) + "/build/content";

    CatalogPrices catalogues;
    std::unique_ptr<MiningRules> rules;
    int64_t now = T0;

    void SetUp() override {
        catalogues.Load(CONTENT);
        ASSERT_FALSE(catalogues.Catalogue("miningLayers").empty()) << "the compiled pack is needed";
        RoomSetup setup;
        setup.roomId = 7;
        setup.gameMode = MiningRules::GAME_MODE;
        setup.levelId = -1;
        setup.catalogues = &catalogues;
        setup.contentDir = CONTENT;
        rules = std::make_unique<MiningRules>(setup);
        ASSERT_TRUE(rules->mine()) << "the mine is built from the pack's layers";
    }

    static RoomEntrant Entrant(int32_t userId) {
        RoomEntrant entrant;
        entrant.userId = userId;
        entrant.actorId = userId * 10;
        entrant.name = "miner " + std::to_string(userId);
        return entrant;
    }

    /// Enters players and runs the clock past limbo into the round.
    void StartRound(std::initializer_list<int32_t> users) {
        for (const int32_t user : users) {
            rules->Enter(Entrant(user), now);
        }
        Run(LIMBO_MS);
        ASSERT_EQ(rules->roomState(), RoundLoop::IN_ROUND);
        rules->outbox().Take();
    }

    /// Steps the rules' clock for `ms` in steps of the room's tick.
    void Run(int64_t ms) {
        const int64_t end = now + ms;
        while (now < end) {
            now = std::min(end, now + TICK_MS);
            rules->Tick(now);
        }
    }

    void Say(int32_t user, const std::string& command, const WireObject& params = WireObject()) {
        rules->Handle(user, command, params, now);
    }

    static WireObject CellParams(const GridCell& cell, int32_t face = 32) {
        WireObject params;
        params.putInt("x", cell[0]);
        params.putInt("y", cell[1]);
        params.putInt("z", cell[2]);
        params.putInt("f", face);
        return params;
    }

    /// Puts a player's robot next to a cell, inside its reach.
    void StandBy(int32_t user, const GridCell& cell) {
        RoomPoint at = rules->mine()->CentreOf(cell);
        at.y += 20;
        rules->Move(user, at);
    }

    /// The first cell below the pit, from its centre outwards and downwards, that fits.
    GridCell CellWhere(const std::function<bool(const GridCell&)>& fits) const {
        const Mine& mine = *rules->mine();
        const int32_t below = mine.shape().height - mine.shape().chunkSize - 1;
        for (int32_t y = below; y > 0; --y) {
            for (int32_t x = 22; x < 42; ++x) {
                for (int32_t z = 22; z < 42; ++z) {
                    if (fits({x, y, z})) {
                        return {x, y, z};
                    }
                }
            }
        }
        ADD_FAILURE() << "no such cell in the mine";
        return {0, 0, 0};
    }

    GridCell PlainBlock() const {
        return CellWhere([&](const GridCell& cell) {
            return rules->mine()->TileAt(cell) >= Mine::FIRST_BLOCK_TILE && rules->mine()->TileAt(cell) != 139 &&
                   rules->mine()->CrystalAt(cell) == 0 && rules->mine()->TileAt(cell) != Mine::TILE_TAKEN;
        });
    }

    /// The pushes said since the last call, in order; the outbox is emptied.
    std::vector<RoomPush> Said() { return rules->outbox().Take(); }

    static std::vector<RoomPush> Of(const std::vector<RoomPush>& pushes, const std::string& command) {
        std::vector<RoomPush> found;
        for (const RoomPush& push : pushes) {
            if (push.command == command) {
                found.push_back(push);
            }
        }
        return found;
    }
};

}  // namespace tl::backend::test
