/*
 * Dresses a robot for a limited time, either as another robot or as a pet. The robot costume loads
 * a resource and rebuilds the avatar from its bytes, keeping the earlier vehicle record so that
 * restore can rebuild the robot from it. The pet costume leaves the avatar's record alone: it
 * hides the robot's parts and adds a scaled pet as a child object. Random choices in both are
 * drawn from CostumeSeedOf, so that clients with the same expiration and ids agree without
 * exchanging the result.
 */
#include "client/game/components/socialitems/ZozozaVadmCostumeBehaviors.h"

#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Value.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/chassis/RobotAvatarBaseChassisBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarEngineSoundBehavior.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAnimationBehavior.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

constexpr const char* COSTUME_PREFIX = "vehicle.";
/// The puff of a change stands a cell behind the robot and a cell up.
constexpr double SMOKE_BEHIND = 16;
constexpr double SMOKE_UP = 16;

void PuffSmokeBehind(const Ref<GameObject>& robot, const char* particle) {
    if (!robot || robot->disposed()) {
        return;
    }
    Vec3 at;
    robot->getPosition(at, false);
    Vec3 forward;
    robot->getDir(forward, false);
    // The direction is subtracted to get behind the robot: at (100, 0, 100) with direction (0, 0,
    // 1), the puff stands at (100, 16, 84).
    ParticleManager::GetInstance()->SpawnParticleAt(at.x - forward.x * SMOKE_BEHIND, at.y + SMOKE_UP,
                                                    at.z - forward.z * SMOKE_BEHIND, particle, true);
}

}  // namespace

int32_t CostumeSeedOf(double expiration, const Ref<GameObject>& robot) {
    const auto avatar = As<RobotAvatar>(robot);
    const Ref<GameModeUserData> record = avatar ? avatar->pGameModeData : nullptr;
    // The ids are multiplied as doubles, so a large product does not overflow before the final
    // conversion. With an expiration of 1000, actor 3 and user 250 the seed is 1000 + 750 = 1750.
    // Without a record the expiration alone is the seed.
    const double ids = record ? static_cast<double>(record->ActorId) * record->SmartfoxUserId : 0;
    return ToInt32(expiration + ids);
}

// Into another robot.

ZozozaVadmTransformToRobotEffectBehavior::ZozozaVadmTransformToRobotEffectBehavior(
    const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration)
    : ZozozaVadmTimedBehavior(BehaviorType::BEHAVIOR_SOCIAL_TRANSFORM_TO_ROBOT_EFFECT, catalogItem, expiration) {
    readProperties();
}

void ZozozaVadmTransformToRobotEffectBehavior::readProperties() {
    // Without a catalog item the view is empty, which loadCostume takes as nothing to wear.
    mView = mCatalogItem ? mCatalogItem->GetPropertyAsString(VIEW_PROPERTY).value_or("") : std::string();
    mVariants = mCatalogItem ? ToInt32(mCatalogItem->GetPropertyAsNumber(VARIANTS_PROPERTY)) : 0;
}

std::string ZozozaVadmTransformToRobotEffectBehavior::CostumeResourceId() const {
    std::string id = COSTUME_PREFIX + mView;
    if (mVariants > 0) {
        // Between 1 and the count; the count and one only when the draw is exactly one half.
        const double draw = RandomCustom::Seeded(CostumeSeedOf(pExpiration, gameObject()));
        // With 4 variants a draw of 0.3 gives floor(4 * 2 * 0.3 + 1) = floor(3.4) = 3, so the id
        // ends in 3. The seed needs the robot, so the id can be built only once the behavior has
        // its game object.
        id += std::to_string(ToInt32(std::floor(mVariants * 2 * draw + 1)));
    }
    return id;
}

bool ZozozaVadmTransformToRobotEffectBehavior::transformed() const {
    const auto robot = As<RobotAvatar>(gameObject());
    // Compares the record objects themselves, not their contents. If something else has given the
    // robot a new record since, this is false and OnDispose leaves that record in place.
    return robot && mCostumeRecord && robot->pRobotVO == mCostumeRecord;
}

void ZozozaVadmTransformToRobotEffectBehavior::OnInnerInitialize() {
    loadCostume();
}

void ZozozaVadmTransformToRobotEffectBehavior::loadCostume() {
    if (!As<RobotAvatar>(gameObject()) || mView.empty()) {
        return;
    }
    const std::string id = CostumeResourceId();
    // The field is set before loading starts because onResourceLoaded accepts just the resource it
    // finds there.
    mCostume = ResourceManager::GetInstance()->GetResource(id);
    if (!mCostume) {
        LogWarn("social items: the costume {} of {} is not in the pack", id, catalogItemId());
        return;
    }
    LogInfo("social items: {} dresses a robot as {}", catalogItemId(), id);
    mCostume->LoadAndPointee(Ref<IResourceListener>(this));
}

void ZozozaVadmTransformToRobotEffectBehavior::onResourceLoaded(const Ref<Resource>& resource) {
    const auto robot = As<RobotAvatar>(gameObject());
    // A load can finish late: after this behavior or its robot is gone, or after a catalog change
    // has put another costume in the field. Such a result is dropped.
    if (isDisposed() || !robot || robot->disposed() || resource != mCostume) {
        return;
    }
    const Value content = resource->content();
    if (!content.isBytes()) {
        return;
    }
    // Taken before InitFromBytearray replaces the robot's record. When a costume follows another,
    // the first saved record is kept, or the earlier costume would be mistaken for the player's
    // own vehicle.
    const Ref<UserVehicleValueObject> before = mOwnRecord ? mOwnRecord : robot->pRobotVO;
    if (!robot->InitFromBytearray(content.asBytes()) || !robot->pRobotVO) {
        return;
    }
    // Both records are stored only after the robot was rebuilt, so a failed load leaves
    // transformed() and restore() with their earlier state.
    mOwnRecord = before;
    mCostumeRecord = robot->pRobotVO;
    refreshBodyBehaviors();
    if (mOwnRecord) {
        // The costume's record takes over the owner and content ids, so that the dressed robot
        // still counts as its player's vehicle.
        mCostumeRecord->OwnerId = mOwnRecord->OwnerId;
        mCostumeRecord->ContentId = mOwnRecord->ContentId;
    }
    puffSmoke();
}

void ZozozaVadmTransformToRobotEffectBehavior::onResourceError(const Ref<Resource>& resource) {
    if (resource == mCostume) {
        LogWarn("social items: the costume of {} does not load; the robot stays as it is", catalogItemId());
    }
}

void ZozozaVadmTransformToRobotEffectBehavior::OnCatalogChanged() {
    // The order matters: the new properties are read first, then the old resource is released
    // before loadCostume overwrites the field. A robot already dressed keeps its old costume until
    // the new one arrives.
    readProperties();
    releaseCostume();
    loadCostume();
}

void ZozozaVadmTransformToRobotEffectBehavior::OnExpired() {
    const auto robot = As<RobotAvatar>(gameObject());
    if (robot && robot->pRobotVO && robot->pRobotVO->ContentId == UserContentValueObject::UNSAVED_CONTENT_ID &&
        mOwnRecord) {
        restore(true);
    }
}

void ZozozaVadmTransformToRobotEffectBehavior::OnDispose() {
    // Releasing comes first, so that no pending load dresses the robot again. The check and the
    // restore need both records and the game object, so they come before the records are cleared
    // and the base is disposed.
    releaseCostume();
    if (transformed()) {
        restore(false);
    }
    mOwnRecord = nullptr;
    mCostumeRecord = nullptr;
    ZozozaVadmTimedBehavior::OnDispose();
}

void ZozozaVadmTransformToRobotEffectBehavior::restore(bool withSmoke) {
    const auto robot = As<RobotAvatar>(gameObject());
    if (!robot || robot->disposed() || !mOwnRecord) {
        return;
    }
    // The record goes in first, since the behaviors added next are made for the robot's current
    // body. Weapons are added back here alone; putting a costume on does not add them.
    robot->Init(mOwnRecord);
    refreshBodyBehaviors();
    robot->AddWeaponsBehaviors();
    // From here transformed() is false, so a disposal after an expiry that restored the robot does
    // not rebuild it a second time.
    mCostumeRecord = nullptr;
    if (withSmoke) {
        puffSmoke();
    }
}

void ZozozaVadmTransformToRobotEffectBehavior::refreshBodyBehaviors() {
    const auto robot = As<RobotAvatar>(gameObject());
    // Callers must have checked the robot and given it its new record. The old chassis and engine
    // sound go before new ones are added, or the robot would carry both.
    robot->RemoveBehaviorByClass<RobotAvatarBaseChassisBehavior>();
    robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_ENGINE_SOUND);
    robot->AddBodyBehaviors();
    robot->AddBehavior(New<RobotAvatarEngineSoundBehavior>());
    robot->ResetByType(BehaviorType::BEHAVIOR_SHADOW);
}

void ZozozaVadmTransformToRobotEffectBehavior::puffSmoke() {
    PuffSmokeBehind(gameObject(), SMOKE_PARTICLE);
}

void ZozozaVadmTransformToRobotEffectBehavior::releaseCostume() {
    if (Ref<Resource> costume = std::move(mCostume)) {
        // Unloading names the same listener that loading did. With no costume held, nothing
        // happens.
        costume->Unload(Ref<IResourceListener>(this));
    }
}

// Into a pet.

ZozozaVadmTransformToPetEffectBehavior::ZozozaVadmTransformToPetEffectBehavior(
    const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration)
    : ZozozaVadmTimedBehavior(BehaviorType::BEHAVIOR_SOCIAL_TRANSFORM_TO_ROBOT_EFFECT, catalogItem, expiration) {}

void ZozozaVadmTransformToPetEffectBehavior::OnInnerInitialize() {
    const auto robot = As<RobotAvatar>(gameObject());
    const Ref<UserPetValueObject> record = robot ? costumeRecord() : nullptr;
    // Without a record no pet is made and the robot stays visible; OnDispose then finds no costume
    // and has nothing to undo.
    if (!record) {
        return;
    }
    LogInfo("social items: {} dresses a robot as a pet of kind {}", catalogItemId(), record->CatalogUniqueId);
    mCostume = New<PetAvatar>();
    mCostume->Init(record);
    mCostume->setScale(COSTUME_SCALE, COSTUME_SCALE, COSTUME_SCALE);
    mCostume->AddBehavior(New<PetAnimationBehavior>());
    // A child game object, so that it updates with the robot; it stands where the robot stands, so it is seen at once.
    robot->AddGameObject(mCostume);
    mCostume->InitializeNow();
    // The robot is hidden only after the pet is set up.
    showRobot(false);
    PuffSmokeBehind(robot, SMOKE_PARTICLE);
}

Ref<UserPetValueObject> ZozozaVadmTransformToPetEffectBehavior::costumeRecord() const {
    const auto robot = As<RobotAvatar>(gameObject());
    const int32_t actorId = robot && robot->pGameModeData ? robot->pGameModeData->ActorId : 0;
    const Ref<GameScene> scene = GameScene::current();
    // The actor id falls back to 0 without game mode data, so the room's pets are searched only
    // when the id is real.
    if (scene && scene->pRemotePetController && robot->pGameModeData) {
        if (const Ref<PetAvatar> pet = scene->pRemotePetController->GetPetByOwnerId(actorId); pet && pet->vo()) {
            // This is the record of the player's own pet itself, not a new one, so the costume
            // must not write to it.
            return pet->vo();
        }
    }
    const Ref<PetsCatalogItemCollection>& kinds = CatalogsModel::pPetsCatalog;
    const Ref<PetsCatalogItemValueObject> kind =
        kinds ? kinds->GetRandomPetBySeed(CostumeSeedOf(pExpiration, robot)) : nullptr;
    if (!kind) {
        return nullptr;
    }
    auto record = New<UserPetValueObject>();
    // Only the kind and the owner are filled in; the other fields keep the defaults of a new
    // record.
    record->CatalogUniqueId = kind->UniqueId;
    record->OwnerId = actorId;
    return record;
}

void ZozozaVadmTransformToPetEffectBehavior::OnUpdate(double time, double deltaTime) {
    animate(deltaTime);
    ZozozaVadmTimedBehavior::OnUpdate(time, deltaTime);
}

void ZozozaVadmTransformToPetEffectBehavior::animate(double deltaTime) {
    const Ref<GameObject> robot = gameObject();
    // A zero or negative time step would break the division below, so that frame is skipped and
    // the last position stays for the next one.
    if (!mCostume || !robot || deltaTime <= 0) {
        return;
    }
    Vec3 at;
    robot->getPosition(at, false);
    // The first update has no earlier position to compare with; it just stores one, or the pet
    // would seem to dash in from the default position.
    if (mHasLastPosition) {
        const double dx = at.x - mLastPosition.x;
        const double dz = at.z - mLastPosition.z;
        // Height is left out, so a robot that only rises or falls does not make the pet walk.
        // Moving 3 along x and 4 along z in 20 ms gives 5 / 20 = 0.25.
        mCostume->pMovementData.pMoveSpeed = std::sqrt(dx * dx + dz * dz) / deltaTime;
    }
    mLastPosition = at;
    mHasLastPosition = true;
}

void ZozozaVadmTransformToPetEffectBehavior::OnDispose() {
    // Everything in this block undoes what OnInnerInitialize did, so it runs only if a costume was
    // put on.
    if (Ref<PetAvatar> costume = std::move(mCostume)) {
        if (const Ref<GameObject> robot = gameObject(); robot && !robot->disposed()) {
            robot->RemoveGameObject(costume, false);
        }
        // The pet is disposed even when the robot is already gone and the removal above was
        // skipped.
        costume->Dispose();
        showRobot(true);
        PuffSmokeBehind(gameObject(), SMOKE_PARTICLE);
    }
    ZozozaVadmTimedBehavior::OnDispose();
}

void ZozozaVadmTransformToPetEffectBehavior::showRobot(bool visible) {
    const auto robot = As<RobotAvatar>(gameObject());
    if (!robot || robot->disposed()) {
        return;
    }
    // Held hidden, so that the robot's own showing (a camera change, say) leaves them under the costume.
    for (const Ref<Pivot3D>& part : {Ref<Pivot3D>(robot->pChassis), robot->pChunkContainer}) {
        // Either part may be missing; the other is still switched.
        if (!part) {
            continue;
        }
        if (visible) {
            part->show();
        } else {
            part->hide(true);
        }
    }
}

}  // namespace tl
