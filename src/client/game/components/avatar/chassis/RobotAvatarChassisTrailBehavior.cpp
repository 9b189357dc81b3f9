/*
 * Builds up to three optional trail parts when the robot is ready, each one only if the chassis
 * skin gives an id for it: particles, a sound and a pair of ribbons. The particles are spawned on
 * nodes of the chassis, so the update moves just the sound and the ribbons, writing the robot's
 * position into them. OnDispose releases whatever the members hold, so anything OnReady creates
 * has to be stored in one of them.
 */
#include "client/game/components/avatar/chassis/RobotAvatarChassisTrailBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/projectiles/Trails3D.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"

namespace tl {

RobotAvatarChassisTrailBehavior::RobotAvatarChassisTrailBehavior()
    : RobotAvatarBaseChassisBehavior(BehaviorType::BEHAVIOR_CHASSIS_TRAIL) {}

void RobotAvatarChassisTrailBehavior::OnReady(const Ref<GameObject>& /*gameObject*/) {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar || !avatar->pChassisCatalogItem) {
        return;
    }
    const BodySkinCatalogItemValueObject& skin = *avatar->pChassisCatalogItem;
    if (!skin.TrailParticleViewId.empty()) {
        spawnParticles(*avatar, skin.TrailParticleViewId);
    }
    if (!skin.TrailParticleSoundId.empty()) {
        playSound(avatar, skin.TrailParticleSoundId);
    }
    if (!skin.TrailMeshViewId.empty()) {
        createRibbons(*avatar, skin.TrailMeshViewId);
    }
}

// A null chassis or a missing pivot gives no effect for that name, and a null result from the
// manager is not stored, so OnDispose can pass on each entry without a check.
void RobotAvatarChassisTrailBehavior::spawnParticles(const RobotAvatar& avatar, const std::string& particleId) {
    const Ref<ParticleManager>& particles = ParticleManager::GetInstance();
    for (std::string_view name : {TRAIL_PIVOT_1, TRAIL_PIVOT_2}) {
        if (Ref<Pivot3D> point = avatar.pChassis ? avatar.pChassis->getChildByName(name) : nullptr) {
            if (Ref<IParticleRenderer> effect = particles->SpawnParticleOn(point, particleId, false)) {
                mEmitters.push_back(effect);
            }
        }
    }
}

void RobotAvatarChassisTrailBehavior::playSound(const Ref<RobotAvatar>& avatar, const std::string& soundId) {
    if (const Ref<SoundConfig> config = SoundConfig::GetFromId(soundId)) {
        mSound = Sound3DHandler::GetInstance()->PlayOn(config, true, avatar);
    }
}

void RobotAvatarChassisTrailBehavior::createRibbons(const RobotAvatar& avatar, const std::string& textureId) {
    mMeshTrail1 = New<TexturedTrails3D>(textureId, 1, RIBBON_SIZE);
    mMeshTrail2 = New<TexturedTrails3D>(textureId, 1, RIBBON_SIZE);
    // Both ribbons are put in place before the alpha pass gets them. Turning the first by 90
    // degrees about Z crosses it with the second, which keeps its own orientation.
    placeRibbons(avatar.pPosition);
    mMeshTrail1->rotateZ(FIRST_RIBBON_TURN);
    const Ref<KorvaneRendererAlphaList>& alphaPass = KorvaneRendererAlphaList::GetInstance();
    alphaPass->Add(mMeshTrail1);
    alphaPass->Add(mMeshTrail2);
}

// Runs on each update, also for skins without ribbons, hence the null check. A robot at y = 20 has
// its ribbons at y = 28.
void RobotAvatarChassisTrailBehavior::placeRibbons(const Vec3& robotPos) {
    for (const Ref<TexturedTrails3D>& ribbon : {mMeshTrail1, mMeshTrail2}) {
        if (ribbon) {
            ribbon->setPosition(robotPos.x, robotPos.y + RIBBON_HEIGHT, robotPos.z);
        }
    }
}

void RobotAvatarChassisTrailBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar) {
        return;
    }
    const Vec3& robotPos = avatar->pPosition;
    if (mSound) {
        mSound->pX = robotPos.x;
        mSound->pY = robotPos.y;
        mSound->pZ = robotPos.z;
    }
    placeRibbons(robotPos);
}

void RobotAvatarChassisTrailBehavior::OnDispose() {
    const Ref<ParticleManager>& particles = ParticleManager::GetInstance();
    for (const Ref<IParticleRenderer>& effect : mEmitters) {
        particles->RemoveParticle(effect);
    }
    mEmitters = {};
    if (mSound) {
        mSound->Dispose();
        mSound = nullptr;
    }
    const Ref<KorvaneRendererAlphaList>& alphaPass = KorvaneRendererAlphaList::GetInstance();
    // Pointers to the members let the loop null them in place. Each ribbon leaves the alpha pass
    // before it is disposed, so that the pass is not left with a disposed mesh.
    for (Ref<TexturedTrails3D>* ribbon : {&mMeshTrail1, &mMeshTrail2}) {
        if (*ribbon) {
            alphaPass->Remove(*ribbon);
            (*ribbon)->Dispose();
            *ribbon = nullptr;
        }
    }
    RobotAvatarBaseChassisBehavior::OnDispose();
}

}  // namespace tl
