#include "SceneRenderFixture.h"

#include <algorithm>
#include <cmath>

#include "engine3d/Texture3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"
#include "engine3d/particles/ParticleSpriteAreas.h"
#include "engine3d/particles/Particles3D.h"
#include "platform/image/Bitmap.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

constexpr double RING_TOLERANCE = 1e-9;

Ref<Particles3D> Emitter(int32_t count, const Vec3& area, uint32_t seed = 7) {
    auto emitter = New<Particles3D>("sparks", seed);
    emitter->settings.numParticles = count;
    emitter->settings.area = area;
    emitter->settings.duration = 2;
    emitter->settings.energy = Vec3(1, 1.5, 0);
    emitter->settings.velocity = Vec3(0, 10, 0);
    emitter->settings.randomVelocity = 3;
    return emitter;
}

TEST(ParticlesTest, ASphereAreaLaysARingOutByIndex) {
    auto emitter = Emitter(4, Vec3(10, 0, 10));
    emitter->configAreaType("sphere", false);
    const Vec3 expected[] = {{0, 0, 10}, {10, 0, 0}, {0, 0, -10}, {-10, 0, 0}};
    for (int32_t index = 0; index < 4; ++index) {
        const Vec3& start = emitter->startPosition(index);
        EXPECT_NEAR(start.x, expected[index].x, RING_TOLERANCE) << index;
        EXPECT_NEAR(start.y, expected[index].y, RING_TOLERANCE) << index;
        EXPECT_NEAR(start.z, expected[index].z, RING_TOLERANCE) << index;
    }
    // An ellipse at height 0 whatever the height of the area; at random angles it stays on the same ellipse.
    for (bool randomize : {false, true}) {
        auto ellipse = Emitter(16, Vec3(10, 5, 20));
        ellipse->configAreaType("sphere", randomize);
        for (int32_t index = 0; index < 16; ++index) {
            const Vec3& start = ellipse->startPosition(index);
            EXPECT_EQ(start.y, 0);
            EXPECT_NEAR(start.x * start.x / 100 + start.z * start.z / 400, 1, 1e-9);
        }
    }
}

TEST(ParticlesTest, TheBoxLayoutRepeatsFromTheSeed) {
    auto first = Emitter(32, Vec3(4, 6, 8), 11);
    auto again = Emitter(32, Vec3(4, 6, 8), 11);
    auto other = Emitter(32, Vec3(4, 6, 8), 12);
    bool differs = false;
    for (int32_t index = 0; index < 32; ++index) {
        const Vec3& start = first->startPosition(index);
        EXPECT_EQ(start, again->startPosition(index));
        EXPECT_LE(std::abs(start.x), 2);
        EXPECT_LE(std::abs(start.y), 3);
        EXPECT_LE(std::abs(start.z), 4);
        differs = differs || !(start == other->startPosition(index));
    }
    EXPECT_TRUE(differs);
    first->relayout();
    EXPECT_EQ(first->startPosition(5), again->startPosition(5));
    auto point = Emitter(8, Vec3(0, 0, 0));
    for (int32_t index = 0; index < 8; ++index) {
        EXPECT_EQ(point->startPosition(index), Vec3(0, 0, 0));
    }
    // A new area type takes effect at the next layout.
    point->settings.area = Vec3(10, 0, 10);
    point->configAreaType("sphere", false);
    EXPECT_NEAR(point->startPosition(0).z, 10, RING_TOLERANCE);
}

TEST(ParticlesTest, AParticlesStateIsAFunctionOfTheClock) {
    auto emitter = Emitter(8, Vec3(2, 2, 2));
    emitter->settings.gravity = Vec3(0, -1, 0);
    emitter->settings.gravityPower = 9.8;
    ParticleState early;
    ParticleState later;
    ParticleState again;
    emitter->setTime(0.3);
    emitter->particleAt(0, early);
    emitter->setTime(1.7);
    emitter->particleAt(0, later);
    emitter->setTime(0.3);
    emitter->particleAt(0, again);
    ASSERT_TRUE(early.alive);
    EXPECT_EQ(early.position, again.position);
    // Born at 0, particle 0 flies up at about 10 a second and falls: at 0.3 s it has risen by v·t − g·t²/2.
    const Vec3& start = emitter->startPosition(0);
    EXPECT_GT(early.position.y - start.y, 0.3 * 7 - 0.5 * 9.8 * 0.09 - 1e-9);
    EXPECT_FALSE(later.alive) << "its life ended before 1.7 s";
    // Particle 4 is born half a cycle later and comes round again in the next cycle.
    emitter->setTime(0.9);
    EXPECT_FALSE(emitter->particleAt(4, later).alive);
    emitter->setTime(1.2);
    EXPECT_TRUE(emitter->particleAt(4, later).alive);
    emitter->settings.loops = 1;
    emitter->setTime(2.1);
    EXPECT_FALSE(emitter->particleAt(0, later).alive) << "one loop only";
}

TEST(ParticlesTest, GradientsAndSizesFollowTheLife) {
    auto emitter = Emitter(1, Vec3());
    emitter->settings.energy = Vec3(1, 1, 0);
    emitter->settings.colors = {0xFF0000, 0x0000FF};
    emitter->settings.colorRatios = {0, 255};
    emitter->settings.alphas = {1, 0};
    emitter->settings.alphaRatios = {0, 255};
    emitter->settings.startSize = {2, 2};
    emitter->settings.endSize = {6, 6};
    ParticleState state;
    emitter->setTime(0.5);
    emitter->particleAt(0, state);
    EXPECT_EQ(state.color, 0x800080u);
    EXPECT_NEAR(state.alpha, 0.5, 1e-9);
    EXPECT_NEAR(state.size, 4, 1e-9);
    emitter->settings.reverse = true;
    emitter->setTime(0.25);
    emitter->particleAt(0, state);
    EXPECT_NEAR(state.lifeRatio, 0.75, 1e-9);
}

TEST(ParticlesTest, EachSpaceKeepsItsParticlesWhereItsRulesPutThemAsTheEmitterMovesOn) {
    struct Case {
        bool worldPositions;
        bool worldVelocities;
        const char* name;
    };
    const Case cases[] = {
        {false, false, "in the emitter's space"},
        {false, true, "in the emitter's space, moving along the world's axes"},
        {true, false, "left in the world, moving along the emitter's axes"},
        {true, true, "left in the world, moving along its axes"},
    };
    constexpr double AGE = 0.5;
    constexpr double SPEED = 10;
    for (const Case& space : cases) {
        auto emitter = Emitter(1, Vec3());
        emitter->settings.randomVelocity = 0;
        emitter->settings.velocity = Vec3(SPEED, 0, 0);
        emitter->settings.worldPositions = space.worldPositions;
        emitter->settings.worldVelocities = space.worldVelocities;
        ParticleState state;
        // Emitted at the origin, then the emitter drives on and turns.
        emitter->setTime(0.1);
        ASSERT_TRUE(emitter->particleAt(0, state).alive) << space.name;
        emitter->setPosition(40, 0, 20);
        emitter->rotateY(90);
        emitter->setTime(AGE);
        emitter->particleAt(0, state);
        Vec3 inWorld;
        emitter->localToGlobal(state.position, inWorld);
        Vec3 origin;
        emitter->localToGlobal(Vec3(0, 0, 0), origin);
        Vec3 along;
        emitter->localToGlobal(Vec3(SPEED * AGE, 0, 0), along);
        const Vec3 travelled = space.worldVelocities ? Vec3(SPEED * AGE, 0, 0)
                                                     : Vec3(along.x - origin.x, along.y - origin.y, along.z - origin.z);
        const Vec3 from = space.worldPositions ? Vec3(0, 0, 0) : origin;
        EXPECT_NEAR(inWorld.x, from.x + travelled.x, 1e-9) << space.name;
        EXPECT_NEAR(inWorld.y, from.y + travelled.y, 1e-9) << space.name;
        EXPECT_NEAR(inWorld.z, from.z + travelled.z, 1e-9) << space.name;
    }
}

/// A soft dot of `edge` texels a side, its alpha falling from the centre to nothing before the edge, off the
/// picture's centre by `offset` texels to the right.
Ref<Bitmap> SoftDot(int32_t edge, int32_t offset) {
    auto dot = New<Bitmap>(edge, edge);
    const double centre = (edge - 1) * 0.5;
    for (int32_t y = 0; y < edge; ++y) {
        for (int32_t x = 0; x < edge; ++x) {
            const double radius = std::hypot(x - offset - centre, y - centre) / (edge * 0.4);
            const auto alpha = static_cast<uint32_t>(std::clamp(1 - radius, 0.0, 1.0) * 255);
            // Premultiplied white.
            dot->setPixel32(x, y, alpha << 24 | 0xFFFFFF);
        }
    }
    return dot;
}

/// Whether a point lies inside a convex area or on its edge.
bool Inside(const ParticleSpriteAreas::Area& area, double u, double v) {
    bool positive = false;
    bool negative = false;
    for (int32_t index = 0; index < area.count; ++index) {
        const auto& a = area.corners[index];
        const auto& b = area.corners[(index + 1) % area.count];
        const double side = (b[0] - a[0]) * (v - a[1]) - (b[1] - a[1]) * (u - a[0]);
        positive = positive || side > 1e-12;
        negative = negative || side < -1e-12;
    }
    return !(positive && negative);
}

TEST(ParticleSpriteAreasTest, EachLevelHoldsEveryTexelThatReachesItAndLeavesTheClearCornersOut) {
    constexpr int32_t EDGE = 32;
    const Ref<Bitmap> dot = SoftDot(EDGE, 3);
    const auto areas = ParticleSpriteAreas::Measure(*dot);
    ASSERT_TRUE(areas);
    for (int32_t level = 0; level < ParticleSpriteAreas::LEVEL_COUNT - 1; ++level) {
        const ParticleSpriteAreas::Area& box = areas->box(level);
        const ParticleSpriteAreas::Area& octagon = areas->octagon(level);
        ASSERT_EQ(box.count, 4) << level;
        ASSERT_GE(octagon.count, 4) << level;
        for (int32_t y = 0; y < EDGE; ++y) {
            for (int32_t x = 0; x < EDGE; ++x) {
                if ((dot->words()[y * EDGE + x] >> 24) < (1u << level)) {
                    continue;
                }
                // Filtering reads a texel from half a texel beyond it, within the picture: all of that lies inside
                // both areas.
                for (const auto& [du, dv] : {std::pair{-0.5, -0.5}, {1.5, -0.5}, {1.5, 1.5}, {-0.5, 1.5}}) {
                    const double u = std::clamp((x + du) / EDGE, 0.0, 1.0);
                    const double v = std::clamp((y + dv) / EDGE, 0.0, 1.0);
                    EXPECT_TRUE(Inside(box, u, v)) << level << " " << x << "," << y;
                    EXPECT_TRUE(Inside(octagon, u, v)) << level << " " << x << "," << y;
                }
            }
        }
    }
    // The dot sits right of the centre: its box leaves the left edge out, and its octagon the clear corners too.
    const ParticleSpriteAreas::Area& octagon = areas->octagon(0);
    EXPECT_EQ(octagon.count, 8);
    EXPECT_FALSE(Inside(areas->box(0), 0.05, 0.5));
    EXPECT_TRUE(Inside(areas->box(0), 0.95, 0.1));
    EXPECT_FALSE(Inside(octagon, 0.95, 0.1));
    EXPECT_TRUE(Inside(octagon, 0.6, 0.5));
    // Fainter levels hold less.
    EXPECT_GT(areas->box(0).corners[2][0] - areas->box(0).corners[0][0],
              areas->box(6).corners[2][0] - areas->box(6).corners[0][0]);
    EXPECT_EQ(areas->box(ParticleSpriteAreas::LEVEL_COUNT - 1).count, 0) << "no alpha reaches 256";
    EXPECT_FALSE(ParticleSpriteAreas::Measure(*New<Bitmap>(4, 4))->box(0).count) << "a clear picture shows nothing";
}

TEST(ParticleSpriteAreasTest, AFainterParticleNeedsOnlyTheTexelsThatItsOpacityLetsShow) {
    // Level k leaves out texels below 2^k, which a particle of opacity a moves by under half a step while
    // (2^k - 1) a < 0.5.
    const std::pair<double, int32_t> table[] = {{1, 0},
                                                {0.5, 0},
                                                {0.49, 1},
                                                {0.4, 1},
                                                {0.1, 2},
                                                {0.07, 3},
                                                {0.05, 3},
                                                {0.002, 7},
                                                {0.0019, ParticleSpriteAreas::LEVEL_COUNT},
                                                {0, ParticleSpriteAreas::LEVEL_COUNT},
                                                {-1, ParticleSpriteAreas::LEVEL_COUNT}};
    for (const auto& [opacity, level] : table) {
        EXPECT_EQ(ParticleSpriteAreas::LevelFor(opacity), level) << opacity;
    }
}

class ParticlesDrawTest : public test::SceneRenderFixture {};

TEST_F(ParticlesDrawTest, EmittersDrawFacingTheCameraAndTheirClockRunsWhileDrawn) {
    auto emitter = Emitter(64, Vec3(30, 30, 0));
    emitter->settings.velocity = Vec3();
    emitter->settings.randomVelocity = 0;
    emitter->settings.energy = Vec3(10, 10, 0);
    emitter->settings.startSize = {6, 6};
    emitter->settings.endSize = {6, 6};
    emitter->settings.colors = {0xFF8000};
    emitter->settings.colorRatios = {0};
    emitter->settings.blendMode = 1;
    emitter->setPosition(0, 0, 50);
    scene->addChild(emitter);
    EXPECT_EQ(emitter->time(), 0) << "entering the scene starts the clock";
    emitter->setTime(5);
    const GpuPixels pixels = drawAcrossLoss("particles");
    int32_t lit = 0;
    for (int32_t y = 0; y < VIEW_SIZE; ++y) {
        for (int32_t x = 0; x < VIEW_SIZE; ++x) {
            lit += (pixels.at(x, y) >> 8) != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 200);
    // Each draw moves the clock on by the frame delta; a paused emitter keeps its time.
    emitter->setTime(1);
    draw();
    EXPECT_NEAR(emitter->time(), 1 + 1.0 / 60, 1e-9);
    emitter->pause();
    draw();
    EXPECT_NEAR(emitter->time(), 1 + 1.0 / 60, 1e-9);
    emitter->resume();
    const int64_t before = test::CountedAllocations();
    emitter->setTime(3);
    scene->render();
    EXPECT_EQ(test::CountedAllocations() - before, 0) << "a steady draw allocates nothing";
    emitter->removeFromParent();
    EXPECT_FALSE(emitter->isPlaying());
}

// A soft white dot: its alpha falls from the centre to nothing at its edge.
Ref<Texture3D> SoftDot() {
    constexpr int32_t edge = 16;
    auto dot = New<Bitmap>(edge, edge, true, 0);
    const double centre = (edge - 1) * 0.5;
    for (int32_t y = 0; y < edge; ++y) {
        for (int32_t x = 0; x < edge; ++x) {
            const double alpha = std::clamp(1 - std::hypot(x - centre, y - centre) / (edge * 0.5), 0.0, 1.0);
            const auto byte = static_cast<uint32_t>(alpha * 255);
            dot->setPixel32(x, y, byte << 24 | byte << 16 | byte << 8 | byte);
        }
    }
    return New<Texture3D>(dot, "soft_dot");
}

// A particle takes its distance through the fog at its corners, as its quad is small beside the fog's reach: puffs
// across a fog that thickens over 40 units, as in a world, look as when each pixel takes its own distance, within
// two steps in 255.
TEST_F(ParticlesDrawTest, ParticlesFoggedAtTheirCornersLookAsWhenFoggedPixelByPixel) {
    constexpr double FOG_NEAR = 440;
    constexpr double FOG_FAR = 480;
    scene->camera()->setFieldOfView(4);
    scene->camera()->setFarClip(1000);
    auto puffs = Emitter(48, Vec3(24, 24, 80));
    puffs->settings.velocity = Vec3();
    puffs->settings.randomVelocity = 0;
    puffs->settings.energy = Vec3(10, 10, 0);
    puffs->settings.startSize = {5, 5};
    puffs->settings.endSize = {5, 5};
    puffs->settings.blendMode = 2;
    puffs->texture = SoftDot();
    puffs->setPosition(0, 0, (FOG_NEAR + FOG_FAR) / 2);
    scene->addChild(puffs);
    puffs->setTime(5);
    puffs->pause();
    const auto DrawWithFog = [&](bool fog) {
        scene->setFog(fog, FOG_NEAR, FOG_FAR, 1, 0, 0, 0.85);
        return draw();
    };
    const GpuPixels clear = DrawWithFog(false);
    const GpuPixels atCorners = DrawWithFog(true);
    test::SaveShownScreen("engine3d_particles_fogged_at_corners", *context->drawToBitmap());
    // The same material with the layered shader's plain technique, which fogs each pixel by its own distance.
    for (const Ref<Surface3D>& surface : puffs->surfaces) {
        ASSERT_TRUE(As<ShaderMaterial3D>(surface->material)->setTechnique(""));
    }
    const GpuPixels byPixel = DrawWithFog(true);
    int32_t fogged = 0;
    int32_t mostApart = 0;
    for (int32_t y = 0; y < VIEW_SIZE; ++y) {
        for (int32_t x = 0; x < VIEW_SIZE; ++x) {
            fogged += atCorners.at(x, y) != clear.at(x, y) ? 1 : 0;
            for (int32_t shift = 8; shift < 32; shift += 8) {
                const auto channel = [&](const GpuPixels& pixels) {
                    return static_cast<int32_t>((pixels.at(x, y) >> shift) & 0xFF);
                };
                mostApart = std::max(mostApart, std::abs(channel(atCorners) - channel(byPixel)));
            }
        }
    }
    EXPECT_GT(fogged, 100) << "the fog shows";
    // The distances' rounding alone: the fog moves a channel by a step in 255 every 0.2 units here.
    EXPECT_LE(mostApart, 2);
}

}  // namespace
}  // namespace tl
