/*
 * Keeps one player's life state, health, shield and round statistics, and remembers which of them
 * changed. The mutators store a value and set its bit through Mark; WriteChanges writes the marked
 * properties as a binary block and clears the bits. Describe puts current values into an object
 * and leaves the bits alone. A new player has no bits set, so starting values are in no block
 * until they are marked.
 */
#include "backend/multiplayer/rules/RoomPlayer.h"

#include <algorithm>
#include <array>

#include "base/ByteArray.h"

namespace tl::backend {
namespace {

// Player object keys, as the client's participant record reads them.
constexpr const char* KEY_STATE = "st";
constexpr const char* KEY_HEALTH = "hp";
constexpr const char* KEY_MAX_HEALTH = "mhp";
constexpr const char* KEY_SHIELD = "sh";
constexpr const char* KEY_SCORE = "s";
constexpr const char* KEY_KILLS = "k";
constexpr const char* KEY_DEATHS = "d";

// The order in which a block lists the changed properties.
constexpr std::array<int8_t, 9> PROPERTY_ORDER = {
    RoomPlayer::PROPERTY_STATE,   RoomPlayer::PROPERTY_HEALTH, RoomPlayer::PROPERTY_SHIELD,
    RoomPlayer::PROPERTY_LEVEL,   RoomPlayer::PROPERTY_SCORE,  RoomPlayer::PROPERTY_KILLS,
    RoomPlayer::PROPERTY_ASSISTS, RoomPlayer::PROPERTY_DEATHS, RoomPlayer::PROPERTY_COINS,
};

// Keeps a value within what writeShort can carry: 40000 goes out as 32767, while the field itself
// stays 40000.
int32_t AsPropertyValue(int32_t value) {
    return std::clamp(value, -RoomPlayer::MAX_PROPERTY_VALUE, RoomPlayer::MAX_PROPERTY_VALUE);
}

}  // namespace

// The root is left out, as squares order distances just as well: from (0, 0, 0) to (3, 4, 0) gives
// 25.
double RoomPoint::DistanceSquaredTo(const RoomPoint& other) const {
    const double dx = x - other.x;
    const double dy = y - other.y;
    const double dz = z - other.z;
    return dx * dx + dy * dy + dz * dz;
}

// Health and shield start full, so the loadout's maxima must be filled in before the player is
// built.
RoomPlayer::RoomPlayer(const RoomEntrant& entrant, int32_t arrival)
    : mUserId(entrant.userId), mActorId(entrant.actorId), mProfileId(entrant.profileId), mName(entrant.name),
      mVip(entrant.vip), mArrival(arrival), mLoadout(entrant.loadout), mLevel(entrant.level),
      mHealth(entrant.loadout.maxHealth), mShield(entrant.loadout.maxShield), mPosition(entrant.position),
      mEntryPosition(entrant.position) {}

void RoomPlayer::setLevel(int32_t level) {
    if (level != mLevel) {
        mLevel = level;
        Mark(PROPERTY_LEVEL);
    }
}

void RoomPlayer::setState(int32_t state) {
    // Setting the same state again marks nothing and so causes no push.
    if (state != mState) {
        mState = state;
        Mark(PROPERTY_STATE);
    }
}

void RoomPlayer::setHealth(int32_t health) {
    // The inner max keeps the upper bound from dropping below 0, since std::clamp needs its bounds
    // in order.
    health = std::clamp(health, 0, std::max(maxHealth(), 0));
    if (health != mHealth) {
        mHealth = health;
        Mark(PROPERTY_HEALTH);
    }
}

void RoomPlayer::setShield(int32_t shield) {
    shield = std::clamp(shield, 0, std::max(maxShield(), 0));
    if (shield != mShield) {
        mShield = shield;
        Mark(PROPERTY_SHIELD);
    }
}

void RoomPlayer::Refill() {
    setHealth(maxHealth());
    setShield(maxShield());
}

bool RoomPlayer::TakeDamage(int32_t amount) {
    // A negative amount must not get further: it would count as absorbed and raise the shield.
    if (amount <= 0) {
        return false;
    }
    // With shield 20 and health 100, a hit of 30 has 20 absorbed, leaving shield 0 and health 90.
    const int32_t absorbed = std::min(amount, mShield);
    setShield(mShield - absorbed);
    setHealth(mHealth - (amount - absorbed));
    // setHealth stops at 0, so a hit larger than the health left still ends at exactly 0. The life
    // state is not touched here; that is left to the caller.
    return mHealth == 0;
}

void RoomPlayer::AddScore(int32_t points) {
    // A score of 5 with -8 added becomes 0, and the top is the largest value a block can carry. A
    // score already at its limit marks nothing.
    const int32_t score = std::max(0, std::min(mScore + points, MAX_PROPERTY_VALUE));
    if (score != mScore) {
        mScore = score;
        Mark(PROPERTY_SCORE);
    }
}

void RoomPlayer::AddKill() {
    // An increment always changes the value, so no comparison is needed. The count has no cap
    // here; only the value written to a block does.
    ++mKills;
    Mark(PROPERTY_KILLS);
}

void RoomPlayer::AddAssist() {
    ++mAssists;
    Mark(PROPERTY_ASSISTS);
}

void RoomPlayer::AddDeath() {
    ++mDeaths;
    Mark(PROPERTY_DEATHS);
}

void RoomPlayer::AddCoins(int32_t coins) {
    const int32_t total = std::max(0, std::min(mCoins + coins, MAX_PROPERTY_VALUE));
    if (total != mCoins) {
        mCoins = total;
        Mark(PROPERTY_COINS);
    }
}

void RoomPlayer::ResetStats() {
    for (int32_t* stat : {&mScore, &mKills, &mAssists, &mDeaths, &mCoins}) {
        *stat = 0;
    }
    // All five are marked, even those that were already 0, so the next block states the whole
    // reset.
    for (int8_t property : {PROPERTY_SCORE, PROPERTY_KILLS, PROPERTY_ASSISTS, PROPERTY_DEATHS, PROPERTY_COINS}) {
        Mark(property);
    }
}

void RoomPlayer::Mark(int8_t property) {
    // Property ids serve as bit numbers and must stay below 32: health, id 2, sets the value 4. A
    // new property also needs a place in PROPERTY_ORDER, or its bit is cleared without being
    // written.
    mChanged |= 1U << property;
}

void RoomPlayer::WriteChanges(ByteArray& stream) {
    if (mChanged == 0) {
        return;
    }
    stream.writeInt(mUserId);
    const size_t countAt = stream.position();
    // Holds the place of the property count, which is known only after the loop.
    stream.writeByte(0);
    int32_t count = 0;
    for (int8_t property : PROPERTY_ORDER) {
        if ((mChanged & (1U << property)) == 0) {
            continue;
        }
        stream.writeByte(property);
        switch (property) {
        case PROPERTY_STATE:
            // The state takes one byte, while the other properties take two; a reader has to know
            // the width from the id.
            stream.writeByte(mState);
            break;
        case PROPERTY_HEALTH:
            stream.writeShort(AsPropertyValue(mHealth));
            break;
        case PROPERTY_SHIELD:
            stream.writeShort(AsPropertyValue(mShield));
            break;
        case PROPERTY_LEVEL:
            stream.writeShort(AsPropertyValue(mLevel));
            break;
        case PROPERTY_SCORE:
            stream.writeShort(AsPropertyValue(mScore));
            break;
        case PROPERTY_KILLS:
            stream.writeShort(AsPropertyValue(mKills));
            break;
        case PROPERTY_ASSISTS:
            stream.writeShort(AsPropertyValue(mAssists));
            break;
        case PROPERTY_DEATHS:
            stream.writeShort(AsPropertyValue(mDeaths));
            break;
        // Coins are the only id in PROPERTY_ORDER without a case of their own.
        default:
            stream.writeShort(AsPropertyValue(mCoins));
            break;
        }
        ++count;
    }
    const size_t end = stream.position();
    // Goes back to fill in the count, then returns to the end so that the next player's block
    // follows this one.
    stream.setPosition(countAt);
    stream.writeByte(count);
    stream.setPosition(end);
    mChanged = 0;
}

void RoomPlayer::Describe(WireObject& player) const {
    player.putInt(KEY_STATE, mState);
    player.putInt(KEY_HEALTH, mHealth);
    player.putInt(KEY_MAX_HEALTH, maxHealth());
    player.putInt(KEY_SHIELD, mShield);
    player.putInt(KEY_SCORE, mScore);
    player.putInt(KEY_KILLS, mKills);
    player.putInt(KEY_DEATHS, mDeaths);
}

}  // namespace tl::backend
