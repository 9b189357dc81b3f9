/*
 * Turns changes in a robot's health into reactions during offline battles. The base class polls
 * the health once per update and hands the difference to OnHealthChanged, where the subclasses
 * act: the player's flashes, shakes and throws debris, the horde's also feeds the statistics and
 * the health bar and ends the attempt, and the computer-controlled robot's reports a death. The
 * overrides read the new health through lastSeenHealth, which is already up to date when they are
 * called. Deaths go out as game actions, the computer-controlled robots' with one shared record.
 */
#include "client/game/components/avatar/behaviors/offline/RobotAvatarHealthBehaviors.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Random.h"
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarStatusColorEffectBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/particles/BaseMeshParticleSpawner.h"
#include "client/game/scenes/battlebase/StatsHandler.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/game/scenes/game/ui/BattleHUDBase.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"

namespace tl {
namespace {

constexpr const char* HORDE_EXPLOSION_PARTICLE = "explosion_effect";
/// The debris takes a colour whose channels are each a whole number from 0 to 254.
constexpr double DEBRIS_CHANNEL_MAX = 254;

// Packs the channels as 0xRRGGBB: red 254, green 16 and blue 1 give 0xFE1001. Separate locals fix
// the order of the draws, which a single expression would leave open.
uint32_t RandomDebrisColor() {
    const auto channel = [] {
        return static_cast<uint32_t>(RandomCustom::NumberBetween(0, DEBRIS_CHANNEL_MAX));
    };
    const uint32_t red = channel();
    const uint32_t green = channel();
    const uint32_t blue = channel();
    return (red << 16) | (green << 8) | blue;
}

}  // namespace

// Watching.

void RobotAvatarHealthBehavior::Reset() {
    // Before the first update no robot is held yet, so this stores 0; that does no harm, as the
    // first update takes the health anew.
    mLastHealth = currentHealth();
}

int32_t RobotAvatarHealthBehavior::currentHealth() const {
    const Ref<RobotAvatar> watched = mRobot.lock();
    // The fraction is cut off, so a robot with 0.6 health left counts as one with 0, and a loss
    // from 50.9 to 50.2 goes unreported.
    return watched && watched->pGameModeData ? ToInt32(watched->pGameModeData->Health) : 0;
}

void RobotAvatarHealthBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    // The first update only takes hold of the robot and its starting health; otherwise the step
    // from 0 to full health would be reported as a gain.
    if (!mWatching) {
        mRobot = As<RobotAvatar>(gameObject());
        mLastHealth = currentHealth();
        mWatching = true;
        return;
    }
    const int32_t health = currentHealth();
    if (health == mLastHealth) {
        return;
    }
    const int32_t difference = health - mLastHealth;
    // Stored before the report, because the overrides ask lastSeenHealth for the new value. A fall
    // from 100 to 75.9 stores 75 and reports -25.
    mLastHealth = health;
    OnHealthChanged(difference);
}

// The player in the battle training.

RobotAvatarPlayerHealthBehavior::RobotAvatarPlayerHealthBehavior()
    : RobotAvatarHealthBehavior(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_PLAYER_HEALTH) {}

// Looks up the partners once and keeps them. Whatever is not found stays null, and its reaction is
// left out later.
void RobotAvatarPlayerHealthBehavior::OnInitialize() {
    if (const Ref<GameObject> owner = gameObject()) {
        mStatusColor = As<RobotAvatarStatusColorEffectBehavior>(
            owner->GetBehaviorByType(BehaviorType::BEHAVIOR_STATUS_COLOR_EFFECT));
    }
    if (const Ref<GameScene> scene = GameScene::current()) {
        if (scene->pCameraController) {
            mCameraShake = As<CameraShakeBehavior>(
                scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE));
        }
        mDebris = scene->pEmitter;
    }
}

void RobotAvatarPlayerHealthBehavior::OnHealthChanged(int32_t difference) {
    // Gains, such as a refill, cause no reaction here.
    if (difference >= 0) {
        return;
    }
    if (mStatusColor) {
        mStatusColor->Show();
    }
    if (mCameraShake) {
        mCameraShake->Shake(CameraShakeBehavior::SHAKE_AMOUNT_HIT, SHAKE_DURATION);
    }
    if (const Ref<RobotAvatar> own = robot()) {
        throwDebris(*own);
    }
}

void RobotAvatarPlayerHealthBehavior::throwDebris(const RobotAvatar& own) {
    if (!mDebris) {
        return;
    }
    mDebris->SpawnIndividualParticlesAt(ToInt32(own.pPosition.x), ToInt32(own.pPosition.y + DEBRIS_RISE),
                                        ToInt32(own.pPosition.z), DEBRIS_PARAM, RandomDebrisColor(), DEBRIS_COUNT,
                                        true);
}

void RobotAvatarPlayerHealthBehavior::OnDeactivated() {
    if (mStatusColor) {
        mStatusColor->Hide();
    }
}

void RobotAvatarPlayerHealthBehavior::OnDispose() {
    mStatusColor = nullptr;
    mCameraShake = nullptr;
    mDebris = nullptr;
}

// The player in the horde.

void RobotAvatarHordePlayerHealthBehavior::OnInitialize() {
    // The base call is needed as well: it finds the flash, the camera shake and the debris that
    // the inherited reaction uses.
    RobotAvatarPlayerHealthBehavior::OnInitialize();
    mScene = BattleBaseScene::current();
}

void RobotAvatarHordePlayerHealthBehavior::Reset() {
    RobotAvatarPlayerHealthBehavior::Reset();
    mAlive = true;
}

// The inherited part ignores gains, but the statistics and the bar below are told of them too.
void RobotAvatarHordePlayerHealthBehavior::OnHealthChanged(int32_t difference) {
    RobotAvatarPlayerHealthBehavior::OnHealthChanged(difference);
    const Ref<BattleBaseScene> scene = mScene.lock();
    const int32_t health = lastSeenHealth();
    if (scene && scene->pStatsHandler) {
        scene->pStatsHandler->OnHealthChanged(health);
    }
    if (scene && scene->healthBar()) {
        // The bar gets no negative value: at -20 health it shows 0, while the statistics above
        // receive -20.
        scene->healthBar()->setHealth(std::max(0, health));
    }
    if (health <= 0 && mAlive) {
        // Cleared before the blast, so further losses below 0 cause no second one until Reset sets
        // it again.
        mAlive = false;
        blast(robot());
    }
}

void RobotAvatarHordePlayerHealthBehavior::blast(const Ref<RobotAvatar>& own) {
    // Dispatched even when the robot is already gone; only the sound and the explosion need it.
    GameAction::HORDE_PLAYER_DIED->Dispatch();
    if (own) {
        Sound3DHandler::GetInstance()->PlayOn(SoundConfig::VEHICLE_EXPLOSION(), false, own, EXPLOSION_SOUND_RADIUS);
        ParticleManager::GetInstance()->SpawnParticleAt(own->pPosition.x, own->pPosition.y + EXPLOSION_RISE,
                                                        own->pPosition.z, HORDE_EXPLOSION_PARTICLE, true);
    }
    const Ref<BattleBaseScene> scene = mScene.lock();
    // An attempt that has ended on time ends once: a blast seen the frame after it opens no second result.
    if (scene && scene->pStateManager && scene->pStateManager->pCurrentStateId != TIMES_UP_STATE) {
        scene->pStateManager->ChangeState(GAME_OVER_STATE);
    }
}

// Computer-controlled robots.

const Ref<BattleNpcDeath>& BattleNpcDeath::Shared() {
    static const Ref<BattleNpcDeath> record = New<BattleNpcDeath>();
    return record;
}

RobotAvatarNpcHealthBehavior::RobotAvatarNpcHealthBehavior(bool canBeDestroyed)
    : RobotAvatarHealthBehavior(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_NPC_HEALTH), mCanBeDestroyed(canBeDestroyed) {}

void RobotAvatarNpcHealthBehavior::OnHealthChanged(int32_t difference) {
    const Ref<RobotAvatar> npc = robot();
    if (difference >= 0 || !npc || !npc->pGameModeData) {
        return;
    }
    // The flash is looked up at the first loss, and the flag keeps a robot without one from being
    // searched again at later losses.
    if (!mStatusColorLooked) {
        mStatusColor = As<RobotAvatarStatusColorEffectBehavior>(
            npc->GetBehaviorByType(BehaviorType::BEHAVIOR_STATUS_COLOR_EFFECT));
        mStatusColorLooked = true;
    }
    if (lastSeenHealth() <= 0) {
        reportDeath(npc);
    } else if (mStatusColor && npc->pGameModeData->Shield <= 0) {
        mStatusColor->Show();
    }
}

void RobotAvatarNpcHealthBehavior::reportDeath(const Ref<RobotAvatar>& npc) {
    const Ref<BattleNpcDeath>& report = BattleNpcDeath::Shared();
    report->npc = npc;
    report->remove = mCanBeDestroyed;
    // The state is set before the dispatch, so listeners already find the robot marked as blasted.
    npc->pGameModeData->State = STATE_BLASTED;
    GameAction::BATTLE_NPC_DIED->DispatchWithParams(Value(report));
    // The shared record lives on after the dispatch, so it lets go of the robot here and does not
    // keep it alive.
    report->npc = nullptr;
}

}  // namespace tl
