/*
 * Lets out random puffs of sound and particle from a body for as long as a timed effect runs. The
 * base class does the work: its constructor reads the item's settings, initialisation fills a
 * sound list, and each update adds to a timer that now and then leads to a puff. The families
 * differ in direction, sound list and the hook called after a puff. The pet classes only swap the
 * particle. The sound lists are static, so they outlive a single effect and are shared by robots
 * and pets of one family.
 */
#include "client/game/components/socialitems/ZozozaVadmPuffBehaviors.h"

#include "base/Log.h"
#include "base/Random.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {
namespace {

// The name of a sound is this prefix, the item's group, an underscore and a variant number from 1.
constexpr const char* PUFF_SOUND_PREFIX = "sound.social_items.";
constexpr int32_t PUFF_SOUND_PRIORITY = 5;
constexpr int32_t PUFF_SOUND_INSTANCES = 3;
constexpr const char* PUFF_UNDERWATER_PARTICLE = "bubble_fart_effect";
/// A fart comes out behind the body, a burp in front of it.
constexpr double PUFF_BEHIND = -1;
constexpr double PUFF_AHEAD = 1;
constexpr double PUFF_EVEN_CHANCE = 0.5;

// A body that is no pet, or a pet on dry land, keeps the fallback. The medium is looked up at each
// call, so a pet that dives during the effect changes to bubbles at its next puff.
std::string PetPuffParticle(const Ref<GameObject>& body, const std::string& fallback) {
    const auto pet = As<PetAvatar>(body);
    return pet && pet->pMovementData.pUnderwater ? std::string(PUFF_UNDERWATER_PARTICLE) : fallback;
}

}  // namespace

BaseZozozaVadmPuffBehavior::BaseZozozaVadmPuffBehavior(int32_t typeId,
                                                       const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                       double expiration, double direction)
    : ZozozaVadmTimedBehavior(typeId, catalogItem, expiration), mDirection(direction) {
    // Without an item the sound group and the particle id stay empty, and initialisation then adds
    // no sounds.
    if (catalogItem) {
        mSoundGroup = catalogItem->GetPropertyAsString("sound").value_or("");
        mRate = catalogItem->GetPropertyAsNumber("firerate");
        mParticleId = catalogItem->GetPropertyAsString("particleId").value_or("");
    }
}

void BaseZozozaVadmPuffBehavior::OnInnerInitialize() {
    if (const Ref<GameObject> body = gameObject(); body && mCatalogItem) {
        LogInfo("social items: the puffs of {} start on {}", mCatalogItem->Id, body->name);
    }
    std::vector<Ref<SoundConfig>>& sounds = Sounds();
    // The list is filled once per family. Later effects reuse it even if their item names another
    // group, and an item without a group leaves it empty for one that has a group.
    if (!sounds.empty() || mSoundGroup.empty()) {
        return;
    }
    for (int32_t variant = 1; variant <= SOUND_VARIANTS; ++variant) {
        sounds.push_back(SoundConfig::GetFrom(PUFF_SOUND_PREFIX + mSoundGroup + "_" + std::to_string(variant),
                                              PUFF_SOUND_PRIORITY, PUFF_SOUND_INSTANCES, SoundConfig::GROUP_SOUND));
    }
}

void BaseZozozaVadmPuffBehavior::OnUpdate(double time, double deltaTime) {
    mSinceLast += deltaTime;
    if (mSinceLast >= mRate) {
        // The timer restarts at zero, so time beyond the rate is dropped. With a rate of 2000 and
        // updates of 300, the seventh update reaches 2100 and the extra 100 is lost. A failed
        // chance also waits a whole turn, so puffs come about every second turn on average.
        mSinceLast = 0;
        if (RandomCustom::Fraction() > PUFF_EVEN_CHANCE) {
            puff();
        }
    }
    ZozozaVadmTimedBehavior::OnUpdate(time, deltaTime);
}

void BaseZozozaVadmPuffBehavior::puff() {
    const Ref<GameObject> body = gameObject();
    if (!body) {
        return;
    }
    Vec3 at;
    body->getPosition(at, false);
    Vec3 forward;
    body->getDir(forward, false);
    // The direction's sign picks the side. For a body at x 100 with forward.x 1, a fart (-1) comes
    // out at 84 and a burp (1) at 116.
    const double x = at.x + forward.x * EMISSION_DISTANCE * mDirection;
    const double z = at.z + forward.z * EMISSION_DISTANCE * mDirection;
    const std::vector<Ref<SoundConfig>>& sounds = Sounds();
    if (!sounds.empty()) {
        // The remainder keeps the index inside the list, whatever its length; the check above
        // rules out a division by zero.
        const Ref<SoundConfig>& sound =
            sounds[static_cast<size_t>(RandomCustom::Integer(SOUND_VARIANTS)) % sounds.size()];
        // The sound plays at the body itself, while the particle appears at the shifted point.
        Sound3DHandler::GetInstance()->Play(sound, false, at.x, at.y, at.z, SOUND_RADIUS);
    }
    ParticleManager::GetInstance()->SpawnParticleAt(x, at.y + EMISSION_HEIGHT, z, GetParticleId(), true);
    // Counted before the hook, so that the hook sees a total that includes this puff.
    ++mPuffs;
    AfterPuff();
}

BaseZozozaVadmFartBehavior::BaseZozozaVadmFartBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                       double expiration)
    : BaseZozozaVadmPuffBehavior(BehaviorType::BEHAVIOR_SOCIAL_FART, catalogItem, expiration, PUFF_BEHIND) {}

// A function-local static: created at the first call and returned by reference, so what
// initialisation adds is there for later farts of robots and pets alike.
std::vector<Ref<SoundConfig>>& BaseZozozaVadmFartBehavior::Sounds() const {
    static std::vector<Ref<SoundConfig>> sounds;
    return sounds;
}

BaseZozozaVadmBurpBehavior::BaseZozozaVadmBurpBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                       double expiration)
    : BaseZozozaVadmPuffBehavior(BehaviorType::BEHAVIOR_SOCIAL_BURP, catalogItem, expiration, PUFF_AHEAD) {}

std::vector<Ref<SoundConfig>>& BaseZozozaVadmBurpBehavior::Sounds() const {
    static std::vector<Ref<SoundConfig>> sounds;
    return sounds;
}

ZozozaVadmFartBehavior::ZozozaVadmFartBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                               double expiration)
    : BaseZozozaVadmFartBehavior(catalogItem, expiration) {}

ZozozaVadmBurpBehavior::ZozozaVadmBurpBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                               double expiration)
    : BaseZozozaVadmBurpBehavior(catalogItem, expiration) {}

PetZozozaVadmFartBehavior::PetZozozaVadmFartBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                     double expiration)
    : BaseZozozaVadmFartBehavior(catalogItem, expiration) {}

std::string PetZozozaVadmFartBehavior::GetParticleId() const {
    // The qualified call reads the item's own particle; an unqualified one would call this
    // override again without end.
    return PetPuffParticle(gameObject(), BaseZozozaVadmFartBehavior::GetParticleId());
}

PetZozozaVadmBurpBehavior::PetZozozaVadmBurpBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                     double expiration)
    : BaseZozozaVadmBurpBehavior(catalogItem, expiration) {}

std::string PetZozozaVadmBurpBehavior::GetParticleId() const {
    return PetPuffParticle(gameObject(), BaseZozozaVadmBurpBehavior::GetParticleId());
}

}  // namespace tl
