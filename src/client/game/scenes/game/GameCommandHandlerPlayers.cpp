// The player's life in the room: relayed positions, the properties of "pls", respawns, hits, activities and
// other players' robot changes.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "base/Log.h"
#include "base/NotBuiltYet.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/camera/CameraModePicturePopup.h"
#include "client/commonui/camera/PictureFilterEffectsPopup.h"
#include "client/commonui/notifications/GameNotificationLevelUp.h"
#include "client/commonui/ui/battle/FloatingTextNotificationDisplayer.h"
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarInvincibleEffectBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarMotionEffectBehaviors.h"
#include "client/game/components/avatar/presentation/RobotAvatarShieldBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarStatusColorEffectBehavior.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/components/avatar/weapons/WeaponCrosshairStatic.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/camera/KillCamBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/particles/BaseMeshParticleSpawner.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"
#include "client/game/scenes/game/GameCommandHandler.h"

#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/ui/GameSceneHUD.h"
#include "client/input/InputScheme.h"
#include "client/input/InputSchemeView.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/tooltips/BaseTooltip.h"
#include "client/online/connections/sfs/extension/chat/PlayerActivities.h"
#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"
#include "client/online/domain/PositionInfo.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// Values of GameModeUserData::State, as OnPlayerState switches on them. A value outside this list
// is still stored in the record but runs no branch there, and GlidesInState counts it as a state
// that does not glide.
constexpr int32_t STATE_PLAYING = 1;
constexpr int32_t STATE_DEAD = 2;
constexpr int32_t STATE_RESPAWNED = 4;
constexpr int32_t STATE_ADDED = 5;
constexpr int32_t STATE_READDED = 6;
constexpr int32_t STATE_DEAD_PENDING_ACTION = 7;
// Each 16-bit half of a packed word holds a whole coordinate plus this offset, so coordinates from
// -1000 up travel as non-negative numbers.
constexpr int32_t PACKED_OFFSET = 1000;
constexpr double TENTH = 0.1;
// Eleven bits of tenths, so the largest speed is 2047 tenths, or 204.7.
constexpr int32_t TENTHS_MASK = 0x7FF;
// Five bits of tenths, so a strafe speed reaches 3.1 at most; the bit just above them is the sign.
constexpr int32_t STRAFE_TENTHS_MASK = 0x1F;
constexpr int32_t STRAFE_SIGN = 1 << 5;
// The forward speed fills bits 0 to 11, one sign bit and eleven of magnitude, so the rotation
// speed begins at bit 12. This shift must change together with TENTHS_MASK.
constexpr int32_t ROTATION_SHIFT = 12;
constexpr int32_t GAME_MODE_PARKOUR = 4;
constexpr int32_t GAME_MODE_PARKOUR_TRAINING = 7;
/// Debris over a robot that loses health: one piece, and one more per 1000 / 9 health lost.
constexpr double DEBRIS_PER_HEALTH = 9.0 / 1000.0;
constexpr int32_t DEBRIS_RISE = 10;
constexpr int32_t DEBRIS_PARAM = 4;
constexpr double SHAKE_AMOUNT = 0.5;
constexpr double SHAKE_DURATION = 300;
constexpr const char* LEVEL_UP_TITLE = "KT_BATTLE_LEVEL_UP";
constexpr const char* EXPLOSION_PARTICLE = "explosion_effect";
constexpr const char* EXPLOSION_SMOKE_PARTICLE = "explosion_smoke_effect";

// Reads bits 0 to 15. For the word 0x03E80404 the low half is 1028, which gives 28, while
// PackedHigh reads 1000 from the same word and gives 0.
int32_t PackedLow(int32_t word) {
    return (word & 0xFFFF) - PACKED_OFFSET;
}

int32_t PackedHigh(int32_t word) {
    // The mask after the shift matters: a high half of 0x8000 or more makes the word negative, and
    // the right shift then fills the top with ones. Masking brings the half back to 0..65535
    // before the offset comes off.
    return ((word >> 16) & 0xFFFF) - PACKED_OFFSET;
}

/// A magnitude in tenths after its sign bit, as the speeds word holds each of its two speeds.
double SignFirstTenths(int32_t bits) {
    // For the bits 0x65, or 101, the lowest bit is set and the remaining 50 tenths make 5.0, so
    // the result is -5.0. The mask also cuts off whatever lies above bit 11, which lets the caller
    // pass the whole speeds word for the forward speed.
    const double magnitude = ((bits >> 1) & TENTHS_MASK) * TENTH;
    return (bits & 1) != 0 ? -magnitude : magnitude;
}

/// The strafe word holds its magnitude first and its sign after it.
double StrafeSpeed(int32_t word) {
    // For the word 0x2F the low five bits are 15, or 1.5, and bit 5 is set, so the result is -1.5.
    // The order of sign and magnitude is the reverse of SignFirstTenths, so the two readers cannot
    // be swapped.
    const double magnitude = (word & STRAFE_TENTHS_MASK) * TENTH;
    return (word & STRAFE_SIGN) != 0 ? -magnitude : magnitude;
}

// Decides in OnPlayerPositionUpdated whether a relayed position goes to UpdateTarget or to
// ForceUpdateTarget. Dead and just respawned robots take the forced way, as does a robot without a
// record, whose state is read as 0.
bool GlidesInState(int32_t state) {
    return state == STATE_PLAYING || state == STATE_ADDED || state == STATE_READDED;
}

void PlaySoundAt(const Ref<SoundConfig>& sound, double x, double y, double z) {
    Sound3DHandler::GetInstance()->Play(sound, false, x, y, z);
}

}  // namespace

// Players arriving with the room's snapshot.

bool GameCommandHandler::joinsAtOnce(const GameModeUserData& user) const {
    // The own player, and anyone whom the remote controller already holds as a record or as an
    // avatar, need not wait in the arrival queue. Without a controller only the own player
    // qualifies.
    if (isOwnServerId(user.SmartfoxUserId)) {
        return true;
    }
    return mRemoteRobotController && (mRemoteRobotController->pUserDataMap.contains(user.SmartfoxUserId) ||
                                      mRemoteRobotController->pAvatarMap.contains(user.SmartfoxUserId));
}

// Spreads the joins over several calls: each one takes at most ARRIVING_PLAYERS_A_FRAME players,
// the nearest first, and the pets follow in the call that empties the queue. addAllArrivingPlayers
// does the same work in one go.
void GameCommandHandler::AddArrivingPlayers() {
    if (!hasArrivingPlayers()) {
        return;
    }
    // Keeps the handler alive through the loop, even if a join leads to the release of the last
    // other reference to it.
    Ref<GameCommandHandler> self(this);
    for (const Ref<GameModeUserData>& user : takeNearestArrivingPlayers(ARRIVING_PLAYERS_A_FRAME)) {
        OnPlayerJoined(user);
    }
    if (mArrivingPlayers.empty()) {
        addArrivingPets();
    }
}

void GameCommandHandler::addAllArrivingPlayers() {
    if (!hasArrivingPlayers()) {
        return;
    }
    Ref<GameCommandHandler> self(this);
    // The queue is moved into a local list before any join runs, so code reached from
    // OnPlayerJoined can touch mArrivingPlayers without upsetting this loop. The clear() puts the
    // moved-from member into a definite empty state.
    std::vector<Ref<GameModeUserData>> arriving = std::move(mArrivingPlayers);
    mArrivingPlayers.clear();
    for (const Ref<GameModeUserData>& user : arriving) {
        OnPlayerJoined(user);
    }
    addArrivingPets();
}

void GameCommandHandler::addArrivingPets() {
    // Emptied before the loop for the same reason as the players' queue: whatever OnPetJoined does
    // to mArrivingPets cannot disturb the iteration.
    std::vector<Ref<GameModePetData>> arriving = std::move(mArrivingPets);
    mArrivingPets.clear();
    for (const Ref<GameModePetData>& pet : arriving) {
        OnPetJoined(pet);
    }
}

// Picks indexes rather than records, then removes the picked records from the queue. With squared
// distances 9, 1, 4, 16 and a count of 2, the sort gives the indexes 1, 2, 0, 3; the cut leaves 1
// and 2, and those two players are returned in that order.
std::vector<Ref<GameModeUserData>> GameCommandHandler::takeNearestArrivingPlayers(size_t count) {
    std::vector<size_t> chosen(mArrivingPlayers.size());
    std::iota(chosen.begin(), chosen.end(), size_t{0});
    const Ref<GameScene> owner = scene();
    // Without an own robot there is nothing to measure from, and with a count that covers the
    // whole queue there is nothing to choose. In both cases the indexes stay in snapshot order and
    // the resize further down takes the first ones.
    if (owner && owner->pMainUserRobot && count < chosen.size()) {
        const Vec3 own = owner->pMainUserRobot->position();
        auto distance = [this, &own](size_t index) {
            const GameModeUserData& user = *mArrivingPlayers[index];
            // Uses the packed words as the snapshot or keepArrivingPosition left them: x and z are
            // the halves of one word, and y is the low half of the other, whose high half belongs
            // to the direction. Squared distances order the same as real ones, so no root is
            // needed.
            const double dx = PackedLow(user.InitialPositionXZ) - own.x;
            const double dy = PackedLow(user.InitialPositionDirectionY) - own.y;
            const double dz = PackedHigh(user.InitialPositionXZ) - own.z;
            return dx * dx + dy * dy + dz * dz;
        };
        // Equally near players keep the snapshot's order.
        std::stable_sort(chosen.begin(), chosen.end(),
                         [&distance](size_t a, size_t b) { return distance(a) < distance(b); });
        chosen.resize(count);
        // Back to ascending indexes: the chosen players then join in snapshot order instead of by
        // distance, and the removal loop below relies on this order.
        std::sort(chosen.begin(), chosen.end());
    }
    chosen.resize(std::min(count, chosen.size()));
    std::vector<Ref<GameModeUserData>> taken;
    taken.reserve(chosen.size());
    // Runs from the highest index down, because an erase shifts only the elements behind it. Going
    // upwards, the first erase would make each later index point one place too far.
    for (auto index = chosen.rbegin(); index != chosen.rend(); ++index) {
        taken.push_back(std::move(mArrivingPlayers[*index]));
        mArrivingPlayers.erase(mArrivingPlayers.begin() + static_cast<std::ptrdiff_t>(*index));
    }
    // The records were collected from the back, so this restores ascending snapshot order.
    std::reverse(taken.begin(), taken.end());
    return taken;
}

// Lets a player who still waits in the queue follow the relayed positions: the newest words
// replace the initial ones, so the join starts from the latest place and the choice of the nearest
// players uses it too. Returns false if no waiting player has that id.
bool GameCommandHandler::keepArrivingPosition(int32_t serverUserId, int32_t positionXZ, int32_t directionXZ,
                                              int32_t positionY) {
    for (const Ref<GameModeUserData>& user : mArrivingPlayers) {
        if (user->SmartfoxUserId == serverUserId) {
            user->InitialPositionXZ = positionXZ;
            user->InitialDirectionXZ = directionXZ;
            user->InitialPositionDirectionY = positionY;
            return true;
        }
    }
    return false;
}

// Positions ("es").

void GameCommandHandler::OnPlayerPositionUpdated(const PositionInfo& positions) {
    if (!mRemoteRobotController) {
        return;
    }
    // The arrays run in parallel, entry i of each describing the same robot, and the loop ends at
    // the shorter of the origins and the ids.
    const size_t count = positions.pOriginsXZ.size();
    for (size_t i = 0; i < count && i < positions.pIds.size(); ++i) {
        const auto found = mRemoteRobotController->pAvatarMap.find(positions.pIds[i]);
        if (found == mRemoteRobotController->pAvatarMap.end()) {
            // No avatar yet, so the player may still be in the arrival queue; the position is kept
            // there instead of being lost. For an id that is not waiting either, the call changes
            // nothing.
            keepArrivingPosition(positions.pIds[i], positions.pOriginsXZ[i], positions.pDirectionsXZ[i],
                                 positions.pOriginsDirectionsY[i]);
            continue;
        }
        RobotAvatar& robot = *found->second;
        // The relayed position of the own robot is ignored, so the server's echo does not pull it
        // away from where local control has put it.
        if (robot.pRobotVO && robot.pRobotVO->isOwn()) {
            continue;
        }
        const int32_t xz = positions.pOriginsXZ[i];
        const int32_t lookXZ = positions.pDirectionsXZ[i];
        // This word mixes two things: its low half is the height of the position and its high half
        // is the vertical part of the direction.
        const int32_t y = positions.pOriginsDirectionsY[i];
        const int32_t speeds = positions.pSpeeds[i];
        const int32_t jump = positions.pJumping[i];
        if (jump > 0 && robot.hasJumpSignal() && !robot.jump()->isEmpty()) {
            robot.jump()->dispatch();
        }
        // The behaviour receives the raw jump value even when it is zero or below, unlike the jump
        // signal above, which fires for positive values alone.
        if (const Ref<RobotAvatarBackflipAnimationBehavior> backflip = robot.backflipAnimation()) {
            backflip->DoBackflipRemote(jump);
        }
        // Set before the interpolator is looked up, so a robot without one still gets its strafe
        // speed.
        robot.pMovementData.pStrafeSpeed = StrafeSpeed(positions.pStrafes[i]);
        const Ref<RobotAvatarPositionInterpolatorBehavior> interpolator = robot.positionInterpolator();
        if (!interpolator) {
            continue;
        }
        // For a speeds word of 0x14028 the low twelve bits are 0x028, a clear sign bit and 20
        // tenths, so forward is 2.0. Shifted down by twelve the word is 0x14, which gives 10
        // tenths, a rotation of 1.0.
        const double forward = SignFirstTenths(speeds);
        const double rotation = SignFirstTenths(speeds >> ROTATION_SHIFT);
        logRemoteMotion(positions.pIds[i], forward != 0, jump > 0);
        const int32_t state = robot.pGameModeData ? robot.pGameModeData->State : 0;
        if (GlidesInState(state)) {
            // The order is position x, y, z and then direction x, y, z, so the halves of the three
            // words interleave; both calls must keep the same order.
            interpolator->UpdateTarget(PackedLow(xz), PackedLow(y), PackedHigh(xz), PackedLow(lookXZ), PackedHigh(y),
                                       PackedHigh(lookXZ), forward, rotation);
        } else {
            interpolator->ForceUpdateTarget(PackedLow(xz), PackedLow(y), PackedHigh(xz), PackedLow(lookXZ),
                                            PackedHigh(y), PackedHigh(lookXZ), forward, rotation);
        }
    }
}

void GameCommandHandler::logRemoteMotion(int32_t serverUserId, bool driving, bool jumping) {
    if (jumping) {
        LogDebug("room: player {} jumps", serverUserId);
    }
    // mDrivingUsers remembers who was driving at the last update, so a log line appears only when
    // that changes and not with every position. Jumps have no such memory and are logged each
    // time.
    if (driving == mDrivingUsers.contains(serverUserId)) {
        return;
    }
    if (driving) {
        mDrivingUsers.insert(serverUserId);
    } else {
        mDrivingUsers.erase(serverUserId);
    }
    LogDebug("room: player {} {} driving", serverUserId, driving ? "starts" : "stops");
}

// Properties ("pls").

void GameCommandHandler::OnPropertyUpdate(int32_t serverUserId, int32_t property, int32_t value) {
    // Entry point for a single changed property, passed to the handler of its kind. An unknown
    // property is ignored, so new kinds can arrive without harm.
    switch (property) {
    case PlayerPropertyReceive::PROPERTY_LEVEL:
        OnPlayerLevel(serverUserId, value);
        break;
    case PlayerPropertyReceive::PROPERTY_HEALTH:
        OnPlayerHealth(serverUserId, value);
        break;
    case PlayerPropertyReceive::PROPERTY_STATE:
        OnPlayerState(serverUserId, value);
        break;
    case PlayerPropertyReceive::PROPERTY_SHIELD:
        OnPlayerShield(serverUserId, value);
        break;
    default:
        break;
    }
}

// Updates the record and announces the new level: the side notification goes out for whichever
// player rose, while the sound and the HUD message are for the own robot alone.
void GameCommandHandler::OnPlayerLevel(int32_t serverUserId, int32_t level) {
    if (!mRemoteRobotController) {
        return;
    }
    const auto found = mRemoteRobotController->pAvatarMap.find(serverUserId);
    if (found == mRemoteRobotController->pAvatarMap.end() || !found->second->pGameModeData) {
        return;
    }
    // A counted reference of its own, so the record stays alive through the notifications even if
    // a listener drops the avatar.
    const Ref<GameModeUserData> record = found->second->pGameModeData;
    record->Level = level;
    // Comes after the level is written, because listeners that read the record must find the new
    // value.
    mRemoteRobotController->NotifyGameUserDataChanged(record);
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->EnqueueSideGameNotification(GameNotificationLevelUp::CreateMessage(record));
    }
    const Ref<GameScene> owner = scene();
    if (owner && owner->pMainUserRobot == found->second) {
        Sound3DHandler::GetInstance()->PlayOn(SoundConfig::LEVEL_UP_IN_BATTLE(), false, found->second);
        if (const Ref<GameSceneHUD> hud =
                owner->sceneContext() ? As<GameSceneHUD>(owner->sceneContext()->hud()) : nullptr) {
            hud->EnqueueMessage(localize(LEVEL_UP_TITLE));
        }
    }
}

// Stores the new health and shows the difference to the old. Debris falls for any robot that loses
// health; everything after the early return for other players' robots, such as camera shake and
// floating numbers, concerns the own robot.
void GameCommandHandler::OnPlayerHealth(int32_t serverUserId, int32_t health) {
    if (!mRemoteRobotController) {
        return;
    }
    const auto found = mRemoteRobotController->pAvatarMap.find(serverUserId);
    if (found == mRemoteRobotController->pAvatarMap.end() || !found->second->pGameModeData) {
        return;
    }
    const Ref<RobotAvatar> robot = found->second;
    const Ref<GameModeUserData>& record = robot->pGameModeData;
    const bool own = robot->pRobotVO && robot->pRobotVO->isOwn();
    const double previous = record->Health;
    // A negative value counts as zero. A robot with 500 health that is reported at -20 therefore
    // ends at 0 and shows a loss of 500, not 520.
    const double current = std::max(0, health);
    if (own) {
        showOwnHealth(current);
    }
    // The previous value has been read above; writing the record any earlier would make every
    // difference zero.
    record->Health = current;
    const bool lost = previous > current;
    const double difference = std::fabs(previous - current);
    if (lost) {
        spawnDebris(*robot, difference);
    }
    if (!own) {
        if (const auto activity =
                As<RobotAvatarActivityBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY))) {
            // Another player's activity display is hidden at zero health and appears again with
            // the first update above zero.
            activity->SetActivityVisible(current > 0);
        }
        return;
    }
    const Ref<GameScene> owner = scene();
    const auto shake =
        owner && owner->pCameraController
            ? As<CameraShakeBehavior>(owner->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE))
            : nullptr;
    if (shake) {
        if (lost) {
            shake->Shake(SHAKE_AMOUNT, SHAKE_DURATION);
        } else {
            // An update that does not lower the health, including one that repeats the same value,
            // also ends a shake still in progress.
            shake->Reset();
        }
    }
    const Ref<FloatingTextNotificationDisplayer> numbers = owner ? owner->pDamageNotificationDisplayer : nullptr;
    if (!lost) {
        // Two cases show no healing number: an unchanged value, and a rise from zero, which is a
        // robot coming back to life rather than being healed.
        if (numbers && previous != 0 && difference != 0) {
            numbers->ShowHealth(ToInt32(difference));
        }
        return;
    }
    if (numbers) {
        numbers->ShowDamage(ToInt32(difference));
    }
    // The signal is dispatched only when it exists and has listeners.
    if (robot->hasDamagedSignal() && !robot->damaged()->isEmpty()) {
        robot->damaged()->dispatch();
    }
    if (const auto status = As<RobotAvatarStatusColorEffectBehavior>(
            robot->GetBehaviorByType(BehaviorType::BEHAVIOR_STATUS_COLOR_EFFECT))) {
        status->Show();
    }
}

Ref<UnitProgressHealthBar> GameCommandHandler::ownHealthBar() const {
    const Ref<GameScene> owner = scene();
    return owner ? owner->healthBar() : nullptr;
}

void GameCommandHandler::showOwnHealth(double health) {
    if (const Ref<UnitProgressHealthBar> bar = ownHealthBar()) {
        bar->setHealth(health);
    }
}

void GameCommandHandler::spawnDebris(const RobotAvatar& robot, double healthLost) {
    if (!mEmitter) {
        return;
    }
    // The added 1 guarantees a piece even for a tiny loss. A loss of 250 gives 250 * 0.009 + 1 =
    // 3.25, so three pieces.
    const int32_t count = ToInt32(healthLost * DEBRIS_PER_HEALTH + 1);
    const auto channel = [] {
        return static_cast<uint32_t>(ToInt32(RandomCustom::NumberBetween(0, 255)));
    };
    // Three random channels packed as red, green and blue; the colour is drawn once, so the pieces
    // of one burst share it.
    const uint32_t color = (channel() << 16) | (channel() << 8) | channel();
    const Vec3 at = robot.position();
    mEmitter->SpawnIndividualParticlesAt(ToInt32(at.x), ToInt32(at.y + DEBRIS_RISE), ToInt32(at.z), DEBRIS_PARAM, color,
                                         count, true);
}

// Stores the shield, updates the bar if the player is the own one, and plays the hit effect on
// whichever robot's shield went down. A shield that grows or stays the same triggers no effect.
void GameCommandHandler::OnPlayerShield(int32_t serverUserId, int32_t shield) {
    if (!mRemoteRobotController) {
        return;
    }
    const auto found = mRemoteRobotController->pAvatarMap.find(serverUserId);
    if (found == mRemoteRobotController->pAvatarMap.end() || !found->second->pGameModeData) {
        return;
    }
    const Ref<GameModeUserData>& record = found->second->pGameModeData;
    // Read before the record is overwritten, since the comparison further down decides from it
    // whether the shield was hit.
    const double previous = record->Shield;
    record->Shield = shield;
    if (isOwnServerId(serverUserId)) {
        LogDebug("room: the own shield goes from {:.0f} to {}", previous, shield);
        if (const Ref<UnitProgressHealthBar> bar = ownHealthBar()) {
            bar->setShield(shield);
        }
    }
    if (shield < previous) {
        if (const auto shieldBehavior =
                As<RobotAvatarShieldBehavior>(found->second->GetBehaviorByType(BehaviorType::BEHAVIOR_SHIELD))) {
            shieldBehavior->DoHit();
        }
    }
}

// States.

void GameCommandHandler::OnPlayerState(int32_t serverUserId, int32_t state) {
    const Ref<GameModeUserData> user = GetGameUserByServerId(serverUserId);
    // A repeated state does nothing, so an explosion or a respawn is not played twice. The states
    // 2 and 7 differ, though, so going from one to the other runs the death steps again.
    if (!user || user->State == state) {
        return;
    }
    // Holds the handler through the branches, which call out to scene, popups and actions that
    // could release it.
    Ref<GameCommandHandler> self(this);
    // May be null, since a player can have a record and no avatar; the handlers below test for
    // that. It is looked up before the switch, so a robot created by Add in this call is not the
    // one reset at the end.
    const Ref<RobotAvatar> robot = GetRobotByServerId(serverUserId);
    // Compares actor ids, not server ids. Without a signed-in user every player counts as remote.
    const bool remote = !GameModels::pUser || user->ActorId != GameModels::pUser->ActorId;
    // Written before the branches run, so that code they reach already sees the new state;
    // GlidesInState reads the same field for the next positions.
    user->State = state;
    switch (state) {
    case STATE_PLAYING:
        processPlaying(user, robot);
        break;
    case STATE_DEAD:
        processDeath(user, robot, remote);
        break;
    case STATE_RESPAWNED:
        processRespawned(user, robot, remote);
        break;
    case STATE_ADDED:
    case STATE_READDED:
        if (remote && mRemoteRobotController) {
            mRemoteRobotController->Add(user);
        }
        break;
    case STATE_DEAD_PENDING_ACTION:
        processDeath(user, robot, remote);
        if (!remote) {
            OnPendingAction();
        }
        break;
    default:
        break;
    }
    if (robot && robot->GetBehaviorByType(BehaviorType::BEHAVIOR_LINE_OF_SIGHT)) {
        robot->GetBehaviorByType(BehaviorType::BEHAVIOR_LINE_OF_SIGHT)->Reset();
    }
}

void GameCommandHandler::processPlaying(const Ref<GameModeUserData>& user, const Ref<RobotAvatar>& robot) {
    const Ref<GameScene> owner = scene();
    if (robot && owner) {
        // Ends the invincibility effect that processRespawned gave the robot.
        robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_INVENCIBLE);
        robot->setParent(owner->pKorvaneView);
        // The first-person view and the photo camera hide the own robot alone; every other robot shows again.
        const bool own = robot == owner->pMainUserRobot;
        const bool firstPerson =
            GameModels::pUser && GameModels::pUser->Settings && GameModels::pUser->Settings->UsingFirstPersonMode;
        if (!own || (!firstPerson && !robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE))) {
            robot->SetRenderingState(true);
        }
    }
    if (owner) {
        if (const auto tag = owner->pNameTagsTooltips.find(user->SmartfoxUserId);
            tag != owner->pNameTagsTooltips.end()) {
            tag->second->Enable();
        }
    }
}

// Takes the robot out of the scene with an explosion and, for the own player, also shuts down
// input, popups and panels. Respawning undoes most of this in processRespawned; rendering and the
// name tag return in processPlaying.
void GameCommandHandler::processDeath(const Ref<GameModeUserData>& user, const Ref<RobotAvatar>& robot, bool remote) {
    const Ref<GameScene> owner = scene();
    if (robot) {
        // The place is copied first, because the explosion and its sound must appear where the
        // robot stood, and further down it is detached from its parent.
        const Vec3 at = robot->position();
        ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, EXPLOSION_PARTICLE, true);
        ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, EXPLOSION_SMOKE_PARTICLE, true);
        PlaySoundAt(SoundConfig::VEHICLE_EXPLOSION(), at.x, at.y, at.z);
        robot->CleanWeaponTargets();
        robot->CleanMarkers();
        robot->HideShadow();
        robot->setParent(nullptr);
        robot->SetRenderingState(false);
        RemoveSessionEffects(robot, remote);
    }
    if (!remote && owner) {
        if (owner->pInputScheme) {
            owner->pInputScheme->Deactivate();
        }
        owner->HideInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
        if (const Ref<BaseSceneContext> context = owner->sceneContext()) {
            context->HideChangeRobotUI();
        }
        // A dead robot takes no pictures: the photo camera's popups close with it.
        PopupManager::GetInstance()->RemoveByClass(ClassOf<BasePopup>::Of<PictureFilterEffectsPopup>());
        PopupManager::GetInstance()->RemoveByClass(ClassOf<BasePopup>::Of<CameraModePicturePopup>());
        // A dead robot has no social actions until it is back: the panel goes, closed, and the respawn shows it.
        owner->HideSocialItemsHud();
        if (owner->pMainUserRobot) {
            // Must go with the death: processPlaying keeps the own robot hidden as long as this
            // behaviour is present.
            owner->pMainUserRobot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE);
        }
        GameAction::PLAYER_DEATH->Dispatch();
    }
    if (owner) {
        if (const auto tag = owner->pNameTagsTooltips.find(user->SmartfoxUserId);
            tag != owner->pNameTagsTooltips.end()) {
            tag->second->Disable();
        }
    }
}

// Puts the robot back under the scene's view with its shadow and weapon targets, and makes it
// invincible until processPlaying removes the effect. For the own player it then restores camera,
// input and panels.
void GameCommandHandler::processRespawned(const Ref<GameModeUserData>& user, const Ref<RobotAvatar>& robot,
                                          bool remote) {
    const Ref<GameScene> owner = scene();
    if (!owner) {
        return;
    }
    if (robot) {
        robot->setParent(owner->pKorvaneView);
        robot->ShowWeaponTargets();
        robot->ShowShadow();
        if (const Ref<Behavior> box = robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CLICKABLE_BOX)) {
            box->Reset();
        }
        // An effect that is already running is restarted instead of joined by a second one, so a
        // robot has one such behaviour at a time.
        if (const Ref<Behavior> invincible = robot->GetBehaviorByType(BehaviorType::BEHAVIOR_INVENCIBLE)) {
            invincible->Reset();
        } else {
            robot->AddBehavior(New<RobotAvatarInvincibleEffectBehavior>());
        }
        if (remote) {
            RemoveSessionEffects(robot, true);
        }
    }
    if (remote) {
        return;
    }
    if (owner->pCameraController) {
        if (const auto killCam =
                As<KillCamBehavior>(owner->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_KILL))) {
            // Stops the kill camera before the own robot's input is reset and the controls return.
            killCam->StopAnimation();
        }
    }
    if (robot) {
        if (const Ref<Behavior> input = robot->GetBehaviorByType(BehaviorType::BEHAVIOR_INPUT)) {
            input->Reset();
        }
    }
    const Ref<BaseSceneContext> context = owner->sceneContext();
    // The own robot is back in play: its social actions panel shows again, closed.
    if (context && context->availableSocialActions() > 0) {
        owner->ShowSocialItemsHud();
    }
    const int32_t mode = owner->gameMode();
    // In both parkour modes the input scheme and its view are left as they are here; in the other
    // modes this reverses the Deactivate and the hiding done at death.
    if (mode != GAME_MODE_PARKOUR && mode != GAME_MODE_PARKOUR_TRAINING) {
        if (owner->pInputScheme) {
            owner->pInputScheme->Activate();
        }
        owner->ShowInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
    }
}

// Clears session effects in up to three places: the robot's record, the behaviours that show them
// and, for the own player, the user's effects model. Leaving one out would let them disagree about
// what is active.
void GameCommandHandler::RemoveSessionEffects(const Ref<RobotAvatar>& robot, bool remote) {
    if (!robot || !robot->pGameModeData) {
        return;
    }
    // A copy: the record's list is its own, and the behaviours' removal must not disturb it.
    const std::vector<Ref<ZozozaVadmCatalogItemValueObject>> ended = robot->pGameModeData->RemoveSessionEffects();
    // Matches by identity: a behaviour ends if its catalogue item is the very object that the
    // record has just given up, not one that merely has equal fields.
    removeSocialItemBehaviors(*robot, [&ended](const ZozozaVadmCatalogItemValueObject* item) {
        return std::find_if(ended.begin(), ended.end(), [item](const auto& one) { return one.get() == item; }) !=
               ended.end();
    });
    if (!remote && GameModels::pUser && GameModels::pUser->UserEffects) {
        GameModels::pUser->UserEffects->RemoveSessionEffects();
    }
}

// Removes those social item behaviours of a robot whose catalogue item the predicate accepts.
// SHARED_BEHAVIORS is a scratch list shared between calls, so the predicate must not lead to
// another use of it while the loop runs.
void GameCommandHandler::removeSocialItemBehaviors(
    RobotAvatar& robot, const std::function<bool(const ZozozaVadmCatalogItemValueObject*)>& ends) {
    SHARED_BEHAVIORS.clear();
    robot.GetBehaviorList<ZozozaVadmBaseBehavior>(false, &SHARED_BEHAVIORS);
    // Walks a collected list from back to front, so a removal does not change which behaviours are
    // still to be visited. The decrement inside the test keeps the unsigned index valid, also for
    // an empty list.
    for (size_t index = SHARED_BEHAVIORS.size(); index-- > 0;) {
        const auto behavior = As<ZozozaVadmBaseBehavior>(SHARED_BEHAVIORS[index]);
        if (behavior && ends(behavior->catalogItem().get())) {
            behavior->RemoveMe(true);
        }
    }
    // Cleared again so that the shared list does not keep removed behaviours alive until its next
    // use.
    SHARED_BEHAVIORS.clear();
}

// Respawns, hits, activities and robot changes.

void GameCommandHandler::OnRespawnPlayer(int32_t serverUserId, int32_t x, int32_t y, int32_t z, int32_t angle) {
    const Ref<GameScene> owner = scene();
    Ref<RobotAvatar> robot;
    if (mRemoteRobotController) {
        const auto found = mRemoteRobotController->pAvatarMap.find(serverUserId);
        robot = found != mRemoteRobotController->pAvatarMap.end() ? found->second : nullptr;
    }
    // The own robot is full again at once. Writing the record directly bypasses OnPlayerHealth, so
    // no number or shake appears, and a later health message with the same value finds no
    // difference.
    if (owner && robot && robot == owner->pMainUserRobot && robot->pGameModeData &&
        robot->pGameModeData->SmartfoxUserId == serverUserId) {
        robot->pGameModeData->Health = robot->pGameModeData->MaxHealth;
        showOwnHealth(robot->pGameModeData->Health);
        LogDebug("robot: the own robot is put at ({}, {}) heading {}", x, z, angle);
    }
    if (owner && robot) {
        owner->Spawn(robot, x, y, z, angle);
    }
    // Plays at the given place even if no robot was found for the id, because it needs only the
    // coordinates.
    PlaySoundAt(SoundConfig::VEHICLE_RESPAWN(), x, y, z);
}

// Feeds the hit marker of the own weapon. Damage dealt by anyone else, or to a target that has no
// avatar here, is ignored.
void GameCommandHandler::OnPlayerDamageInflicted(int32_t attackerId, int32_t targetId, int32_t damage) {
    if (damage <= 0 || !mRemoteRobotController) {
        return;
    }
    const auto& robots = mRemoteRobotController->pAvatarMap;
    const auto attacker = robots.find(attackerId);
    const Ref<GameScene> owner = scene();
    if (attacker == robots.end() || !robots.contains(targetId) || !owner || attacker->second != owner->pMainUserRobot) {
        return;
    }
    const Ref<WeaponBehavior> weapon = attacker->second->GetBehavior<WeaponBehavior>(true);
    if (!weapon || !weapon->pLaserCrosshair || !weapon->pWeaponCatalogItem) {
        return;
    }
    const double fullDamage = weapon->pWeaponCatalogItem->Damage;
    // The share of the weapon's full damage: 30 out of 120 gives 0.25, and 150 out of 120 is cut
    // to 1. A weapon listed with no damage counts as a full hit, which also avoids a division by
    // zero.
    const double ratio = fullDamage > 0 ? std::clamp(damage / fullDamage, 0.0, 1.0) : 1.0;
    // Time and ratio belong together: the crosshair gets the moment of the last hit and the
    // strength of that same hit.
    weapon->pLaserCrosshair->pLastHitTime = DeltaTime::pLastTime;
    weapon->pLaserCrosshair->pLastHitDamageRatio = ratio;
}

void GameCommandHandler::OnPlayerActivityReceived(int32_t serverUserId, int32_t activity) {
    if (activity < 0 || !mRemoteRobotController) {
        return;
    }
    const auto found = mRemoteRobotController->pAvatarMap.find(serverUserId);
    if (found == mRemoteRobotController->pAvatarMap.end()) {
        return;
    }
    const bool own = found->second->pRobotVO && found->second->pRobotVO->isOwn();
    // The own robot accepts only the activities that PlayerActivities allows for it; other robots
    // take any non-negative one.
    if (own && !PlayerActivities::IsValidForOwnUser(activity)) {
        return;
    }
    found->second->UpdateActivity(activity);
}

void GameCommandHandler::OnOtherChangeVehicleReceived(int32_t serverUserId,
                                                      const Ref<UserVehicleValueObject>& vehicle) {
    // Must stay first: the controller and the scene are used below without null checks of their
    // own.
    if (!vehicle || !hasLiveScene()) {
        return;
    }
    const auto found = mRemoteRobotController->pAvatarMap.find(serverUserId);
    if (found == mRemoteRobotController->pAvatarMap.end()) {
        return;
    }
    // A counted copy, so the robot survives even if applying the new vehicle changes the avatar
    // map.
    const Ref<RobotAvatar> robot = found->second;
    const int32_t actorId = GameModels::pUser ? GameModels::pUser->ActorId : 0;
    // The own robot is left alone, since this path is for other players. A robot without a vehicle
    // record is skipped too, as there is no owner to carry over.
    if (!robot->pRobotVO || robot->pRobotVO->OwnerId == actorId) {
        return;
    }
    // The record belongs to the player who sent it, whatever owner it names: a record naming the player's own
    // actor id would otherwise turn another player's robot into the player's own.
    vehicle->OwnerId = robot->pRobotVO->OwnerId;
    LogInfo("room: player {} changed robot", serverUserId);
    scene()->ApplyVOToRobot(robot, vehicle);
}

}  // namespace tl
