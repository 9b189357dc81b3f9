#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/GenericPool.h"
#include "client/game/components/materials/IPoolableMaterial.h"
#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {

class Texture3D;

/// A pooled material that draws a loaded model's marked surface in a colour the game chooses, keeping its texture,
/// skinning and face culling. `colorNumber` is the colour slot it serves, from the last digit of the replaced
/// material's name.
class ColorizableMaterial3D : public ShaderMaterial3D, public IDisposable, public IPoolableMaterial {
public:
    static constexpr std::string_view SHADER_NAME = "client/game/components/shaders/colorize";
    static constexpr std::string_view MATERIAL_NAME = "ColorizeMaterial";
    static constexpr std::string_view TECHNIQUE_TEXTURE = "with_texture";
    static constexpr std::string_view TECHNIQUE_NO_TEXTURE = "no_texture";
    static constexpr std::string_view TECHNIQUE_TEXTURE_ALPHA = "with_texture_alpha";
    static constexpr std::string_view TECHNIQUE_NO_TEXTURE_ALPHA = "no_texture_alpha";
    static constexpr std::string_view TECHNIQUE_SUFFIX_SKIN = "_skin";
    static constexpr std::string_view TECHNIQUE_POSTFIX_NO_VERTEX_PAINT = "_no_paint";
    static constexpr std::string_view COLOR_PARAM = "color";
    static constexpr std::string_view TEXTURE_PARAM = "texture";
    static constexpr std::string_view CUSTOM_ALPHA_PARAM = "custom_alpha";
    static constexpr double INV_255 = 0.00392156862745098;
    /// The most colours that one draw of parts in several colours can take (`ColorizablePaintsMaterial3D`).
    static constexpr int32_t PAINT_SLOT_COUNT = 4;
    /// The uniform of those colours, and the define that switches it on.
    static constexpr std::string_view PAINTS_PARAM = "uPaints";
    static constexpr std::string_view PAINT_SLOTS_DEFINE = "PAINT_SLOTS";

    ColorizableMaterial3D();
    void OnConstructed() override;

    int32_t colorNumber = 0;
    uint32_t color() const { return mColor; }
    /// Red, green and blue of a 0xRRGGBB value; the top byte is ignored.
    void setColor(uint32_t value);
    const Ref<Texture3D>& colorTexture() const { return texture(TEXTURE_UNIT); }
    /// The texture that stands in for a missing one, shared by all colourable materials.
    static const Ref<Texture3D>& Placeholder();

    /// Set before `InitWith` for the surfaces of a skinned mesh, whose technique then ends in "_skin".
    void setSkinned(bool skinned);
    void InitWith(const Ref<Material3D>& material, const Ref<MaterialParameters>& parameters) override;
    void initialize() override {}
    void release() override;
    std::string_view getClass() const override { return "ColorizableMaterial3D"; }
    void Dispose() override;
    Ref<Material3D> clone() const override;

protected:
    /// The rim variant draws with the rim part of the colourise shader switched on; with paint slots each vertex
    /// takes its colour from the slot that it names.
    explicit ColorizableMaterial3D(bool rim, bool paintSlots = false);
    /// Takes over what the replaced material holds beyond texture and culling.
    virtual void CopyFromReplaced(const Ref<Material3D>& /*material*/) {}

private:
    static constexpr int32_t TEXTURE_UNIT = 0;
    void declareTechniques();

    bool mRim = false;
    bool mPaintSlots = false;
    uint32_t mColor = 0xFFFFFF;
    bool mSkinned = false;
    bool mDisposedOnce = false;
};

/// A colourable material lit along its silhouette by the rim values of the material it replaced.
class ColorizableRimMaterial3D final : public ColorizableMaterial3D {
public:
    ColorizableRimMaterial3D();
    std::string_view getClass() const override { return "ColorizableRimMaterial3D"; }
    Ref<Material3D> clone() const override;

protected:
    void CopyFromReplaced(const Ref<Material3D>& material) override;
};

/// Draws the parts of several colourable materials that differ in their colour alone in one draw: each vertex names
/// its part's material by its slot (the vertex attribute `Uv1`), and the slot's colour is that material's. It follows
/// its sources: their colours, their alpha, texture, technique and raster state as the first of them has them, so
/// that whoever paints or fades the parts' own materials paints and fades their joined draw as well.
class ColorizablePaintsMaterial3D final : public ColorizableMaterial3D {
public:
    /// The sources in slot order, at most `PAINT_SLOT_COUNT`, all of them alike.
    explicit ColorizablePaintsMaterial3D(std::vector<Ref<ColorizableMaterial3D>> sources);
    void OnConstructed() override;

    /// Whether two materials draw alike but for their colour, so that their parts can be drawn together.
    static bool Alike(const ColorizableMaterial3D& a, const ColorizableMaterial3D& b);

    const std::vector<Ref<ColorizableMaterial3D>>& sources() const { return mSources; }
    void draw(DrawContext& context) override;
    std::string_view getClass() const override { return "ColorizablePaintsMaterial3D"; }
    Ref<Material3D> clone() const override;

private:
    /// Takes over what the sources changed since the last draw.
    void followSources();

    std::vector<Ref<ColorizableMaterial3D>> mSources;
    std::vector<uint64_t> mSeenVersions;
};

}  // namespace tl
