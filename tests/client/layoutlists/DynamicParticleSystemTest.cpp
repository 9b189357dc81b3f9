// The 2D particle component of layouts: it waits for its configuration, starts at once, and lets stopped
// particles live out unless asked to clear them.
#include <gtest/gtest.h>

#include "LayoutListsFixture.h"
#include "client/commonui/jsonsprite/plovette/DynamicParticleSystem.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/particles/ParticleSystem.h"

namespace tl::test {
namespace {

constexpr const char* PARTICLE_CONFIG = "particle.confetti_test";
// SetUp() adds no resource under this name; the texture reaches the component inside the options.
constexpr const char* PARTICLE_TEXTURE = "particle.confetti_test_texture";
// Ten steps make one second, so advance(5) covers half a second.
constexpr double PARTICLE_FRAME_MS = 100;

class DynamicParticleSystemTest : public LayoutListsFixture {
protected:
    void SetUp() override {
        LayoutListsFixture::SetUp();
        // The particle system's shared state must exist before a component builds a system.
        // TearDown() releases it only after the component is disposed.
        ParticleSystem::init(1024, false, 512, 4);
        ResourceManager::GetInstance()->Reset();
        texture = Texture::fromBitmapData(New<Bitmap>(8, 8, true, 0xFFFFFFFF));
        // Ten particles a second that live one second each, emitted for ever.
        options = New<ParticleSystemOptions>(texture);
        options->maxParticles = 10;
        // In seconds. Ten particles at most, each living one second, give the rate of ten a
        // second.
        options->lifespan = 1;
        options->speed = 0;
        options->duration = -1;
        options->updateFrameLUT();
        // Added without content, so each test decides with setContent() whether the configuration
        // arrives before or after Load().
        config = ResourceManager::GetInstance()->AddDynamicResource(PARTICLE_CONFIG, std::nullopt, "particle-2d");
        component = New<DynamicParticleSystem>();
        top->addChild(component);
    }
    void TearDown() override {
        component->Dispose();
        ResourceManager::GetInstance()->Reset();
        ParticleSystem::disposeShared();
        LayoutListsFixture::TearDown();
    }
    void advance(int frames) {
        for (int index = 0; index < frames; ++index) {
            // Updates the component directly instead of through the stage, so the only time it
            // sees is the step given here.
            component->Update(0, PARTICLE_FRAME_MS);
        }
    }

    Ref<Texture> texture;
    Ref<ParticleSystemOptions> options;
    Ref<Resource> config;
    Ref<DynamicParticleSystem> component;
};

TEST_F(DynamicParticleSystemTest, ItStaysHiddenUntilItsConfigurationArrivesAndThenRunsAtOnce) {
    // Called before there is anything to run; the effect begins once the configuration is there.
    component->Start();
    component->Load(PARTICLE_CONFIG, PARTICLE_TEXTURE);
    EXPECT_FALSE(component->visible());
    EXPECT_FALSE(component->particleSystem());
    // The system is built within this call: the component is visible and has its system before any
    // update.
    config->setContent(Value(options));
    EXPECT_TRUE(component->visible());
    ASSERT_TRUE(component->particleSystem());
    advance(5);
    EXPECT_GT(component->particleSystem()->numParticles(), 0);
    // The same configuration again changes nothing.
    const Ref<ParticleSystem> system = component->particleSystem();
    component->Load(PARTICLE_CONFIG, PARTICLE_TEXTURE);
    // The same object as before, so a repeated load does not restart a running effect.
    EXPECT_EQ(component->particleSystem(), system);
}

TEST_F(DynamicParticleSystemTest, AStopLetsTheLiveParticlesFlyOutAndAClearingStopEndsThemAtOnce) {
    config->setContent(Value(options));
    // The content is already there, so loading builds the system at once, without an explicit
    // Start().
    component->Load(PARTICLE_CONFIG, PARTICLE_TEXTURE);
    // Some eight particles are born in 800 ms and none has reached its one second yet.
    advance(8);
    const int32_t live = component->particleSystem()->numParticles();
    ASSERT_GT(live, 3);
    component->Stop();
    EXPECT_FALSE(component->running());
    // At 1.4 seconds, particles born before 0.4 seconds have expired and those born between 0.4
    // and 0.8 are left, so the count falls but not to zero.
    advance(6);
    const int32_t later = component->particleSystem()->numParticles();
    EXPECT_GT(later, 0);
    EXPECT_LT(later, live);
    // Now 1.8 seconds after the stop, longer than any particle lives.
    advance(12);
    EXPECT_EQ(component->particleSystem()->numParticles(), 0);

    component->Start();
    advance(8);
    ASSERT_GT(component->particleSystem()->numParticles(), 0);
    component->Stop(true);
    // Checked without an update in between: the clearing stop empties the system itself.
    EXPECT_EQ(component->particleSystem()->numParticles(), 0);
    // Stopping an effect that is already stopped must be harmless.
    component->Stop();
}

// The emission-area overrides and the per-particle step go into the component's own copy of the configuration,
// which the shared one never sees; a step given once the effect runs reaches it at once.
TEST_F(DynamicParticleSystemTest, ItsOverridesAndParticleStepReachItsOwnCopyOfTheConfiguration) {
    options->sourceVarianceX = 5;
    options->sourceVarianceY = 7;
    // Only the horizontal value is overridden, and before loading, so the checks can tell an
    // override from a value taken from the configuration.
    component->setVarianceX(30);
    int32_t steps = 0;
    component->setCustomParticleFunction([&steps](std::vector<Particle*>&, int32_t) { ++steps; });
    component->Load(PARTICLE_CONFIG, PARTICLE_TEXTURE);
    config->setContent(Value(options));
    ASSERT_TRUE(component->particleSystem());
    // Reads back the options the running system really uses, to compare them with the shared ones.
    const Ref<ParticleSystemOptions> used = component->particleSystem()->exportSystemOptions();
    EXPECT_EQ(used->sourceVarianceX, 30);
    EXPECT_EQ(used->sourceVarianceY, 7) << "an override left unset keeps the configuration's";
    EXPECT_EQ(options->sourceVarianceX, 5) << "the shared configuration is untouched";
    advance(3);
    EXPECT_GT(steps, 0);

    int32_t laterSteps = 0;
    component->setCustomParticleFunction([&laterSteps](std::vector<Particle*>&, int32_t) { ++laterSteps; });
    const int32_t stepsBefore = steps;
    advance(3);
    EXPECT_GT(laterSteps, 0);
    // The new step replaces the old one instead of running beside it, so the first counter stands
    // still.
    EXPECT_EQ(steps, stepsBefore);
    // The step refers to a local counter, so it is taken out before that counter goes away; the
    // component itself lives on until TearDown().
    component->setCustomParticleFunction(nullptr);
}

}  // namespace
}  // namespace tl::test
