/*
 * Simulates an emitter's particles in closed form and draws them as camera-facing polygons in a
 * single surface. Layout gives each particle its fixed random traits, and its state at any moment
 * is then computed from those traits and the clock, so nothing accumulates from frame to frame. A
 * draw lays out first if that is due, evaluates all states, optionally sorts them, packs the
 * living ones into shared vertex and index buffers, and only then advances the clock. Changes that
 * affect layout just raise a flag, which the next draw or particle query acts on.
 */
#include "engine3d/particles/Particles3D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "base/Random.h"
#include "engine3d/Camera3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/detail/GlmMath.h"
#include "engine3d/materials/Shader3D.h"

namespace tl {

using engine3d::ToGlm;

namespace {

// Position 3, first texture coordinates 2, second texture coordinates 2 and colour 4; the formats
// in buildGeometry and the values in writeQuad must add up to this and keep the same order.
constexpr int32_t PARTICLE_VERTEX_FLOATS = 11;
/// Corners a particle's quad has at most, trimmed to the octagon of its picture, and the indices of their fan.
constexpr int32_t PARTICLE_CORNERS = ParticleSpriteAreas::MAX_CORNERS;
// A fan over n corners has n - 2 triangles, so eight corners need 18 indices.
constexpr int32_t PARTICLE_INDICES = (PARTICLE_CORNERS - 2) * 3;
/// Particles one surface of 16-bit indices holds.
constexpr int32_t PARTICLE_LIMIT = std::numeric_limits<uint16_t>::max() / PARTICLE_CORNERS;
/// A particle at least this many pixels across on the screen is trimmed to the octagon of its picture, a smaller
/// one to the box: its four corners more cost the drawing thread more than the rasteriser saves on a small one.
constexpr double PARTICLE_OCTAGON_PIXELS = 128;
constexpr double PARTICLE_RATIO_SCALE = 255;
constexpr double PARTICLE_BYTE = 1.0 / 255.0;
constexpr double PARTICLE_SECONDS_PER_MILLISECOND = 0.001;
// A particle is small beside the fog's reach, so its distance from the camera is taken at its corners alone.
constexpr std::string_view PARTICLE_TECHNIQUE = "particle";
constexpr std::string_view PARTICLE_FOG_AT_CORNERS = "FOG_AT_CORNERS";
constexpr std::string_view PARTICLE_AREA_SPHERE = "sphere";
constexpr std::string_view PARTICLE_AREA_BOX = "box";

// One switch shared by all emitters, read each time a particle's area is chosen, so a change shows
// at the next draw without a new layout.
bool& ParticlesTrimToPictures() {
    static bool trims = true;
    return trims;
}

/// The runtime's general random source, in [0, 1): randomised areas differ from one layout to the next.
double ParticleGeneralRandom() {
    return RandomCustom::Fraction();
}

/// The emitter's own repeatable sequence: a linear congruential generator, values in [0, 1).
double ParticleNext(uint32_t& state) {
    // The multiplication wraps at 32 bits by design. The lowest bits of such a generator repeat
    // soonest, so they are dropped and the upper 24 are divided by 2^24, which keeps the result
    // below 1.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) * (1.0 / 16777216.0);
}

/// Absent numbers of the model format arrive as not-a-number; they count as the fallback.
double ParticleFinite(double value, double fallback = 0) {
    return std::isfinite(value) ? value : fallback;
}

/// The value of a gradient of keys at a position from 0 to 255, linear between neighbouring keys.
double ParticleGradient(const std::vector<double>& keys, const std::vector<double>& ratios, double position,
                        int channelShift, double fallback) {
    if (keys.empty()) {
        return fallback;
    }
    auto channel = [channelShift](double key) {
        // A negative shift takes the key as a plain number, as for alphas; otherwise the key is a
        // packed colour and one byte of it is scaled to 0..1.
        if (channelShift < 0) {
            return key;
        }
        return ((static_cast<uint32_t>(key) >> channelShift) & 0xFF) * PARTICLE_BYTE;
    };
    // Keys without a ratio of their own are ignored: five keys with three ratios use the first
    // three. With no ratios at all the count is 1 and the first key holds everywhere, so ratios[0]
    // is not read from an empty list.
    const size_t count = std::min(keys.size(), std::max<size_t>(ratios.size(), 1));
    if (count == 1 || ratios.size() < count) {
        return channel(keys[0]);
    }
    if (position <= ratios[0]) {
        return channel(keys[0]);
    }
    for (size_t index = 1; index < count; ++index) {
        if (position <= ratios[index]) {
            const double span = ratios[index] - ratios[index - 1];
            // Earlier keys were passed over, so the position lies above the previous ratio. Keys 0
            // and 1 at ratios 0 and 255 give t = 0.2 at position 51, hence 0.2.
            const double t = span > 0 ? (position - ratios[index - 1]) / span : 1;
            return channel(keys[index - 1]) + (channel(keys[index]) - channel(keys[index - 1])) * t;
        }
    }
    return channel(keys[count - 1]);
}

/// The three colour channels of a gradient of colour keys at a position, each as `ParticleGradient` gives it,
/// found by one search for the keys around the position.
glm::dvec3 ParticleColorGradient(const std::vector<double>& keys, const std::vector<double>& ratios, double position) {
    auto channels = [](double key) {
        const auto packed = static_cast<uint32_t>(key);
        return glm::dvec3(((packed >> 16) & 0xFF) * PARTICLE_BYTE, ((packed >> 8) & 0xFF) * PARTICLE_BYTE,
                          (packed & 0xFF) * PARTICLE_BYTE);
    };
    if (keys.empty()) {
        return glm::dvec3(1);
    }
    // The same pairing rule as in ParticleGradient: surplus keys are ignored, and without ratios
    // the first colour holds throughout.
    const size_t count = std::min(keys.size(), std::max<size_t>(ratios.size(), 1));
    if (count == 1 || ratios.size() < count || position <= ratios[0]) {
        return channels(keys[0]);
    }
    for (size_t index = 1; index < count; ++index) {
        if (position <= ratios[index]) {
            const double span = ratios[index] - ratios[index - 1];
            const double t = span > 0 ? (position - ratios[index - 1]) / span : 1;
            const glm::dvec3 from = channels(keys[index - 1]);
            const glm::dvec3 to = channels(keys[index]);
            return glm::dvec3(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t);
        }
    }
    return channels(keys[count - 1]);
}

}  // namespace

/// What every particle of one moment reads of the emitter's place, taken once for all of them.
struct Particles3D::EmitterFrame {
    glm::dmat4 world = glm::dmat4(1);
    /// Only for particles in the world's space.
    glm::dmat4 inverseWorld = glm::dmat4(1);
    /// The world transform's axes without its translation.
    glm::dmat3 axes = glm::dmat3(1);
    /// Only for particles in the emitter's space whose velocities are in the world's.
    glm::dmat3 inverseAxes = glm::dmat3(1);
};

// What the quads of one draw need to know of the camera. The right and up axes are in the
// emitter's space, where the vertices are written, while the camera's position and forward axis
// are in the world's, where depth is measured.
struct Particles3D::QuadFacing {
    glm::dvec3 right = glm::dvec3(1, 0, 0);
    glm::dvec3 up = glm::dvec3(0, 1, 0);
    glm::dvec3 cameraPosition = glm::dvec3(0);
    glm::dvec3 cameraForward = glm::dvec3(0, 0, 1);
    /// How long a unit of the emitter's space is in the world.
    double worldScale = 1;
    /// Pixels that a unit of the world spans one unit in front of the camera.
    double pixelsPerUnitAtOne = 0;
    /// The emitter's world transform.
    glm::dmat4 world = glm::dmat4(1);
    // Stays false when the scene has no drawing camera; sizes on the screen are then unknown and
    // shownArea settles for the box.
    bool measured = false;
};

Particles3D::Particles3D(std::string_view name, uint32_t seed) : Mesh3D(name), mSeed(seed) {}

void Particles3D::SetTrimsToPictures(bool trims) {
    ParticlesTrimToPictures() = trims;
}

// Only marks the layout as due, so several changes in a row cost one layout.
void Particles3D::relayout() {
    mLayoutWanted = true;
}

void Particles3D::configAreaType(std::string_view areaType, bool randomizeArea) {
    mAreaType = areaType;
    mRandomizeArea = randomizeArea;
    relayout();
}

// Rewinds the clock but leaves the particles as they were laid out.
void Particles3D::start() {
    mTime = 0;
    mPlaying = true;
}

void Particles3D::pause() {
    mPlaying = false;
}

void Particles3D::resume() {
    mPlaying = true;
}

// Adding the emitter to a scene restarts it from time zero, even if it ran before.
void Particles3D::addedToScene(const Ref<Scene3D>& scene) {
    Mesh3D::addedToScene(scene);
    start();
}

void Particles3D::removedFromScene(const Ref<Scene3D>& scene) {
    pause();
    Mesh3D::removedFromScene(scene);
}

// Draws one particle's fixed traits from the settings. Each draw advances the caller's random
// state, so adding, removing or reordering draws changes this particle and, during a layout, those
// after it.
void Particles3D::initialise(int32_t index, Particle& particle, uint32_t& random) {
    const ParticleSettings& s = settings;
    const auto count = static_cast<int32_t>(mParticles.size());
    const Vec3 area(ParticleFinite(s.area.x), ParticleFinite(s.area.y), ParticleFinite(s.area.z));
    if (mAreaType.empty()) {
        // Drawn in separate statements because C++ leaves the evaluation order of function
        // arguments open, and the sequence must be repeatable.
        const double r1 = ParticleNext(random);
        const double r2 = ParticleNext(random);
        const double r3 = ParticleNext(random);
        // Centred on the emitter: with an extent of 10 the coordinate runs from -5 to just below
        // 5, and a draw of 0.25 gives -2.5.
        particle.start.init(area.x * r1 - area.x * 0.5, area.y * r2 - area.y * 0.5, area.z * r3 - area.z * 0.5);
    } else if (mAreaType == PARTICLE_AREA_SPHERE) {
        // Despite the type's name the particles stand on a flat ring at height 0, spaced evenly by
        // index: the second of four sits a quarter turn round, at x = area.x. An area with unequal
        // x and z makes it an ellipse.
        double angle = 2 * std::numbers::pi * index / std::max(count, 1);
        if (mRandomizeArea) {
            angle += 2 * std::numbers::pi * ParticleGeneralRandom();
        }
        particle.start.init(std::sin(angle) * area.x, 0, std::cos(angle) * area.z);
    } else if (mAreaType == PARTICLE_AREA_BOX) {
        // Evenly over the box, as without a type; randomised, every layout differs.
        double r[3];
        for (double& value : r) {
            value = mRandomizeArea ? ParticleGeneralRandom() : ParticleNext(random);
        }
        particle.start.init(area.x * r[0] - area.x * 0.5, area.y * r[1] - area.y * 0.5, area.z * r[2] - area.z * 0.5);
    } else if (index > 0) {
        // Other types keep the start position of the particle initialised before.
        particle.start = mParticles[index - 1].start;
    }
    // A height uniform in -1..1 together with a uniform turn spreads directions evenly over the
    // unit sphere; two uniform angles would crowd them at the poles. The height becomes y.
    const double z = ParticleNext(random) * 2 - 1;
    const double turn = ParticleNext(random) * 2 * std::numbers::pi;
    const double across = std::sqrt(std::max(0.0, 1 - z * z));
    Vec3 direction(across * std::cos(turn), z, across * std::sin(turn));
    if (s.hemisphere) {
        // Mirrors the lower half upwards, which keeps the spread even over the upper half.
        direction.y = std::abs(direction.y);
    }
    const double extra = ParticleFinite(s.randomVelocity);
    particle.velocity.init(ParticleFinite(s.velocity.x) + direction.x * extra,
                           ParticleFinite(s.velocity.y) + direction.y * extra,
                           ParticleFinite(s.velocity.z) + direction.z * extra);
    const double lifeMin = ParticleFinite(s.energy.x, 1);
    // A missing maximum falls back to the minimum, which makes all lifetimes equal.
    const double lifeMax = ParticleFinite(s.energy.y, lifeMin);
    // The small floor keeps the division of age by life in stateAt finite.
    particle.life = std::max(1e-6, lifeMin + (lifeMax - lifeMin) * ParticleNext(random));
    const double cycle = ParticleFinite(s.duration, 1);
    // With shots, particles are born in equal groups spaced over the cycle; without, one after
    // another. For 10 particles and a cycle of 4, particle 7 is born at floor(7 x 2 / 10) / 2 x 4
    // = 2 with two shots, and at 2.8 with none.
    particle.birth = s.shots > 0
                         ? std::floor(static_cast<double>(index) * s.shots / std::max(count, 1)) / s.shots * cycle
                         : static_cast<double>(index) / std::max(count, 1) * cycle;
    particle.spin = ParticleFinite(s.spin) + ParticleFinite(s.randomSpin) * (ParticleNext(random) * 2 - 1);
    const double scale = 1 + ParticleFinite(s.randomScale) * (ParticleNext(random) * 2 - 1);
    // One draw serves both sizes, so a particle that starts near the large end of its range also
    // ends near the large end of its range.
    const double sizeAt = ParticleNext(random);
    particle.startSize = (s.startSize[0] + (s.startSize[1] - s.startSize[0]) * sizeAt) * scale;
    particle.endSize = (s.endSize[0] + (s.endSize[1] - s.endSize[0]) * sizeAt) * scale;
    // Drawn even when random colours are off, as is the frame below, so that switching either
    // option leaves the other traits unchanged.
    const double colorAt = ParticleNext(random);
    // -1 marks a colour that follows the particle's life instead of staying fixed.
    particle.colorPosition = s.useRandomColors ? colorAt * PARTICLE_RATIO_SCALE : -1;
    const int32_t frames = std::max(1, static_cast<int32_t>(s.textureFrames[0] * s.textureFrames[1]));
    const double frameAt = ParticleNext(random);
    particle.frame = s.randomFrame ? std::min(frames - 1, static_cast<int32_t>(frameAt * frames)) : 0;
}

// Rebuilds everything that depends on the settings. The particle list gets its size first because
// initialise reads the count from it, and the surface is built before the material, which is
// assigned to the surfaces that exist.
void Particles3D::layout() {
    mLayoutWanted = false;
    // The limit is 65535 / 8 = 8191 particles, whose 65528 corners still fit 16-bit indices; any
    // beyond that are dropped.
    const int32_t count = std::clamp(settings.numParticles, 0, PARTICLE_LIMIT);
    mParticles.assign(count, Particle());
    uint32_t random = mSeed;
    for (int32_t index = 0; index < count; ++index) {
        // Ascending order matters: an unknown area type copies the start position of the particle
        // before.
        initialise(index, mParticles[index], random);
    }
    mOrder.resize(count);
    mSortKeys.resize(count);
    mStates.resize(count);
    for (int32_t index = 0; index < count; ++index) {
        mOrder[index] = index;
    }
    buildGeometry();
    updateMaterial();
}

// Replaces the surface and its buffers with ones sized for the worst case, eight corners for every
// particle. writeQuads fills just the front of them and reports how much is in use.
void Particles3D::buildGeometry() {
    for (const Ref<Surface3D>& surface : surfaces) {
        surface->dispose();
    }
    surfaces.clear();
    const auto count = static_cast<int32_t>(mParticles.size());
    // No surface exists for an empty emitter, so callers must check for particles before touching
    // surfaces[0], as drawSelf does.
    if (count == 0) {
        return;
    }
    mVertices =
        std::make_shared<std::vector<float>>(static_cast<size_t>(count) * PARTICLE_CORNERS * PARTICLE_VERTEX_FLOATS);
    mIndices = std::make_shared<std::vector<uint16_t>>(static_cast<size_t>(count) * PARTICLE_INDICES);
    // The new buffer is all zeros, so there are no leftovers from earlier frames to clear.
    mWrittenFloats = 0;
    auto surface = New<Surface3D>(name);
    surface->addVertexFormat(VertexAttribute::Position, 3);
    surface->addVertexFormat(VertexAttribute::Uv0, 2);
    surface->addVertexFormat(VertexAttribute::Uv1, 2);
    surface->addVertexFormat(VertexAttribute::Color0, 4);
    surface->setVertexData(mVertices);
    surface->setIndexData(mIndices);
    addSurface(surface);
}

void Particles3D::updateMaterial() {
    mMaterial = New<Shader3D>(name, false);
    mMaterial->defineTechnique(PARTICLE_TECHNIQUE, {PARTICLE_FOG_AT_CORNERS});
    mMaterial->setTechnique(PARTICLE_TECHNIQUE);
    mMaterial->addFilter(New<VertexColorFilter>());
    if (texture) {
        mMaterial->addFilter(New<TextureMapFilter>(texture));
    }
    if (blendTexture) {
        mMaterial->addFilter(New<LightMapFilter>(blendTexture));
    }
    // Clamped first, since a number outside 0 to 5 from the settings is not to reach the
    // enumeration.
    const auto blendMode = static_cast<MaterialBlendMode>(std::clamp(settings.blendMode, 0, 5));
    mMaterial->setBlendMode(blendMode);
    // Null means whole quads in shownArea; it must be reset here so that areas of an earlier
    // texture or blend mode do not linger.
    mSpriteAreas = nullptr;
    // Added or blended over what lies behind by its alpha, a particle leaves every pixel as it was where its
    // picture is clear; the other modes change pixels there too. A sheet of frames is measured as a whole, and a
    // blend texture may brighten, so those draw whole quads.
    const bool byAlpha = blendMode == MaterialBlendMode::Additive || blendMode == MaterialBlendMode::AlphaBlended;
    const bool oneFrame = settings.textureFrames[0] <= 1 && settings.textureFrames[1] <= 1;
    if (texture && byAlpha && oneFrame && !blendTexture) {
        mSpriteAreas = texture->spriteAreas();
    }
    // Particles overlap and blend, so one must not hide another through the depth buffer.
    mMaterial->setDepthWrite(false);
    mMaterial->setCullFace(TriangleFace::None);
    for (const Ref<Surface3D>& surface : surfaces) {
        surface->material = mMaterial;
    }
}

// The reference points into the particle list, which the next layout refills, so copy the value if
// it is to be kept. An index out of range yields a shared default vector.
const Vec3& Particles3D::startPosition(int32_t index) {
    if (mLayoutWanted) {
        layout();
    }
    static const Vec3 none;
    return index >= 0 && index < static_cast<int32_t>(mParticles.size()) ? mParticles[index].start : none;
}

const Mat44& Particles3D::inverseWorld() {
    world();
    // The inverse is kept with the world revision it was made for and computed again only when
    // that differs; world() is called before the revision is read.
    if (!mInverseWorldKnown || mInverseWorldRevision != mWorldRevision) {
        mInverseWorld = engine3d::FromGlm(glm::inverse(ToGlm(mWorld)));
        mInverseWorldRevision = mWorldRevision;
        mInverseWorldKnown = true;
    }
    return mInverseWorld;
}

Particles3D::EmitterFrame Particles3D::emitterFrame() {
    EmitterFrame frame;
    frame.world = ToGlm(world());
    frame.axes = glm::dmat3(frame.world);
    // At most one of the two inverses is computed, and just when stateAt will use it.
    if (settings.worldPositions) {
        frame.inverseWorld = ToGlm(inverseWorld());
    } else if (settings.worldVelocities) {
        frame.inverseAxes = glm::inverse(frame.axes);
    }
    return frame;
}

// Builds an emitter frame on every call, which suits single queries; writeQuads shares one among
// all particles.
ParticleState& Particles3D::particleAt(int32_t index, ParticleState& out) {
    if (mLayoutWanted) {
        layout();
    }
    return stateAt(index, out, emitterFrame());
}

// Computes a particle at the current clock time. A particle that is unborn, out of loops or past
// its life leaves a default state, as does a bad index. With world positions it may also lay the
// particle out anew.
ParticleState& Particles3D::stateAt(int32_t index, ParticleState& out, const EmitterFrame& frame) {
    out = ParticleState();
    if (index < 0 || index >= static_cast<int32_t>(mParticles.size())) {
        return out;
    }
    const ParticleSettings& s = settings;
    Particle& particle = mParticles[index];
    const double cycle = std::max(1e-6, ParticleFinite(s.duration, 1));
    // With delay 1, birth 2 and a cycle of 3, time 9.5 gives local 6.5, which is round 2 at age
    // 0.5.
    const double local = mTime - ParticleFinite(s.delay) - particle.birth;
    if (local < 0) {
        return out;
    }
    const auto round = static_cast<int64_t>(std::floor(local / cycle));
    const double loops = ParticleFinite(s.loops);
    // Zero, negative or missing loops run for ever; 2 allows rounds 0 and 1.
    if (loops > 0 && round >= loops) {
        return out;
    }
    const double age = local - round * cycle;
    // Age never reaches a full cycle, so a life longer than the cycle is cut short when the next
    // round begins.
    if (age >= particle.life) {
        return out;
    }
    // Done once per round. Particles in the emitter's space skip this and repeat the same traits
    // in every round.
    if (s.worldPositions && particle.cycle != round) {
        // Emitted anew: laid out again from this emission's own seed, at the emitter's place of this moment.
        uint32_t random = mSeed ^ (static_cast<uint32_t>(index) * 2654435761u) ^ static_cast<uint32_t>(round * 40503);
        initialise(index, particle, random);
        particle.cycle = round;
        // The world position is stored once per emission, so an emitter that moves on leaves its
        // particles behind.
        localToGlobal(particle.start, particle.emittedAt);
    }
    out.alive = true;
    double ratio = age / particle.life;
    if (s.reverse) {
        // Reversal affects size, colour, alpha, frame and sorting; movement still follows the true
        // age.
        ratio = 1 - ratio;
    }
    out.lifeRatio = ratio;
    const double damping = ParticleFinite(s.energy.z);
    // Distance under exponentially decaying speed, approaching 1 / damping. Damping 2 at age 1
    // gives about 0.43 instead of 1. Zero damping needs its own branch, as the formula would
    // divide by zero.
    const double travel = damping > 0 ? (1 - std::exp(-damping * age)) / damping : age;
    const double fall = 0.5 * ParticleFinite(s.gravityPower) * age * age;
    const glm::dvec3 gravity(ParticleFinite(s.gravity.x) * fall, ParticleFinite(s.gravity.y) * fall,
                             ParticleFinite(s.gravity.z) * fall);
    glm::dvec3 moved = ToGlm(particle.velocity) * travel;
    if (s.worldPositions) {
        if (!s.worldVelocities) {
            moved = frame.axes * moved;
        }
        // Gravity is added in world axes here, and the sum is taken back to the emitter's space
        // because the vertices are drawn under its transform.
        const glm::dvec3 inWorld = ToGlm(particle.emittedAt) + moved + gravity;
        engine3d::FromGlm(glm::dvec3(frame.inverseWorld * glm::dvec4(inWorld, 1)), out.position);
    } else {
        glm::dvec3 offset = moved + gravity;
        if (s.worldVelocities) {
            // Velocity and gravity are both world vectors in this case; turning them into the
            // emitter's axes cancels its rotation and scale when it is drawn.
            offset = frame.inverseAxes * offset;
        }
        engine3d::FromGlm(ToGlm(particle.start) + offset, out.position);
    }
    out.size = particle.startSize + (particle.endSize - particle.startSize) * ratio;
    out.rotation = particle.spin * age;
    const double colorAt = particle.colorPosition >= 0 ? particle.colorPosition : ratio * PARTICLE_RATIO_SCALE;
    const glm::dvec3 color = ParticleColorGradient(s.colors, s.colorRatios, colorAt);
    const double red = color.x * s.tint[0];
    const double green = color.y * s.tint[1];
    const double blue = color.z * s.tint[2];
    auto toByte = [](double channel) {
        // Clamping comes before packing, or a tint above 1 would spill into the neighbouring
        // channel.
        return static_cast<uint32_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    };
    out.color = (toByte(red) << 16) | (toByte(green) << 8) | toByte(blue);
    // Without alpha keys the gradient counts as 1 and the tint's alpha alone decides.
    out.alpha = std::clamp(ParticleGradient(s.alphas, s.alphaRatios, ratio * PARTICLE_RATIO_SCALE, -1, 1) * s.tint[3],
                           0.0, 1.0);
    const int32_t frames = std::max(1, static_cast<int32_t>(s.textureFrames[0] * s.textureFrames[1]));
    // A ratio of 1, as at the start of a reversed life, would give one frame too many; with 8
    // frames it is held at 7.
    out.frame = s.randomFrame ? particle.frame : std::min(frames - 1, static_cast<int32_t>(ratio * frames));
    return out;
}

Particles3D::QuadFacing Particles3D::facing(Scene3D& scene) {
    QuadFacing facing;
    const glm::dmat4 world = ToGlm(this->world());
    facing.world = world;
    // The camera's right and up axes in the emitter's space, so that every quad faces the camera.
    const glm::dmat3 toLocal = glm::inverse(glm::dmat3(world));
    // The length of the x axis stands for the scale on all axes, so the pixel size is an estimate
    // when the scale is uneven.
    facing.worldScale = glm::length(glm::dvec3(world[0]));
    Camera3D* camera = scene.drawingCamera();
    if (!camera) {
        return facing;
    }
    const glm::dmat4 cameraWorld = ToGlm(camera->world());
    // Normalised so that neither the camera's nor the emitter's scale leaks into the quad's half
    // axes.
    facing.right = glm::normalize(toLocal * glm::dvec3(cameraWorld[0]));
    facing.up = glm::normalize(toLocal * glm::dvec3(cameraWorld[1]));
    facing.cameraPosition = glm::dvec3(cameraWorld[3]);
    facing.cameraForward = glm::normalize(glm::dvec3(cameraWorld[2]));
    const double halfView = std::tan(glm::radians(camera->fieldOfView()) * 0.5);
    // A view 1080 pixels high at 90 degrees gives 540 / tan(45°) = 540, so one unit at depth 5
    // spans 108 pixels.
    facing.pixelsPerUnitAtOne = halfView > 0 ? camera->viewHeight() * 0.5 / halfView : 0;
    facing.measured = true;
    return facing;
}

// Null asks for the whole quad, while an area without corners means that nothing is drawn.
const ParticleSpriteAreas::Area* Particles3D::shownArea(const ParticleState& state, const QuadFacing& facing) const {
    if (!mSpriteAreas || !ParticlesTrimToPictures()) {
        return nullptr;
    }
    // Opacity 0.1 gives level 2, since 3 x 0.1 stays below half a step and 7 x 0.1 does not; only
    // texels of alpha 4 and up then count.
    const int32_t level = ParticleSpriteAreas::LevelFor(state.alpha);
    static const ParticleSpriteAreas::Area nothing;
    if (level >= ParticleSpriteAreas::LEVEL_COUNT) {
        return &nothing;
    }
    if (!facing.measured) {
        return &mSpriteAreas->box(level);
    }
    const glm::dvec3 center = glm::dvec3(facing.world * glm::dvec4(ToGlm(state.position), 1));
    const double depth = glm::dot(center - facing.cameraPosition, facing.cameraForward);
    const double pixels = state.size * facing.worldScale * facing.pixelsPerUnitAtOne / std::max(depth, 1e-6);
    // At or behind the camera's plane the projected size means nothing, though part of the quad
    // may still be in view, so it counts as large.
    const bool large = depth <= 0 || pixels >= PARTICLE_OCTAGON_PIXELS;
    return large ? &mSpriteAreas->octagon(level) : &mSpriteAreas->box(level);
}

void Particles3D::writeQuads(Scene3D& scene) {
    const auto count = static_cast<int32_t>(mParticles.size());
    const EmitterFrame frame = emitterFrame();
    for (int32_t index = 0; index < count; ++index) {
        const ParticleState& state = stateAt(index, mStates[index], frame);
        // Life ratios end at 1, so a key of 2 gathers the dead at one end of the order; writeQuad
        // skips them wherever they stand.
        mSortKeys[index] = state.alive ? state.lifeRatio : 2;
    }
    if (settings.sortMode == 1 || settings.sortMode == 2) {
        // The order goes by life ratio, which reversal has already flipped: with reverse set, mode
        // 1 draws the oldest first.
        const bool youngestFirst = settings.sortMode == 1;
        std::sort(mOrder.begin(), mOrder.end(), [&](int32_t a, int32_t b) {
            if (mSortKeys[a] != mSortKeys[b]) {
                return youngestFirst ? mSortKeys[a] < mSortKeys[b] : mSortKeys[a] > mSortKeys[b];
            }
            // Ties fall back to the index because std::sort does not keep equal elements in order,
            // and particles could otherwise swap places between frames.
            return a < b;
        });
    }
    const QuadFacing facing = this->facing(scene);
    int32_t vertexCount = 0;
    int32_t indexCount = 0;
    for (int32_t slot = 0; slot < count; ++slot) {
        // Living particles are packed without gaps; each call moves both counts on by what it
        // wrote.
        writeQuad(mStates[mOrder[slot]], facing, vertexCount, indexCount);
    }
    // Vertices written in earlier frames beyond this frame's are laid to rest at the emitter, so that the
    // surface's bounds hold only what is drawn.
    std::vector<float>& vertices = *mVertices;
    const auto written = static_cast<size_t>(vertexCount) * PARTICLE_VERTEX_FLOATS;
    // If the last frame wrote 880 floats and this one 528, floats 528 to 879 are zeroed; when the
    // count grows, the range is empty.
    std::fill(vertices.begin() + static_cast<std::ptrdiff_t>(written),
              vertices.begin() + static_cast<std::ptrdiff_t>(std::max(written, mWrittenFloats)), 0.0f);
    mWrittenFloats = written;
    surfaces[0]->update(indexCount / 3, vertexCount, indexCount);
}

void Particles3D::writeQuad(const ParticleState& state, const QuadFacing& facing, int32_t& vertexCount,
                            int32_t& indexCount) {
    if (!state.alive) {
        return;
    }
    static const ParticleSpriteAreas::Area whole = [] {
        ParticleSpriteAreas::Area area;
        area.corners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        area.count = 4;
        return area;
    }();
    const ParticleSpriteAreas::Area* shown = shownArea(state, facing);
    const ParticleSpriteAreas::Area& area = shown ? *shown : whole;
    // Fewer than three corners enclose nothing, so the particle takes no room in the buffers.
    if (area.count < 3) {
        return;
    }
    const int32_t columns = std::max(1, static_cast<int32_t>(settings.textureFrames[0]));
    const int32_t rows = std::max(1, static_cast<int32_t>(settings.textureFrames[1]));
    const double half = state.size * 0.5;
    const double turn = glm::radians(state.rotation);
    // The two half axes of the quad, turned by the particle's rotation within the plane that faces
    // the camera.
    const glm::dvec3 across = (facing.right * std::cos(turn) + facing.up * std::sin(turn)) * half;
    const glm::dvec3 along = (facing.up * std::cos(turn) - facing.right * std::sin(turn)) * half;
    const glm::dvec3 center = ToGlm(state.position);
    // Frames run along the rows of the sheet: with 4 columns and 2 rows, frame 6 starts at u = 2/4
    // and v = 1/2.
    const double u0 = static_cast<double>(state.frame % columns) / columns;
    const double v0 = static_cast<double>(state.frame / columns % rows) / rows;
    const float red = static_cast<float>(((state.color >> 16) & 0xFF) * PARTICLE_BYTE);
    const float green = static_cast<float>(((state.color >> 8) & 0xFF) * PARTICLE_BYTE);
    const float blue = static_cast<float>((state.color & 0xFF) * PARTICLE_BYTE);
    const auto first = static_cast<uint16_t>(vertexCount);
    std::vector<float>& vertices = *mVertices;
    for (const auto& [s, t] : area.points()) {
        // (s, t) runs over the quad as its picture does: from the corner at -across + along to the one opposite.
        const glm::dvec3 corner = center + across * (2 * s - 1) + along * (1 - 2 * t);
        // The first coordinates pick the frame within the sheet; the second span the whole quad
        // whatever the frame. Trimmed corners interpolate both, so the picture stays in place.
        const float values[PARTICLE_VERTEX_FLOATS] = {static_cast<float>(corner.x),
                                                      static_cast<float>(corner.y),
                                                      static_cast<float>(corner.z),
                                                      static_cast<float>(u0 + s / columns),
                                                      static_cast<float>(v0 + t / rows),
                                                      static_cast<float>(s),
                                                      static_cast<float>(t),
                                                      red,
                                                      green,
                                                      blue,
                                                      static_cast<float>(state.alpha)};
        std::copy(values, values + PARTICLE_VERTEX_FLOATS,
                  vertices.begin() + static_cast<std::ptrdiff_t>(vertexCount) * PARTICLE_VERTEX_FLOATS);
        ++vertexCount;
    }
    std::vector<uint16_t>& indices = *mIndices;
    // A fan from the first corner, valid because the areas are convex: four corners give (0, 1, 2)
    // and (0, 2, 3).
    for (int32_t corner = 1; corner + 1 < area.count; ++corner) {
        indices[indexCount++] = first;
        indices[indexCount++] = static_cast<uint16_t>(first + corner);
        indices[indexCount++] = static_cast<uint16_t>(first + corner + 1);
    }
}

void Particles3D::drawSelf(Scene3D& scene, Material3D* material) {
    if (mLayoutWanted) {
        layout();
    }
    if (!mParticles.empty()) {
        writeQuads(scene);
        drawSurfaces(scene, material);
    }
    // The clock runs on after each draw, so that whoever sets it before a draw sees exactly that moment.
    if (mPlaying) {
        // The frame clock counts milliseconds and the emitter seconds. Time also passes for an
        // emitter without particles.
        mTime += scene.frameClock()->lastDeltaTime() * PARTICLE_SECONDS_PER_MILLISECOND;
    }
}

Ref<Pivot3D> Particles3D::clone() {
    auto copy = New<Particles3D>(name, mSeed);
    copyInto(*copy);
    // The copy must not draw from the source's surfaces, whose buffers are rewritten at each of
    // the source's draws.
    copy->surfaces.clear();
    copy->settings = settings;
    copy->texture = texture;
    copy->blendTexture = blendTexture;
    // The copy carries on from the same moment instead of starting afresh.
    copy->mTime = mTime;
    copy->mPlaying = mPlaying;
    cloneSubtreeInto(*copy);
    return copy;
}

void Particles3D::dispose() {
    if (hasBeenDisposed) {
        return;
    }
    // With the list empty, a later draw writes no quads unless a new layout is asked for.
    mParticles.clear();
    mMaterial = nullptr;
    Mesh3D::dispose();
}

}  // namespace tl
