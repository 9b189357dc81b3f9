/*
 * Simulates and draws 2D particle systems that share one pool of records, a ring of vertex
 * buffers, an index buffer, angle tables and a random generator. A system takes its records from
 * the pool when it joins a stage or is reset, and gives them back when it is stopped with clearing
 * or disposed. `update` ages, removes and emits particles, then writes four vertices for each live
 * one; `render` appends following siblings of equal state and draws them in one call. Live
 * particles sit at the front of `mParticles`, counted by `mNumParticles`, and both stages rely on
 * that. The shared buffers and tables must exist before particles are emitted or drawn, so the
 * first system sets them up if nobody has called `init`.
 */
#include "plovettecustom/display/particles/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>

#include "base/Numbers.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuResources.h"
#include "platform/gpu/ShaderLibrary.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/display/TextureSmoothing.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/textures/ConcreteTexture.h"
#include "plovettecustom/textures/SubTexture.h"
#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/utils/MatrixUtil.h"
#include "plovettecustom/utils/RectangleUtil.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl {

namespace {

// Must stay a power of two, because the mask below wraps table indices with a bitwise AND.
constexpr int32_t PARTICLE_TABLE_SIZE = 2048;
constexpr const char* PARTICLE_BUFFERS_LABEL = "the particle systems' shared buffers";
constexpr int32_t PARTICLE_TABLE_MASK = PARTICLE_TABLE_SIZE - 1;
constexpr double PARTICLE_TABLE_STEPS_PER_RADIAN = PARTICLE_TABLE_SIZE / (2 * std::numbers::pi);
constexpr uint64_t PARTICLE_RANDOM_MULTIPLIER = 16807;
// Keeps the low 31 bits of the product. The state has at most 31 bits and the multiplier 15, so
// the product fits easily into 64 bits.
constexpr uint64_t PARTICLE_RANDOM_MASK = 0x7FFFFFFF;
constexpr double PARTICLE_RANDOM_HALF_RANGE = 1073741824.0;  // 2^30
constexpr double PARTICLE_RANDOM_RANGE = 2147483648.0;       // 2^31
constexpr int32_t PARTICLE_VERTICES = 4;
constexpr int32_t PARTICLE_INDICES = 6;
constexpr double PARTICLE_MIN_SIZE = 0.1;
// Lower bound for the distance by which the radial direction is divided, so a particle right at
// its start point causes no division by zero.
constexpr double PARTICLE_MIN_DISTANCE = 0.01;

/// What all particle systems share: records, buffers, tables, the generator and the list of systems.
struct ParticleShared {
    /// Every record ever made; records keep their address while systems and the pool pass them around.
    std::deque<Particle> arena;
    // The free records. Systems take them from the end and push them back there.
    std::vector<Particle*> pool;
    bool poolExists = false;
    bool fixedPool = false;
    uint32_t poolSize = 0;
    // Counted in particles, not in vertices or bytes.
    int32_t bufferSize = 0;
    int32_t numberOfBuffers = 0;
    std::vector<Ref<GpuVertexBuffer>> vertexBuffers;
    // Starts at -1 because a draw moves on before it uses a buffer, so the first draw gets buffer
    // 0.
    int32_t ringPosition = -1;
    std::vector<uint16_t> indices;
    Ref<GpuIndexBuffer> indexBuffer;
    std::array<double, PARTICLE_TABLE_SIZE> cosines{};
    std::array<double, PARTICLE_TABLE_SIZE> sines{};
    bool tablesBuilt = false;
    // An odd state multiplied by the odd multiplier stays odd after the mask, so the generator
    // cannot run into 0 and stick there.
    uint64_t randomState = 1;
    // Weak entries, so being listed here does not keep a system alive.
    std::vector<Weak<ParticleSystem>> instances;
    std::vector<float> zeros;
};

ParticleShared& TheParticleShared() {
    static ParticleShared shared;
    return shared;
}

/// A draw between -1 and 1: the state moves on once, the value comes from one step further.
double ParticleVarianceDraw() {
    // From the initial state 1 the state becomes 16807 and the value 282475249, which is about
    // 0.2631 of the half range and so returns about -0.7369.
    ParticleShared& shared = TheParticleShared();
    shared.randomState = (shared.randomState * PARTICLE_RANDOM_MULTIPLIER) & PARTICLE_RANDOM_MASK;
    const uint64_t value = (shared.randomState * PARTICLE_RANDOM_MULTIPLIER) & PARTICLE_RANDOM_MASK;
    return static_cast<double>(value) / PARTICLE_RANDOM_HALF_RANGE - 1;
}

/// A draw from 0 up to, not including, 1.
double ParticleUnitDraw() {
    // Advances the same state as the variance draw, so the two kinds of draw influence each
    // other's sequence. From state 1 this returns about 0.1315.
    ParticleShared& shared = TheParticleShared();
    shared.randomState = (shared.randomState * PARTICLE_RANDOM_MULTIPLIER) & PARTICLE_RANDOM_MASK;
    const uint64_t value = (shared.randomState * PARTICLE_RANDOM_MULTIPLIER) & PARTICLE_RANDOM_MASK;
    return static_cast<double>(value) / PARTICLE_RANDOM_RANGE;
}

// Spreads evenly around the base: base 10 and variance 4 stay between 6 and 14. One draw is used
// up even for a variance of 0, so adding or moving a call changes the values that follow.
double Varied(double base, double variance) {
    return base + variance * ParticleVarianceDraw();
}

// Cuts to a whole step of about 0.18 degrees and wraps it into the table. Negative angles work
// too: step -512 is masked to 1536, three quarters of a turn.
int32_t ParticleAngleIndex(double angle) {
    return ToInt32(angle * PARTICLE_TABLE_STEPS_PER_RADIAN) & PARTICLE_TABLE_MASK;
}

// Reads the shared table, which holds zeros until `BuildParticleTables` has run.
double ParticleCos(double angle) {
    return TheParticleShared().cosines[static_cast<size_t>(ParticleAngleIndex(angle))];
}

double ParticleSin(double angle) {
    return TheParticleShared().sines[static_cast<size_t>(ParticleAngleIndex(angle))];
}

void BuildParticleTables() {
    ParticleShared& shared = TheParticleShared();
    if (shared.tablesBuilt) {
        return;
    }
    for (int32_t index = 0; index < PARTICLE_TABLE_SIZE; ++index) {
        const double angle = index * 2 * std::numbers::pi / PARTICLE_TABLE_SIZE;
        shared.cosines[static_cast<size_t>(index)] = std::cos(angle);
        shared.sines[static_cast<size_t>(index)] = std::sin(angle);
    }
    shared.tablesBuilt = true;
}

// The pattern is built once for the largest capacity, and smaller buffers use its beginning. Quad
// 1 gives 4, 5, 6, 5, 7, 6. Sixteen bits address 65536 vertices, so `MAX_CAPACITY` must not go
// beyond 16384 quads.
void BuildParticleIndices() {
    ParticleShared& shared = TheParticleShared();
    if (!shared.indices.empty()) {
        return;
    }
    shared.indices.reserve(static_cast<size_t>(ParticleSystem::MAX_CAPACITY) * PARTICLE_INDICES);
    for (int32_t quad = 0; quad < ParticleSystem::MAX_CAPACITY; ++quad) {
        const auto first = static_cast<uint16_t>(quad * PARTICLE_VERTICES);
        // Two triangles over corners ordered top-left, top-right, bottom-left, bottom-right;
        // `writeVertexData` has to keep that order.
        for (const uint16_t offset : {0, 1, 2, 1, 3, 2}) {
            shared.indices.push_back(static_cast<uint16_t>(first + offset));
        }
    }
}

// Leaves the vector empty and the index buffer null, which is how the drawing code recognises that
// there is nothing to draw with.
void ReleaseParticleBuffers() {
    ParticleShared& shared = TheParticleShared();
    for (Ref<GpuVertexBuffer>& buffer : shared.vertexBuffers) {
        buffer->dispose();
    }
    shared.vertexBuffers.clear();
    if (shared.indexBuffer) {
        shared.indexBuffer->dispose();
        shared.indexBuffer = nullptr;
    }
}

// Rebuilds the whole ring at the sizes stored in the shared state. A missing context throws, while
// a lost one only leaves the ring empty.
void CreateParticleBuffers() {
    ParticleShared& shared = TheParticleShared();
    ReleaseParticleBuffers();
    Ref<GpuContext> context = Plovette::context();
    if (!context) {
        throw MissingContextError();
    }
    if (context->isLost() || context->driverInfo() == Plovette::DISPOSED_DRIVER_INFO) {
        return;  // a lost context: the next restore makes the buffers
    }
    const int32_t numVertices = shared.bufferSize * PARTICLE_VERTICES;
    // Gives each new buffer defined content over its full length before a draw uploads only a part
    // of it.
    shared.zeros.assign(static_cast<size_t>(numVertices) * VertexData::ELEMENTS_PER_VERTEX, 0.0F);
    for (int32_t index = 0; index < shared.numberOfBuffers; ++index) {
        Ref<GpuVertexBuffer> buffer = context->createVertexBuffer(numVertices, VertexData::ELEMENTS_PER_VERTEX);
        if (!buffer) {
            // A buffer that cannot be created gives up the ones made so far, so the ring is either
            // complete or empty.
            ReleaseParticleBuffers();
            return;
        }
        buffer->setLabel(PARTICLE_BUFFERS_LABEL);
        buffer->uploadFromFloats(shared.zeros, 0, numVertices);
        shared.vertexBuffers.push_back(std::move(buffer));
    }
    shared.ringPosition = -1;
    // Has to run before the upload below, which reads the shared index pattern.
    BuildParticleIndices();
    const int32_t numIndices = shared.bufferSize * PARTICLE_INDICES;
    shared.indexBuffer = context->createIndexBuffer(numIndices);
    if (!shared.indexBuffer) {
        ReleaseParticleBuffers();
        return;
    }
    shared.indexBuffer->setLabel(PARTICLE_BUFFERS_LABEL);
    // Uploads only the part of the pattern that covers `bufferSize` quads.
    shared.indexBuffer->uploadFromIndices(std::span<const uint16_t>(shared.indices.data(), numIndices), 0, numIndices);
}

// A linear search by exact name; a name not in the table counts as "one".
BlendFactor ParticleBlendFactor(std::string_view name) {
    static const std::pair<std::string_view, BlendFactor> FACTORS[] = {
        {"zero", BlendFactor::Zero},
        {"one", BlendFactor::One},
        {"sourceColor", BlendFactor::SourceColor},
        {"oneMinusSourceColor", BlendFactor::OneMinusSourceColor},
        {"sourceAlpha", BlendFactor::SourceAlpha},
        {"oneMinusSourceAlpha", BlendFactor::OneMinusSourceAlpha},
        {"destinationAlpha", BlendFactor::DestinationAlpha},
        {"oneMinusDestinationAlpha", BlendFactor::OneMinusDestinationAlpha},
        {"destinationColor", BlendFactor::DestinationColor},
        {"oneMinusDestinationColor", BlendFactor::OneMinusDestinationColor},
    };
    for (const auto& [factorName, factor] : FACTORS) {
        if (factorName == name) {
            return factor;
        }
    }
    return BlendFactor::One;
}

// Looks the program up by a name that encodes the drawing state and builds it on first use.
// Returns null while there is no current `Plovette`.
Ref<GpuProgram> ParticleProgram(bool tinted, const Texture& texture, std::string_view smoothing) {
    const Ref<Plovette>& layer = Plovette::current();
    if (!layer) {
        return nullptr;
    }
    const std::string& name = QuadBatch::programNameFor(true, tinted, texture.hasMipMapping, texture.isRepeat,
                                                        smoothing, texture.textureFormat);
    if (Ref<GpuProgram> program = layer->getProgram(name)) {
        return program;
    }
    const std::optional<std::string_view> source = ShaderLibrary::Find(QuadBatch::SHADER_NAME);
    if (!source) {
        throw ProgramError("The quad batch shader is not built in");
    }
    // "TEXTURED" has to stay first, because the untinted variant passes only the first entry on.
    std::array<std::string_view, 2> defines{"TEXTURED", "TINTED"};
    return layer->registerProgramFromSource(name, *source,
                                            std::span<const std::string_view>(defines.data(), tinted ? 2 : 1));
}

}  // namespace

bool ParticleSystem::autoClearOnCompleteDefault = true;

// Can be called again to change the buffers, but the pool keeps the size and the fixed flag of the
// call that made it until `disposePool` runs.
void ParticleSystem::init(int32_t poolSize, bool fixed, int32_t bufferSize, int32_t numberOfBuffers) {
    ParticleShared& shared = TheParticleShared();
    // A size of 0 means "keep the current one"; with none set yet it falls through to the maximum
    // below.
    if (bufferSize == 0 && shared.bufferSize > 0) {
        bufferSize = shared.bufferSize;
    }
    if (bufferSize > MAX_CAPACITY || bufferSize <= 0) {
        bufferSize = MAX_CAPACITY;
    }
    shared.bufferSize = bufferSize;
    shared.numberOfBuffers = std::max(numberOfBuffers, 1);
    CreateParticleBuffers();
    BuildParticleTables();
    if (!shared.poolExists) {
        shared.poolExists = true;
        shared.fixedPool = fixed;
        shared.poolSize = static_cast<uint32_t>(std::max(poolSize, 0));
        shared.pool.reserve(shared.poolSize);
        for (uint32_t index = 0; index < shared.poolSize; ++index) {
            // Appending to a deque does not move its elements, so the pointers handed out earlier
            // stay valid.
            shared.pool.push_back(&shared.arena.emplace_back());
        }
    }
}

// A buffer size above 0 shows that `init` has run and the buffers have not been given up since;
// otherwise there is nothing to bring back.
void ParticleSystem::onSharedContextRestored() {
    if (TheParticleShared().bufferSize > 0) {
        CreateParticleBuffers();
    }
}

// Both calls dispose the living systems first, so no system still draws from the buffers or points
// into the arena when these go.
void ParticleSystem::disposeShared() {
    disposeBuffers();
    disposePool();
}

void ParticleSystem::disposeBuffers() {
    ParticleShared& shared = TheParticleShared();
    // Works on a copy because each disposed system erases itself from the shared list.
    const std::vector<Weak<ParticleSystem>> systems = shared.instances;
    for (const Weak<ParticleSystem>& system : systems) {
        if (Ref<ParticleSystem> alive = system.lock()) {
            alive->dispose();
        }
    }
    ReleaseParticleBuffers();
    // With both sizes at 0 a later context restore does not bring the buffers back, and a new
    // system calls `init` again.
    shared.numberOfBuffers = 0;
    shared.bufferSize = 0;
}

void ParticleSystem::disposePool() {
    ParticleShared& shared = TheParticleShared();
    const std::vector<Weak<ParticleSystem>> systems = shared.instances;
    for (const Weak<ParticleSystem>& system : systems) {
        if (Ref<ParticleSystem> alive = system.lock()) {
            alive->dispose();
        }
    }
    shared.pool.clear();
    shared.pool.shrink_to_fit();
    // Destroys the records themselves, so this must come after the loop that makes the systems
    // drop their pointers.
    shared.arena.clear();
    shared.poolExists = false;
}

uint32_t ParticleSystem::particlesInPool() {
    return static_cast<uint32_t>(TheParticleShared().pool.size());
}

uint32_t ParticleSystem::poolSize() {
    // The size asked for when the pool was made; records added later on demand are not counted.
    return TheParticleShared().poolSize;
}

int32_t ParticleSystem::bufferSize() {
    return TheParticleShared().bufferSize;
}

int32_t ParticleSystem::numberOfBuffers() {
    // Counts the buffers that really exist, which is 0 while the context is lost, and not the
    // number asked for.
    return static_cast<int32_t>(TheParticleShared().vertexBuffers.size());
}

// Registers the system in the shared list and copies the options. Work that needs the frame table
// or the stage waits for `OnConstructed`.
ParticleSystem::ParticleSystem(const Ref<ParticleSystemOptions>& config) {
    if (!config) {
        throw ArgumentError("config must not be null");
    }
    TheParticleShared().instances.emplace_back(Weak<ParticleSystem>(this));
    mTexture = config->texture;
    parseSystemOptions(*config);
}

ParticleSystem::~ParticleSystem() {
    auto& instances = TheParticleShared().instances;
    std::erase_if(instances, [this](const Weak<ParticleSystem>& system) {
        // Also sweeps out entries whose system is already gone.
        return system.get() == this || system.get() == nullptr;
    });
}

void ParticleSystem::OnConstructed() {
    DisplayObject::OnConstructed();
    if (!mFrameLUT) {
        // A table of one frame showing the whole texture, or the sub-texture's part of its parent.
        auto table = std::make_shared<ParticleFrameTable>();
        if (const auto subTexture = As<SubTexture>(mTexture)) {
            const Rectangle clip = subTexture->clipping();
            // The clipping is already in texture coordinates, so a native size of 1 by 1 leaves it
            // unchanged. The half sizes computed from such fractions are useless, so they are
            // replaced by the ones from the texture's pixel size.
            table->emplace_back(1, 1, clip.x, clip.y, clip.width, clip.height);
            table->back().particleHalfWidth = ToInt32(mTexture->width()) >> 1;
            table->back().particleHalfHeight = ToInt32(mTexture->height()) >> 1;
        } else {
            // Coordinates are relative to the root texture, which may be larger than this one: a
            // texture 100 wide on a root 128 wide ends at 0.78125.
            double rootWidth = mTexture->width();
            double rootHeight = mTexture->height();
            if (ConcreteTexture* root = mTexture->rootTexture()) {
                rootWidth = root->width();
                rootHeight = root->height();
            }
            table->emplace_back(rootWidth, rootHeight, 0, 0, mTexture->width(), mTexture->height());
        }
        mFrameLUT = std::move(table);
        mFrameLUTLength = 1;
    }
    // Particles per second that fill the system within one lifespan: 100 particles living 2
    // seconds give 50.
    mEmissionRate = mMaxNumParticles / mLifespan;
    mEmissionTime = 0;
    mFrameTime = 0;
    computeMaxCapacity();
    // An empty ring means that nobody has called `init` yet or that its buffers are gone, so the
    // defaults are used to set it up.
    if (TheParticleShared().vertexBuffers.empty()) {
        init();
    }
    addedToStageSignal()->add(DisplayObject::Signal::Slot::Bind(this, &ParticleSystem::onAddedToStage));
}

// Records are taken only now, so a system that never reaches a stage does not hold any through
// this path. A `start` made earlier is repeated with the time it has left.
void ParticleSystem::onAddedToStage() {
    computeMaxCapacity();
    getParticlesFromPool();
    if (mPlaying) {
        start(mEmissionTime);
    }
}

// A maximum of 0 stands for no limit of its own. Otherwise the result stays within the number of
// records held, on which the emission loop relies.
void ParticleSystem::computeMaxCapacity() {
    mMaxCapacity = mMaxNumParticles == 0 ? MAX_CAPACITY : std::min(MAX_CAPACITY, mMaxNumParticles);
}

// Measures the vertex storage, which merging can enlarge, so the result may exceed the system's
// own particle maximum.
int32_t ParticleSystem::capacity() const {
    return mVertexData ? mVertexData->numVertices() / PARTICLE_VERTICES : 0;
}

// Capped at the lifespan so that a drawn lifespan does not turn negative: 2 seconds with a
// variance of 5 is treated as 2 plus or minus 2. `mLifespan` therefore has to be set first.
void ParticleSystem::setLifespanVariance(double value) {
    mLifespanVariance = std::min(value, mLifespan);
}

// Whether the optional holds a value is the switch itself. The rectangle stays empty until the
// next `update` measures it.
void ParticleSystem::setExactBounds(bool value) {
    if (value) {
        mExactBounds = Rectangle{};
    } else {
        mExactBounds.reset();
    }
}

void ParticleSystem::setSmoothing(std::string_view value) {
    if (TextureSmoothing::isValid(value)) {
        mSmoothing = value;
    }
}

// Created on first request, so a system nobody listens to carries no signal and the dispatching
// code has to check for null.
const Ref<ParticleSystem::Signal>& ParticleSystem::completedSignal() {
    if (!mCompletedSignal) {
        mCompletedSignal = Signal::getSignal();
    }
    return mCompletedSignal;
}

const Ref<ParticleSystem::Signal>& ParticleSystem::cancelSignal() {
    if (!mCancelSignal) {
        mCancelSignal = Signal::getSignal();
    }
    return mCancelSignal;
}

// Takes the full number of records or none. Returns true when the system holds them already, and
// false when it is disposed or the pool cannot serve it.
bool ParticleSystem::getParticlesFromPool() {
    if (!mParticles.empty()) {
        return true;
    }
    if (mDisposed) {
        return false;
    }
    ParticleShared& shared = TheParticleShared();
    const auto needed = static_cast<size_t>(mMaxNumParticles);
    if (shared.pool.size() < needed) {
        // A fixed pool does not grow; the system then stays without records until another one
        // returns enough.
        if (shared.fixedPool || !shared.poolExists) {
            return false;
        }
        // Adds only what is missing: with 30 free records and 100 needed, 70 are made.
        while (shared.pool.size() < needed) {
            shared.pool.push_back(&shared.arena.emplace_back());
        }
    }
    const auto first = shared.pool.end() - static_cast<ptrdiff_t>(needed);
    mParticles.assign(first, shared.pool.end());
    shared.pool.erase(first, shared.pool.end());
    for (Particle* particle : mParticles) {
        // Pooled records still carry the state of their last owner.
        particle->active = false;
    }
    mVertexData = New<VertexData>(mMaxNumParticles * PARTICLE_VERTICES);
    // Vertices are kept as doubles but uploaded as floats, so the scratch buffer must have as many
    // values as the vertex data.
    mUploadScratch.assign(mVertexData->rawData.size(), 0.0F);
    mNumParticles = 0;
    return true;
}

// Gives the records back and drops the vertex data, which belongs to the system and not to the
// pool.
void ParticleSystem::returnParticlesToPool() {
    mNumParticles = 0;
    if (mParticles.empty()) {
        mVertexData = nullptr;
        return;
    }
    ParticleShared& shared = TheParticleShared();
    for (auto particle = mParticles.rbegin(); particle != mParticles.rend(); ++particle) {
        shared.pool.push_back(*particle);
    }
    mParticles.clear();
    mParticles.shrink_to_fit();
    mVertexData = nullptr;
    // A growing pool can serve each request by itself, so nobody is left waiting for these
    // records.
    if (!shared.fixedPool) {
        return;
    }
    // A fixed pool hands the records to the first playing system on a stage that waits for some.
    const std::vector<Weak<ParticleSystem>> systems = shared.instances;
    for (const Weak<ParticleSystem>& weak : systems) {
        Ref<ParticleSystem> system = weak.lock();
        // At most one waiting system is served per return. One that needs more records than are
        // free is passed over and the search goes on.
        if (system && system.get() != this && !system->mCompleted && system->mPlaying && system->parent() &&
            system->mParticles.empty() && system->getParticlesFromPool()) {
            break;
        }
    }
}

// Drops the live particles but keeps the records, and fetches records if the system has none.
// Returns whether it holds any afterwards, so false means it has to wait for the pool.
bool ParticleSystem::reset() {
    if (mDisposed) {
        return false;
    }
    mEmissionRate = mMaxNumParticles / mLifespan;
    mFrameTime = 0;
    mPlaying = false;
    for (int32_t index = 0; index < mNumParticles; ++index) {
        mParticles[static_cast<size_t>(index)]->active = false;
    }
    mNumParticles = 0;
    computeMaxCapacity();
    mCompleted = false;
    if (mParticles.empty()) {
        getParticlesFromPool();
    }
    return !mParticles.empty();
}

void ParticleSystem::start(double duration) {
    // A completed system may have given its records back, and `reset` fetches new ones and clears
    // the completed flag.
    if (mCompleted) {
        reset();
    }
    // The rate is 0 when the maximum number of particles is 0.
    if (mEmissionRate == 0) {
        return;
    }
    // 0 selects the duration from the options and a negative value means without end; a positive
    // value is taken in seconds.
    if (duration == 0) {
        duration = mEmissionTimePredefined;
    } else if (duration < 0) {
        duration = ENDLESS;
    }
    mPlaying = true;
    mEmissionTime = duration;
    // Forgets the time gathered while idle, which would otherwise be paid out as a burst in the
    // first frame.
    mFrameTime = 0;
}

// Without `clear` only the emission ends: live particles finish their life, and `update` completes
// the system once the last is gone. With `clear` they vanish at once and the cancel signal is
// sent.
void ParticleSystem::stop(bool clear) {
    mEmissionTime = 0;
    if (!clear) {
        return;
    }
    mPlaying = false;
    // The records go back before the signal is sent, so a listener meets a system that is already
    // empty.
    returnParticlesToPool();
    if (mCancelSignal && !mCancelSignal->isEmpty()) {
        // Holds a reference for the time of the dispatch, in case a listener gives up the last
        // other one.
        Ref<ParticleSystem> self(this);
        mCancelSignal->dispatch(self);
    }
}

// Stopping with `autoClearOnComplete` also sends the cancel signal, and it does so before the
// completed signal.
void ParticleSystem::complete() {
    stop(autoClearOnComplete);
    if (mCompleted) {
        return;
    }
    // Set before the dispatch, so a listener that calls `start` gets a proper `reset` first and
    // the signal is sent once per cycle.
    mCompleted = true;
    if (mCompletedSignal && !mCompletedSignal->isEmpty()) {
        Ref<ParticleSystem> self(this);
        mCompletedSignal->dispatch(self);
    }
}

// Fills a reused record with the varied start values and a rate of change per second for each
// animated one. The order of the draws is part of the result for a given generator state.
void ParticleSystem::initParticle(Particle& particle) {
    const double lifespan = Varied(mLifespan, mLifespanVariance);
    // A drawn lifespan of 0 or less leaves the record untouched and keeps the divisions by it
    // below from running.
    if (lifespan <= 0) {
        return;
    }
    particle.active = true;
    particle.currentTime = 0;
    particle.totalTime = lifespan;
    particle.x = Varied(mEmitterPosition.x, emitterXVariance);
    particle.y = Varied(mEmitterPosition.y, emitterYVariance);
    // The start point is the emitter itself, without the variance, so radial and tangential
    // acceleration act around the emitter's centre.
    particle.startX = mEmitterPosition.x;
    particle.startY = mEmitterPosition.y;
    const double angle = Varied(emitAngle, emitAngleVariance);
    const double velocity = Varied(speed, speedVariance);
    particle.velocityX = velocity * ParticleCos(angle);
    particle.velocityY = velocity * ParticleSin(angle);
    // The radius moves from the varied maximum to the varied minimum over the lifespan. These
    // draws happen for both emitter types, though only the radial one uses them.
    particle.emitRadius = Varied(maxRadius, maxRadiusVariance);
    particle.emitRadiusDelta = (Varied(minRadius, minRadiusVariance) - particle.emitRadius) / lifespan;
    particle.emitRotation = Varied(emitAngle, emitAngleVariance);
    particle.emitRotationDelta = Varied(rotatePerSecond, rotatePerSecondVariance);
    particle.radialAcceleration = Varied(radialAcceleration, radialAccelerationVariance);
    particle.tangentialAcceleration = Varied(tangentialAcceleration, tangentialAccelerationVariance);

    const double firstSize = std::max(PARTICLE_MIN_SIZE, Varied(startSize, startSizeVariance));
    const double lastSize = std::max(PARTICLE_MIN_SIZE, Varied(endSize, endSizeVariance));
    // Frames narrower than two pixels have a half width of 0: they count as one pixel wide.
    const double frameWidth = std::max(1, 2 * mFrameLUT->front().particleHalfWidth);
    // Sizes are in pixels, and the scale is relative to the first frame. With a half width of 32,
    // size 16 gives scale 0.25; growing to 48 within 2 seconds adds 0.25 per second and ends at
    // 0.75.
    particle.scale = firstSize / frameWidth;
    particle.scaleDelta = (lastSize - firstSize) / lifespan / frameWidth;

    // Random starts fall within one loop of the animation: with a length of 8 the frame is at
    // least 0 and below 8.
    particle.frame = randomStartFrames ? mAnimationLoopLength * ParticleUnitDraw() : 0;
    particle.frameIdx = ToInt32(particle.frame);
    // Spreads the frames over the particle's life: 10 steps in 2 seconds make 5 per second.
    particle.frameDelta = mNumFrames / lifespan;

    // Unlike `Varied`, a colour channel without variance uses up no draw, so giving one a variance
    // shifts the draws that follow it.
    const auto channel = [](double base, double variance) {
        return variance == 0 ? base : Varied(base, variance);
    };
    const ParticleColorData& start = *mStartColor;
    const ParticleColorData& startVariance = *mStartColorVariance;
    const ParticleColorData& end = *mEndColor;
    const ParticleColorData& endVariance = *mEndColorVariance;
    const double startRed = channel(start.red, startVariance.red);
    const double startGreen = channel(start.green, startVariance.green);
    const double startBlue = channel(start.blue, startVariance.blue);
    const double startAlpha = channel(start.alpha, startVariance.alpha);
    const double endRed = channel(end.red, endVariance.red);
    const double endGreen = channel(end.green, endVariance.green);
    const double endBlue = channel(end.blue, endVariance.blue);
    const double endAlpha = channel(end.alpha, endVariance.alpha);
    particle.colorRed = startRed;
    particle.colorGreen = startGreen;
    particle.colorBlue = startBlue;
    particle.colorAlpha = startAlpha;
    particle.colorDeltaRed = (endRed - startRed) / lifespan;
    particle.colorDeltaGreen = (endGreen - startGreen) / lifespan;
    particle.colorDeltaBlue = (endBlue - startBlue) / lifespan;
    particle.colorDeltaAlpha = (endAlpha - startAlpha) / lifespan;

    double firstRotation = Varied(startRotation, startRotationVariance);
    double lastRotation = Varied(endRotation, endRotationVariance);
    // The emission angle is added to both ends, so the particle is turned but its spin stays the
    // same.
    if (emitAngleAlignedRotation) {
        firstRotation += angle;
        lastRotation += angle;
    }
    particle.rotation = firstRotation;
    particle.rotationDelta = (lastRotation - firstRotation) / lifespan;
    // Reused records may hold old factors, and `updateFactors` writes only those whose time is
    // set, so the others have to start at 1.
    particle.spawnFactor = 1;
    particle.fadeInFactor = 1;
    particle.fadeOutFactor = 1;
}

// Moves one particle on by a time step. It serves both the live particles and the fresh ones,
// which are advanced by the age they already have within the frame.
void ParticleSystem::advanceParticle(Particle& particle, double passedTime) {
    const double restTime = particle.totalTime - particle.currentTime;
    // Cut to the remaining life, so the values do not run past their end values and `currentTime`
    // stops at `totalTime`, which marks the particle for removal in the next update.
    passedTime = restTime > passedTime ? passedTime : restTime;
    particle.currentTime += passedTime;
    if (emitterType == EMITTER_TYPE_RADIAL) {
        particle.emitRotation += particle.emitRotationDelta * passedTime;
        particle.emitRadius += particle.emitRadiusDelta * passedTime;
        // The position follows from angle and radius alone, so velocity, gravity and accelerations
        // have no effect here. The minus sign puts the particle on the side opposite to the angle.
        particle.x = mEmitterPosition.x - ParticleCos(particle.emitRotation) * particle.emitRadius;
        particle.y = mEmitterPosition.y - ParticleSin(particle.emitRotation) * particle.emitRadius;
    } else if (particle.radialAcceleration != 0 || particle.tangentialAcceleration != 0) {
        const double distanceX = particle.x - particle.startX;
        const double distanceY = particle.y - particle.startY;
        const double distance =
            std::max(PARTICLE_MIN_DISTANCE, std::sqrt(distanceX * distanceX + distanceY * distanceY));
        // A unit vector pointing away from the start point. Closer than the minimum distance it
        // gets shorter and reaches 0 at the start point, where only gravity is left.
        const double radialX = distanceX / distance;
        const double radialY = distanceY / distance;
        // The tangential direction is the radial one turned by a quarter: at offset (3, 4) the
        // radial is (0.6, 0.8) and the tangential (-0.8, 0.6).
        particle.velocityX +=
            passedTime * (gravityX + radialX * particle.radialAcceleration - radialY * particle.tangentialAcceleration);
        particle.velocityY +=
            passedTime * (gravityY + radialY * particle.radialAcceleration + radialX * particle.tangentialAcceleration);
        // The position uses the velocity just updated, so swapping the two steps would change the
        // paths.
        particle.x += particle.velocityX * passedTime;
        particle.y += particle.velocityY * passedTime;
    } else {
        particle.velocityX += passedTime * gravityX;
        particle.velocityY += passedTime * gravityY;
        particle.x += particle.velocityX * passedTime;
        particle.y += particle.velocityY * passedTime;
    }
    particle.scale += particle.scaleDelta * passedTime;
    particle.rotation += particle.rotationDelta * passedTime;
    if (mAnimation) {
        particle.frame += particle.frameDelta * passedTime;
        // The upper bound keeps the last frame showing when the count runs past the table.
        particle.frameIdx = std::min(ToInt32(particle.frame), mFrameLUTLength - 1);
    }
    // Without tinting the colour, alpha included, stays at its start value.
    if (tinted) {
        particle.colorRed += particle.colorDeltaRed * passedTime;
        particle.colorGreen += particle.colorDeltaGreen * passedTime;
        particle.colorBlue += particle.colorDeltaBlue * passedTime;
        particle.colorAlpha += particle.colorDeltaAlpha * passedTime;
    }
}

// Runs in a fixed order: age and remove, emit, custom function, sort, factors, vertices, bounds.
// Each step reads what the ones before it have left.
void ParticleSystem::update(double, double passedTime) {
    mFrameTime += passedTime;
    const auto countDown = [this, passedTime] {
        if (mEmissionTime != ENDLESS) {
            mEmissionTime = std::max(0.0, mEmissionTime - passedTime);
        }
    };
    // A system waiting for records still spends its emission time, so it completes on schedule
    // even if it has shown nothing.
    if (mParticles.empty()) {
        if (mEmissionTime != 0) {
            countDown();
        } else if (!mCompleted) {
            // Once per cycle: a completed system that has given its records back has nothing more to cancel.
            complete();
        }
        return;
    }
    if (mEmitterObject) {
        emitter.x = mEmitterObject->x();
        emitter.y = mEmitterObject->y();
    }
    // Emission and motion read this copy, so changes to `emitter` take effect from the next update
    // on.
    mEmitterPosition = emitter;

    bool orderChanged = false;
    int32_t index = 0;
    while (index < mNumParticles) {
        Particle* particle = mParticles[static_cast<size_t>(index)];
        if (particle->currentTime < particle->totalTime) {
            advanceParticle(*particle, passedTime);
            ++index;
            continue;
        }
        particle->active = false;
        // A dead particle trades places with the last live one, which keeps the live ones in front
        // without shifting. With 5 live and slot 1 dead, slot 4 moves to slot 1 and 4 remain. The
        // index stays, because the particle moved in has not been advanced yet.
        --mNumParticles;
        if (index != mNumParticles) {
            std::swap(mParticles[static_cast<size_t>(index)], mParticles[static_cast<size_t>(mNumParticles)]);
            orderChanged = true;
        }
    }

    if (mEmissionTime != 0) {
        // Fills each free slot at once, and does so again in later updates as long as emission
        // time is left.
        if (mExplode) {
            while (mNumParticles < mMaxNumParticles) {
                initParticle(*mParticles[static_cast<size_t>(mNumParticles)]);
                ++mNumParticles;
            }
        } else {
            // At 50 per second the interval is 0.02. A frame of 0.05 emits three particles aged
            // 0.05, 0.03 and 0.01, and the remaining -0.01 delays the next one. This spreads them
            // as if emitted between frames.
            const double interval = 1 / mEmissionRate;
            while (mFrameTime > 0 && mNumParticles < mMaxCapacity) {
                Particle& particle = *mParticles[static_cast<size_t>(mNumParticles)];
                initParticle(particle);
                advanceParticle(particle, mFrameTime);
                ++mNumParticles;
                mFrameTime -= interval;
            }
        }
        // Counted down after emitting, so the update in which the time runs out still emits.
        countDown();
    }
    if (mEmissionTime == 0 && !mCompleted && mNumParticles == 0) {
        // Completing may return the records and drop the vertex data, so nothing below may run
        // after it.
        complete();
        return;
    }
    if (mParticles.empty()) {
        return;
    }
    if (customFunction) {
        // Receives the whole record list with the live count and can change particles before their
        // vertices are written.
        customFunction(mParticles, mNumParticles);
    }
    if ((orderChanged || forceSortFlag) && sortFunction) {
        // Sorts the inactive records as well, so `sortFunction` has to place active particles
        // before inactive ones to keep the first `mNumParticles` live. Like any comparison for
        // `std::sort` it must be a strict weak ordering.
        std::sort(mParticles.begin(), mParticles.end(),
                  [this](const Particle* left, const Particle* right) { return sortFunction(*left, *right); });
    }
    updateFactors();
    writeVertexData();
    if (mExactBounds) {
        updateExactBounds();
    }
}

// Spawn and fade times are fractions of a particle's life, not seconds. With a fade-in of 0.2, a
// particle at 0.05 of its life gets the factor 0.25.
void ParticleSystem::updateFactors() {
    for (int32_t index = 0; index < mNumParticles; ++index) {
        Particle& particle = *mParticles[static_cast<size_t>(index)];
        const double progress = particle.currentTime / particle.totalTime;
        if (mSpawnTime != 0) {
            particle.spawnFactor = progress < mSpawnTime ? progress / mSpawnTime : 1;
        }
        if (mFadeInTime != 0) {
            particle.fadeInFactor = progress < mFadeInTime ? progress / mFadeInTime : 1;
        }
        if (mFadeOutTime != 0) {
            // The fade-out looks at what is left of the life, so the factor falls to 0 exactly at
            // its end.
            const double rest = 1 - progress;
            particle.fadeOutFactor = rest < mFadeOutTime ? rest / mFadeOutTime : 1;
        }
    }
}

// Writes four complete vertices for each live particle in list order, which is also the drawing
// order: later particles cover earlier ones.
void ParticleSystem::writeVertexData() {
    std::vector<double>& raw = mVertexData->rawData;
    const ParticleFrameTable& frames = *mFrameLUT;
    for (int32_t index = 0; index < mNumParticles; ++index) {
        const Particle& particle = *mParticles[static_cast<size_t>(index)];
        // Clamped again because a custom function may have put an index outside the table.
        const ParticleFrame& frame = frames[static_cast<size_t>(std::clamp(particle.frameIdx, 0, mFrameLUTLength - 1))];
        // Holds the system's own alpha but not that of its parents, which is applied as a constant
        // while drawing.
        const double alpha = particle.colorAlpha * particle.fadeInFactor * particle.fadeOutFactor * pAlpha;
        // The spawn factor scales the size, so a particle grows out of its centre.
        const double halfWidth = frame.particleHalfWidth * particle.scale * particle.spawnFactor;
        const double halfHeight = frame.particleHalfHeight * particle.scale * particle.spawnFactor;
        double corners[PARTICLE_VERTICES][2] = {
            {-halfWidth, -halfHeight}, {halfWidth, -halfHeight}, {-halfWidth, halfHeight}, {halfWidth, halfHeight}};
        if (particle.rotation != 0) {
            const double cosine = ParticleCos(particle.rotation);
            const double sine = ParticleSin(particle.rotation);
            for (auto& corner : corners) {
                // Both old coordinates are saved, since each new one needs the two of them.
                const double dx = corner[0];
                const double dy = corner[1];
                corner[0] = dx * cosine - dy * sine;
                corner[1] = dx * sine + dy * cosine;
            }
        }
        // Same corner order as the positions above. The frame's width and height fields already
        // hold the right and bottom edges, so nothing is added.
        const double texCoords[PARTICLE_VERTICES][2] = {{frame.textureX, frame.textureY},
                                                        {frame.textureWidth, frame.textureY},
                                                        {frame.textureX, frame.textureHeight},
                                                        {frame.textureWidth, frame.textureHeight}};
        size_t offset = static_cast<size_t>(index) * PARTICLE_VERTICES * VertexData::ELEMENTS_PER_VERTEX;
        for (int32_t vertex = 0; vertex < PARTICLE_VERTICES; ++vertex) {
            raw[offset] = particle.x + corners[vertex][0];
            raw[offset + 1] = particle.y + corners[vertex][1];
            raw[offset + 2] = particle.colorRed;
            raw[offset + 3] = particle.colorGreen;
            raw[offset + 4] = particle.colorBlue;
            raw[offset + 5] = alpha;
            raw[offset + 6] = texCoords[vertex][0];
            raw[offset + 7] = texCoords[vertex][1];
            offset += VertexData::ELEMENTS_PER_VERTEX;
        }
    }
    // The raw values were written directly, so the vertex data has to be told about the change.
    mVertexData->noteChanged();
}

void ParticleSystem::updateExactBounds() {
    if (mNumParticles == 0) {
        *mExactBounds = Rectangle{};
        return;
    }
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = std::numeric_limits<double>::lowest();
    const std::vector<double>& raw = mVertexData->rawData;
    // Covers the system's own particles only, because the storage may still hold vertices of
    // merged siblings behind them.
    const size_t values = static_cast<size_t>(mNumParticles) * PARTICLE_VERTICES * VertexData::ELEMENTS_PER_VERTEX;
    for (size_t offset = 0; offset < values; offset += VertexData::ELEMENTS_PER_VERTEX) {
        minX = std::min(minX, raw[offset]);
        maxX = std::max(maxX, raw[offset]);
        minY = std::min(minY, raw[offset + 1]);
        maxY = std::max(maxY, raw[offset + 1]);
    }
    *mExactBounds = Rectangle{minX, minY, maxX - minX, maxY - minY};
}

// Without exact bounds a system on a stage reports the whole stage, whatever the target space,
// since its particles may be anywhere. Off stage it is an empty rectangle at its origin.
Rectangle ParticleSystem::getBounds(DisplayObject* targetSpace) {
    const bool ownSpace = targetSpace == nullptr || targetSpace == this;
    if (mExactBounds) {
        if (ownSpace) {
            return *mExactBounds;
        }
        return RectangleUtil::getPlacedBounds(*mExactBounds, getTransformationMatrix(targetSpace));
    }
    if (PlovetteStage* onStage = stage()) {
        return {0, 0, static_cast<double>(onStage->stageWidth), static_cast<double>(onStage->stageHeight)};
    }
    const Point origin = ownSpace ? Point{} : getTransformationMatrix(targetSpace).transformPoint(0, 0);
    return {origin.x, origin.y, 0, 0};
}

Rectangle ParticleSystem::stageBounds() {
    PlovetteStage* onStage = stage();
    return getBounds(onStage);
}

// `mFilter` remembers the wanted filter while merging takes the active one away. During a merge
// the memory is left alone, and `render` puts it back into effect.
void ParticleSystem::SetFilter(const Ref<FragmentFilter>& filter) {
    if (!mIsMerged) {
        mFilter = filter;
    }
    setFilter(filter);
}

// Asked of a sibling with the state of the system that leads the batch. A difference in one of the
// compared settings needs its own draw call.
bool ParticleSystem::isStateChange(bool otherTinted, double parentAlpha, const Ref<Texture>& otherTexture,
                                   bool otherPremultiplied, std::string_view otherSmoothing,
                                   std::string_view otherBlendMode, std::string_view blendFactorSource,
                                   std::string_view blendFactorDestination,
                                   const Ref<FragmentFilter>& otherFilter) const {
    // A system without particles adds nothing to the draw, so it does not interrupt a batch.
    if (mNumParticles == 0) {
        return false;
    }
    if (!mTexture || !otherTexture) {
        return true;
    }
    return mTexture->baseTexture() != otherTexture->baseTexture() || mTexture->isRepeat != otherTexture->isRepeat ||
           premultipliedAlpha != otherPremultiplied || mSmoothing != otherSmoothing ||
           tinted != (otherTinted || parentAlpha != 1) || blendMode() != otherBlendMode ||
           blendFuncSource != blendFactorSource || blendFuncDestination != blendFactorDestination ||
           mFilter != otherFilter;
}

// Appends the vertices of directly following siblings behind this system's own and returns how
// many particles were added. The first sibling that does not fit ends the run, because skipping it
// would change the drawing order.
int32_t ParticleSystem::mergeFollowingSiblings() {
    DisplayObjectContainer* container = parent();
    if (container == nullptr) {
        return 0;
    }
    const int32_t bufferLimit = TheParticleShared().bufferSize;
    int32_t merged = 0;
    const int32_t own = container->getChildIndex(this);
    for (int32_t index = own + 1; index < container->pNumChildren; ++index) {
        auto sibling = As<ParticleSystem>(container->pChildren[static_cast<size_t>(index)]);
        if (!sibling || sibling->mParticles.empty() ||
            sibling->isStateChange(tinted, pAlpha, mTexture, premultipliedAlpha, mSmoothing, blendMode(),
                                   blendFuncSource, blendFuncDestination, mFilter) ||
            mNumParticles + merged + sibling->mNumParticles > bufferLimit) {
            break;
        }
        // With 100 own particles, 50 already merged and 30 to come, 720 vertices are needed.
        const int32_t needed = (mNumParticles + merged + sibling->mNumParticles) * PARTICLE_VERTICES;
        if (mVertexData->numVertices() < needed) {
            // Grows once, to what the merged draws need; later frames reuse it.
            mVertexData->setNumVertices(needed);
            mUploadScratch.resize(mVertexData->rawData.size());
        }
        sibling->mVertexData->copyTo(*mVertexData, (mNumParticles + merged) * PARTICLE_VERTICES, 0,
                                     sibling->mNumParticles * PARTICLE_VERTICES);
        merged += sibling->mNumParticles;
        // The flag makes the sibling's own `render` draw nothing this frame. Its filter is taken
        // off as well, and that same `render` restores it.
        sibling->mIsMerged = true;
        sibling->setFilter(nullptr);
        // A merged sibling's area counts only where it meets the batch so far (its own clip does the rest).
        mBatchBounds = RectangleUtil::intersect(mBatchBounds, sibling->stageBounds()).isEmpty()
                           ? mBatchBounds
                           : Rectangle{std::min(mBatchBounds.x, sibling->stageBounds().x),
                                       std::min(mBatchBounds.y, sibling->stageBounds().y),
                                       std::max(mBatchBounds.right(), sibling->stageBounds().right()) -
                                           std::min(mBatchBounds.x, sibling->stageBounds().x),
                                       std::max(mBatchBounds.bottom(), sibling->stageBounds().bottom()) -
                                           std::min(mBatchBounds.y, sibling->stageBounds().y)};
    }
    return merged;
}

// A merged system draws nothing, since its particles went out with the leader. Filter and flag are
// restored at the end, so merging is decided anew each frame.
void ParticleSystem::render(RenderSupport& support, double parentAlpha) {
    mNumBatchedParticles = 0;
    // Must be set before merging, which extends this rectangle by the siblings' areas.
    mBatchBounds = stageBounds();
    if (mNumParticles > 0) {
        if (!mBatching) {
            renderCustom(support, parentAlpha);
        } else if (!mIsMerged) {
            mNumBatchedParticles = mergeFollowingSiblings();
            renderCustom(support, parentAlpha);
        }
    }
    setFilter(mFilter);
    mIsMerged = false;
}

// Draws the system's own particles plus the merged ones from a single buffer.
void ParticleSystem::renderCustom(RenderSupport& support, double alpha) {
    ParticleShared& shared = TheParticleShared();
    if (shared.numberOfBuffers > 0) {
        // Each draw takes the next buffer, 0, 1, 2, 0 with three of them, so it does not overwrite
        // the one just handed to the GPU, which may still be reading it.
        shared.ringPosition = (shared.ringPosition + 1) % shared.numberOfBuffers;
    }
    if (mNumParticles == 0 || shared.vertexBuffers.empty() || !shared.indexBuffer) {
        return;
    }
    Ref<GpuContext> context = Plovette::context();
    if (!context) {
        throw MissingContextError();
    }
    Ref<GpuTexture> base = mTexture->baseTexture();
    if (!base || !base->isValid()) {
        return;  // the texture went with a lost context and has not come back yet
    }
    // Quads gathered before this system have to be drawn first, or they would end up on top of the
    // particles.
    support.finishQuadBatch();
    support.drawCount += 1;
    // The vertices carry the system's own alpha; the constant adds what the containers above it give.
    const auto inherited = static_cast<float>(alpha);
    // Premultiplied colours must fade together with alpha: 0.5 gives (0.5, 0.5, 0.5, 0.5), but (1,
    // 1, 1, 0.5) for straight colours.
    const float channels = premultipliedAlpha ? inherited : 1.0F;
    const std::array<float, 4> alphaConstant{channels, channels, channels, inherited};
    context->setBlendFactors(ParticleBlendFactor(blendFuncSource), ParticleBlendFactor(blendFuncDestination));
    Ref<GpuProgram> program = ParticleProgram(tinted, *mTexture, mSmoothing);
    if (!program) {
        return;
    }
    Matrix3D mvp;
    MatrixUtil::convertTo3D(support.mvpMatrix(), mvp);
    std::array<float, 16> matrixValues{};
    mvp.copyColumnMajor(matrixValues);
    context->setProgram(program);
    static const GpuUniformName alphaUniform("uAlpha");
    context->setProgramConstants(alphaUniform, alphaConstant);
    static const GpuUniformName mvpMatrixUniform("uMvpMatrix");
    context->setProgramConstants(mvpMatrixUniform, matrixValues);

    // The shared buffers may be smaller than the system, and particles beyond their size are not
    // drawn.
    const int32_t count = std::min(shared.bufferSize, mNumParticles + mNumBatchedParticles);
    const size_t values = static_cast<size_t>(count) * PARTICLE_VERTICES * VertexData::ELEMENTS_PER_VERTEX;
    // Converts the doubles to floats. The scratch buffer is resized together with the vertex data,
    // so it is large enough.
    std::copy(mVertexData->rawData.begin(), mVertexData->rawData.begin() + static_cast<ptrdiff_t>(values),
              mUploadScratch.begin());
    const Ref<GpuVertexBuffer>& buffer = shared.vertexBuffers[static_cast<size_t>(shared.ringPosition)];
    buffer->uploadFromFloats(std::span<const float>(mUploadScratch.data(), values), 0, count * PARTICLE_VERTICES);
    context->setVertexBufferAt(0, buffer, VertexData::POSITION_OFFSET, VertexFormat::Float2);
    // Only the tinted program takes the colour input, so the attribute is left unbound otherwise.
    if (tinted) {
        context->setVertexBufferAt(1, buffer, VertexData::COLOR_OFFSET, VertexFormat::Float4);
    }
    context->setVertexBufferAt(2, buffer, VertexData::TEXCOORD_OFFSET, VertexFormat::Float2);
    context->setTextureAt(0, base,
                          RenderSupport::getTextureSampling(mTexture->hasMipMapping, mTexture->isRepeat, mSmoothing));
    support.pushClipRect(mBatchBounds);
    // Each particle is a quad of two triangles.
    context->drawTriangles(shared.indexBuffer, 0, count * 2);
    support.popClipRect();
    // Clears the texture and attribute slots so that the next draw does not inherit them.
    context->setTextureAt(0, nullptr);
    context->setVertexBufferAt(2, nullptr);
    context->setVertexBufferAt(1, nullptr);
    context->setVertexBufferAt(0, nullptr);
}

// Can be called repeatedly; only the first call has an effect.
void ParticleSystem::dispose() {
    if (mDisposed) {
        return;
    }
    // The signals go first, so the `stop` below sends no cancel signal to listeners.
    if (mCompletedSignal) {
        Signal::releaseSignal(mCompletedSignal);
        mCompletedSignal = nullptr;
    }
    if (mCancelSignal) {
        Signal::releaseSignal(mCancelSignal);
        mCancelSignal = nullptr;
    }
    auto& instances = TheParticleShared().instances;
    std::erase_if(instances, [this](const Weak<ParticleSystem>& system) {
        return system.get() == this || system.get() == nullptr;
    });
    // Returns the records, and with a fixed pool may hand them to another system right away.
    stop(true);
    mVertexData = nullptr;
    mIsMerged = false;
    mFilter = nullptr;
    setFilter(nullptr);
    removeFromParent();
    DisplayObject::dispose();
    mDisposed = true;
}

// Copies the options into the system. Angles arrive in degrees and are kept in radians, so 90
// becomes about 1.5708.
void ParticleSystem::parseSystemOptions(const ParticleSystemOptions& options) {
    constexpr double DEGREES = std::numbers::pi / 180;
    mAnimation = options.isAnimated;
    mLoops = static_cast<int32_t>(options.loops);
    randomStartFrames = options.randomStartFrames;
    tinted = options.tinted;
    premultipliedAlpha = options.premultipliedAlpha;
    emitAngleAlignedRotation = options.emitAngleAlignedRotation;
    forceSortFlag = options.forceSortFlag;
    mFirstFrame = static_cast<int32_t>(options.firstFrame);
    mLastFrame = options.lastFrame;
    // Both ends count: frames 0 to 7 make a loop of 8.
    mAnimationLoopLength = mLastFrame - mFirstFrame + 1;
    mSpawnTime = options.spawnTime;
    mFadeInTime = options.fadeInTime;
    mFadeOutTime = options.fadeOutTime;
    emitterType = ToInt32(options.emitterType);
    // Limited while still unsigned, so a huge value cannot turn negative in the cast.
    mMaxNumParticles = static_cast<int32_t>(std::min<uint32_t>(options.maxParticles, MAX_CAPACITY));
    emitter = {options.sourceX, options.sourceY};
    mEmitterPosition = emitter;
    emitterXVariance = options.sourceVarianceX;
    emitterYVariance = options.sourceVarianceY;
    startSize = options.startParticleSize;
    startSizeVariance = options.startParticleSizeVariance;
    endSize = options.finishParticleSize;
    endSizeVariance = options.finishParticleSizeVariance;
    speed = options.speed;
    speedVariance = options.speedVariance;
    gravityX = options.gravityX;
    gravityY = options.gravityY;
    radialAcceleration = options.radialAcceleration;
    radialAccelerationVariance = options.radialAccelerationVariance;
    tangentialAcceleration = options.tangentialAcceleration;
    tangentialAccelerationVariance = options.tangentialAccelerationVariance;
    maxRadius = options.maxRadius;
    maxRadiusVariance = options.maxRadiusVariance;
    minRadius = options.minRadius;
    minRadiusVariance = options.minRadiusVariance;
    mLifespan = options.lifespan;
    // Has to follow the lifespan, because the setter caps the variance by it.
    setLifespanVariance(options.lifespanVariance);
    emitAngle = options.angle * DEGREES;
    emitAngleVariance = options.angleVariance * DEGREES;
    startRotation = options.rotationStart * DEGREES;
    startRotationVariance = options.rotationStartVariance * DEGREES;
    endRotation = options.rotationEnd * DEGREES;
    endRotationVariance = options.rotationEndVariance * DEGREES;
    rotatePerSecond = options.rotatePerSecond * DEGREES;
    rotatePerSecondVariance = options.rotatePerSecondVariance * DEGREES;
    mEmissionTimePredefined = options.duration < 0 ? ENDLESS : options.duration;
    // Colours are copied by value into the system's own records, so later changes to the options
    // do not reach it.
    mStartColor->copyFrom(*options.startColor);
    mStartColorVariance->copyFrom(*options.startColorVariance);
    mEndColor->copyFrom(*options.finishColor);
    mEndColorVariance->copyFrom(*options.finishColorVariance);
    blendFuncSource = options.blendFuncSource;
    blendFuncDestination = options.blendFuncDestination;
    setExactBounds(options.excactBounds);
    mExplode = options.explode;
    mTexture = options.texture;
    mFilter = options.filter;
    customFunction = options.customFunction;
    sortFunction = options.sortFunction;
    if (options.mFrameLUT && !options.mFrameLUT->empty()) {
        // The table is shared with the options, not copied.
        mFrameLUT = options.mFrameLUT;
    }
    if (mFrameLUT) {
        mFrameLUTLength = static_cast<int32_t>(mFrameLUT->size());
        // Random starts reserve one loop: a table of 32 frames with a loop of 8 leaves 23 steps,
        // so a start below 8 ends below 31, inside the table.
        mNumFrames = mFrameLUTLength - 1 - (randomStartFrames && mAnimation ? mAnimationLoopLength : 0);
    } else {
        // Without a table `OnConstructed` supplies one of a single frame, and the step count of 0
        // keeps the animation still.
        mFrameLUTLength = 0;
        mNumFrames = 0;
    }
}

// The reverse of `parseSystemOptions`: radians go back to degrees. A given target is overwritten
// and returned; otherwise a new one is made.
Ref<ParticleSystemOptions> ParticleSystem::exportSystemOptions(Ref<ParticleSystemOptions> target) const {
    constexpr double RADIANS = 180 / std::numbers::pi;
    if (!target) {
        target = New<ParticleSystemOptions>(mTexture);
    }
    ParticleSystemOptions& options = *target;
    options.isAnimated = mAnimation;
    // Negative counts become 0 before the cast, which would otherwise turn them into huge unsigned
    // numbers.
    options.loops = static_cast<uint32_t>(std::max(mLoops, 0));
    options.randomStartFrames = randomStartFrames;
    options.tinted = tinted;
    options.premultipliedAlpha = premultipliedAlpha;
    options.emitAngleAlignedRotation = emitAngleAlignedRotation;
    options.forceSortFlag = forceSortFlag;
    options.firstFrame = static_cast<uint32_t>(std::max(mFirstFrame, 0));
    options.lastFrame = mLastFrame;
    options.spawnTime = mSpawnTime;
    options.fadeInTime = mFadeInTime;
    options.fadeOutTime = mFadeOutTime;
    options.emitterType = emitterType;
    options.maxParticles = static_cast<uint32_t>(mMaxNumParticles);
    // Exports the position used by the last update, which may lag behind a newer `emitter`.
    options.sourceX = mEmitterPosition.x;
    options.sourceY = mEmitterPosition.y;
    options.sourceVarianceX = emitterXVariance;
    options.sourceVarianceY = emitterYVariance;
    options.startParticleSize = startSize;
    options.startParticleSizeVariance = startSizeVariance;
    options.finishParticleSize = endSize;
    options.finishParticleSizeVariance = endSizeVariance;
    options.speed = speed;
    options.speedVariance = speedVariance;
    options.gravityX = gravityX;
    options.gravityY = gravityY;
    options.radialAcceleration = radialAcceleration;
    options.radialAccelerationVariance = radialAccelerationVariance;
    options.tangentialAcceleration = tangentialAcceleration;
    options.tangentialAccelerationVariance = tangentialAccelerationVariance;
    options.maxRadius = maxRadius;
    options.maxRadiusVariance = maxRadiusVariance;
    options.minRadius = minRadius;
    options.minRadiusVariance = minRadiusVariance;
    options.lifespan = mLifespan;
    options.lifespanVariance = mLifespanVariance;
    options.angle = emitAngle * RADIANS;
    options.angleVariance = emitAngleVariance * RADIANS;
    options.rotationStart = startRotation * RADIANS;
    options.rotationStartVariance = startRotationVariance * RADIANS;
    options.rotationEnd = endRotation * RADIANS;
    options.rotationEndVariance = endRotationVariance * RADIANS;
    options.rotatePerSecond = rotatePerSecond * RADIANS;
    options.rotatePerSecondVariance = rotatePerSecondVariance * RADIANS;
    // An endless duration is written as -1, which `parseSystemOptions` reads back as endless.
    options.duration = mEmissionTimePredefined == ENDLESS ? -1 : mEmissionTimePredefined;
    // The four colours are handed over by reference, not copied, so changing them in the exported
    // options also changes this system.
    options.startColor = mStartColor;
    options.startColorVariance = mStartColorVariance;
    options.finishColor = mEndColor;
    options.finishColorVariance = mEndColorVariance;
    options.blendFuncSource = blendFuncSource;
    options.blendFuncDestination = blendFuncDestination;
    options.excactBounds = mExactBounds.has_value();
    options.texture = mTexture;
    options.filter = mFilter;
    options.customFunction = customFunction;
    options.sortFunction = sortFunction;
    // Exporting the table lets a system made from these options reuse it instead of building its
    // own.
    options.mFrameLUT = mFrameLUT;
    return target;
}

}  // namespace tl
