#pragma once

#include <cstdint>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class CubeTexture3D;
class RenderState;
class Texture3D;
struct DrawContext;

/// One layer of a layered material (`Shader3D`): it switches on its part of the shader and feeds it.
class ShaderFilter : public virtual Object {
public:
    /// The shader's `#define` for this layer.
    virtual std::string_view define() const = 0;
    virtual void applyConstants(RenderState& /*state*/) const {}
    virtual void bindTextures(DrawContext& /*context*/) const {}
    virtual Ref<ShaderFilter> clone() const = 0;
    /// Rises with every change, unique across filters, so that materials know to set their constants again.
    uint64_t version() const { return mVersion; }
    /// A switched-off layer takes no part in the materials that list it. Set before the filter joins one.
    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

protected:
    ShaderFilter();
    void touch();

private:
    uint64_t mVersion = 0;
    bool mEnabled = true;
};

/// A flat colour (0xRRGGBB) and opacity that the other layers are multiplied with. A multiplying layer lies
/// under the texture; an alpha layer lies over the surface's colour (texture and vertex colours), so that an
/// opacity applies to what a texture laid over a colour shows. A material has at most one layer of each blend.
class ColorFilter final : public ShaderFilter {
public:
    enum class Blend { Multiply, Alpha };

    explicit ColorFilter(uint32_t color = 0xFFFFFF, double alpha = 1, Blend blend = Blend::Multiply);
    uint32_t color() const { return mColor; }
    double alpha() const { return mAlpha; }
    Blend blend() const { return mBlend; }
    void setColor(uint32_t color);
    void setAlpha(double alpha);
    std::string_view define() const override;
    void applyConstants(RenderState& state) const override;
    Ref<ShaderFilter> clone() const override;

private:
    uint32_t mColor;
    double mAlpha;
    Blend mBlend;
};

/// Which set of a surface's texture coordinates a textured layer reads (0 the first), and the scale and offset
/// applied to them.
struct TextureCoordinates {
    int32_t set = 0;
    double scaleU = 1;
    double scaleV = 1;
    double offsetU = 0;
    double offsetV = 0;
};

/// The diffuse texture, with a scale and an offset of its texture coordinates. Multiplied, it tints the layers
/// below; laid over them, it covers them by its alpha times each texel's, so that an opaque texture at 0.6 lets 40 %
/// of the colour below show and a clear texel all of it.
class TextureMapFilter final : public ShaderFilter {
public:
    enum class Blend { Multiply, Over };

    explicit TextureMapFilter(const Ref<Texture3D>& texture);
    Ref<Texture3D> texture;
    double scaleU = 1;
    double scaleV = 1;
    double offsetU = 0;
    double offsetV = 0;
    /// The set of texture coordinates read, 0 the first.
    int32_t coordinateSet = 0;
    /// How much of the texture takes part, 0 to 1.
    double alpha = 1;
    /// Set before the filter joins a material: it chooses the shader.
    Blend blend = Blend::Multiply;
    /// Texels with less alpha than this are not drawn; 0 draws them all.
    double alphaThreshold = 0;
    std::string_view define() const override { return blend == Blend::Over ? "TEXTURE_MAP_OVER" : "TEXTURE_MAP"; }
    void applyConstants(RenderState& state) const override;
    void bindTextures(DrawContext& context) const override;
    Ref<ShaderFilter> clone() const override;
    void changed() { touch(); }
};

/// Blends in the vertices' first colour set: multiplied, or in overlay mode, which darkens dark and brightens
/// light parts of the layers below by the vertex colour while keeping their contrast.
class VertexColorFilter final : public ShaderFilter {
public:
    enum class Blend { Multiply, Overlay };

    explicit VertexColorFilter(Blend blend = Blend::Multiply) : mBlend(blend) {}
    Blend blend() const { return mBlend; }
    std::string_view define() const override;
    Ref<ShaderFilter> clone() const override;

private:
    Blend mBlend;
};

/// Light of the surface's own, added after the scene's lighting.
class SelfIlluminationFilter final : public ShaderFilter {
public:
    explicit SelfIlluminationFilter(uint32_t color = 0xFFFFFF, double amount = 1);
    void set(uint32_t color, double amount);
    std::string_view define() const override { return "SELF_ILLUMINATION"; }
    void applyConstants(RenderState& state) const override;
    Ref<ShaderFilter> clone() const override;

private:
    uint32_t mColor;
    double mAmount;
};

/// Highlights of the directional lights, of a colour, sharpness and strength.
class SpecularFilter final : public ShaderFilter {
public:
    explicit SpecularFilter(double power = 50, double level = 1, uint32_t color = 0xFFFFFF);
    void set(double power, double level, uint32_t color);
    std::string_view define() const override { return "SPECULAR"; }
    void applyConstants(RenderState& state) const override;
    Ref<ShaderFilter> clone() const override;

private:
    double mPower;
    double mLevel;
    uint32_t mColor;
};

/// Highlights of the directional lights whose strength a texture's colour scales texel by texel (unit 5).
class SpecularMapFilter final : public ShaderFilter {
public:
    SpecularMapFilter(const Ref<Texture3D>& texture, double power, double level);
    Ref<Texture3D> texture;
    TextureCoordinates coordinates;
    double power() const { return mPower; }
    double level() const { return mLevel; }
    std::string_view define() const override { return "SPECULAR_MAP"; }
    void applyConstants(RenderState& state) const override;
    void bindTextures(DrawContext& context) const override;
    Ref<ShaderFilter> clone() const override;

private:
    double mPower;
    double mLevel;
};

/// A tangent-space normal map (unit 1).
class NormalMapFilter final : public ShaderFilter {
public:
    explicit NormalMapFilter(const Ref<Texture3D>& texture);
    Ref<Texture3D> texture;
    TextureCoordinates coordinates;
    std::string_view define() const override { return "NORMAL_MAP"; }
    void applyConstants(RenderState& state) const override;
    void bindTextures(DrawContext& context) const override;
    Ref<ShaderFilter> clone() const override;
};

/// Baked light on the second texture coordinates (unit 2), multiplied in place of the scene's lighting.
class LightMapFilter final : public ShaderFilter {
public:
    explicit LightMapFilter(const Ref<Texture3D>& texture, double intensity = 1);
    Ref<Texture3D> texture;
    void setIntensity(double intensity);
    std::string_view define() const override { return "LIGHT_MAP"; }
    void applyConstants(RenderState& state) const override;
    void bindTextures(DrawContext& context) const override;
    Ref<ShaderFilter> clone() const override;

private:
    double mIntensity;
};

/// How a reflection meets the layers below it: mixed in by its amount, or added, as light on glass.
enum class ReflectionBlend { Mix, Add };

/// The surroundings mirrored from a cube texture (unit 3), by an amount.
class ReflectionFilter final : public ShaderFilter {
public:
    ReflectionFilter(const Ref<CubeTexture3D>& texture, double amount = 0.5,
                     ReflectionBlend blend = ReflectionBlend::Mix);
    Ref<CubeTexture3D> texture;
    double amount() const { return mAmount; }
    ReflectionBlend blend() const { return mBlend; }
    std::string_view define() const override;
    void applyConstants(RenderState& state) const override;
    void bindTextures(DrawContext& context) const override;
    Ref<ShaderFilter> clone() const override;

private:
    double mAmount;
    ReflectionBlend mBlend;
};

/// The surroundings mirrored from one flat picture (unit 4) wrapped round the sky as a sphere, longitude across
/// and latitude down, and added by an amount: the reflection of a model that has no cube texture.
class SphereReflectionFilter final : public ShaderFilter {
public:
    SphereReflectionFilter(const Ref<Texture3D>& texture, double amount = 0.5);
    Ref<Texture3D> texture;
    double amount() const { return mAmount; }
    std::string_view define() const override { return "SPHERE_REFLECTION"; }
    void applyConstants(RenderState& state) const override;
    void bindTextures(DrawContext& context) const override;
    Ref<ShaderFilter> clone() const override;

private:
    double mAmount;
};

/// A glow along the silhouette, of a colour and sharpness (higher is thinner).
class RimFilter final : public ShaderFilter {
public:
    explicit RimFilter(uint32_t color = 0xFFFFFF, double power = 2, double strength = 1);
    void set(uint32_t color, double power, double strength);
    uint32_t color() const { return mColor; }
    double power() const { return mPower; }
    double strength() const { return mStrength; }
    std::string_view define() const override { return "RIM"; }
    void applyConstants(RenderState& state) const override;
    Ref<ShaderFilter> clone() const override;

private:
    uint32_t mColor;
    double mPower;
    double mStrength;
};

}  // namespace tl
