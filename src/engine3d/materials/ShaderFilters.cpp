/*
 * Turns the settings of each layer into shader uniforms and texture bindings. For one layer,
 * define() names the shader code to switch on, applyConstants() writes the uniforms that code
 * reads and bindTextures() fills its fixed sampler unit; the three must agree with the shader.
 * Setters store a value and then call touch(), which draws a new version from one counter shared
 * by every filter, so that a material can tell its constants are out of date. Public fields are
 * written directly, and for TextureMapFilter changed() reports such a write. Clones share their
 * textures with the original but take a version of their own.
 */
#include "engine3d/materials/ShaderFilters.h"

#include <array>

#include "engine3d/Scene3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/CubeTexture3D.h"
#include "engine3d/materials/DrawContext.h"
#include "engine3d/materials/RenderState.h"

namespace tl {

namespace {

constexpr double FILTER_BYTE_SCALE = 1.0 / 255.0;
// Each kind of texture has a unit to itself, so that layers of different kinds can be bound
// together in one draw without displacing each other. The shader's samplers have to read from the
// same numbers.
constexpr int32_t FILTER_UNIT_DIFFUSE = 0;
constexpr int32_t FILTER_UNIT_NORMAL = 1;
constexpr int32_t FILTER_UNIT_LIGHT = 2;
constexpr int32_t FILTER_UNIT_REFLECTION = 3;
constexpr int32_t FILTER_UNIT_SPHERE_REFLECTION = 4;
constexpr int32_t FILTER_UNIT_SPECULAR = 5;

// The increment comes before the return, so the first version is 1 and 0 is never handed out. As
// all filters draw from this one counter, putting one filter in the place of another also shows as
// a change, even if neither was edited.
uint64_t NextFilterVersion() {
    static uint64_t counter = 0;
    return ++counter;
}

// Unpacks 0xRRGGBB into reals from 0 to 1 and puts the caller's own value, unscaled, in the fourth
// place. For example 0xFF8000 with 0.5 gives (1, 0.502, 0, 0.5). Bits above the lowest 24 are
// masked away, so an alpha byte in the colour has no effect.
std::array<float, 4> FilterColor(uint32_t color, double fourth) {
    return {static_cast<float>(((color >> 16) & 0xFF) * FILTER_BYTE_SCALE),
            static_cast<float>(((color >> 8) & 0xFF) * FILTER_BYTE_SCALE),
            static_cast<float>((color & 0xFF) * FILTER_BYTE_SCALE), static_cast<float>(fourth)};
}

// With no texture set, the unit is left as it was rather than cleared. The upload is asked for at
// bind time with the context being drawn with, so filters hold no GPU handle themselves.
void BindFilterTexture(DrawContext& context, int32_t unit, const Ref<Texture3D>& texture) {
    if (texture) {
        context.scene->noteTexture(texture);
        context.state->setTextureAt(unit, texture->upload(context.state->context()), texture->sampling);
    }
}

/// Scale and offset of a layer's texture coordinates, with the set they are read from.
void ApplyCoordinates(RenderState& state, const GpuUniformName& transformUniform, const GpuUniformName& setUniform,
                      const TextureCoordinates& coordinates) {
    // Scale goes in the first two places and offset in the last two, the same layout as
    // uUvTransform of TextureMapFilter. An untouched layer sends (1, 1, 0, 0), which leaves
    // coordinates as they are.
    const std::array<float, 4> transform = {
        static_cast<float>(coordinates.scaleU), static_cast<float>(coordinates.scaleV),
        static_cast<float>(coordinates.offsetU), static_cast<float>(coordinates.offsetV)};
    state.setConstants(transformUniform, transform);
    // The set's index is sent as a real, since constants are passed as floats.
    const std::array<float, 1> set = {static_cast<float>(coordinates.set)};
    state.setConstants(setUniform, set);
}

}  // namespace

ShaderFilter::ShaderFilter() : mVersion(NextFilterVersion()) {}

// Takes a fresh number instead of adding one to its own, which could land on a version that
// another filter already has.
void ShaderFilter::touch() {
    mVersion = NextFilterVersion();
}

ColorFilter::ColorFilter(uint32_t color, double alpha, Blend blend) : mColor(color), mAlpha(alpha), mBlend(blend) {}

// The blend has no setter, so the define stays the same for the filter's whole life; changing only
// colour or alpha never calls for another program.
std::string_view ColorFilter::define() const {
    return mBlend == Blend::Alpha ? "COLOR_ALPHA_LAYER" : "COLOR_LAYER";
}

void ColorFilter::setColor(uint32_t color) {
    mColor = color;
    touch();
}

void ColorFilter::setAlpha(double alpha) {
    mAlpha = alpha;
    touch();
}

// The two blends write to separate uniforms because a material may hold one layer of each; with a
// shared name the second would overwrite the first. The names are static, so they are built on the
// first call and not again for each draw.
void ColorFilter::applyConstants(RenderState& state) const {
    static const GpuUniformName colorUniform("uColor");
    static const GpuUniformName alphaColorUniform("uAlphaColor");
    state.setConstants(mBlend == Blend::Alpha ? alphaColorUniform : colorUniform, FilterColor(mColor, mAlpha));
}

Ref<ShaderFilter> ColorFilter::clone() const {
    return New<ColorFilter>(mColor, mAlpha, mBlend);
}

TextureMapFilter::TextureMapFilter(const Ref<Texture3D>& texture) : texture(texture) {}

void TextureMapFilter::applyConstants(RenderState& state) const {
    const std::array<float, 4> transform = {static_cast<float>(scaleU), static_cast<float>(scaleV),
                                            static_cast<float>(offsetU), static_cast<float>(offsetV)};
    static const GpuUniformName uvTransformUniform("uUvTransform");
    state.setConstants(uvTransformUniform, transform);
    const std::array<float, 1> threshold = {static_cast<float>(alphaThreshold)};
    static const GpuUniformName alphaThresholdUniform("uAlphaThreshold");
    state.setConstants(alphaThresholdUniform, threshold);
    // Two unrelated values share one uniform: opacity first, then the coordinate set. At alpha 0.6
    // on the second set this sends (0.6, 1).
    const std::array<float, 2> stage = {static_cast<float>(alpha), static_cast<float>(coordinateSet)};
    static const GpuUniformName textureMapUniform("uTextureMap");
    state.setConstants(textureMapUniform, stage);
}

void TextureMapFilter::bindTextures(DrawContext& context) const {
    BindFilterTexture(context, FILTER_UNIT_DIFFUSE, texture);
}

Ref<ShaderFilter> TextureMapFilter::clone() const {
    // The constructor takes the texture alone, so every other setting is copied by hand. A field
    // added to the class needs a line here too, or clones will fall back to its default.
    auto copy = New<TextureMapFilter>(texture);
    copy->scaleU = scaleU;
    copy->scaleV = scaleV;
    copy->offsetU = offsetU;
    copy->offsetV = offsetV;
    copy->coordinateSet = coordinateSet;
    copy->alpha = alpha;
    copy->blend = blend;
    copy->alphaThreshold = alphaThreshold;
    return copy;
}

std::string_view VertexColorFilter::define() const {
    return mBlend == Blend::Overlay ? "VERTEX_COLOR_OVERLAY" : "VERTEX_COLOR";
}

// The blend is this filter's whole state. It has no uniforms or textures and so keeps the base
// class's empty applyConstants() and bindTextures().
Ref<ShaderFilter> VertexColorFilter::clone() const {
    return New<VertexColorFilter>(mBlend);
}

SelfIlluminationFilter::SelfIlluminationFilter(uint32_t color, double amount) : mColor(color), mAmount(amount) {}

// Both values change under a single new version, so the constants are set again once rather than
// twice.
void SelfIlluminationFilter::set(uint32_t color, double amount) {
    mColor = color;
    mAmount = amount;
    touch();
}

// The amount travels beside the colour in the fourth place and is not multiplied in here, unlike
// the level of SpecularFilter.
void SelfIlluminationFilter::applyConstants(RenderState& state) const {
    static const GpuUniformName selfIlluminationUniform("uSelfIllumination");
    state.setConstants(selfIlluminationUniform, FilterColor(mColor, mAmount));
}

Ref<ShaderFilter> SelfIlluminationFilter::clone() const {
    return New<SelfIlluminationFilter>(mColor, mAmount);
}

SpecularFilter::SpecularFilter(double power, double level, uint32_t color)
    : mPower(power), mLevel(level), mColor(color) {}

void SpecularFilter::set(double power, double level, uint32_t color) {
    mPower = power;
    mLevel = level;
    mColor = color;
    touch();
}

void SpecularFilter::applyConstants(RenderState& state) const {
    std::array<float, 4> values = FilterColor(mColor, mPower);
    // Only the three colour channels are scaled; the fourth holds the power and must stay as
    // given. Colour 0xFF8000 with level 0.5 and power 50 becomes (0.5, 0.251, 0, 50). A level
    // above 1 is not clamped.
    for (int channel = 0; channel < 3; ++channel) {
        values[channel] = static_cast<float>(values[channel] * mLevel);
    }
    static const GpuUniformName specularUniform("uSpecular");
    state.setConstants(specularUniform, values);
}

Ref<ShaderFilter> SpecularFilter::clone() const {
    return New<SpecularFilter>(mPower, mLevel, mColor);
}

SpecularMapFilter::SpecularMapFilter(const Ref<Texture3D>& texture, double power, double level)
    : texture(texture), mPower(power), mLevel(level) {}

// Writes the same uniform as SpecularFilter in the same layout, strength in three channels and
// power in the fourth. There is no colour here, so the level fills all three: level 0.8 and power
// 30 give (0.8, 0.8, 0.8, 30).
void SpecularMapFilter::applyConstants(RenderState& state) const {
    static const GpuUniformName specularUniform("uSpecular");
    const auto level = static_cast<float>(mLevel);
    state.setConstants(specularUniform, std::array<float, 4>{level, level, level, static_cast<float>(mPower)});
    static const GpuUniformName transformUniform("uSpecularUvTransform");
    static const GpuUniformName setUniform("uSpecularUvSet");
    ApplyCoordinates(state, transformUniform, setUniform, coordinates);
}

void SpecularMapFilter::bindTextures(DrawContext& context) const {
    BindFilterTexture(context, FILTER_UNIT_SPECULAR, texture);
}

Ref<ShaderFilter> SpecularMapFilter::clone() const {
    auto copy = New<SpecularMapFilter>(texture, mPower, mLevel);
    // The coordinates are not among the constructor's arguments, so without this line a clone
    // would read the first set unscaled.
    copy->coordinates = coordinates;
    return copy;
}

NormalMapFilter::NormalMapFilter(const Ref<Texture3D>& texture) : texture(texture) {}

// Sends only where the map is read from; the map itself reaches the shader through bindTextures().
void NormalMapFilter::applyConstants(RenderState& state) const {
    static const GpuUniformName transformUniform("uNormalUvTransform");
    static const GpuUniformName setUniform("uNormalUvSet");
    ApplyCoordinates(state, transformUniform, setUniform, coordinates);
}

void NormalMapFilter::bindTextures(DrawContext& context) const {
    BindFilterTexture(context, FILTER_UNIT_NORMAL, texture);
}

Ref<ShaderFilter> NormalMapFilter::clone() const {
    auto copy = New<NormalMapFilter>(texture);
    copy->coordinates = coordinates;
    return copy;
}

LightMapFilter::LightMapFilter(const Ref<Texture3D>& texture, double intensity)
    : texture(texture), mIntensity(intensity) {}

void LightMapFilter::setIntensity(double intensity) {
    mIntensity = intensity;
    touch();
}

void LightMapFilter::applyConstants(RenderState& state) const {
    const std::array<float, 1> intensity = {static_cast<float>(mIntensity)};
    static const GpuUniformName lightMapIntensityUniform("uLightMapIntensity");
    state.setConstants(lightMapIntensityUniform, intensity);
}

void LightMapFilter::bindTextures(DrawContext& context) const {
    BindFilterTexture(context, FILTER_UNIT_LIGHT, texture);
}

Ref<ShaderFilter> LightMapFilter::clone() const {
    return New<LightMapFilter>(texture, mIntensity);
}

ReflectionFilter::ReflectionFilter(const Ref<CubeTexture3D>& texture, double amount, ReflectionBlend blend)
    : texture(texture), mAmount(amount), mBlend(blend) {}

std::string_view ReflectionFilter::define() const {
    return mBlend == ReflectionBlend::Add ? "REFLECTION_ADD" : "REFLECTION";
}

void ReflectionFilter::applyConstants(RenderState& state) const {
    // The edge length of a cube face goes along with the amount, so a 256-texel cube at 0.5 sends
    // (0.5, 256). Without a texture the size is 1, which avoids reading through an empty reference
    // and keeps the value above zero.
    const float faceSize = texture ? static_cast<float>(texture->faceSize()) : 1.0f;
    const std::array<float, 2> values = {static_cast<float>(mAmount), faceSize};
    static const GpuUniformName reflectionUniform("uReflection");
    state.setConstants(reflectionUniform, values);
}

void ReflectionFilter::bindTextures(DrawContext& context) const {
    // The cube texture is passed on as a plain Texture3D, so it takes the same path of noting,
    // upload and sampling as the flat ones.
    BindFilterTexture(context, FILTER_UNIT_REFLECTION, texture);
}

Ref<ShaderFilter> ReflectionFilter::clone() const {
    return New<ReflectionFilter>(texture, mAmount, mBlend);
}

SphereReflectionFilter::SphereReflectionFilter(const Ref<Texture3D>& texture, double amount)
    : texture(texture), mAmount(amount) {}

void SphereReflectionFilter::applyConstants(RenderState& state) const {
    const std::array<float, 1> values = {static_cast<float>(mAmount)};
    static const GpuUniformName sphereReflectionUniform("uSphereReflection");
    state.setConstants(sphereReflectionUniform, values);
}

void SphereReflectionFilter::bindTextures(DrawContext& context) const {
    BindFilterTexture(context, FILTER_UNIT_SPHERE_REFLECTION, texture);
}

// Texture and amount both go through the constructor, so nothing is left to copy afterwards.
Ref<ShaderFilter> SphereReflectionFilter::clone() const {
    return New<SphereReflectionFilter>(texture, mAmount);
}

RimFilter::RimFilter(uint32_t color, double power, double strength)
    : mColor(color), mPower(power), mStrength(strength) {}

void RimFilter::set(uint32_t color, double power, double strength) {
    mColor = color;
    mPower = power;
    mStrength = strength;
    touch();
}

void RimFilter::applyConstants(RenderState& state) const {
    std::array<float, 4> values = FilterColor(mColor, mPower);
    // The strength is folded into the colour and the power is left alone in the fourth place.
    // White with power 2 and strength 0.5 gives (0.5, 0.5, 0.5, 2).
    for (int channel = 0; channel < 3; ++channel) {
        values[channel] = static_cast<float>(values[channel] * mStrength);
    }
    static const GpuUniformName rimUniform("uRim");
    state.setConstants(rimUniform, values);
}

Ref<ShaderFilter> RimFilter::clone() const {
    return New<RimFilter>(mColor, mPower, mStrength);
}

}  // namespace tl
