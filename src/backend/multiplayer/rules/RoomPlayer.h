#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/WireValue.h"

namespace tl {
class ByteArray;
}

namespace tl::backend {

/// A point of a room's world, in world units.
struct RoomPoint {
    double x = 0;
    double y = 0;
    double z = 0;

    double DistanceSquaredTo(const RoomPoint& other) const;
};

/// What a player fights with, read from the lobby's stored robot of the room entry's "vid", never from a message.
struct PlayerLoadout {
    int32_t robotId = 0;
    /// The unique ids of the weapon placed on the robot (0 for none) and of its skin (-1 for its default).
    int32_t weaponUniqueId = 0;
    int32_t weaponSkinUniqueId = -1;
    /// The unique ids of the chassis and its skin.
    int32_t bodyUniqueId = 0;
    int32_t bodySkinUniqueId = -1;
    int32_t maxHealth = 0;
    int32_t maxShield = 0;
    /// The unique ids of the robot's passive skills, one a slot (0 for an empty slot).
    std::vector<int32_t> passiveSkills;
};

/// Who comes into a room with rules, as the world learnt it from the verified token and the lobby.
struct RoomEntrant {
    int32_t userId = -1;
    int32_t actorId = -1;
    std::string profileId;
    std::string name;
    bool vip = false;
    int32_t level = 0;
    PlayerLoadout loadout;
    /// Where the room entry "ir" put the robot.
    RoomPoint position;
};

/// What the end of a round granted a player, as "gprd" answers it: zeros for one who arrived later.
struct RoundAward {
    int32_t coins = 0;
    int32_t xp = 0;
    int32_t vipCoins = 0;
    int32_t vipXp = 0;
    int32_t finalPlace = 0;
};

/// One player of a room with rules: the room's own state of them (life state, health, shield and the round's
/// statistics), which alone decides. Each change is remembered until the room tells it as a "pls" block.
class RoomPlayer final {
public:
    // The properties of "pls", as the client reads them.
    static constexpr int8_t PROPERTY_LEVEL = 1;
    static constexpr int8_t PROPERTY_HEALTH = 2;
    static constexpr int8_t PROPERTY_STATE = 5;
    static constexpr int8_t PROPERTY_SCORE = 8;
    static constexpr int8_t PROPERTY_KILLS = 9;
    static constexpr int8_t PROPERTY_ASSISTS = 10;
    static constexpr int8_t PROPERTY_DEATHS = 11;
    static constexpr int8_t PROPERTY_COINS = 12;
    static constexpr int8_t PROPERTY_SHIELD = 13;
    // Life states of property 5.
    static constexpr int32_t STATE_PLAYING = 1;
    static constexpr int32_t STATE_DEAD = 2;
    static constexpr int32_t STATE_RESPAWNED = 4;
    /// The property values travel as signed 16 bits.
    static constexpr int32_t MAX_PROPERTY_VALUE = 32767;

    RoomPlayer(const RoomEntrant& entrant, int32_t arrival);

    int32_t userId() const { return mUserId; }
    int32_t actorId() const { return mActorId; }
    const std::string& profileId() const { return mProfileId; }
    const std::string& name() const { return mName; }
    bool vip() const { return mVip; }
    /// The order of arrival in the room, from 0: the last tie-break of a ranking.
    int32_t arrival() const { return mArrival; }
    const PlayerLoadout& loadout() const { return mLoadout; }

    int32_t level() const { return mLevel; }
    void setLevel(int32_t level);
    int32_t state() const { return mState; }
    void setState(int32_t state);
    bool alive() const { return mState != STATE_DEAD; }
    int32_t health() const { return mHealth; }
    int32_t maxHealth() const { return mLoadout.maxHealth; }
    void setHealth(int32_t health);
    int32_t shield() const { return mShield; }
    int32_t maxShield() const { return mLoadout.maxShield; }
    void setShield(int32_t shield);
    /// Fills health and shield to their maxima.
    void Refill();
    /// Takes damage from the shield first, then from the health; true when it leaves no health.
    bool TakeDamage(int32_t amount);

    int32_t score() const { return mScore; }
    /// Adds points, which may be negative; the total never falls below 0.
    void AddScore(int32_t points);
    int32_t kills() const { return mKills; }
    void AddKill();
    int32_t assists() const { return mAssists; }
    void AddAssist();
    int32_t deaths() const { return mDeaths; }
    void AddDeath();
    int32_t coins() const { return mCoins; }
    void AddCoins(int32_t coins);
    /// A round's start: score, kills, assists, deaths and coins back to 0.
    void ResetStats();

    const RoomPoint& position() const { return mPosition; }
    void setPosition(const RoomPoint& position) { mPosition = position; }
    /// Where the room entry put the robot: the respawn point of a world without spawn points.
    const RoomPoint& entryPosition() const { return mEntryPosition; }

    /// When the player comes back after a death, or leaves the respawned state; 0 when nothing is due.
    int64_t respawnAtMs = 0;
    int64_t playingAtMs = 0;
    RoundAward award;

    /// Whether properties changed since the last block.
    bool changed() const { return mChanged != 0; }
    /// Appends this player's "pls" block of every changed property and forgets the changes.
    void WriteChanges(ByteArray& stream);
    /// The room's state of the player in a player object of "ouib" and "ej".
    void Describe(WireObject& player) const;

private:
    void Mark(int8_t property);

    int32_t mUserId;
    int32_t mActorId;
    std::string mProfileId;
    std::string mName;
    bool mVip;
    int32_t mArrival;
    PlayerLoadout mLoadout;
    int32_t mLevel;
    int32_t mState = STATE_PLAYING;
    int32_t mHealth;
    int32_t mShield;
    int32_t mScore = 0;
    int32_t mKills = 0;
    int32_t mAssists = 0;
    int32_t mDeaths = 0;
    int32_t mCoins = 0;
    RoomPoint mPosition;
    RoomPoint mEntryPosition;
    uint32_t mChanged = 0;  // a bit per property id
};

}  // namespace tl::backend
