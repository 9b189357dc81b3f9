#pragma once

#include <cstdint>
#include <string_view>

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
    /// The rim variant draws with the rim part of the colourise shader switched on.
    explicit ColorizableMaterial3D(bool rim);
    /// Takes over what the replaced material holds beyond texture and culling.
    virtual void CopyFromReplaced(const Ref<Material3D>& /*material*/) {}

private:
    static constexpr int32_t TEXTURE_UNIT = 0;
    void declareTechniques();

    bool mRim = false;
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

}  // namespace tl
