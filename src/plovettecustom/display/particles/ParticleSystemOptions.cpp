/*
 * Turns an XML particle description, or a loosely typed value object, into a set of emitter
 * options plus a table of texture frames. Reading goes through small helpers that accept a number
 * at the start of a text and tell a missing element from an unreadable one. Values are read first
 * and the frame table is built last, because the build uses the texture, the atlas, the frame
 * range and the loop count, and writes corrected values back to those fields. The table is held by
 * shared pointer, so clones use the same one until one of them builds its own.
 */
#include "plovettecustom/display/particles/ParticleSystemOptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Value.h"
#include "base/Xml.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/textures/ConcreteTexture.h"
#include "plovettecustom/textures/SubTexture.h"

namespace tl {

namespace {

// Lower limit in seconds for a life span read from XML: a described 0 becomes 0.01, so the stored
// span stays above zero.
constexpr double OPTIONS_MIN_LIFESPAN = 0.01;
// Marks a value that was not given, where 0 would be a valid value. NaN compares unequal to
// everything, itself included, so test for it with std::isnan and not with ==.
constexpr double PARTICLE_MISSING = std::numeric_limits<double>::quiet_NaN();

/// The longest start of the text that reads as a decimal number, as a number; none without one.
std::optional<double> ParticleLeadingNumber(std::string_view text) {
    // The cast to unsigned char is needed here and below: the character tests are undefined for
    // negative values, which a plain char can hold for bytes outside ASCII.
    size_t index = 0;
    while (index < text.size() && std::isspace(static_cast<unsigned char>(text[index]))) {
        ++index;
    }
    const size_t start = index;
    if (index < text.size() && (text[index] == '+' || text[index] == '-')) {
        ++index;
    }
    // Counts digits on both sides of the point, so ".5" and "5." are numbers while ".", "-" and
    // "+." are not.
    size_t digits = 0;
    while (index < text.size() && std::isdigit(static_cast<unsigned char>(text[index]))) {
        ++index;
        ++digits;
    }
    if (index < text.size() && text[index] == '.') {
        ++index;
        while (index < text.size() && std::isdigit(static_cast<unsigned char>(text[index]))) {
            ++index;
            ++digits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    // The number ends here unless a complete exponent follows. "2e3x" gives 2000, but "2e" and
    // "2e+" have no exponent digits, so they end before the "e" and give 2.
    size_t end = index;
    if (index < text.size() && (text[index] == 'e' || text[index] == 'E')) {
        size_t exponent = index + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const size_t exponentDigits = exponent;
        while (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) {
            ++exponent;
        }
        if (exponent > exponentDigits) {
            end = exponent;
        }
    }
    return TextToNumber(text.substr(start, end - start));
}

/// The leading whole number of the text; none without one.
std::optional<double> ParticleLeadingInteger(std::string_view text) {
    const std::optional<double> number = ParticleLeadingNumber(text);
    if (!number) {
        return std::nullopt;
    }
    // Cuts toward zero rather than rounding: "7.9" gives 7 and "-1.7" gives -1. An exponent counts
    // before the cut, so "1e2" gives 100.
    return std::trunc(*number);
}

// True for the word "true" in any letter case, or for a leading whole number above zero. "1" and
// "2" are true; "0", "-1", "yes" and "0.9", which is cut to 0, are false.
bool ParticleFlag(std::string_view text) {
    const std::string lower = Text::ToLowerAscii(text);
    if (lower == "true") {
        return true;
    }
    const std::optional<double> integer = ParticleLeadingInteger(text);
    return integer && *integer > 0;
}

/// The "value" attribute of the named child, or null when the child is missing.
const std::string* ParticleValueText(const XmlElement& config, std::string_view name) {
    const XmlElement* element = config.child(name);
    if (element == nullptr) {
        return nullptr;
    }
    // A child without a "value" attribute yields an empty text instead of null, so null means only
    // that the child is missing. The object is static because callers keep the returned pointer
    // after this function ends.
    static const std::string EMPTY;
    const std::string* value = element->findAttribute("value");
    return value != nullptr ? value : &EMPTY;
}

// Falls back to 0 both for a missing element and for text without a number. Where these cases must
// be told from a real 0, use ParticleOptionalNumber.
double ParticleNumber(const XmlElement& config, std::string_view name) {
    const std::string* text = ParticleValueText(config, name);
    return text == nullptr ? 0 : ParticleLeadingNumber(*text).value_or(0);
}

/// A number that may be absent: none when the element is missing or holds no number.
std::optional<double> ParticleOptionalNumber(const XmlElement& config, std::string_view name) {
    const std::string* text = ParticleValueText(config, name);
    return text == nullptr ? std::nullopt : ParticleLeadingNumber(*text);
}

// Gives a whole number still held as a double; callers narrow it with ParticleCount or ToInt32
// where the field needs that.
double ParticleInteger(const XmlElement& config, std::string_view name) {
    const std::string* text = ParticleValueText(config, name);
    return text == nullptr ? 0 : ParticleLeadingInteger(*text).value_or(0);
}

// A missing element reads as false here, while ReadKeptParticleFlag leaves the target as it was.
bool ParticleFlagValue(const XmlElement& config, std::string_view name) {
    const std::string* text = ParticleValueText(config, name);
    return text != nullptr && ParticleFlag(*text);
}

/// Reads a flag only when its element is present.
void ReadKeptParticleFlag(const XmlElement& config, std::string_view name, bool& target) {
    // Presence of the element decides, not its content: an element without a usable value still
    // sets the flag to false.
    if (config.child(name) != nullptr) {
        target = ParticleFlagValue(config, name);
    }
}

// Like ReadKeptParticleFlag: a missing element keeps the target's value, but a present one without
// a number sets it to 0.
void ReadKeptParticleNumber(const XmlElement& config, std::string_view name, double& target) {
    if (config.child(name) != nullptr) {
        target = ParticleNumber(config, name);
    }
}

// Reads a named attribute such as "x" instead of "value". A missing element, a missing attribute
// and unreadable text all give NaN, so the caller can tell an unset coordinate from 0.
double ParticleAttribute(const XmlElement& config, std::string_view name, std::string_view attribute) {
    const XmlElement* element = config.child(name);
    if (element == nullptr) {
        return PARTICLE_MISSING;
    }
    const std::string* text = element->findAttribute(attribute);
    return text == nullptr ? PARTICLE_MISSING : ParticleLeadingNumber(*text).value_or(PARTICLE_MISSING);
}

// Treats the four channels separately: one that is missing or unreadable keeps the value already
// in the colour. An element with only red="0.5" changes red and leaves green, blue and alpha
// alone.
void ReadParticleColor(const XmlElement& config, std::string_view name, ParticleColorData& color) {
    const XmlElement* element = config.child(name);
    if (element == nullptr) {
        return;
    }
    const std::pair<const char*, double*> channels[] = {
        {"red", &color.red}, {"green", &color.green}, {"blue", &color.blue}, {"alpha", &color.alpha}};
    for (const auto& [attribute, channel] : channels) {
        if (const std::string* text = element->findAttribute(attribute)) {
            if (const std::optional<double> value = ParticleLeadingNumber(*text)) {
                *channel = *value;
            }
        }
    }
}

// Ties one blend factor's numeric code to its two spellings: `name` is what the options store,
// `upperName` is accepted only when reading XML.
struct NamedParticleBlendFactor {
    int32_t code;
    const char* name;
    const char* upperName;
};

// The codes are the OpenGL blend constants, which descriptions may hold as plain numbers. Both
// lookups scan the table from the start, so its order has no effect on the result as long as codes
// and names stay unique.
constexpr std::array<NamedParticleBlendFactor, 10> PARTICLE_BLEND_FACTORS = {{
    {0, "zero", "ZERO"},
    {1, "one", "ONE"},
    {768, "sourceColor", "SOURCE_COLOR"},
    {769, "oneMinusSourceColor", "ONE_MINUS_SOURCE_COLOR"},
    {770, "sourceAlpha", "SOURCE_ALPHA"},
    {771, "oneMinusSourceAlpha", "ONE_MINUS_SOURCE_ALPHA"},
    {772, "destinationAlpha", "DESTINATION_ALPHA"},
    {773, "oneMinusDestinationAlpha", "ONE_MINUS_DESTINATION_ALPHA"},
    {774, "destinationColor", "DESTINATION_COLOR"},
    {775, "oneMinusDestinationColor", "ONE_MINUS_DESTINATION_COLOR"},
}};

// Accepts a code or an upper-case name and returns the stored spelling: "770" and "SOURCE_ALPHA"
// both give "sourceAlpha". A number is tried as a code only, never as a name.
std::string ReadParticleBlendFactor(const XmlElement& config, std::string_view name) {
    const std::string* text = ParticleValueText(config, name);
    const std::string value = text == nullptr ? "" : *text;
    if (!ParticleLeadingNumber(value)) {
        for (const NamedParticleBlendFactor& factor : PARTICLE_BLEND_FACTORS) {
            if (value == factor.upperName) {
                return factor.name;
            }
        }
    }
    // Text that is neither a number nor a listed name arrives here as code 0 and so gives "zero",
    // as does a missing element. Only a number outside the table, such as 5, reaches the throw.
    const int32_t code = ToInt32(ParticleLeadingInteger(value).value_or(0));
    if (const char* factor = ParticleSystemOptions::BlendFactorForCode(code)) {
        return factor;
    }
    throw ArgumentError("unsupported blending function: " + std::to_string(code));
}

// Keeps counts and frame positions from going below zero before they are stored unsigned: -3
// becomes 0.
uint32_t ParticleCount(double value) {
    return value <= 0 ? 0 : ToUint32(value);
}

/// The native pixel size of the texture's root.
std::pair<double, double> ParticleRootNativeSize(Texture& texture) {
    if (ConcreteTexture* root = texture.rootTexture()) {
        return {root->nativeWidth(), root->nativeHeight()};
    }
    // Without a concrete root, the pixel size is worked out from the size in points times the
    // scale, cut to whole pixels: 100.3 at scale 2 gives 200.
    return {std::trunc(texture.width() * texture.scale()), std::trunc(texture.height() * texture.scale())};
}

// Lists the regions in the order of the atlas, and a region's position in this list is its frame
// number. Name lookup and table building both use this list, so their numbers agree. The pointers
// refer into the atlas and are valid only while it lives.
std::vector<const XmlElement*> AtlasSubTextures(const XmlElement& atlas) {
    return atlas.childrenNamed("SubTexture");
}

}  // namespace

// Returns null for a code outside the table, so the result must be checked before it becomes a
// string. A non-null result points to a literal and never expires.
const char* ParticleSystemOptions::BlendFactorForCode(int32_t code) {
    for (const NamedParticleBlendFactor& factor : PARTICLE_BLEND_FACTORS) {
        if (factor.code == code) {
            return factor.name;
        }
    }
    return nullptr;
}

// Refuses a null texture, since building the frame table dereferences it. Without a config the
// fields keep their defaults and the table is built on the first call of `frameLUT`. The atlas
// parameter is empty after the move in the initializer list, so the body must not read it.
ParticleSystemOptions::ParticleSystemOptions(const Ref<Texture>& texture, std::shared_ptr<const XmlElement> atlasXML,
                                             const XmlElement* config)
    : texture(texture), atlasXML(std::move(atlasXML)) {
    if (!texture) {
        throw ArgumentError("texture must not be null");
    }
    if (config != nullptr) {
        readXml(*config);
        updateFrameLUT();
    }
}

// Fills the given target, or a new object when there is none, and returns it. In a reused target,
// settings that readXml reads only when present keep their earlier values, while the others are
// overwritten even if the description lacks them.
Ref<ParticleSystemOptions> ParticleSystemOptions::fromXML(const XmlElement& config, const Ref<Texture>& texture,
                                                          std::shared_ptr<const XmlElement> atlasXML,
                                                          Ref<ParticleSystemOptions> target) {
    if (!target) {
        target = New<ParticleSystemOptions>(texture, atlasXML);
    }
    // Texture and atlas must be in place first: readXml looks frame names up in the atlas, and the
    // table build needs both.
    target->texture = texture;
    target->atlasXML = std::move(atlasXML);
    target->readXml(config);
    target->updateFrameLUT();
    return target;
}

// Copies the description into the fields without building the frame table; the callers do that
// afterwards. Missing plain numbers become 0, missing positions and gravity become NaN, and
// missing colours and the settings at the end keep their values. An unsupported blend code or an
// unknown frame name throws out of here.
void ParticleSystemOptions::readXml(const XmlElement& config) {
    sourceX = ParticleAttribute(config, "sourcePosition", "x");
    sourceY = ParticleAttribute(config, "sourcePosition", "y");
    sourceVarianceX = ParticleAttribute(config, "sourcePositionVariance", "x");
    sourceVarianceY = ParticleAttribute(config, "sourcePositionVariance", "y");
    gravityX = ParticleAttribute(config, "gravity", "x");
    gravityY = ParticleAttribute(config, "gravity", "y");
    emitterType = ParticleInteger(config, "emitterType");
    maxParticles = ParticleCount(ParticleInteger(config, "maxParticles"));
    // Kept as an optional so that the fallback below can tell an unreadable or missing value from
    // one that was given as 0.
    std::optional<double> life = ParticleOptionalNumber(config, "particleLifeSpan");
    lifespan = std::max(life.value_or(OPTIONS_MIN_LIFESPAN), OPTIONS_MIN_LIFESPAN);
    std::optional<double> lifeVariance = ParticleOptionalNumber(config, "particleLifespanVariance");
    lifespanVariance = lifeVariance.value_or(0);
    startParticleSize = ParticleNumber(config, "startParticleSize");
    startParticleSizeVariance = ParticleNumber(config, "startParticleSizeVariance");
    finishParticleSize = ParticleNumber(config, "finishParticleSize");
    std::optional<double> finishVariance = ParticleOptionalNumber(config, "finishParticleSizeVariance");
    finishParticleSizeVariance = finishVariance.value_or(0);
    angle = ParticleNumber(config, "angle");
    angleVariance = ParticleNumber(config, "angleVariance");
    rotationStart = ParticleNumber(config, "rotationStart");
    rotationStartVariance = ParticleNumber(config, "rotationStartVariance");
    rotationEnd = ParticleNumber(config, "rotationEnd");
    rotationEndVariance = ParticleNumber(config, "rotationEndVariance");
    emitAngleAlignedRotation = ParticleFlagValue(config, "emitAngleAlignedRotation");
    speed = ParticleNumber(config, "speed");
    speedVariance = ParticleNumber(config, "speedVariance");
    radialAcceleration = ParticleNumber(config, "radialAcceleration");
    // Here and for the tangential variance the XML key is shorter than the field name, so the two
    // can't be derived from each other.
    radialAccelerationVariance = ParticleNumber(config, "radialAccelVariance");
    tangentialAcceleration = ParticleNumber(config, "tangentialAcceleration");
    tangentialAccelerationVariance = ParticleNumber(config, "tangentialAccelVariance");
    maxRadius = ParticleNumber(config, "maxRadius");
    maxRadiusVariance = ParticleNumber(config, "maxRadiusVariance");
    minRadius = ParticleNumber(config, "minRadius");
    minRadiusVariance = ParticleNumber(config, "minRadiusVariance");
    rotatePerSecond = ParticleNumber(config, "rotatePerSecond");
    rotatePerSecondVariance = ParticleNumber(config, "rotatePerSecondVariance");
    ReadParticleColor(config, "startColor", *startColor);
    ReadParticleColor(config, "startColorVariance", *startColorVariance);
    ReadParticleColor(config, "finishColor", *finishColor);
    ReadParticleColor(config, "finishColorVariance", *finishColorVariance);
    blendFuncSource = ReadParticleBlendFactor(config, "blendFuncSource");
    blendFuncDestination = ReadParticleBlendFactor(config, "blendFuncDestination");
    duration = ParticleNumber(config, "duration");

    // Older descriptions spell three keys differently.
    if (!life) {
        // The other spelling counts only when the first gave no number. A description with both
        // uses particleLifeSpan for the span but particleLifespanVariance for its variance.
        if (const std::optional<double> other = ParticleOptionalNumber(config, "particleLifespan")) {
            lifespan = std::max(*other, OPTIONS_MIN_LIFESPAN);
        }
    }
    if (!lifeVariance) {
        lifespanVariance = ParticleOptionalNumber(config, "particleLifeSpanVariance").value_or(0);
    }
    if (!finishVariance) {
        finishParticleSizeVariance = ParticleOptionalNumber(config, "FinishParticleSizeVariance").value_or(0);
    }
    // Must follow the fallbacks, which can change either value. The variance may not exceed the
    // span, so span minus variance never drops below zero: a span of 2 with a variance of 3 gets a
    // variance of 2.
    lifespanVariance = std::min(lifespanVariance, lifespan);

    if (const XmlElement* animation = config.child("animation")) {
        ReadKeptParticleFlag(*animation, "isAnimated", isAnimated);
        if (const std::string* first = ParticleValueText(*animation, "firstFrame")) {
            setFirstFrameName(*first);
            // The name is empty after the call when the text gave -1. The number is then read
            // directly, and ParticleCount makes it 0.
            if (mFirstFrameName.empty()) {
                firstFrame = ParticleCount(ParticleLeadingInteger(*first).value_or(0));
            }
        }
        if (const std::string* last = ParticleValueText(*animation, "lastFrame")) {
            setLastFrameName(*last);
            if (mLastFrameName.empty()) {
                // Reached by "-1", which stays -1 here because the field is signed. The atlas
                // build takes that value as "up to the last region".
                lastFrame = ToInt32(ParticleLeadingInteger(*last).value_or(0));
            }
        }
        // Comes after both frame settings, because it starts from the first frame just read and
        // replaces whatever last frame was given.
        if (animation->child("numberOfAnimatedFrames") != nullptr) {
            animationLength = ParticleInteger(*animation, "numberOfAnimatedFrames");
            lastFrame = ToInt32(firstFrame + animationLength);
        }
        if (animation->child("loops") != nullptr) {
            loops = ParticleCount(ParticleInteger(*animation, "loops"));
        }
        ReadKeptParticleFlag(*animation, "randomStartFrames", randomStartFrames);
    }
    // From here on a missing element leaves the current value, so defaults, or the earlier
    // settings of a reused target, stay in force.
    ReadKeptParticleFlag(config, "tinted", tinted);
    ReadKeptParticleFlag(config, "premultipliedAlpha", premultipliedAlpha);
    ReadKeptParticleNumber(config, "spawnTime", spawnTime);
    ReadKeptParticleNumber(config, "fadeInTime", fadeInTime);
    ReadKeptParticleNumber(config, "fadeOutTime", fadeOutTime);
    ReadKeptParticleFlag(config, "excactBounds", excactBounds);
    ReadKeptParticleFlag(config, "explode", explode);
}

// Turns a frame name into its position in the atlas. Without an atlas, or when the text starts
// with a number, that number is the answer and no region is looked up, so "3" and "3_spark" both
// give 3.
int32_t ParticleSystemOptions::frameIndexForName(std::string_view name) const {
    if (!atlasXML || ParticleLeadingNumber(name)) {
        return ToInt32(ParticleLeadingInteger(name).value_or(0));
    }
    int32_t found = -1;
    int32_t position = 0;
    for (const XmlElement* element : AtlasSubTextures(*atlasXML)) {
        if (element->attribute("name") == name) {
            // The scan goes on after a hit so that a second region of the same name is noticed;
            // picking either silently would make the frame depend on atlas order.
            if (found != -1) {
                throw ArgumentError("Particle frame name matches more than one region: " + std::string(name));
            }
            found = position;
        }
        ++position;
    }
    // A name without a region throws, so the callers see -1 only when the text itself was the
    // number -1.
    if (found == -1) {
        throw ArgumentError("Particle frame name matches no region: " + std::string(name));
    }
    return found;
}

// Sets the frame and its name together, or clears the name and leaves the frame alone when the
// index is -1. The frame table is not rebuilt: one already built keeps showing the old range until
// updateFrameLUT runs.
void ParticleSystemOptions::setFirstFrameName(std::string_view name) {
    const int32_t index = frameIndexForName(name);
    if (index != -1) {
        firstFrame = ParticleCount(index);
        mFirstFrameName = name;
    } else {
        mFirstFrameName.clear();
    }
}

// Works like setFirstFrameName, but stores the index signed.
void ParticleSystemOptions::setLastFrameName(std::string_view name) {
    const int32_t index = frameIndexForName(name);
    if (index != -1) {
        lastFrame = index;
        mLastFrameName = name;
    } else {
        mLastFrameName.clear();
    }
}

// Builds the table on first use and then returns the same one. Later changes to the frame fields
// don't reach it without a call of updateFrameLUT.
const std::shared_ptr<ParticleFrameTable>& ParticleSystemOptions::frameLUT() {
    if (!mFrameLUT) {
        updateFrameLUT();
    }
    return mFrameLUT;
}

void ParticleSystemOptions::updateFrameLUT() {
    if (atlasXML && !AtlasSubTextures(*atlasXML).empty()) {
        updateFrameLUTFromAtlas(*atlasXML);
    } else {
        // An atlas without regions gives nothing to animate: the whole texture is the one frame.
        updateFrameLUTFromTexture();
    }
}

// Builds one table entry per frame to show, with all loops written out one after the other. Needs
// at least one region, which updateFrameLUT checks, because count - 1 is used as the highest
// frame. The corrected range, loop count and flags are stored back in the fields.
void ParticleSystemOptions::updateFrameLUTFromAtlas(const XmlElement& atlas) {
    const std::vector<const XmlElement*> regions = AtlasSubTextures(atlas);
    const auto count = static_cast<int32_t>(regions.size());
    const auto [nativeWidth, nativeHeight] = ParticleRootNativeSize(*texture);
    firstFrame = std::min(firstFrame, static_cast<uint32_t>(count - 1));
    // -1 stands for no chosen end. With 5 regions it becomes 5 here and is cut to 4, the last
    // region, by the clamp below.
    if (lastFrame == -1) {
        lastFrame = count;
    }
    // With no first frame chosen, a sub-texture picks it by its place in the sheet. On a 512 pixel
    // wide sheet a clip x of 0.25 is pixel 128, so the region at 128 with equal y, width and
    // height becomes the first frame. Without a match it stays 0.
    if (const auto subTexture = As<SubTexture>(texture); subTexture && firstFrame == 0) {
        const Rectangle clip = subTexture->clipping();
        for (int32_t index = 0; index < count; ++index) {
            const XmlElement& region = *regions[static_cast<size_t>(index)];
            // The comparison is exact, and a region lacking one of the attributes yields NaN and
            // so never matches.
            if (region.attributeNumber("x", PARTICLE_MISSING) == clip.x * nativeWidth &&
                region.attributeNumber("y", PARTICLE_MISSING) == clip.y * nativeHeight &&
                region.attributeNumber("width", PARTICLE_MISSING) == clip.width * nativeWidth &&
                region.attributeNumber("height", PARTICLE_MISSING) == clip.height * nativeHeight) {
                firstFrame = static_cast<uint32_t>(index);
                break;
            }
        }
    }
    // Puts the end inside the atlas and not before the start, so a run has at least one frame.
    // First 4 and last 2 give the single frame 4; first 2 and last 9 of 5 regions give frames 2 to
    // 4.
    lastFrame = std::max(static_cast<int32_t>(firstFrame), std::min(lastFrame, count - 1));
    const int32_t framesInRun = lastFrame - static_cast<int32_t>(firstFrame) + 1;
    isAnimated = isAnimated && framesInRun > 1;
    // A description without a usable loop count still shows its frames once: an empty table has nothing to draw.
    loops = std::max(loops, 1U);
    // Without animation one run is enough. With animation and random starts one run is added: 4
    // frames in 2 loops take 12 entries, so even a start at entry 3 has the 8 wanted entries
    // ahead.
    if (!isAnimated) {
        loops = 1;
    } else if (randomStartFrames) {
        loops += 1;
    }
    // Random starts need the whole run in the table even without animation; with neither, only the
    // first frame is stored.
    const int32_t framesPerRun = isAnimated || randomStartFrames ? framesInRun : 1;
    // Checked before anything is reserved, so a huge loop count ends in this error and not in a
    // huge allocation. Both factors are widened before they are multiplied.
    if (static_cast<size_t>(loops) * static_cast<size_t>(framesPerRun) > MAX_FRAME_TABLE_LENGTH) {
        throw ArgumentError("Particle frame table is limited to 65536 frames.");
    }
    // Filled aside and swapped in at the end: holders of the old table keep it unchanged, and a
    // throw on the way leaves the current one in place.
    auto table = std::make_shared<ParticleFrameTable>();
    table->reserve(static_cast<size_t>(loops) * static_cast<size_t>(framesPerRun));
    for (uint32_t run = 0; run < loops; ++run) {
        for (int32_t frame = 0; frame < framesPerRun; ++frame) {
            const XmlElement& region = *regions[firstFrame + static_cast<size_t>(frame)];
            table->emplace_back(nativeWidth, nativeHeight, region.attributeNumber("x"), region.attributeNumber("y"),
                                region.attributeNumber("width"), region.attributeNumber("height"));
        }
    }
    // A single entry leaves nothing to step through or choose from, so both flags go off.
    isAnimated = isAnimated && table->size() > 1;
    randomStartFrames = randomStartFrames && table->size() > 1;
    mFrameLUT = std::move(table);
}

// Makes a table of one entry and turns animation and random starts off.
void ParticleSystemOptions::updateFrameLUTFromTexture() {
    auto table = std::make_shared<ParticleFrameTable>();
    if (const auto subTexture = As<SubTexture>(texture)) {
        const auto [rootWidth, rootHeight] = ParticleRootNativeSize(*texture);
        const Rectangle clip = subTexture->clipping();
        const Texture& parent = *subTexture->parent();
        // The clip is a fraction of the parent, so it is multiplied by the parent's pixel size: a
        // parent 256 wide at scale 2 has 512 pixels, and a clip x of 0.25 starts at pixel 128.
        const double parentWidth = parent.width() * parent.scale();
        const double parentHeight = parent.height() * parent.scale();
        table->emplace_back(rootWidth, rootHeight, clip.x * parentWidth, clip.y * parentHeight,
                            clip.width * parentWidth, clip.height * parentHeight);
    } else {
        const double width = texture->width();
        const double height = texture->height();
        table->emplace_back(width, height, 0, 0, width, height);
    }
    isAnimated = false;
    randomStartFrames = false;
    mFrameLUT = std::move(table);
}

// Copies field by field into the target or a new object, so a newly added option needs its own
// line here. The target keeps its own animationLength.
Ref<ParticleSystemOptions> ParticleSystemOptions::clone(Ref<ParticleSystemOptions> target) const {
    if (!target) {
        target = New<ParticleSystemOptions>(texture, atlasXML);
    }
    const double keptAnimationLength = target->animationLength;
    ParticleSystemOptions& copy = *target;
    copy.texture = texture;
    copy.atlasXML = atlasXML;
    copy.emitterType = emitterType;
    copy.maxParticles = maxParticles;
    copy.sourceX = sourceX;
    copy.sourceY = sourceY;
    copy.sourceVarianceX = sourceVarianceX;
    copy.sourceVarianceY = sourceVarianceY;
    copy.lifespan = lifespan;
    copy.lifespanVariance = lifespanVariance;
    copy.angle = angle;
    copy.angleVariance = angleVariance;
    copy.emitAngleAlignedRotation = emitAngleAlignedRotation;
    copy.startParticleSize = startParticleSize;
    copy.startParticleSizeVariance = startParticleSizeVariance;
    copy.finishParticleSize = finishParticleSize;
    copy.finishParticleSizeVariance = finishParticleSizeVariance;
    copy.rotationStart = rotationStart;
    copy.rotationStartVariance = rotationStartVariance;
    copy.rotationEnd = rotationEnd;
    copy.rotationEndVariance = rotationEndVariance;
    copy.duration = duration;
    copy.gravityX = gravityX;
    copy.gravityY = gravityY;
    copy.speed = speed;
    copy.speedVariance = speedVariance;
    copy.radialAcceleration = radialAcceleration;
    copy.radialAccelerationVariance = radialAccelerationVariance;
    copy.tangentialAcceleration = tangentialAcceleration;
    copy.tangentialAccelerationVariance = tangentialAccelerationVariance;
    copy.maxRadius = maxRadius;
    copy.maxRadiusVariance = maxRadiusVariance;
    copy.minRadius = minRadius;
    copy.minRadiusVariance = minRadiusVariance;
    copy.rotatePerSecond = rotatePerSecond;
    copy.rotatePerSecondVariance = rotatePerSecondVariance;
    // The handles are copied, not the colours: both objects then refer to the same colour data,
    // and a change made through one shows in the other.
    copy.startColor = startColor;
    copy.startColorVariance = startColorVariance;
    copy.finishColor = finishColor;
    copy.finishColorVariance = finishColorVariance;
    copy.blendFuncSource = blendFuncSource;
    copy.blendFuncDestination = blendFuncDestination;
    copy.tinted = tinted;
    copy.premultipliedAlpha = premultipliedAlpha;
    copy.spawnTime = spawnTime;
    copy.fadeInTime = fadeInTime;
    copy.fadeOutTime = fadeOutTime;
    copy.excactBounds = excactBounds;
    copy.explode = explode;
    copy.isAnimated = isAnimated;
    copy.firstFrame = firstFrame;
    copy.lastFrame = lastFrame;
    copy.loops = loops;
    copy.randomStartFrames = randomStartFrames;
    copy.filter = filter;
    copy.customFunction = customFunction;
    copy.sortFunction = sortFunction;
    copy.forceSortFlag = forceSortFlag;
    // The finished table is shared rather than rebuilt, so the range, loops and flags copied above
    // stay exactly as the source settled them.
    copy.mFrameLUT = mFrameLUT;
    copy.mFirstFrameName = mFirstFrameName;
    copy.mLastFrameName = mLastFrameName;
    copy.animationLength = keptAnimationLength;
    return target;
}

// Overwrites only those options that the object holds with the expected type; missing, mistyped
// and unknown entries are passed over silently. Returns this object so that calls can be chained.
ParticleSystemOptions& ParticleSystemOptions::appendFromObject(const Value& object) {
    using NumberField = double ParticleSystemOptions::*;
    using FlagField = bool ParticleSystemOptions::*;
    // Member pointers name a field without tying it to an object, so one static table serves every
    // instance. An option missing from these tables is not read.
    static const std::pair<std::string_view, NumberField> NUMBERS[] = {
        {"emitterType", &ParticleSystemOptions::emitterType},
        {"sourceX", &ParticleSystemOptions::sourceX},
        {"sourceY", &ParticleSystemOptions::sourceY},
        {"sourceVarianceX", &ParticleSystemOptions::sourceVarianceX},
        {"sourceVarianceY", &ParticleSystemOptions::sourceVarianceY},
        {"lifespan", &ParticleSystemOptions::lifespan},
        {"lifespanVariance", &ParticleSystemOptions::lifespanVariance},
        {"angle", &ParticleSystemOptions::angle},
        {"angleVariance", &ParticleSystemOptions::angleVariance},
        {"startParticleSize", &ParticleSystemOptions::startParticleSize},
        {"startParticleSizeVariance", &ParticleSystemOptions::startParticleSizeVariance},
        {"finishParticleSize", &ParticleSystemOptions::finishParticleSize},
        {"finishParticleSizeVariance", &ParticleSystemOptions::finishParticleSizeVariance},
        {"rotationStart", &ParticleSystemOptions::rotationStart},
        {"rotationStartVariance", &ParticleSystemOptions::rotationStartVariance},
        {"rotationEnd", &ParticleSystemOptions::rotationEnd},
        {"rotationEndVariance", &ParticleSystemOptions::rotationEndVariance},
        {"duration", &ParticleSystemOptions::duration},
        {"gravityX", &ParticleSystemOptions::gravityX},
        {"gravityY", &ParticleSystemOptions::gravityY},
        {"speed", &ParticleSystemOptions::speed},
        {"speedVariance", &ParticleSystemOptions::speedVariance},
        {"radialAcceleration", &ParticleSystemOptions::radialAcceleration},
        {"radialAccelerationVariance", &ParticleSystemOptions::radialAccelerationVariance},
        {"tangentialAcceleration", &ParticleSystemOptions::tangentialAcceleration},
        {"tangentialAccelerationVariance", &ParticleSystemOptions::tangentialAccelerationVariance},
        {"maxRadius", &ParticleSystemOptions::maxRadius},
        {"maxRadiusVariance", &ParticleSystemOptions::maxRadiusVariance},
        {"minRadius", &ParticleSystemOptions::minRadius},
        {"minRadiusVariance", &ParticleSystemOptions::minRadiusVariance},
        {"rotatePerSecond", &ParticleSystemOptions::rotatePerSecond},
        {"rotatePerSecondVariance", &ParticleSystemOptions::rotatePerSecondVariance},
        {"spawnTime", &ParticleSystemOptions::spawnTime},
        {"fadeInTime", &ParticleSystemOptions::fadeInTime},
        {"fadeOutTime", &ParticleSystemOptions::fadeOutTime},
        {"animationLength", &ParticleSystemOptions::animationLength},
    };
    static const std::pair<std::string_view, FlagField> FLAGS[] = {
        {"emitAngleAlignedRotation", &ParticleSystemOptions::emitAngleAlignedRotation},
        {"tinted", &ParticleSystemOptions::tinted},
        {"premultipliedAlpha", &ParticleSystemOptions::premultipliedAlpha},
        {"excactBounds", &ParticleSystemOptions::excactBounds},
        {"explode", &ParticleSystemOptions::explode},
        {"isAnimated", &ParticleSystemOptions::isAnimated},
        {"randomStartFrames", &ParticleSystemOptions::randomStartFrames},
        {"forceSortFlag", &ParticleSystemOptions::forceSortFlag},
    };
    for (const auto& [name, field] : NUMBERS) {
        if (object.has(name) && object.get(name).isNumber()) {
            this->*field = object.get(name).asNumber();
        }
    }
    for (const auto& [name, field] : FLAGS) {
        if (object.has(name) && object.get(name).isBool()) {
            this->*field = object.get(name).asBool();
        }
    }
    // Not static, unlike the tables above: these pointers lead to the fields of this very object.
    const std::pair<std::string_view, uint32_t*> counts[] = {
        {"maxParticles", &maxParticles}, {"firstFrame", &firstFrame}, {"loops", &loops}};
    for (const auto& [name, field] : counts) {
        if (object.has(name) && object.get(name).isNumber()) {
            *field = ParticleCount(object.get(name).asNumber());
        }
    }
    // Read apart from the counts because it is signed: ParticleCount would turn -1, the mark for
    // no chosen end, into 0.
    if (object.has("lastFrame") && object.get("lastFrame").isNumber()) {
        lastFrame = object.get("lastFrame").asInt();
    }
    for (const auto& [name, field] : {std::pair<std::string_view, std::string*>{"blendFuncSource", &blendFuncSource},
                                      {"blendFuncDestination", &blendFuncDestination}}) {
        if (object.has(name) && object.get(name).isText()) {
            *field = object.get(name).asText();
        }
    }
    // Runs after all fields are set, since the range, loops and flags shape the table, and
    // replaces any table built before.
    updateFrameLUT();
    return *this;
}

}  // namespace tl
