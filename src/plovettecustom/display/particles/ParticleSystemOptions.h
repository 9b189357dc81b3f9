#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "plovettecustom/display/particles/Particle.h"

namespace tl {

class FragmentFilter;
class Texture;
class Value;
class XmlElement;

/// The frame table of a particle effect: the texture rectangles that its particles show, in order.
using ParticleFrameTable = std::vector<ParticleFrame>;

/// The whole configuration of one 2D particle effect, read from a particle description: emitter, lives, sizes,
/// angles, speeds, accelerations, radii, colours, blend factors, the frame animation over an atlas and the
/// extensions (spawn growth, fades, exact bounds, bursts). It builds the frame table that particles walk.
class ParticleSystemOptions final : public virtual Object {
public:
    using CustomFunction = Callback<void(std::vector<Particle*>&, int32_t)>;
    /// Orders two particles: true when the first goes before the second.
    using SortFunction = std::function<bool(const Particle&, const Particle&)>;

    /// Frame tables longer than this are refused: hostile loop counts would otherwise exhaust memory.
    static constexpr size_t MAX_FRAME_TABLE_LENGTH = 65536;

    /// Requires a texture; reads the description when one is given.
    explicit ParticleSystemOptions(const Ref<Texture>& texture, std::shared_ptr<const XmlElement> atlasXML = nullptr,
                                   const XmlElement* config = nullptr);

    /// Reads a description into the target (new options when null), sets its texture and atlas and rebuilds the
    /// frame table. Fails with an argument error on an unknown blend-factor code or an unmatched frame name.
    static Ref<ParticleSystemOptions> fromXML(const XmlElement& config, const Ref<Texture>& texture,
                                              std::shared_ptr<const XmlElement> atlasXML = nullptr,
                                              Ref<ParticleSystemOptions> target = nullptr);

    void updateFrameLUT();
    /// Built on first read.
    const std::shared_ptr<ParticleFrameTable>& frameLUT();
    /// Every option but `animationLength`; colours and the frame table are shared with the source.
    Ref<ParticleSystemOptions> clone(Ref<ParticleSystemOptions> target = nullptr) const;
    /// Assigns the entries of a map to the options of the same name, skipping the others; rebuilds the frame table.
    ParticleSystemOptions& appendFromObject(const Value& object);

    const std::string& firstFrameName() const { return mFirstFrameName; }
    void setFirstFrameName(std::string_view name);
    const std::string& lastFrameName() const { return mLastFrameName; }
    void setLastFrameName(std::string_view name);

    Ref<Texture> texture;
    std::shared_ptr<const XmlElement> atlasXML;
    double emitterType = 0;
    uint32_t maxParticles = 10;
    double sourceX = 0;
    double sourceY = 0;
    double sourceVarianceX = 0;
    double sourceVarianceY = 0;
    double lifespan = 1;
    double lifespanVariance = 0;
    double angle = 0;
    double angleVariance = 0;
    bool emitAngleAlignedRotation = false;
    double startParticleSize = 20;
    double startParticleSizeVariance = 0;
    double finishParticleSize = 20;
    double finishParticleSizeVariance = 0;
    double rotationStart = 0;
    double rotationStartVariance = 0;
    double rotationEnd = 0;
    double rotationEndVariance = 0;
    double duration = 2;
    double gravityX = 0;
    double gravityY = 0;
    double speed = 50;
    double speedVariance = 0;
    double radialAcceleration = 0;
    double radialAccelerationVariance = 0;
    double tangentialAcceleration = 0;
    double tangentialAccelerationVariance = 0;
    double maxRadius = 100;
    double maxRadiusVariance = 0;
    double minRadius = 0;
    double minRadiusVariance = 0;
    double rotatePerSecond = 0;
    double rotatePerSecondVariance = 0;
    Ref<ParticleColorData> startColor = New<ParticleColorData>(1, 1, 1, 1);
    Ref<ParticleColorData> startColorVariance = New<ParticleColorData>();
    Ref<ParticleColorData> finishColor = New<ParticleColorData>(1, 1, 1, 1);
    Ref<ParticleColorData> finishColorVariance = New<ParticleColorData>();
    std::string blendFuncSource = "one";
    std::string blendFuncDestination = "oneMinusSourceAlpha";
    bool tinted = true;
    bool premultipliedAlpha = true;
    double spawnTime = 0;
    double fadeInTime = 0;
    double fadeOutTime = 0;
    bool excactBounds = false;
    bool explode = false;
    bool isAnimated = false;
    uint32_t firstFrame = 0;
    int32_t lastFrame = -1;
    double animationLength = 1;
    uint32_t loops = 1;
    bool randomStartFrames = false;
    Ref<FragmentFilter> filter;
    CustomFunction customFunction;
    SortFunction sortFunction;
    bool forceSortFlag = false;
    std::shared_ptr<ParticleFrameTable> mFrameLUT;

    /// The blend factor name of an OpenGL code, or null for an unknown code.
    static const char* BlendFactorForCode(int32_t code);

private:
    void readXml(const XmlElement& config);
    void updateFrameLUTFromAtlas(const XmlElement& atlas);
    void updateFrameLUTFromTexture();
    int32_t frameIndexForName(std::string_view name) const;

    std::string mFirstFrameName;
    std::string mLastFrameName;
};

}  // namespace tl
