#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/multiplayer/rules/deathmatch/DeathmatchRules.h"
#include "backend/store/CatalogPrices.h"
#include "base/ByteArray.h"

namespace tl::backend::test {

/// A deathmatch room of the starter pack's catalogues, run alone on a clock that the test moves, with what it says
/// collected by command.
class BattleRoomFixture : public ::testing::Test {
protected:
    static constexpr int64_t START_MS = 1'000'000;
    static constexpr int64_t TICK_MS = 50;
    // Weapons of the pack by unique id.
    static constexpr int32_t BLASTER = 1;
    static constexpr int32_t FLAMER = 3;
    static constexpr int32_t HAMMER = 4;
    static constexpr int32_t ROCKET = 5;
    static constexpr int32_t SHIELD_SMALL = 1;
    static constexpr int32_t SPIKE_RING = 3;

    void SetUp() override {
        catalogues.Load(std::string(TL_SOURCE_DIR) + "/build/content");
        RoomSetup setup;
        setup.roomId = 1;
        setup.gameMode = DeathmatchRules::GAME_MODE;
        setup.catalogues = &catalogues;
        rules = std::make_unique<DeathmatchRules>(setup);
    }

    /// A player with a weapon and skills, standing at a point.
    void Enter(int32_t userId, int32_t weapon, RoomPoint at, std::vector<int32_t> skills = {}) {
        RoomEntrant entrant;
        entrant.userId = userId;
        entrant.actorId = 100 + userId;
        entrant.name = "player" + std::to_string(userId);
        entrant.loadout.weaponUniqueId = weapon;
        entrant.loadout.passiveSkills = std::move(skills);
        entrant.position = at;
        rules->Enter(entrant, now);
        rules->Move(userId, at);
    }

    /// Ticks until the round is in play.
    void StartRound() {
        for (int32_t step = 0; step < 1000 && rules->roomState() != RoundLoop::IN_ROUND; ++step) {
            Tick();
        }
        ASSERT_EQ(rules->roomState(), RoundLoop::IN_ROUND);
        // Past the respawn's invincibility.
        Ticks(60);
        Take();
    }

    void Tick() {
        now += TICK_MS;
        rules->Tick(now);
        Collect();
    }
    void Ticks(int32_t count) {
        for (int32_t step = 0; step < count; ++step) {
            Tick();
        }
    }

    void Shoot(int32_t userId, RoomPoint from, RoomPoint at) {
        WireObject shot;
        shot.putFloat("psx", static_cast<float>(from.x));
        shot.putFloat("psy", static_cast<float>(from.y));
        shot.putFloat("psz", static_cast<float>(from.z));
        shot.putFloat("prx", static_cast<float>(at.x));
        shot.putFloat("pry", static_cast<float>(at.y));
        shot.putFloat("prz", static_cast<float>(at.z));
        rules->Handle(userId, "prf", shot, now);
        Collect();
    }

    void Collect() {
        for (RoomPush& push : rules->outbox().Take()) {
            said.push_back(std::move(push));
        }
    }
    /// What was said since the last call, and forgets it.
    std::vector<RoomPush> Take() {
        Collect();
        return std::exchange(said, {});
    }
    static std::vector<const RoomPush*> Of(const std::vector<RoomPush>& pushes, const std::string& command) {
        std::vector<const RoomPush*> found;
        for (const RoomPush& push : pushes) {
            if (push.command == command) {
                found.push_back(&push);
            }
        }
        return found;
    }
    /// The event types of the "dme" pushes, in order.
    static std::vector<int32_t> EventTypes(const std::vector<RoomPush>& pushes) {
        std::vector<int32_t> types;
        for (const RoomPush* push : Of(pushes, "dme")) {
            ByteArray data(push->params.getBytes("data"));
            types.push_back(data.readInt());
        }
        return types;
    }
    const RoomPlayer& Player(int32_t userId) const { return *rules->players().Find(userId); }

    CatalogPrices catalogues;
    std::unique_ptr<DeathmatchRules> rules;
    std::vector<RoomPush> said;
    int64_t now = START_MS;
};

}  // namespace tl::backend::test
