/*
 * Sets up each robot added to the horde and moves the enemies' bodies through a physics world of
 * their own. OnNpcAdded picks the path by its parameter: a HordeWaveEnemy record leads to
 * addEnemyBehaviors, anything else to addGuideBehaviors. Update runs the base class first and then
 * stepPhysics, which steps the world, slows the bodies that touch the floor and copies their
 * positions back to the robots. The constructor puts the floor into that world, dragOnFloor
 * recognises it among a body's contacts, and Dispose takes it out again.
 */
#include "client/game/scenes/horde/NpcHandlerHorde.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/horde/RobotAvatarHordeCombatBehaviors.h"
#include "client/game/components/avatar/behaviors/horde/RobotAvatarHordeMovementBehaviors.h"
#include "client/game/components/avatar/behaviors/offline/RobotAvatarHealthBehaviors.h"
#include "client/game/components/avatar/behaviors/offline/RobotAvatarTutorialShieldBehavior.h"
#include "client/game/components/objects/common/LookAtBehaviors.h"
#include "client/game/scenes/horde/HordeScene.h"
#include "client/game/scenes/horde/HordeWaves.h"
#include "client/online/models/room/GameModeUserData.h"
#include "engine3d/Collider.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/physics/Physics3D.h"

namespace tl {
namespace {

using Catalog = HordeWaveCatalog;

/// The bulls' lock-on and resting times, by kind.
constexpr int32_t SNAIL_LOCK_ON = 1500;
constexpr int32_t SNAIL_REST = 1500;
constexpr int32_t CROC_LOCK_ON = 1500;
constexpr int32_t CROC_REST = 3000;
constexpr int32_t BRAIN_LOCK_ON = 1000;
constexpr int32_t BRAIN_REST = 3000;
constexpr double LEECH_FACTOR = 3;

}  // namespace

NpcHandlerHorde::NpcHandlerHorde(const Ref<HordeScene>& scene)
    : NpcHandlerBase(scene), pPhys(New<Physics3D>()), mHorde(scene),
      mFloor(New<BoxCollider>(FLOOR_EXTENT, FLOOR_HEIGHT, FLOOR_EXTENT)) {
    pPhys->setGravity(0, 0, 0);
    mFloor->isStatic = true;
    // The floor's grip acts through the drag of each step below, which follows the frame's length, rather than
    // through the solver's friction, which would take as much off a short frame as off a long one.
    mFloor->friction = 0;
    mFloor->groups = PHYS_COLLIDER_GROUP;
    // With the centre at -34 and a height of 100, the floor's upper face lies at -34 + 50 = 16.
    mFloor->position.init(0, FLOOR_CENTRE_Y, 0);
    mFloor->update(0);
    pPhys->addCollider(mFloor);
}

// Only x and z move, so the height of the floor's surface stays as the constructor set it.
void NpcHandlerHorde::SetFloorPhysicsPos(double x, double z) {
    mFloor->position.x = x;
    mFloor->position.z = z;
    mFloor->update(0);
}

const Vec3& NpcHandlerHorde::floorPosition() const {
    return mFloor->position;
}

void NpcHandlerHorde::Update(double time, double deltaTime) {
    NpcHandlerBase::Update(time, deltaTime);
    stepPhysics(deltaTime);
}

void NpcHandlerHorde::stepPhysics(double deltaTime) {
    // Dispose leaves pPhys null, so an Update that comes after it does nothing here; a frame
    // without length is skipped too.
    if (!pPhys || deltaTime <= 0) {
        return;
    }
    // Frame times are in milliseconds and the step is in seconds: a frame of 16 becomes 0.016.
    pPhys->step(Physics3D::DEFAULT_ITERATIONS, deltaTime / MS_PER_SECOND);
    for (const Ref<Collider>& body : pPhys->colliders()) {
        // The floor itself is in this list; being static, it is passed over and keeps the place it
        // was given.
        if (!body->rigidBody || body->isStatic) {
            continue;
        }
        dragOnFloor(*body, deltaTime);
        // The robot stands where its body came to rest; the body takes the robot's place again at the next step,
        // so that what moves the robot itself (a jump, a placement) carries over.
        if (const Ref<Pivot3D> robot = body->node.lock()) {
            // The offset is the body's displacement from its robot, so it is taken off again: a
            // body at y 21 with an offset of 5 puts the robot at 16.
            robot->setPosition(body->position.x - body->offset.x, body->position.y - body->offset.y,
                               body->position.z - body->offset.z, false);
        }
    }
}

// Takes speed off a body only while the floor is among its contacts, and leaves the vertical speed
// alone. It runs after the step, so it alters the velocity the next step begins with and not the
// position just reached.
void NpcHandlerHorde::dragOnFloor(Collider& body, double deltaTime) const {
    for (int32_t index = 0; index < body.contactCount; ++index) {
        if (body.contacts[static_cast<size_t>(index)].collider.get() != mFloor.get()) {
            continue;
        }
        // The grip is the geometric mean of the two frictions; a negative friction counts as zero,
        // which keeps the root defined and means no drag at all.
        const double grip = std::sqrt(std::max(0.0, body.friction) * FLOOR_FRICTION);
        // The exponential makes two frames of 8 ms slow a body exactly as much as one of 16 ms.
        // With a body friction of 0.8 the grip is 0.8, and 16 ms keep exp(-0.8 * 5.1 * 0.016),
        // about 94 percent of the speed.
        const double kept = std::exp(-grip * FLOOR_DRAG_PER_GRIP * deltaTime / MS_PER_SECOND);
        body.linearVelocity.x *= kept;
        body.linearVelocity.z *= kept;
        // Several contacts with the floor still count as one, otherwise a body lying flat would be
        // slowed more than one that touches at a point.
        return;
    }
}

void NpcHandlerHorde::Dispose() {
    NpcHandlerBase::Dispose();
    // The member is emptied before the world is taken down, so a second call skips this block and
    // stepPhysics finds null from here on.
    if (Ref<Physics3D> world = std::exchange(pPhys, nullptr)) {
        world->removeCollider(mFloor);
        world->dispose();
    }
    mFloor->dispose();
}

void NpcHandlerHorde::OnNpcAdded(const Ref<RobotAvatar>& npc, const Value& param) {
    GameModeUserData& record = *npc->pGameModeData;
    // The guide's parameter is a plain number and holds no record, which sends it to the else
    // branch.
    if (const Ref<HordeWaveEnemy> enemy = param.asObjectOf<HordeWaveEnemy>()) {
        record.Health = enemy->pHealth;
        // Both values come from the same field, so an enemy starts at full health.
        record.MaxHealth = enemy->pHealth;
        record.Level = enemy->pTormentLevel;
        record.ActorId = enemy->pWaveId;
        record.setName(enemy->pName.value_or(""));
        addEnemyBehaviors(npc, enemy);
    } else {
        record.Health = GUIDE_HEALTH;
        record.MaxHealth = GUIDE_HEALTH;
        record.Level = GUIDE_LEVEL;
        record.ActorId = GUIDE_LEVEL;
        record.setName(std::string(GUIDE_NAME));
        addGuideBehaviors(npc);
    }
    // Enemies and the guide both get this, and only after the record above has its health.
    npc->AddBehavior(New<RobotAvatarNpcHealthBehavior>(true));
}

void NpcHandlerHorde::addGuideBehaviors(const Ref<RobotAvatar>& npc) {
    npc->AddBehavior(New<RobotAvatarTutorialShieldBehavior>());
    if (const Ref<HordeScene> scene = mHorde.lock(); scene && scene->pMainUserRobot) {
        npc->AddBehavior(New<LookAtBehavior>(Ref<Pivot3D>(scene->pMainUserRobot)));
    }
}

void NpcHandlerHorde::addEnemyBehaviors(const Ref<RobotAvatar>& npc, const Ref<HordeWaveEnemy>& enemy) {
    const Ref<HordeScene> scene = mHorde.lock();
    const Ref<RobotAvatar> player = scene ? scene->pMainUserRobot : nullptr;
    // These helpers capture the method's locals by reference, so they must be called before it
    // returns and never stored.
    const auto hunter = [&] {
        npc->AddBehavior(New<RobotAvatarHordeHunterBehavior>(scene, enemy));
    };
    const auto melee = [&] {
        npc->AddBehavior(New<RobotAvatarHordeMeleeNpcBehavior>(enemy));
    };
    const auto shoot = [&] {
        npc->AddBehavior(New<RobotAvatarHordeShootBehavior>(player, enemy));
    };
    const auto dodger = [&] {
        npc->AddBehavior(New<RobotAvatarHordeDodgerBehavior>(scene, enemy));
    };
    const auto lurker = [&] {
        npc->AddBehavior(New<RobotAvatarHordeLurkerBehavior>(scene, enemy));
    };
    const auto enraged = [&](double from, double to) {
        npc->AddBehavior(New<RobotAvatarHordeEnragedBehavior>(from, to));
    };
    const auto bull = [&](int32_t lockOn, int32_t rest) {
        npc->AddBehavior(New<RobotAvatarHordeBullBehavior>(scene, enemy, lockOn, rest));
    };
    const auto shielded = [&] {
        npc->AddBehavior(New<RobotAvatarHordeShieldedBehavior>());
    };
    const auto frontal = [&] {
        npc->AddBehavior(New<RobotAvatarHordeFrontalShieldBehavior>());
    };
    const auto boss = [&] {
        npc->AddBehavior(New<RobotAvatarHordeBossBehavior>());
    };
    switch (enemy->pWaveId) {
    case Catalog::DUCK_01:
    case Catalog::CROC_01:
        hunter();
        melee();
        return;
    case Catalog::DUCK_02:
    case Catalog::SNAIL_02:
        dodger();
        shoot();
        return;
    case Catalog::DUCK_BOSS:
        enraged(2, 4);
        hunter();
        shoot();
        return;
    case Catalog::CROC_02:
        npc->AddBehavior(New<RobotAvatarHordeJumperBehavior>());
        lurker();
        melee();
        return;
    case Catalog::CROC_BOSS:
        boss();
        frontal();
        bull(CROC_LOCK_ON, CROC_REST);
        return;
    case Catalog::SKELETON_01:
        lurker();
        melee();
        return;
    case Catalog::SKELETON_02:
        shielded();
        // The look-at needs a target, so without a player it is left out while the other
        // behaviours are still added.
        if (player) {
            npc->AddBehavior(New<LookAtBehavior>(Ref<Pivot3D>(player)));
        }
        npc->AddBehavior(New<RobotAvatarBaseHordeBehavior>(scene, enemy));
        shoot();
        return;
    case Catalog::SKELETON_BOSS:
        enraged(2, 4);
        hunter();
        melee();
        return;
    case Catalog::SNAIL_01:
    case Catalog::BRAIN_02:
        // BRAIN_02 shares the snail's times, so a change to those two constants alters both kinds.
        bull(SNAIL_LOCK_ON, SNAIL_REST);
        return;
    case Catalog::SNAIL_BOSS:
        enraged(3, 6);
        npc->AddBehavior(New<RobotAvatarHordeLeecherBehavior>(LEECH_FACTOR));
        dodger();
        shoot();
        return;
    case Catalog::BRAIN_01:
        boss();
        shielded();
        dodger();
        shoot();
        return;
    case Catalog::BRAIN_BOSS:
        enraged(4, 8);
        shielded();
        frontal();
        bull(BRAIN_LOCK_ON, BRAIN_REST);
        return;
    // An unknown kind gets no behaviours here, though OnNpcAdded still fills its record and adds
    // the health behaviour.
    default:
        return;
    }
}

}  // namespace tl
