#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine3d/Material3D.h"
#include "platform/gpu/GpuUniformName.h"

namespace tl {

class GpuContext;
class GpuProgram;
class Texture3D;

/// A material drawn by one built-in shader program, switched between named techniques (sets of `#define`s), with
/// named parameters (uniforms of reals) and textures by sampler unit (`uTextureN`).
///
/// The scene hands every program the same uniforms: `uWorld`, `uViewProjection`, `uCameraPosition`, `uAmbient`,
/// `uLightDirection[2]`, `uLightColor[2]`, `uFogColor`, `uFogRange` and, on skinned surfaces, `uBones[34]`; it
/// switches on `SKIN` for skinned surfaces and `FOG` while the scene's fog is on and the material takes it.
class ShaderMaterial3D : public Material3D {
public:
    static constexpr int32_t TEXTURE_UNITS = 8;

    explicit ShaderMaterial3D(std::string_view shaderName, std::string_view name = {});

    const std::string& shaderName() const { return mShaderName; }
    /// Whether the scene's fog reaches this material's draws; off for what stands beyond all fog, as the sky.
    bool takesFog() const { return mTakesFog; }
    void setTakesFog(bool takesFog) { mTakesFog = takesFog; }
    /// Whether an unskinned surface is drawn by the program of a skin whose bones are in the world (`SKIN_IN_WORLD`),
    /// its one bone the surface's world transform: the same picture, and one program and its variants fewer for a
    /// material drawn both ways. For shaders that place their vertices by `tl_ToWorld` alone.
    bool drawsUnskinnedAsOneBone() const { return mDrawsUnskinnedAsOneBone; }
    void setDrawsUnskinnedAsOneBone(bool asOneBone) { mDrawsUnskinnedAsOneBone = asOneBone; }

    /// Names the parameter whose first value scales the alpha of 1 that the material's shader gives every pixel:
    /// while that value is 1, its opaque draws blend by alpha (`opaqueDrawsBlendByAlpha`). None by default.
    void setOpacityParam(std::string_view name) { mOpacityParam = name; }
    bool opaqueDrawsBlendByAlpha() const override;

    /// Declares a technique, or replaces its defines.
    void defineTechnique(std::string_view technique, std::initializer_list<std::string_view> defines);
    void defineTechnique(std::string_view technique, std::span<const std::string> defines);
    /// Switches to a declared technique; false (and no change) for an unknown one. "" is the plain program.
    bool setTechnique(std::string_view technique);
    const std::string& technique() const { return mTechnique; }

    /// Sets a parameter; its values reach the uniform of that name at the next draw.
    void setParam(std::string_view name, std::span<const float> values);
    void setParam(std::string_view name, std::initializer_list<float> values);
    /// The values of a parameter, empty when unset.
    std::span<const float> param(std::string_view name) const;
    void setTexture(int32_t unit, const Ref<Texture3D>& texture);
    const Ref<Texture3D>& texture(int32_t unit) const;

    void draw(DrawContext& context) override;
    Ref<Material3D> clone() const override;
    void download() override;

protected:
    /// The defines of the present configuration, without the scene's own (`SKIN`, `FOG`).
    virtual void collectDefines(std::vector<std::string_view>& out) const;
    /// Sets this material's uniforms on the bound program.
    virtual void applyConstants(DrawContext& context);
    /// Binds this material's textures.
    virtual void bindTextures(DrawContext& context);
    /// What the material's constants depend on; a change makes the next draw set them again.
    virtual uint64_t constantsVersion() const { return mVersion; }
    /// A change of the defines: the programs are looked up again.
    void configurationChanged();
    void copyShaderInto(ShaderMaterial3D& target) const;

private:
    struct Technique {
        std::string name;
        std::vector<std::string> defines;
    };
    struct Param {
        GpuUniformName name;
        std::vector<float> values;
    };
    /// Program variants by the scene's switches: bit 0 skin, bit 1 fog, bit 2 point lights, bit 3 bones in the world.
    static constexpr int32_t VARIANT_COUNT = 16;

    Ref<GpuProgram> programFor(DrawContext& context, int32_t variant);
    /// Binds the surface's vertex streams; without its bone indices, every vertex reads bone 0.
    void bindAttributes(DrawContext& context, bool withoutBoneIndices);

    std::string mShaderName;
    bool mTakesFog = true;
    bool mDrawsUnskinnedAsOneBone = false;
    std::string mOpacityParam;
    std::vector<Technique> mTechniques;
    std::string mTechnique;
    std::vector<Param> mParams;
    Ref<Texture3D> mTextures[TEXTURE_UNITS];
    Ref<GpuProgram> mPrograms[VARIANT_COUNT];
    bool mProgramKnown[VARIANT_COUNT] = {};
    uint32_t mProgramGeneration = 0;
    const GpuContext* mProgramContext = nullptr;
    std::vector<std::string_view> mDefineScratch;
};

}  // namespace tl
