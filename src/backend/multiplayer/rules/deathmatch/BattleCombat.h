#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/multiplayer/rules/RoomPlayers.h"
#include "backend/multiplayer/rules/deathmatch/BattleArsenal.h"

namespace tl::backend {

class CatalogPrices;
class RoomOutbox;

/// Where the battle's damage goes: the room's rules, which take it shield first and decide deaths.
class CombatDamage {
public:
    virtual ~CombatDamage() = default;
    /// Deals damage from an attacker; returns what the target took.
    virtual int32_t Deal(RoomPlayer& target, RoomPlayer& attacker, int32_t amount, int64_t nowMs) = 0;
};

/// The fighting of a deathmatch room, which decides every hit: shots that players report ("prf", "prt") become
/// projectiles that the room numbers, announces ("prc") and flies on its tick, hitting the first playing robot whose
/// sphere the tick's path meets, or ending at the point aimed at or at their timeout ("prd", one a tick); homing
/// ones steer after their target ("pru"). Melee weapons and flame throwers attack by themselves whatever is in
/// reach in front ("mws", "mwt"); ring skills burn enemies near them; shields come back after a while without hits.
/// The room tests no voxels: a shot ends at the point its shooter aimed at.
class BattleCombat final {
public:
    static constexpr double HIT_RADIUS = 18;
    static constexpr double HIT_CENTRE_HEIGHT = 14;
    /// An origin further than this from the player's last position becomes that position.
    static constexpr double MAX_ORIGIN_DISTANCE = 64;
    static constexpr double FIRE_RATE_TOLERANCE = 0.9;
    static constexpr int64_t STEER_INTERVAL_MS = 100;
    static constexpr double MELEE_REACH = 40;
    static constexpr double MELEE_HALF_ANGLE_DEGREES = 60;
    static constexpr double FLAME_REACH = 96;
    static constexpr double FLAME_HALF_ANGLE_DEGREES = 30;
    static constexpr int64_t MELEE_STOP_DELAY_MS = 500;
    static constexpr int64_t RING_INTERVAL_MS = 1000;
    static constexpr int64_t SHIELD_REST_MS = 5000;
    static constexpr int64_t SHIELD_STEP_MS = 2000;

    BattleCombat(const CatalogPrices& catalogues, RoomOutbox& outbox, CombatDamage& damage);

    /// Fits out a fighter when it enters: its weapon and its skills.
    void Arm(const RoomPlayer& player, const std::vector<int32_t>& skillUniqueIds);
    void Disarm(int32_t userId, int64_t nowMs);
    /// A shot at a point ("prf") or at a locked target ("prt"); false when refused.
    bool Fire(RoomPlayer& shooter, const WireObject& params, bool targeted, RoomPlayers& players, int64_t nowMs);
    /// A player was hurt: its shield waits before it comes back.
    void Hurt(int32_t userId, int64_t nowMs);
    /// One step of the room's clock while a round runs.
    void Tick(RoomPlayers& players, int64_t nowMs);
    /// The round is over or the robots are gone: every projectile and attack ends without damage.
    void Clear(int64_t nowMs);

    size_t projectilesInFlight() const { return mProjectiles.size(); }

private:
    struct Fighter {
        WeaponStats weapon;
        SkillStats skills;
        /// Where the robot faces: the way it last moved.
        double faceX = 0;
        double faceZ = 1;
        RoomPoint lastPosition;
        bool placed = false;
        int64_t lastShotMs = -1;
        int32_t shotsInClip = 0;
        int64_t reloadedAtMs = 0;
        // Melee and flame.
        bool attacking = false;
        int64_t lastStrikeMs = -1;
        int64_t lastTargetMs = 0;
        // Rings and shield.
        int64_t lastRingMs = 0;
        int64_t lastHurtMs = 0;
        int64_t lastShieldStepMs = 0;
    };
    struct Flight {
        int32_t id = 0;
        int32_t shooter = -1;
        int32_t target = -1;
        RoomPoint position;
        RoomPoint aim;
        double speed = 0;
        double hitRadius = HIT_RADIUS;
        int32_t damage = 0;
        int64_t endsAtMs = 0;
        int64_t lastSteerMs = 0;
    };
    struct Detonation {
        int32_t id;
        bool detonated;
        RoomPoint at;
        int32_t hit;
    };

    void FollowFacing(const RoomPlayer& player, Fighter& fighter);
    bool MayShoot(Fighter& fighter, int64_t nowMs) const;
    void CountShot(Fighter& fighter, int64_t nowMs);
    void Announce(const Flight& flight, const Fighter& fighter);
    void FlyAll(RoomPlayers& players, int64_t lastMs, int64_t nowMs);
    /// Moves one projectile; true when it ended, with its detonation.
    bool Fly(Flight& flight, RoomPlayers& players, double seconds, int64_t nowMs, Detonation& out);
    void Steer(Flight& flight, RoomPlayers& players, int64_t nowMs);
    void SendDetonations(const std::vector<Detonation>& detonations);
    void Strike(RoomPlayer& attacker, Fighter& fighter, RoomPlayers& players, int64_t nowMs);
    void StopStriking(int32_t userId, Fighter& fighter);
    void BurnWithRings(RoomPlayer& owner, Fighter& fighter, RoomPlayers& players, int64_t nowMs);
    void RestoreShield(RoomPlayer& player, Fighter& fighter, int64_t nowMs);

    const CatalogPrices& mCatalogues;
    RoomOutbox& mOutbox;
    CombatDamage& mDamage;
    std::map<int32_t, Fighter> mFighters;
    std::vector<Flight> mProjectiles;
    std::vector<Detonation> mDetonations;
    int32_t mNextProjectileId = 0;
    int64_t mLastTickMs = -1;
};

}  // namespace tl::backend
