#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CustomSignal.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/particles/ParticleSystemOptions.h"

namespace tl {

class Texture;
class VertexData;

/// A cloud of textured, coloured quads simulated on the processor and drawn with one draw call; following sibling
/// systems of the same render state join that draw. An emitter of the gravity or the radial kind spawns particles
/// at a steady rate or in bursts, and each particle moves, turns, grows, fades and steps through its frames.
///
/// All systems share a pool of particle records, a ring of vertex buffers, one index buffer, sine and cosine
/// tables and one random generator; `init` sets them up once the 2D layer has its context.
class ParticleSystem final : public DisplayObject {
public:
    using Signal = CustomSignal<Ref<ParticleSystem>>;

    static constexpr int32_t EMITTER_TYPE_GRAVITY = 0;
    static constexpr int32_t EMITTER_TYPE_RADIAL = 1;
    static constexpr int32_t MAX_CAPACITY = 16383;
    static constexpr double ENDLESS = std::numeric_limits<double>::max();

    /// Default of each new system's `autoClearOnComplete`.
    static bool autoClearOnCompleteDefault;

    // Shared resources.
    static void init(int32_t poolSize = MAX_CAPACITY, bool fixed = false, int32_t bufferSize = 0,
                     int32_t numberOfBuffers = 1);
    /// Makes the shared buffers again on the layer's new context; the layer calls it after its listeners.
    static void onSharedContextRestored();
    /// `disposeBuffers` then `disposePool`.
    static void disposeShared();
    static void disposeBuffers();
    static void disposePool();
    static uint32_t particlesInPool();
    static uint32_t poolSize();
    static int32_t bufferSize();
    static int32_t numberOfBuffers();

    /// Fails with "config must not be null" without options.
    explicit ParticleSystem(const Ref<ParticleSystemOptions>& config);
    ~ParticleSystem() override;
    void OnConstructed() override;

    void start(double duration = 0);
    void stop(bool clear = false);
    void pause() { mPlaying = false; }
    void resume() { mPlaying = true; }
    /// Whether the system holds particle records afterwards; false for a disposed system.
    bool reset();
    /// One simulation step of `passedTime` seconds; `time` plays no part.
    void update(double time, double passedTime);
    void render(RenderSupport& support, double parentAlpha) override;
    Rectangle getBounds(DisplayObject* targetSpace) override;
    void dispose() override;

    void parseSystemOptions(const ParticleSystemOptions& options);
    Ref<ParticleSystemOptions> exportSystemOptions(Ref<ParticleSystemOptions> target = nullptr) const;
    void SetFilter(const Ref<FragmentFilter>& filter);
    bool isStateChange(bool tinted, double parentAlpha, const Ref<Texture>& texture, bool premultipliedAlpha,
                       std::string_view smoothing, std::string_view blendMode, std::string_view blendFactorSource,
                       std::string_view blendFactorDestination, const Ref<FragmentFilter>& filter) const;
    const Ref<Signal>& completedSignal();
    const Ref<Signal>& cancelSignal();

    int32_t numParticles() const { return mNumParticles; }
    int32_t capacity() const;
    int32_t maxCapacity() const { return mMaxCapacity; }
    int32_t maxNumParticles() const { return mMaxNumParticles; }
    double emissionRate() const { return mEmissionRate; }
    double cycleDuration() const { return mMaxNumParticles / mEmissionRate; }
    bool emitting() const { return mEmissionTime != 0; }
    bool playing() const { return mPlaying; }
    bool completed() const { return mCompleted; }
    bool disposed() const { return mDisposed; }
    double lifespan() const { return mLifespan; }
    double lifespanVariance() const { return mLifespanVariance; }
    void setLifespanVariance(double value);
    double spawnTime() const { return mSpawnTime; }
    double fadeInTime() const { return mFadeInTime; }
    double fadeOutTime() const { return mFadeOutTime; }
    bool exactBounds() const { return mExactBounds.has_value(); }
    void setExactBounds(bool value);
    const std::string& smoothing() const { return mSmoothing; }
    /// Only "none", "bilinear" and "trilinear"; others are ignored.
    void setSmoothing(std::string_view value);
    const Ref<ParticleColorData>& startColor() const { return mStartColor; }
    const Ref<ParticleColorData>& startColorVariance() const { return mStartColorVariance; }
    const Ref<ParticleColorData>& endColor() const { return mEndColor; }
    const Ref<ParticleColorData>& endColorVariance() const { return mEndColorVariance; }
    double emitterX() const { return emitter.x; }
    double emitterY() const { return emitter.y; }
    const Ref<DisplayObject>& emitterObject() const { return mEmitterObject; }
    const Ref<Texture>& texture() const { return mTexture; }
    bool batching() const { return mBatching; }
    /// The live particles, in the first `numParticles` slots.
    const std::vector<Particle*>& particles() const { return mParticles; }
    const Ref<VertexData>& vertexData() const { return mVertexData; }

    // Plain values in the units held: pixels, seconds, radians.
    int32_t emitterType = EMITTER_TYPE_GRAVITY;
    double emitterXVariance = 0;
    double emitterYVariance = 0;
    double emitAngle = 0;
    double emitAngleVariance = 0;
    bool emitAngleAlignedRotation = false;
    double startSize = 20;
    double startSizeVariance = 0;
    double endSize = 20;
    double endSizeVariance = 0;
    double startRotation = 0;
    double startRotationVariance = 0;
    double endRotation = 0;
    double endRotationVariance = 0;
    double speed = 0;
    double speedVariance = 0;
    double gravityX = 0;
    double gravityY = 0;
    double radialAcceleration = 0;
    double radialAccelerationVariance = 0;
    double tangentialAcceleration = 0;
    double tangentialAccelerationVariance = 0;
    double maxRadius = 0;
    double maxRadiusVariance = 0;
    double minRadius = 0;
    double minRadiusVariance = 0;
    double rotatePerSecond = 0;
    double rotatePerSecondVariance = 0;
    bool premultipliedAlpha = true;
    bool tinted = true;
    bool randomStartFrames = false;
    std::string blendFuncSource = "one";
    std::string blendFuncDestination = "oneMinusSourceAlpha";
    ParticleSystemOptions::CustomFunction customFunction;
    ParticleSystemOptions::SortFunction sortFunction;

    Point emitter;
    bool forceSortFlag = false;
    bool autoClearOnComplete = true;

private:
    void computeMaxCapacity();
    bool getParticlesFromPool();
    void returnParticlesToPool();
    void initParticle(Particle& particle);
    void advanceParticle(Particle& particle, double passedTime);
    void complete();
    void updateFactors();
    void writeVertexData();
    void updateExactBounds();
    void renderCustom(RenderSupport& support, double alpha);
    void onAddedToStage();
    int32_t mergeFollowingSiblings();
    Rectangle stageBounds();

    Ref<Texture> mTexture;
    Ref<FragmentFilter> mFilter;
    std::string mSmoothing = "bilinear";
    bool mBatching = true;
    std::optional<Rectangle> mExactBounds;
    Ref<DisplayObject> mEmitterObject;
    Point mEmitterPosition;
    Ref<ParticleColorData> mStartColor = New<ParticleColorData>(1, 1, 1, 1);
    Ref<ParticleColorData> mStartColorVariance = New<ParticleColorData>();
    Ref<ParticleColorData> mEndColor = New<ParticleColorData>(1, 1, 1, 1);
    Ref<ParticleColorData> mEndColorVariance = New<ParticleColorData>();
    std::shared_ptr<ParticleFrameTable> mFrameLUT;
    int32_t mFrameLUTLength = 0;
    double mNumFrames = 0;
    int32_t mFirstFrame = 0;
    int32_t mLastFrame = -1;
    int32_t mLoops = 1;
    double mAnimationLoopLength = 0;
    bool mAnimation = false;
    bool mExplode = false;
    double mLifespan = 1;
    double mLifespanVariance = 0;
    double mSpawnTime = 0;
    double mFadeInTime = 0;
    double mFadeOutTime = 0;
    int32_t mMaxNumParticles = 0;

    std::vector<Particle*> mParticles;
    int32_t mNumParticles = 0;
    Ref<VertexData> mVertexData;
    std::vector<float> mUploadScratch;
    int32_t mMaxCapacity = 0;
    double mEmissionRate = 0;
    double mEmissionTime = 0;
    double mEmissionTimePredefined = 0;
    double mFrameTime = 0;
    bool mPlaying = false;
    bool mCompleted = false;
    bool mDisposed = false;
    bool mIsMerged = false;
    int32_t mNumBatchedParticles = 0;
    Rectangle mBatchBounds;
    Ref<Signal> mCompletedSignal;
    Ref<Signal> mCancelSignal;
};

}  // namespace tl
