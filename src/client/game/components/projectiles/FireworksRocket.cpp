/*
 * Flies a fireworks rocket from its launcher to a point above and ends it there with sparks and a
 * bang. The state lies in mFlown: negative while the rocket waits, the milliseconds flown once
 * StartOn has set it to zero. OnUpdate derives the position from that time and calls burst at the
 * end, which leads to Dispose and the pool. The offset has to be set before the climb begins, and
 * pViewId and pBulletManager must name the batch that the rocket is in, since Dispose uses them to
 * take it out.
 */
#include "client/game/components/projectiles/FireworksRocket.h"

#include <algorithm>
#include <array>

#include "base/Random.h"
#include "client/game/components/projectiles/BulletManager.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/pools/GlobalPool.h"

namespace tl {
namespace {

/// One of the three launch or bang sounds, by a draw.
const Ref<SoundConfig>& RocketLaunchSound() {
    using Sound = const Ref<SoundConfig>& (*)();
    // The table holds the functions, not their results, so a sound's config is asked for only when
    // it is drawn.
    static constexpr std::array<Sound, 3> SOUNDS = {&SoundConfig::FIREWORKS_LAUNCH_1, &SoundConfig::FIREWORKS_LAUNCH_2,
                                                    &SoundConfig::FIREWORKS_LAUNCH_3};
    return SOUNDS[static_cast<size_t>(RandomCustom::NumberBetween(0, SOUNDS.size() - 1))]();
}

const Ref<SoundConfig>& RocketBangSound() {
    using Sound = const Ref<SoundConfig>& (*)();
    static constexpr std::array<Sound, 3> SOUNDS = {
        &SoundConfig::FIREWORKS_EXPLOSION_1, &SoundConfig::FIREWORKS_EXPLOSION_2, &SoundConfig::FIREWORKS_EXPLOSION_3};
    return SOUNDS[static_cast<size_t>(RandomCustom::NumberBetween(0, SOUNDS.size() - 1))]();
}

/// How much of the climb is done after a share of its time: fast off the launcher, slowing to the top.
double RocketClimbed(double share) {
    // Half the time gives 1 - 0.5 * 0.5, so 0.75 of the climb. Without the clamp a late last frame
    // would sink again: a share of 1.1 would give 0.99.
    const double left = 1 - std::clamp(share, 0.0, 1.0);
    return 1 - left * left;
}

}  // namespace

Ref<FireworksRocket> FireworksRocket::Get() {
    return As<FireworksRocket>(GlobalPool::EntityMesh().instantiate(ClassOf<Object>::Of<FireworksRocket>()));
}

void FireworksRocket::PlaceOnly(const Vec3& point) {
    mFlown = -1;
    SetPosition(point.x, point.y, point.z);
}

void FireworksRocket::SetPositions(const Vec3& offset) {
    // Relative to the start point, not a place in the world.
    mOffset = offset;
}

void FireworksRocket::StartOn(const Vec3& point) {
    mStart = point;
    mFlown = 0;
    SetPosition(point.x, point.y, point.z);
    Sound3DHandler::GetInstance()->Play(RocketLaunchSound(), false, point.x, point.y, point.z, SOUND_RADIUS);
}

void FireworksRocket::OnUpdate(double, double deltaTime) {
    if (mFlown < 0) {
        return;
    }
    mFlown += deltaTime;
    const double climbed = RocketClimbed(mFlown / RISE_MS);
    // Worked out from the start each time instead of added up, so the frame length does not change
    // the path.
    SetPosition(mStart.x + mOffset.x * climbed, mStart.y + mOffset.y * climbed, mStart.z + mOffset.z * climbed);
    if (mFlown >= RISE_MS) {
        burst();
    }
}

void FireworksRocket::burst() {
    ParticleManager::GetInstance()->SpawnParticleAt(pPosX, pPosY, pPosZ, BURST_PARTICLE, true);
    Sound3DHandler::GetInstance()->Play(RocketBangSound(), false, pPosX, pPosY, pPosZ, SOUND_RADIUS);
    Dispose();
}

void FireworksRocket::Dispose() {
    if (!pInUse) {
        return;
    }
    Ref<FireworksRocket> self(this);
    if (const Ref<BulletManager> manager = pBulletManager.lock()) {
        // Done before the release, because OnRelease clears the view id and the manager that this
        // call needs.
        manager->UnregisterMesh(self, pViewId);
    }
    GlobalPool::EntityMesh().release(self, getClass());
    // A rocket handed out by no pool (the pools were renewed meanwhile) still ends here.
    pInUse = false;
}

void FireworksRocket::OnRelease() {
    // A reused rocket must wait again and not carry on the last climb.
    mFlown = -1;
    mStart = Vec3();
    mOffset = Vec3();
    pViewId.clear();
    pBulletManager.reset();
}

}  // namespace tl
