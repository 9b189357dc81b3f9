/*
 * Runs two kinds of short-lived effects on the 2D root's particle layer and forgets each once it
 * has ended. Reward icons are moved by tween timelines, whose completion callback takes the icon
 * down, while particle bursts are stepped by Update and dropped there when they report completion.
 * Both kinds sit in lists that hold them until then, and Clean empties both lists early.
 */
#include "client/managers/particles/Particle2DManager.h"

#include <algorithm>
#include <utility>

#include "base/Random.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/jsonsprite/plovette/DynamicParticleSystem.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

/// One icon for each such share of the amount, up to the maximum.
constexpr int32_t AMOUNT_PER_ICON = 20;

}  // namespace

const Ref<Particle2DManager>& Particle2DManager::GetInstance() {
    static auto* instance = new Ref<Particle2DManager>(New<Particle2DManager>());
    return *instance;
}

// The division drops the remainder and one is added, so any positive amount shows an icon: 1 to 19
// give 1, 45 gives 45 / 20 + 1 = 3, and 80 or more give the maximum of 5.
int32_t Particle2DManager::IconsFor(int32_t amount) {
    if (amount <= 0) {
        return 0;
    }
    return std::clamp(amount / AMOUNT_PER_ICON + 1, 1, MAX_ICONS);
}

void Particle2DManager::SpawnCurrency(const Ref<DisplayObject>& origin, int32_t xp, int32_t soft, int32_t hard) {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    if (!origin || !root || !root->pParticle2DLayer) {
        return;
    }
    // Measured in the particle layer's own space, so the result serves directly as the icons'
    // position there. Half an icon is taken off because x and y place its corner: an origin
    // centred on 300 puts the icon at 280.
    const Rectangle bounds = origin->getBounds(root->pParticle2DLayer.get());
    const double x = bounds.x + bounds.width / 2 - ICON_SIZE / 2;
    const double y = bounds.y + bounds.height / 2 - ICON_SIZE / 2;
    // Counts on through all three currencies, so their icons leave one after another. With 3
    // experience icons, the first coin has order 3 and waits 3 * 80 = 240 ms.
    int32_t order = 0;
    spawnIcons(XP_ICON, IconsFor(xp), x, y, order);
    spawnIcons(SOFT_ICON, IconsFor(soft), x, y, order);
    spawnIcons(HARD_ICON, IconsFor(hard), x, y, order);
}

void Particle2DManager::spawnIcons(const std::string& texture, int32_t count, double x, double y, int32_t& order) {
    const Ref<Sprite>& layer = GlobalData::GetInstance()->plovetteRoot()->pParticle2DLayer;
    for (int32_t index = 0; index < count; ++index, ++order) {
        auto icon = New<DynamicImage>();
        icon->setForceWidth(ICON_SIZE);
        icon->setForceHeight(ICON_SIZE);
        icon->Load(texture);
        icon->touchable = false;
        icon->setX(x);
        icon->setY(y);
        layer->addChild(icon);
        // Each icon ends up to 70 pixels to either side of its start and 160 to 195 pixels above
        // it; y grows downwards, so rising subtracts.
        const double endX = x + RandomCustom::NumberBetween(-SPREAD, SPREAD);
        const double endY = y - RISE - RandomCustom::NumberBetween(0, SPREAD / 2);
        const Ref<Object> target(icon);
        Ref<TweenTimeline> flight =
            TweenTimeline::Create()
                ->Wait(order * STAGGER_MS)
                ->AppendThree(TweenX::Create()->Tween(target, x, endX, FLIGHT_MS, &Easing::Quad.Out),
                              TweenY::Create()->Tween(target, y, endY, FLIGHT_MS, &Easing::Back.Out),
                              TweenAlpha::Create()->Tween(target, 1, 0, FLIGHT_MS, &Easing::Quartic.In));
        // The callback refers to the icon weakly and does nothing if the icon has gone by the time
        // the flight completes.
        Weak<DynamicImage> landed(icon);
        Ref<Particle2DManager> self(this);
        flight->OnComplete([self, landed](const Value&) {
            if (Ref<DynamicImage> done = landed.lock()) {
                self->land(done);
            }
        });
        // Recorded before the start, so that land can find the flight however soon it completes.
        mFlights.push_back({icon, flight});
        flight->Start();
    }
}

void Particle2DManager::land(const Ref<DynamicImage>& icon) {
    // The icon's identity is the key. A flight that Clean has already taken out of the list is not
    // found, and the call ends there.
    const auto flight = std::find_if(mFlights.begin(), mFlights.end(),
                                     [&icon](const Flight& candidate) { return candidate.icon == icon; });
    if (flight == mFlights.end()) {
        return;
    }
    // Copied because erasing invalidates the iterator; the copy also keeps the icon and its
    // timeline alive until the icon is taken down.
    const Flight done = *flight;
    mFlights.erase(flight);
    done.icon->removeFromParent();
    done.icon->Dispose();
}

void Particle2DManager::SpawnParticleAt(double x, double y, const std::string& configId, const std::string& textureId,
                                        double varianceX, double varianceY) {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    if (!root || !root->pParticle2DLayer || configId.empty()) {
        return;
    }
    auto burst = New<DynamicParticleSystem>();
    burst->setX(x);
    burst->setY(y);
    burst->setVarianceX(varianceX);
    burst->setVarianceY(varianceY);
    root->pParticle2DLayer->addChild(burst);
    mBursts.push_back(burst);
    // A settings file loaded already starts the burst inside this call.
    burst->Load(configId, textureId);
}

void Particle2DManager::Update(double time, double deltaTime) {
    if (mBursts.empty()) {
        return;
    }
    // Holds the manager itself until the step is over, whatever the bursts let go of meanwhile.
    Ref<Particle2DManager> self(this);
    for (const Ref<DynamicParticleSystem>& burst : mBursts) {
        burst->Update(time, deltaTime);
    }
    // Finished bursts are removed in a second pass, since erasing inside the loop above would
    // invalidate its iterators.
    std::erase_if(mBursts, [](const Ref<DynamicParticleSystem>& burst) {
        if (!burst->completed()) {
            return false;
        }
        burst->Dispose();
        return true;
    });
}

void Particle2DManager::Clean() {
    // The lists are emptied before anything is disposed, so a call back into the manager during
    // the teardown finds no flight to land a second time.
    std::vector<Flight> flights = std::move(mFlights);
    mFlights.clear();
    for (const Flight& flight : flights) {
        // The timeline goes before its icon, because it is what still sets the icon's position and
        // alpha.
        flight.tween->Dispose();
        flight.icon->removeFromParent();
        flight.icon->Dispose();
    }
    std::vector<Ref<DynamicParticleSystem>> bursts = std::move(mBursts);
    mBursts.clear();
    for (const Ref<DynamicParticleSystem>& burst : bursts) {
        burst->Dispose();
    }
}

}  // namespace tl
