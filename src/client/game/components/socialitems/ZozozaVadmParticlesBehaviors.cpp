/*
 * Shows one particle effect on a robot or pet while a timed behaviour lasts and removes it on
 * dispose. The base class reads the effect's id and placement from the catalogue item and attaches
 * it accordingly; the two subclasses supply the pivot over the head and the middle of the body.
 * When the catalogue item changes, the old effect is removed and the same start path runs again
 * from the freshly read fields.
 */
#include "client/game/components/socialitems/ZozozaVadmParticlesBehaviors.h"

#include <utility>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/managers/particles/IParticleRenderer.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"

namespace tl {

BaseZozozaVadmParticlesBehavior::BaseZozozaVadmParticlesBehavior(
    const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration)
    : ZozozaVadmTimedBehavior(BehaviorType::BEHAVIOR_SOCIAL_TOP_PARTICLES, catalogItem, expiration) {
    readCatalogue();
}

// A missing item or property reads as an empty string. An empty id makes start() show nothing,
// while an empty or unknown placement ends up over the head.
void BaseZozozaVadmParticlesBehavior::readCatalogue() {
    mParticleId = mCatalogItem ? mCatalogItem->GetPropertyAsString(PARTICLE_PROPERTY).value_or("") : std::string();
    mPlacement = mCatalogItem ? mCatalogItem->GetPropertyAsString(PLACEMENT_PROPERTY).value_or("") : std::string();
}

void BaseZozozaVadmParticlesBehavior::OnInnerInitialize() {
    start();
}

void BaseZozozaVadmParticlesBehavior::start() {
    const Ref<GameObject> body = gameObject();
    if (!body || mParticleId.empty()) {
        return;
    }
    ParticleManager& particles = *ParticleManager::GetInstance();
    if (mPlacement == PLACEMENT_BOTTOM) {
        mEffect = particles.SpawnParticleOn(body, mParticleId, false);
    } else if (mPlacement == PLACEMENT_MIDDLE) {
        // The vector starts at the body's own position, so a GetMiddlePosition that leaves it
        // alone gives a height of 0. With the body at y 10 and its middle at y 22, the height kept
        // is 12.
        Vec3 middle = body->pPosition;
        GetMiddlePosition(middle);
        mMiddleHeight = middle.y - body->pPosition.y;
        mFollowing = true;
        mEffect = particles.SpawnParticleAt(body->pPosition.x, middle.y, body->pPosition.z, mParticleId, false);
    } else {
        // A body without a head pivot carries the effect itself.
        const Ref<Pivot3D> head = GetDefaultParticlePivot();
        mEffect = particles.SpawnParticleOn(head ? head : Ref<Pivot3D>(body), mParticleId, false);
    }
}

void BaseZozozaVadmParticlesBehavior::OnUpdate(double time, double deltaTime) {
    // A middle effect is spawned at a point, not on the body, so it has to be moved on every
    // update; the other placements hang on a pivot.
    if (const Ref<GameObject> body = gameObject(); mFollowing && mEffect && body) {
        const Vec3& at = body->pPosition;
        mEffect->ChangePosition(at.x, at.y + mMiddleHeight, at.z);
    }
    ZozozaVadmTimedBehavior::OnUpdate(time, deltaTime);
}

void BaseZozozaVadmParticlesBehavior::OnCatalogChanged() {
    readCatalogue();
    removeEffect();
    // start() sets this flag only for the middle placement. Left over from the old item, it would
    // drag a new head effect down to the body.
    mFollowing = false;
    mMiddleHeight = 0;
    start();
}

void BaseZozozaVadmParticlesBehavior::removeEffect() {
    if (Ref<IParticleRenderer> effect = std::exchange(mEffect, nullptr)) {
        ParticleManager::GetInstance()->RemoveParticle(effect);
    }
}

void BaseZozozaVadmParticlesBehavior::OnDispose() {
    removeEffect();
    ZozozaVadmTimedBehavior::OnDispose();
}

// Robot.

ZozozaVadmParticlesBehavior::ZozozaVadmParticlesBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                         double expiration)
    : BaseZozozaVadmParticlesBehavior(catalogItem, expiration) {}

Ref<Pivot3D> ZozozaVadmParticlesBehavior::GetDefaultParticlePivot() const {
    const auto robot = As<RobotAvatar>(gameObject());
    return robot ? Ref<Pivot3D>(robot->pToolTipPivot) : nullptr;
}

void ZozozaVadmParticlesBehavior::GetMiddlePosition(Vec3& out) const {
    if (const auto robot = As<RobotAvatar>(gameObject())) {
        robot->GetCenter(out);
    }
}

// Pet.

PetZozozaVadmParticlesBehavior::PetZozozaVadmParticlesBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                               double expiration)
    : BaseZozozaVadmParticlesBehavior(catalogItem, expiration) {}

Ref<Pivot3D> PetZozozaVadmParticlesBehavior::GetDefaultParticlePivot() const {
    const auto pet = As<PetAvatar>(gameObject());
    return pet ? Ref<Pivot3D>(pet->pToolTipPivot) : nullptr;
}

void PetZozozaVadmParticlesBehavior::GetMiddlePosition(Vec3& out) const {
    const auto pet = As<PetAvatar>(gameObject());
    if (!pet) {
        return;
    }
    // A pet 20 high standing at y 5 has its middle at y 15; without a catalogue item the middle
    // falls on its position.
    const double height = pet->pPetCatalogItem ? pet->pPetCatalogItem->Height : 0;
    out.init(pet->pPosition.x, pet->pPosition.y + height * 0.5, pet->pPosition.z);
}

}  // namespace tl
