/*
 * Moves a bot one step per update towards a target: the override point if there is one, otherwise
 * the nearer of two spots beside the owner. The step grows with the distance and with a multiplier
 * that doubles from update to update, so that a journey starts softly. Landing, and setting or
 * clearing the override, start the multiplier over. The first update with a living owner puts the
 * bot straight on its spot, unless ForceToUser has already done so.
 */
#include "client/game/components/mining_bot/behavior/MiningBotFollowRobotBehavior.h"

#include <algorithm>
#include <cmath>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"

namespace tl {
namespace {

double SquaredDistance(const Vec3& a, const Vec3& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double dz = b.z - a.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

MiningBotFollowRobotBehavior::MiningBotFollowRobotBehavior(const Ref<RobotAvatar>& owner)
    : Behavior(BehaviorType::MINING_BOT_FOLLOW), mOwner(owner) {}

Vec3& MiningBotFollowRobotBehavior::leftSpot(Vec3& out) const {
    const Ref<RobotAvatar> owner = mOwner.lock();
    if (!owner) {
        return out;
    }
    Vec3 at;
    owner->getPosition(at, false);
    Vec3 right;
    owner->getRight(right, false);
    out.init(at.x - SIDE_DISTANCE * right.x, at.y + HOVER_HEIGHT + mBob, at.z - SIDE_DISTANCE * right.z);
    return out;
}

// The owner must be alive, since it is used here without a check; OnUpdate makes sure of that
// before calling.
Vec3& MiningBotFollowRobotBehavior::followSpot(const Vec3& botAt, Vec3& out) const {
    Vec3 left;
    leftSpot(left);
    const Ref<RobotAvatar> owner = mOwner.lock();
    Vec3 at;
    owner->getPosition(at, false);
    // The right spot mirrors the left one through the owner.
    const Vec3 right(2 * at.x - left.x, left.y, 2 * at.z - left.z);
    // With the owner at x 10 and the left spot at x 2, the right one is at x 18, so a bot at x 12
    // goes right.
    out = SquaredDistance(botAt, left) < SquaredDistance(botAt, right) ? left : right;
    return out;
}

void MiningBotFollowRobotBehavior::ForceToUser() {
    const Ref<GameObject> bot = gameObject();
    const Ref<RobotAvatar> owner = mOwner.lock();
    if (!bot || !owner) {
        return;
    }
    Vec3 spot;
    leftSpot(spot);
    bot->setPosition(spot.x, spot.y, spot.z, false);
    mPlaced = true;
    faceTarget();
}

void MiningBotFollowRobotBehavior::SetOverridePosition(double x, double y, double z, bool forced) {
    SetOverridePoint(Vec3(x, y, z), forced);
}

void MiningBotFollowRobotBehavior::SetOverridePoint(const Vec3& position, bool forced) {
    mOverride = position;
    mMultiplier = START_MULTIPLIER;
    if (forced) {
        if (const Ref<GameObject> bot = gameObject()) {
            bot->setPosition(position.x, position.y, position.z, false);
        }
    }
}

void MiningBotFollowRobotBehavior::ClearOverridePoint() {
    mOverride.reset();
    mMultiplier = START_MULTIPLIER;
}

void MiningBotFollowRobotBehavior::LookAt(double x, double y, double z) {
    mLookAt = Vec3(x, y, z);
}

void MiningBotFollowRobotBehavior::ClearLookAt() {
    mLookAt.reset();
}

void MiningBotFollowRobotBehavior::OnUpdate(double time, double /*deltaTime*/) {
    const Ref<GameObject> bot = gameObject();
    const Ref<RobotAvatar> owner = mOwner.lock();
    if (!bot || !owner) {
        return;
    }
    if (!mPlaced) {
        ForceToUser();
    }
    Vec3 at;
    bot->getPosition(at, false);
    Vec3 target;
    if (mOverride) {
        target = *mOverride;
    } else {
        followSpot(at, target);
    }
    // The cap holds the exponent below at 800 * 0.05 = 40, and 1.1 to the power of 40 is about 45,
    // the longest step at multiplier 1.
    const double squared = std::min(SquaredDistance(at, target), MAX_SQUARED_DISTANCE);
    if (squared <= LANDING_SQUARED_DISTANCE) {
        bot->setPosition(target.x, target.y, target.z, false);
        mMultiplier = START_MULTIPLIER;
    } else {
        // The direction needs the true distance, so the capped square will not do. It is above 2
        // here, so the divisions below cannot meet a zero length.
        const double length = std::sqrt(SquaredDistance(at, target));
        const double step = std::pow(STEP_BASE, squared * STEP_EXPONENT) * mMultiplier;
        // The step is not clipped at the target: a fast bot overshoots a little and comes back.
        bot->setPosition(at.x + (target.x - at.x) / length * step, at.y + (target.y - at.y) / length * step,
                         at.z + (target.z - at.z) / length * step, false);
        // From 0.01 the multiplier reaches 0.64 after six steps, and the seventh doubling is held
        // at 1.
        mMultiplier = std::min(MAX_MULTIPLIER, mMultiplier * 2);
    }
    faceTarget();
    // Takes effect on the next update, through the height in leftSpot; an override point does not
    // bob.
    mBob = BOB_AMPLITUDE * std::sin(time * BOB_RATE);
}

void MiningBotFollowRobotBehavior::faceTarget() {
    const Ref<GameObject> bot = gameObject();
    const Ref<RobotAvatar> owner = mOwner.lock();
    if (!bot || !owner) {
        return;
    }
    if (mLookAt) {
        Vec3 at;
        bot->getPosition(at, false);
        // A bot exactly on the point has no direction to turn to and keeps its facing.
        if (SquaredDistance(at, *mLookAt) > 0) {
            bot->lookAt(mLookAt->x, mLookAt->y, mLookAt->z);
        }
        return;
    }
    Vec3 facing;
    owner->getDir(facing, false);
    // Only the level part of the owner's direction counts, so the bot does not tilt; if nothing is
    // left of it, the bot keeps its facing.
    facing.y = 0;
    if (facing.x != 0 || facing.z != 0) {
        bot->setOrientation(facing);
    }
}

void MiningBotFollowRobotBehavior::OnDispose() {
    mOwner.reset();
    mOverride.reset();
    mLookAt.reset();
}

}  // namespace tl
