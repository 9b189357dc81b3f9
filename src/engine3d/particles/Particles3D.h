#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine3d/Mesh3D.h"
#include "engine3d/particles/ParticleSpriteAreas.h"

namespace tl {

class Shader3D;
class Texture3D;

/// The settings of a particle emitter, named as the model format names them. Times are seconds, speeds units a
/// second, sizes units, angles degrees.
struct ParticleSettings {
    /// 0 none, 1 additive, 2 alpha blended, 3 multiply, 4 screen, 5 premultiplied alpha.
    int32_t blendMode = 1;
    /// Draw order: 0 as laid out, 1 youngest first, 2 oldest first.
    int32_t sortMode = 0;
    int32_t numParticles = 0;
    /// Bursts a cycle: the particles leave in this many groups; 0 spreads them evenly over the cycle.
    int32_t shots = 0;
    /// One emission cycle, the wait before the first, and the number of cycles (0 or none: for ever).
    double duration = 1;
    double delay = 0;
    double loops = 0;
    double gravityPower = 0;
    /// Sizes vary by up to this fraction either way.
    double randomScale = 0;
    double spin = 0;
    double randomSpin = 0;
    /// Speed of a random extra velocity in a random direction (the upper half with `hemisphere`).
    double randomVelocity = 0;
    std::array<double, 4> tint = {1, 1, 1, 1};
    /// Colour (0xRRGGBB) and alpha keys over a particle's life, at ratios from 0 to 255.
    std::vector<double> colors;
    std::vector<double> colorRatios;
    std::vector<double> alphas;
    std::vector<double> alphaRatios;
    /// Life from x to y seconds; z slows the particles down by that fraction a second.
    Vec3 energy = Vec3(1, 1, 0);
    Vec3 area;
    Vec3 velocity;
    /// A direction, times `gravityPower`.
    Vec3 gravity;
    /// Sizes at birth and at death, each a range.
    std::array<double, 2> startSize = {1, 1};
    std::array<double, 2> endSize = {1, 1};
    /// Columns and rows of frames in the texture.
    std::array<double, 2> textureFrames = {1, 1};
    bool useRandomColors = false;
    bool hemisphere = false;
    /// Velocities in world space instead of the emitter's.
    bool worldVelocities = false;
    /// Particles stay where they were emitted when the emitter moves on.
    bool worldPositions = false;
    bool randomFrame = false;
    /// Each particle plays its life backwards.
    bool reverse = false;
};

/// Where one particle is at the emitter's clock, in the emitter's space.
struct ParticleState {
    bool alive = false;
    Vec3 position;
    double size = 0;
    double rotation = 0;
    uint32_t color = 0xFFFFFF;
    double alpha = 1;
    int32_t frame = 0;
    /// From 0 at birth to 1 at death.
    double lifeRatio = 0;
};

/// A particle emitter: a fixed number of particles laid out from a seed, whose state is a closed form of the clock,
/// so that one emitter can be drawn at many clocks in one frame. The clock runs while it is drawn and playing.
class Particles3D final : public Mesh3D {
public:
    explicit Particles3D(std::string_view name = "particles", uint32_t seed = 1);

    /// Whether blended particles are drawn over the part of their quads where their picture shows alone (the
    /// default) or over their whole quads, which look the same, for tests and benchmarks to compare.
    static void SetTrimsToPictures(bool trims);

    ParticleSettings settings;
    Ref<Texture3D> texture;
    /// Multiplied over each particle's quad as a whole.
    Ref<Texture3D> blendTexture;
    /// After changing the settings: the particles are laid out again at the next draw.
    void relayout();
    /// A spawn-area type ("sphere" lays a ring out, "box" spreads evenly over the area; others keep the start
    /// position of the particle before) and whether the ring or box is drawn from the general random source; the
    /// particles are laid out again at the next draw.
    void configAreaType(std::string_view areaType, bool randomizeArea);
    const std::string& areaType() const { return mAreaType; }

    /// Seconds since the start.
    double time() const { return mTime; }
    void setTime(double seconds) { mTime = seconds; }
    void start();
    void pause();
    void resume();
    bool isPlaying() const { return mPlaying; }
    uint32_t seed() const { return mSeed; }

    /// The state of a particle at the present clock.
    ParticleState& particleAt(int32_t index, ParticleState& out);
    /// The start position a particle was laid out with, in the emitter's space.
    const Vec3& startPosition(int32_t index);

    Ref<Pivot3D> clone() override;
    void dispose() override;
    /// Its clock runs on from draw to draw, with particles or without.
    bool hasNothingToDraw() override { return false; }

protected:
    void addedToScene(const Ref<Scene3D>& scene) override;
    void removedFromScene(const Ref<Scene3D>& scene) override;
    void drawSelf(Scene3D& scene, Material3D* material) override;

private:
    struct Particle {
        Vec3 start;
        Vec3 velocity;
        double life = 1;
        double birth = 0;
        double spin = 0;
        double startSize = 1;
        double endSize = 1;
        double colorPosition = -1;
        int32_t frame = 0;
        /// For world-space particles: the cycle whose emission point is kept, and that point.
        int64_t cycle = -1;
        Vec3 emittedAt;
    };
    void layout();
    void initialise(int32_t index, Particle& particle, uint32_t& random);
    struct EmitterFrame;
    EmitterFrame emitterFrame();
    /// `particleAt` with what every particle reads of the emitter's place taken already.
    ParticleState& stateAt(int32_t index, ParticleState& out, const EmitterFrame& frame);
    /// How this draw's quads face the camera, and what a unit of the emitter's space measures on the screen.
    struct QuadFacing;
    void buildGeometry();
    void updateMaterial();
    QuadFacing facing(Scene3D& scene);
    /// The part of the particle's quad that can change a pixel: null for the whole quad, no corners for none.
    const ParticleSpriteAreas::Area* shownArea(const ParticleState& state, const QuadFacing& facing) const;
    void writeQuads(Scene3D& scene);
    /// Appends the particle's quad, trimmed to its picture's shown area, as a fan of triangles.
    void writeQuad(const ParticleState& state, const QuadFacing& facing, int32_t& vertexCount, int32_t& indexCount);
    /// The inverse of the world transform, taken once for each of its revisions rather than once a particle.
    const Mat44& inverseWorld();

    uint32_t mSeed;
    std::string mAreaType;
    bool mRandomizeArea = false;
    bool mLayoutWanted = true;
    double mTime = 0;
    bool mPlaying = true;
    std::vector<Particle> mParticles;
    std::vector<int32_t> mOrder;
    std::vector<double> mSortKeys;
    std::vector<ParticleState> mStates;
    /// Where the texture's picture shows, when the blend mode leaves pixels as they were where it does not.
    std::shared_ptr<const ParticleSpriteAreas> mSpriteAreas;
    size_t mWrittenFloats = 0;
    std::shared_ptr<std::vector<float>> mVertices;
    std::shared_ptr<std::vector<uint16_t>> mIndices;
    Ref<Shader3D> mMaterial;
    ParticleState mScratch;
    Mat44 mInverseWorld;
    uint32_t mInverseWorldRevision = 0;
    bool mInverseWorldKnown = false;
};

}  // namespace tl
