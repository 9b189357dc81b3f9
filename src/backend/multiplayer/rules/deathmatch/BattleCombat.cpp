/*
 * Decides shots, blows, ring damage and shield recovery for the robots of a room. Arm creates a
 * player's Fighter, without which Fire refuses and Tick passes the player over. Fire checks a shot
 * and adds a Flight; Tick then moves the flights and, for each fighter, updates the facing,
 * strikes, burns and restores the shield. Damage leaves through mDamage and news for the clients
 * through mOutbox. The shield's rest counts from the last call of Hurt, which no method here
 * makes. Times are the caller's nowMs and are expected to rise.
 */
#include "backend/multiplayer/rules/deathmatch/BattleCombat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "backend/multiplayer/rules/RoomOutbox.h"
#include "base/ByteArray.h"

namespace tl::backend {
namespace {

constexpr const char* CREATED = "prc";
constexpr const char* STEERED = "pru";
constexpr const char* DETONATED = "prd";
constexpr const char* MELEE_STARTED = "mws";
constexpr const char* MELEE_STOPPED = "mwt";
constexpr int32_t NO_TARGET = -1;
constexpr int32_t NOBODY = -1;
constexpr double MS_PER_SECOND = 1000;
/// A robot has to move this far from where its facing was last taken for its facing to follow. Positions come in
/// whole units, so the last creeping sends of a slide are one-unit steps along x or z: taken alone, they would turn
/// a robot that drove straight at an enemy by up to 90 degrees as it came to rest.
constexpr double FACING_MIN_STEP_SQUARED = 4 * 4;

// Shots are aimed at, ranged to and tested against this raised point, while blows and rings
// measure between the plain positions.
RoomPoint CentreOf(const RoomPlayer& player) {
    const RoomPoint& at = player.position();
    return RoomPoint{at.x, at.y + BattleCombat::HIT_CENTRE_HEIGHT, at.z};
}

/// Whether a player can be hit: playing, not respawning, not invincible.
bool Hittable(const RoomPlayer& player) {
    return player.state() == RoomPlayer::STATE_PLAYING;
}

/// Writes a point as three reals under the keys of its x, y and z.
void PutCombatPoint(WireObject& object, const char* const (&keys)[3], const RoomPoint& point) {
    object.putDouble(keys[0], point.x);
    object.putDouble(keys[1], point.y);
    object.putDouble(keys[2], point.z);
}

double Length(double x, double y, double z) {
    return std::sqrt(x * x + y * y + z * z);
}

/// Where along the segment (0 to 1) it first enters the sphere; negative when it misses.
double SegmentEntersSphere(const RoomPoint& from, const RoomPoint& to, const RoomPoint& centre, double radius) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double dz = to.z - from.z;
    const double fx = from.x - centre.x;
    const double fy = from.y - centre.y;
    const double fz = from.z - centre.z;
    // Zero or less means that the segment starts inside the sphere or on its surface, which counts
    // as a hit at once.
    const double c = fx * fx + fy * fy + fz * fz - radius * radius;
    if (c <= 0) {
        return 0;
    }
    const double a = dx * dx + dy * dy + dz * dz;
    // A segment without length that starts outside misses; the division by `a` below needs this
    // exit.
    if (a == 0) {
        return -1;
    }
    const double b = 2 * (fx * dx + fy * dy + fz * dz);
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) {
        return -1;
    }
    // The smaller root is the entry point. From x = 0 to 10 with a sphere of radius 1 at x = 5, a
    // is 100, b is -100 and c is 24, so t is (100 - 20) / 200 = 0.4, which is x = 4. A negative t
    // means that the sphere lies behind the start.
    const double t = (-b - std::sqrt(discriminant)) / (2 * a);
    return t >= 0 && t <= 1 ? t : -1;
}

RoomPoint Lerp(const RoomPoint& from, const RoomPoint& to, double t) {
    return RoomPoint{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

RoomPoint ReadPoint(const WireObject& params, const char* x, const char* y, const char* z) {
    return RoomPoint{params.getDouble(x), params.getDouble(y), params.getDouble(z)};
}

bool Finite(const RoomPoint& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}  // namespace

BattleCombat::BattleCombat(const CatalogPrices& catalogues, RoomOutbox& outbox, CombatDamage& damage)
    : mCatalogues(catalogues), mOutbox(outbox), mDamage(damage) {}

void BattleCombat::Arm(const RoomPlayer& player, const std::vector<int32_t>& skillUniqueIds) {
    Fighter& fighter = mFighters[player.userId()];
    // The whole state starts anew, so reload, strike timers and facing do not carry over from an
    // earlier arming.
    fighter = Fighter();
    fighter.weapon =
        BattleArsenal::Weapon(mCatalogues, player.loadout().weaponUniqueId, player.loadout().weaponSkinUniqueId);
    fighter.skills = BattleArsenal::Skills(mCatalogues, skillUniqueIds);
}

void BattleCombat::Disarm(int32_t userId, int64_t /*nowMs*/) {
    mFighters.erase(userId);
    // The player's own shots vanish without a detonation push. Shots homing on the player stay and
    // fly to their last aim, as Steer no longer finds a target.
    std::erase_if(mProjectiles, [userId](const Flight& flight) { return flight.shooter == userId; });
}

bool BattleCombat::MayShoot(Fighter& fighter, int64_t nowMs) const {
    const WeaponStats& weapon = fighter.weapon;
    // reloadedAtMs is 0 while no reload runs, so this test then passes.
    if (nowMs < fighter.reloadedAtMs) {
        return false;
    }
    // A negative lastShotMs stands for no shot yet. fireRateMs is the gap between two shots, here
    // scaled by the tolerance.
    return fighter.lastShotMs < 0 ||
           static_cast<double>(nowMs - fighter.lastShotMs) >= FIRE_RATE_TOLERANCE * weapon.fireRateMs;
}

void BattleCombat::CountShot(Fighter& fighter, int64_t nowMs) {
    fighter.lastShotMs = nowMs;
    // The first shot after a finished reload opens a new clip; clearing the time marks that no
    // reload is pending.
    if (fighter.reloadedAtMs != 0 && nowMs >= fighter.reloadedAtMs) {
        fighter.shotsInClip = 0;
        fighter.reloadedAtMs = 0;
    }
    ++fighter.shotsInClip;
    const int32_t clip = fighter.weapon.clipSize;
    // With a clip of 3 and a reload of 1000 ms, shots at 0, 200 and 400 set reloadedAtMs to 1400.
    // A clip of 1 or less reloads after every shot.
    if (clip < 0 || fighter.shotsInClip >= clip) {
        fighter.reloadedAtMs = nowMs + fighter.weapon.reloadMs;
        fighter.shotsInClip = 0;
    }
}

// A refused shot returns false before CountShot, so it uses up neither the clip nor the fire
// interval.
bool BattleCombat::Fire(RoomPlayer& shooter, const WireObject& params, bool targeted, RoomPlayers& players,
                        int64_t nowMs) {
    const auto found = mFighters.find(shooter.userId());
    if (found == mFighters.end() || shooter.state() != RoomPlayer::STATE_PLAYING) {
        return false;
    }
    Fighter& fighter = found->second;
    const WeaponStats& weapon = fighter.weapon;
    // A targeted shot needs a homing weapon, but a homing weapon may also be fired at a point.
    if (!weapon.ranged() || (targeted && !weapon.homing()) || !MayShoot(fighter, nowMs)) {
        return false;
    }
    RoomPoint origin = ReadPoint(params, "psx", "psy", "psz");
    // A start that is not finite or too far from the shooter does not refuse the shot; it starts
    // at the shooter's known position instead.
    if (!Finite(origin) || origin.DistanceSquaredTo(shooter.position()) > MAX_ORIGIN_DISTANCE * MAX_ORIGIN_DISTANCE) {
        origin = shooter.position();
    }
    Flight flight;
    flight.shooter = shooter.userId();
    flight.position = origin;
    if (targeted) {
        const RoomPlayer* target = players.Find(params.getInt("tu"));
        // The range is measured from the corrected origin, and both sides are squared to spare a
        // root.
        if (!target || target == &shooter || !Hittable(*target) ||
            CentreOf(*target).DistanceSquaredTo(origin) > weapon.range() * weapon.range()) {
            return false;
        }
        flight.target = target->userId();
        flight.aim = CentreOf(*target);
    } else {
        // The aim is a point to fly to, not a direction: the shot detonates there unless it hits
        // or times out before.
        flight.aim = ReadPoint(params, "prx", "pry", "prz");
        if (!Finite(flight.aim)) {
            return false;
        }
    }
    CountShot(fighter, nowMs);
    flight.id = mNextProjectileId++;
    flight.speed = weapon.bulletSpeed;
    // The collision size counts as a diameter, so half of it widens the robot's radius. Fly can
    // then treat the shot as a point.
    flight.hitRadius = HIT_RADIUS + weapon.bulletCollisionSize / 2;
    flight.damage = weapon.damage;
    flight.endsAtMs = nowMs + weapon.bulletTimeoutMs;
    // Counting from the launch, the first steering push waits a full STEER_INTERVAL_MS, as the
    // creation push already carries the aim.
    flight.lastSteerMs = nowMs;
    Announce(flight, fighter);
    mProjectiles.push_back(flight);
    return true;
}

void BattleCombat::Announce(const Flight& flight, const Fighter& fighter) {
    WireObject created;
    created.putInt("su", flight.shooter);
    created.putInt("tu", flight.target);
    created.putInt("pi", flight.id);
    created.putInt("wi", fighter.weapon.uniqueId);
    created.putInt("wsi", fighter.weapon.skinUniqueId);
    PutCombatPoint(created, {"sx", "sy", "sz"}, flight.position);
    PutCombatPoint(created, {"tx", "ty", "tz"}, flight.aim);
    mOutbox.ToRoom(CREATED, std::move(created));
}

void BattleCombat::Hurt(int32_t userId, int64_t nowMs) {
    if (const auto found = mFighters.find(userId); found != mFighters.end()) {
        found->second.lastHurtMs = nowMs;
        // Zero means no step since the last hurt, so once the rest is over RestoreShield gives the
        // first step without a further wait.
        found->second.lastShieldStepMs = 0;
    }
}

void BattleCombat::Tick(RoomPlayers& players, int64_t nowMs) {
    // With no earlier tick the elapsed time is 0, so flights stay in place instead of leaping by
    // an unknown span.
    const int64_t lastMs = mLastTickMs < 0 ? nowMs : mLastTickMs;
    mLastTickMs = nowMs;
    FlyAll(players, lastMs, nowMs);
    for (RoomPlayer& player : players.all()) {
        const auto found = mFighters.find(player.userId());
        if (found == mFighters.end()) {
            continue;
        }
        Fighter& fighter = found->second;
        // The facing is brought up to date before Strike, which tests its arc against it.
        FollowFacing(player, fighter);
        const int32_t type = fighter.weapon.type;
        if (type == WeaponStats::TYPE_MELEE || type == WeaponStats::TYPE_FLAME_THROWER) {
            Strike(player, fighter, players, nowMs);
        }
        BurnWithRings(player, fighter, players, nowMs);
        RestoreShield(player, fighter, nowMs);
    }
}

void BattleCombat::FollowFacing(const RoomPlayer& player, Fighter& fighter) {
    const RoomPoint& at = player.position();
    // The first sight of a robot only sets the point to measure from; a direction needs a second
    // position.
    if (!fighter.placed) {
        fighter.placed = true;
        fighter.lastPosition = at;
        return;
    }
    const double dx = at.x - fighter.lastPosition.x;
    const double dz = at.z - fighter.lastPosition.z;
    // lastPosition stays put on a short move, so slow driving adds up: after four one-unit steps
    // along x the square is 16 and the robot turns.
    if (dx * dx + dz * dz < FACING_MIN_STEP_SQUARED) {
        return;
    }
    const double length = std::sqrt(dx * dx + dz * dz);
    // The facing has length 1 on the ground plane, which Strike needs to read its product as a
    // cosine. Height plays no part.
    fighter.faceX = dx / length;
    fighter.faceZ = dz / length;
    fighter.lastPosition = at;
}

void BattleCombat::FlyAll(RoomPlayers& players, int64_t lastMs, int64_t nowMs) {
    const double seconds = static_cast<double>(nowMs - lastMs) / MS_PER_SECOND;
    mDetonations.clear();
    for (size_t index = 0; index < mProjectiles.size();) {
        Detonation detonation{};
        if (Fly(mProjectiles[index], players, seconds, nowMs, detonation)) {
            mDetonations.push_back(detonation);
            // Erasing moves the next flight to this index, so the index grows only when the flight
            // stays.
            mProjectiles.erase(mProjectiles.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
    if (!mDetonations.empty()) {
        // The detonations of one tick go out together in a single push.
        SendDetonations(mDetonations);
    }
}

bool BattleCombat::Fly(Flight& flight, RoomPlayers& players, double seconds, int64_t nowMs, Detonation& out) {
    if (flight.target != NO_TARGET) {
        Steer(flight, players, nowMs);
    }
    const double dx = flight.aim.x - flight.position.x;
    const double dy = flight.aim.y - flight.position.y;
    const double dz = flight.aim.z - flight.position.z;
    const double left = Length(dx, dy, dz);
    const double step = flight.speed * seconds;
    const bool arrives = step >= left;
    // A shot never passes its aim: at speed 100 over 0.1 s the step is 10, and with 8 units left
    // it ends on the aim. The test for 0 keeps the division from a zero length.
    const RoomPoint next = arrives || left == 0 ? flight.aim : Lerp(flight.position, flight.aim, step / left);
    // The first playing robot, other than the shooter, that the path meets.
    double nearest = 2;
    RoomPlayer* hit = nullptr;
    for (RoomPlayer& player : players.all()) {
        if (player.userId() == flight.shooter || !Hittable(player)) {
            continue;
        }
        // The whole path of the tick is tested, not just its end, so a fast shot cannot skip over
        // a robot between two ticks.
        const double t = SegmentEntersSphere(flight.position, next, CentreOf(player), flight.hitRadius);
        if (t >= 0 && t < nearest) {
            nearest = t;
            hit = &player;
        }
    }
    if (hit) {
        out = Detonation{flight.id, true, Lerp(flight.position, next, nearest), hit->userId()};
        // The detonation is reported even when the shooter is no longer among the players; only
        // the damage needs one to be credited.
        if (RoomPlayer* shooter = players.Find(flight.shooter)) {
            mDamage.Deal(*hit, *shooter, flight.damage, nowMs);
        }
        return true;
    }
    flight.position = next;
    if (arrives) {
        out = Detonation{flight.id, true, flight.position, NOBODY};
        return true;
    }
    // The timeout comes last, so a shot that hits or arrives in its final tick still counts as
    // detonated.
    if (nowMs >= flight.endsAtMs) {
        out = Detonation{flight.id, false, flight.position, NOBODY};
        return true;
    }
    return false;
}

void BattleCombat::Steer(Flight& flight, RoomPlayers& players, int64_t nowMs) {
    const RoomPlayer* target = players.Find(flight.target);
    // Without a target that can be hit the aim stays where it last was, and the shot flies on to
    // that point.
    if (!target || !Hittable(*target)) {
        return;
    }
    flight.aim = CentreOf(*target);
    // The aim follows the target at every tick; only the push to the clients is held to the
    // interval.
    if (nowMs - flight.lastSteerMs < STEER_INTERVAL_MS) {
        return;
    }
    flight.lastSteerMs = nowMs;
    WireObject steered;
    steered.putInt("pi", flight.id);
    PutCombatPoint(steered, {"x", "y", "z"}, flight.position);
    PutCombatPoint(steered, {"dx", "dy", "dz"}, flight.aim);
    mOutbox.ToRoom(STEERED, std::move(steered));
}

void BattleCombat::SendDetonations(const std::vector<Detonation>& detonations) {
    ByteArray stream;
    stream.writeShort(static_cast<int32_t>(detonations.size()));
    for (const Detonation& detonation : detonations) {
        stream.writeInt(detonation.id);
        stream.writeByte(detonation.detonated ? 1 : 0);
        stream.writeByte(1);
        stream.writeFloat(static_cast<float>(detonation.at.x));
        stream.writeFloat(static_cast<float>(detonation.at.y));
        stream.writeFloat(static_cast<float>(detonation.at.z));
        // This flag tells the reader whether a player id follows. Records thus differ in length,
        // and a change in the order or width of a field shifts everything after it.
        stream.writeByte(detonation.hit == NOBODY ? 0 : 1);
        if (detonation.hit != NOBODY) {
            stream.writeInt(detonation.hit);
        }
    }
    WireObject push;
    push.putBytes("ba", stream.bytes());
    mOutbox.ToRoom(DETONATED, std::move(push));
}

void BattleCombat::Strike(RoomPlayer& attacker, Fighter& fighter, RoomPlayers& players, int64_t nowMs) {
    const bool flame = fighter.weapon.type == WeaponStats::TYPE_FLAME_THROWER;
    const double reach = flame ? FLAME_REACH : MELEE_REACH;
    // Comparing cosines spares an arc cosine for each target: a smaller angle has a larger cosine,
    // so "in front" means at least this value.
    const double cosine =
        std::cos((flame ? FLAME_HALF_ANGLE_DEGREES : MELEE_HALF_ANGLE_DEGREES) * std::numbers::pi / 180);
    const bool mayStrike =
        Hittable(attacker) && (fighter.lastStrikeMs < 0 || nowMs - fighter.lastStrikeMs >= fighter.weapon.fireRateMs);
    // Ids are kept rather than pointers and looked up again before each blow, so a player no
    // longer found is skipped.
    std::vector<int32_t> targets;
    if (Hittable(attacker)) {
        const RoomPoint& from = attacker.position();
        for (const RoomPlayer& other : players.all()) {
            if (other.userId() == attacker.userId() || !Hittable(other)) {
                continue;
            }
            const double dx = other.position().x - from.x;
            const double dz = other.position().z - from.z;
            const double dy = other.position().y - from.y;
            const double distance = Length(dx, dy, dz);
            const double flat = std::sqrt(dx * dx + dz * dz);
            // A robot straight above or below has no direction on the ground and counts as in
            // front, which also avoids a division by zero. The reach, by contrast, includes the
            // height.
            const bool inFront = flat == 0 || (dx * fighter.faceX + dz * fighter.faceZ) / flat >= cosine;
            if (distance <= reach && inFront) {
                targets.push_back(other.userId());
            }
        }
    }
    if (!targets.empty()) {
        fighter.lastTargetMs = nowMs;
        // The start is announced as soon as a target is in reach, even while the weapon still
        // waits for its next blow, and only once until StopStriking.
        if (!fighter.attacking) {
            fighter.attacking = true;
            WireObject started;
            started.putInt("usi", attacker.userId());
            mOutbox.ToRoom(MELEE_STARTED, std::move(started));
        }
        if (mayStrike) {
            fighter.lastStrikeMs = nowMs;
            // One blow hurts every target in the arc with the full damage; it is not shared out.
            for (int32_t id : targets) {
                if (RoomPlayer* target = players.Find(id)) {
                    mDamage.Deal(*target, attacker, fighter.weapon.damage, nowMs);
                }
            }
        }
        return;
    }
    // The delay keeps the attack from stopping and starting when a target slips out of reach for a
    // moment. A dead attacker stops without it.
    if (fighter.attacking && (!attacker.alive() || nowMs - fighter.lastTargetMs >= MELEE_STOP_DELAY_MS)) {
        StopStriking(attacker.userId(), fighter);
    }
}

void BattleCombat::StopStriking(int32_t userId, Fighter& fighter) {
    fighter.attacking = false;
    WireObject stopped;
    stopped.putInt("usi", userId);
    mOutbox.ToRoom(MELEE_STOPPED, std::move(stopped));
}

void BattleCombat::BurnWithRings(RoomPlayer& owner, Fighter& fighter, RoomPlayers& players, int64_t nowMs) {
    if (fighter.skills.rings.empty() || !Hittable(owner) || nowMs - fighter.lastRingMs < RING_INTERVAL_MS) {
        return;
    }
    // The interval starts anew even when nobody is in reach, so a robot that drives in may wait
    // for the next pulse.
    fighter.lastRingMs = nowMs;
    for (const RingSkill& ring : fighter.skills.rings) {
        for (RoomPlayer& other : players.all()) {
            if (other.userId() != owner.userId() && Hittable(other) &&
                other.position().DistanceSquaredTo(owner.position()) <= ring.reachSquared) {
                // Each pulse deals the ring's whole damagePerSecond, and two rings that both reach
                // a robot hurt it twice.
                mDamage.Deal(other, owner, ring.damagePerSecond, nowMs);
            }
        }
    }
}

void BattleCombat::RestoreShield(RoomPlayer& player, Fighter& fighter, int64_t nowMs) {
    // Two waits apply in turn: first SHIELD_REST_MS without being hurt, then SHIELD_STEP_MS
    // between the steps.
    if (player.maxShield() <= 0 || player.shield() >= player.maxShield() || !Hittable(player) ||
        nowMs - fighter.lastHurtMs < SHIELD_REST_MS) {
        return;
    }
    if (fighter.lastShieldStepMs != 0 && nowMs - fighter.lastShieldStepMs < SHIELD_STEP_MS) {
        return;
    }
    fighter.lastShieldStepMs = nowMs;
    // One skill's amount a step: the shield is the sum of the skills' amounts times their stacks.
    const int32_t step = std::max(1, fighter.skills.shieldStep);
    // The last step is cut to what is missing: 40 of 50 with a step of 15 gives 50. A shield whose
    // skills name no amount still regains 1.
    player.setShield(std::min(player.maxShield(), player.shield() + step));
}

// Fighters stay armed and keep their facing; flights go without a detonation push, while running
// attacks are announced as stopped.
void BattleCombat::Clear(int64_t /*nowMs*/) {
    mProjectiles.clear();
    // Forgetting the last tick keeps the pause until the next one from counting as flight time.
    mLastTickMs = -1;
    for (auto& [id, fighter] : mFighters) {
        if (fighter.attacking) {
            StopStriking(id, fighter);
        }
        // With these three values MayShoot allows a shot at once, from a full clip.
        fighter.lastShotMs = -1;
        fighter.shotsInClip = 0;
        fighter.reloadedAtMs = 0;
    }
}

}  // namespace tl::backend
