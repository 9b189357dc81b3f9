/*
 * Drives particle systems with fixed time steps and checks what they emit, how their quads lie and
 * colour, and how they draw. Each test builds options from a still one-second preset, adjusts
 * them, puts a system under the root and starts it. Time then moves just through update(), so
 * counts and ages can be worked out by hand. The particle pool and the vertex buffers are static
 * and shared by the systems, so they are set up before each test and released after it. Pixel
 * checks need a frame() after the update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/image/Bitmap.h"
#include "plovettecustom/Display2DFixture.h"
#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/particles/ParticleSystem.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/utils/VertexData.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

/// The game's set-up of the shared particle resources on a fresh layer, and their release before it goes.
class ParticleSystemTest : public Display2DFixture {
protected:
    void SetUp() override {
        Display2DFixture::SetUp();
        // A pool of 1024 particles, then buffers of size 512, four of them. The tests read these
        // numbers back through particlesInPool(), bufferSize() and numberOfBuffers(), so a change
        // here must be carried into them.
        ParticleSystem::init(1024, false, 512, 4);
        // Twice as wide as high, so that a mix-up of width and height shows in the bounds and
        // vertex checks.
        Ref<Bitmap> white = New<Bitmap>(16, 8, true, 0xFFFFFFFF);
        texture = Texture::fromBitmapData(white);
    }

    void TearDown() override {
        ParticleSystem::disposeShared();
        Display2DFixture::TearDown();
    }

    /// Still particles of 16 x 8 pixels at (10, 20) that live one second, white and tinted.
    Ref<ParticleSystemOptions> stillOptions(uint32_t maxParticles) {
        Ref<ParticleSystemOptions> options = New<ParticleSystemOptions>(texture);
        options->maxParticles = maxParticles;
        options->lifespan = 1;
        options->speed = 0;
        // The size is the drawn width: 16 matches the texture's width, so a particle keeps the
        // frame's 16 x 8 pixels.
        options->startParticleSize = 16;
        options->finishParticleSize = 16;
        options->sourceX = 10;
        options->sourceY = 20;
        // A negative duration sets no end to the emission, so these systems go on until they are
        // stopped.
        options->duration = -1;
        // This pair of factors is the usual blending for premultiplied alpha.
        options->blendFuncSource = "one";
        options->blendFuncDestination = "oneMinusSourceAlpha";
        options->updateFrameLUT();
        return options;
    }

    // Leaves the system attached and reset but not started, so a test can still add listeners or
    // check the idle state before it calls start().
    Ref<ParticleSystem> makeSystem(const Ref<ParticleSystemOptions>& options) {
        Ref<ParticleSystem> system = New<ParticleSystem>(options);
        root->addChild(system);
        system->reset();
        return system;
    }

    Ref<Texture> texture;
};

// The rate is the capacity divided by the lifespan: 8 / 1 s gives one particle every 0.125 s. A
// step of 0.25 s therefore owes two, the first already 0.25 s old and the second 0.125 s old.
TEST_F(ParticleSystemTest, EmitsAtItsRateAndAdvancesEachNewParticleByTheTimeOwed) {
    Ref<ParticleSystem> system = makeSystem(stillOptions(8));  // 8 particles a second
    system->start();
    system->update(0, 0.25);
    ASSERT_EQ(system->numParticles(), 2);
    EXPECT_DOUBLE_EQ(system->particles()[0]->currentTime, 0.25);
    EXPECT_DOUBLE_EQ(system->particles()[1]->currentTime, 0.125);
    system->update(0, 0.25);
    EXPECT_EQ(system->numParticles(), 4);
    // The system holds its full capacity of 8 from the pool, although just 4 particles are alive
    // by now.
    EXPECT_EQ(ParticleSystem::particlesInPool(), 1024U - 8U);
}

TEST_F(ParticleSystemTest, StoppingDrainsAndCompletesOnceWithTheCancelFirst) {
    Ref<ParticleSystem> system = makeSystem(stillOptions(4));
    std::vector<std::string> heard;
    system->cancelSignal()->add([&heard](const Ref<ParticleSystem>&) { heard.push_back("cancel"); });
    system->completedSignal()->add([&heard](const Ref<ParticleSystem>&) { heard.push_back("completed"); });
    system->start(-1);
    // Two seconds, twice the lifespan: particles expire and are replaced, and the count settles at
    // the capacity of 4.
    for (int step = 0; step < 8; ++step) {
        system->update(0, 0.25);
    }
    EXPECT_TRUE(system->emitting());
    EXPECT_EQ(system->numParticles(), 4);
    system->stop();
    // 2.5 seconds outlast the one-second life of the last particle. The steps after the drain show
    // that "completed" is not signalled again.
    for (int step = 0; step < 10; ++step) {
        system->update(0, 0.25);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"cancel", "completed"}));
    EXPECT_TRUE(system->completed());
    // Completion hands the system's particles back, so the pool is full again.
    EXPECT_EQ(ParticleSystem::particlesInPool(), 1024U);
}

TEST_F(ParticleSystemTest, ASystemWithoutParticlesCompletesAtOnceAndBurstsFillAtOnce) {
    Ref<ParticleSystem> empty = makeSystem(stillOptions(0));
    empty->start();
    // With a capacity of zero, start() does not begin to play, yet the next update still has to
    // report completion for whoever waits on it.
    EXPECT_FALSE(empty->playing());
    empty->update(0, 0.016);
    EXPECT_TRUE(empty->completed());

    Ref<ParticleSystemOptions> options = stillOptions(6);
    options->explode = true;
    options->duration = 0.5;
    options->lifespan = 0.2;
    Ref<ParticleSystem> burst = makeSystem(options);
    burst->start();
    burst->update(0, 0.1);
    EXPECT_EQ(burst->numParticles(), 6);
    // The clock stands at 0.25 s here: past the 0.2 s lifespan, but within the 0.5 s duration.
    burst->update(0, 0.15);  // the first six expire; emission time is left, so six more come
    EXPECT_EQ(burst->numParticles(), 6);
    // Another 0.6 s brings the clock to 0.85 s, beyond the end of emission plus one lifespan (0.7
    // s), so nothing can be left alive.
    for (int step = 0; step < 6; ++step) {
        burst->update(0, 0.1);
    }
    EXPECT_EQ(burst->numParticles(), 0);
    EXPECT_TRUE(burst->completed());
}

TEST_F(ParticleSystemTest, ExactBoundsFollowTheParticlesAndFadesScaleAlpha) {
    Ref<ParticleSystemOptions> options = stillOptions(1);
    options->excactBounds = true;
    options->fadeOutTime = 0.5;
    Ref<ParticleSystem> system = makeSystem(options);
    system->start();
    system->update(0, 0.01);
    // The particle's position is its centre: 10 - 16 / 2 = 2 and 20 - 8 / 2 = 16.
    EXPECT_EQ(system->getBounds(system.get()), (Rectangle{2, 16, 16, 8}));
    system->setX(5);
    // Moving the system shifts the bounds in the parent's space by 5, from 2 to 7, while the
    // particle's own coordinates stay as they were.
    EXPECT_EQ(system->getBounds(root.get()), (Rectangle{7, 16, 16, 8}));
    system->update(0, 0.74);  // age 0.75: a quarter of the life is left, half of the fade-out time
    EXPECT_NEAR(system->vertexData()->getAlpha(0), 0.5, 1e-9);
    EXPECT_THROW(New<ParticleSystem>(nullptr), ArgumentError);
}

TEST_F(ParticleSystemTest, AnglesComeFromTheTableAndASpawningParticleGrowsToItsSize) {
    // 90 degrees points down the screen; -1 degree wraps to the table's entry 2043, just above the x axis.
    struct Case {
        double degrees;
        int32_t tableIndex;
    };
    // The index is degrees * 2048 / 360 cut towards zero. 1 degree gives 5.69 and so 5; -1 degree
    // gives -5.69, cut to -5, and adding 2048 wraps it to 2043. The expected velocities use the
    // angle of that entry, not the exact angle, which would miss the 1e-6 tolerance.
    for (const Case& each : {Case{90, 512}, Case{-1, 2043}, Case{1, 5}}) {
        Ref<ParticleSystemOptions> options = stillOptions(1);
        options->speed = 100;
        options->angle = each.degrees;
        Ref<ParticleSystem> system = makeSystem(options);
        system->start();
        system->update(0, 0.125);
        ASSERT_EQ(system->numParticles(), 1);
        const double tableAngle = each.tableIndex * 2 * std::numbers::pi / 2048;
        const Particle& particle = *system->particles()[0];
        EXPECT_NEAR(particle.velocityX, 100 * std::cos(tableAngle), 1e-6) << each.degrees;
        EXPECT_NEAR(particle.velocityY, 100 * std::sin(tableAngle), 1e-6) << each.degrees;
        system->removeFromParent(true);
    }

    // Half a spawn time into its life a particle is half its size; what the custom function moves shows at once.
    Ref<ParticleSystemOptions> options = stillOptions(1);
    options->spawnTime = 0.25;
    // The loop goes by the count that is passed in, not by the vector's size, since the count
    // tells how many entries are live.
    options->customFunction = [](std::vector<Particle*>& particles, int32_t count) {
        for (int32_t index = 0; index < count; ++index) {
            particles[static_cast<size_t>(index)]->x += 5;
        }
    };
    Ref<ParticleSystem> system = makeSystem(options);
    system->start();
    system->update(0, 0.125);
    const Point topLeft = system->vertexData()->getPosition(0);
    EXPECT_DOUBLE_EQ(topLeft.x, 15 - 4);  // the 16 x 8 frame at half size, moved 5 to the right
    EXPECT_DOUBLE_EQ(topLeft.y, 20 - 2);
    const Point bottomRight = system->vertexData()->getPosition(3);
    EXPECT_DOUBLE_EQ(bottomRight.x, 15 + 4);
    EXPECT_DOUBLE_EQ(bottomRight.y, 20 + 2);
}

TEST_F(ParticleSystemTest, SiblingsOfOneStateShareADrawAndPixelsComeBackAfterALoss) {
    Ref<ParticleSystemOptions> options = stillOptions(1);
    options->startColor = New<ParticleColorData>(1, 0, 0, 1);
    options->finishColor = New<ParticleColorData>(1, 0, 0, 1);
    Ref<ParticleSystem> first = makeSystem(options);
    // The clone can be moved without touching the first system, whose particle must still show at
    // x = 10.
    Ref<ParticleSystemOptions> moved = options->clone();
    moved->sourceX = 60;
    Ref<ParticleSystem> second = makeSystem(moved);
    for (const Ref<ParticleSystem>& system : {first, second}) {
        system->start();
        system->update(0, 0.01);
    }
    // Equal texture and blend state let both systems go out in one draw.
    EXPECT_EQ(frame(), 1);
    save("display2d-particles");
    EXPECT_EQ(pixel(10, 20), 0xFF0000FFU);
    EXPECT_EQ(pixel(60, 20), 0xFF0000FFU);
    // The particles span x from 2 to 18 and from 52 to 68, so the point between them must stay
    // background.
    EXPECT_EQ(pixel(35, 20), 0x000000FFU);

    // A plain image between them splits the draw.
    Ref<Image> between = New<Image>(texture);
    // Placed below the particles so that it covers none of the sampled pixels; its place in the
    // child order is what splits the draw into system, image, system.
    between->setY(60);
    root->addChildAt(between, 1);
    EXPECT_EQ(frame(), 3);
    between->removeFromParent(true);

    context->forceLoss();
    // A frame asked for while the context is lost has to pass without harm.
    frame();
    ASSERT_TRUE(context->restore());
    EXPECT_EQ(ParticleSystem::bufferSize(), 512);
    EXPECT_EQ(ParticleSystem::numberOfBuffers(), 4);
    // The age is now 0.02 s, far from expiry, so the same two particles must reappear.
    for (const Ref<ParticleSystem>& system : {first, second}) {
        system->update(0, 0.01);
    }
    frame();
    EXPECT_EQ(pixel(10, 20), 0xFF0000FFU);
    EXPECT_EQ(pixel(60, 20), 0xFF0000FFU);
}

// Sorting, the custom function, movement and rotation are all switched on, so the allocation count
// covers these paths of an update as well as the drawing.
TEST_F(ParticleSystemTest, ASteadyFrameWithParticlesAllocatesNothing) {
    Ref<ParticleSystemOptions> options = stillOptions(200);
    options->speed = 40;
    options->angleVariance = 180;
    options->rotationEnd = 90;
    options->sortFunction = [](const Particle& left, const Particle& right) {
        return left.y < right.y;
    };
    options->customFunction = [](std::vector<Particle*>& particles, int32_t count) {
        for (int32_t index = 0; index < count; ++index) {
            particles[static_cast<size_t>(index)]->x += 0.1;
        }
    };
    Ref<ParticleSystem> system = makeSystem(options);
    system->start();
    // 90 steps of 1/60 s make 1.5 s, longer than one lifespan. The live count has levelled off by
    // then, and storage that grows on first use has had time to grow before the count is taken.
    for (int warmUp = 0; warmUp < 90; ++warmUp) {
        system->update(0, 1.0 / 60);
        frame();
    }
    const int64_t before = CountedAllocations();
    for (int step = 0; step < 60; ++step) {
        system->update(0, 1.0 / 60);
        frame();
    }
    EXPECT_EQ(CountedAllocations() - before, 0);
    // Guards the result above: a system that had run empty would also allocate nothing.
    EXPECT_GT(system->numParticles(), 100);
}

}  // namespace
}  // namespace tl::test
