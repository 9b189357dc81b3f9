#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/GenericPool.h"
#include "base/math/Vec3.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/managers/resources/types/SharedTexture.h"
#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {

class GameObject;
class Texture3D;
class VoxelConfig;

/// The material of all voxel geometry: a voxel shader with one technique, the shared voxel textures, and the
/// fog, glow, wind and invalidation values that the game drives. Fog changes reach every live voxel material at
/// once; the time-driven values are computed once a frame for all of them.
class VoxelMaterial : public ShaderMaterial3D, public IPoolable, public IDisposable {
public:
    static constexpr std::string_view MATERIAL_NAME = "voxel_material";
    static constexpr std::string_view VOXEL_TEXTURE_NAME = "voxel_texture";
    static constexpr std::string_view VOXEL_TEXTURE_LIGHT_NAME = "voxel_texture_light";
    static constexpr std::string_view VOXEL_TEXTURE_INVALID_NAME = "voxel_texture_invalid";
    static constexpr std::string_view VOXEL_TEXTURE_MINING_NAME = "mining_texture";
    static constexpr double MIN_FOG_NEAR = 20;
    static constexpr double MIN_FOG_FAR = 150;
    static constexpr double GLOW_SPEED = 0.002;
    static constexpr double INVALIDATION_DIRECTION_OFFSET = -0.01;

    static constexpr std::string_view SHADER_DEFAULT_TECHNIQUE = "main";
    /// The default technique without its cut-out, for geometry whose tiles have no texel to cut out.
    static constexpr std::string_view SHADER_SOLID_TECHNIQUE = "main_solid";
    static constexpr std::string_view SHADER_TRANSPARENT_TECHNIQUE = "main_transparent";
    static constexpr std::string_view SHADER_DEFAULT_NO_CULL_FACE_TECHNIQUE = "main_no_cullface";
    static constexpr std::string_view SHADER_FOLIAGE_TECHNIQUE = "main_foliage";
    static constexpr std::string_view SHADER_FOLIAGE_TRANSPARENT_TECHNIQUE = "main_transparent_foliage";
    static constexpr std::string_view SHADER_FOLIAGE_STATIC_TECHNIQUE = "main_static_foliage";
    static constexpr std::string_view SHADER_MINING_TECHNIQUE = "main_mining";
    static constexpr std::string_view SHADER_MINING_TRANSPARENT_TECHNIQUE = "main_transparent_mining";
    /// The mining technique without its cut-out, for a mine's geometry whose tiles have no texel to cut out.
    static constexpr std::string_view SHADER_MINING_SOLID_TECHNIQUE = "main_solid_mining";
    static constexpr std::string_view SHADER_ALPHA_TECHNIQUE = "main_alpha";
    static constexpr std::string_view SHADER_TRANSPARENT_ALPHA_TECHNIQUE = "main_transparent_alpha";
    static constexpr std::string_view SHADER_CONTENT_PREVIEW = "main_transparent_preview";
    /// The editor-preview shader's own technique, used when none is named.
    static constexpr std::string_view SHADER_EDITOR_DEFAULT_TECHNIQUE = "main_editor";

    /// The stored fog, shared by all voxel materials.
    static inline double LAST_FOG_RED = 0;
    static inline double LAST_FOG_GREEN = 0;
    static inline double LAST_FOG_BLUE = 0;
    static inline double LAST_FOG_NEAR = 0;
    static inline double LAST_FOG_FAR = 0;

    explicit VoxelMaterial(std::string_view technique = SHADER_DEFAULT_TECHNIQUE);
    ~VoxelMaterial() override;
    void OnConstructed() override;
    /// Takes the shared textures as they are now. Transparent techniques blend, although the material reports itself
    /// opaque to the chunks that choose it.
    void draw(DrawContext& context) override;

    /// Binds the shared textures and the stored fog, and joins the live materials; again on a live one does
    /// nothing.
    void initialize() override;
    /// Shows the placeholder on every texture and leaves the live materials.
    void release() override;
    std::string_view getClass() const override { return "VoxelMaterial"; }
    void Dispose() override;

    /// Whether a texture is one of the four shared voxel textures (exact names).
    static bool IsGlobalTexture(std::string_view name);
    static void SetFogColor(double red, double green, double blue);
    /// Raised to at least 20 and 150.
    static void SetFogDistance(double nearDistance, double farDistance);
    /// Writes the glow, wind and sway of the frame time and the position of the target (none: (1, 1, 1)).
    void UpdateParamaters(double time, double deltaTime, const Ref<GameObject>& target);
    void InitInvalidationValues(const Ref<VoxelConfig>& editorVoxelConfig, double offsetX = 0, double offsetY = 0,
                                double offsetZ = 0);
    void UpdateInvalidationValuesFromPositions(const Vec3& chunkPosition, const Vec3& cameraPosition,
                                               const Vec3& previewPosition, const Ref<VoxelConfig>& editorVoxelConfig);
    /// Whether its draws neither blend nor leave depth unwritten, although transparent techniques report themselves
    /// opaque.
    bool drawsOpaque() const;
    bool drawsOverWhatLiesBehind() const override { return !drawsOpaque(); }
    /// Whether the built technique offers a parameter.
    bool hasParameter(std::string_view parameter) const;
    bool isLive() const;
    /// The placeholder of released materials, 2 x 2 texels named "Fake_Texture".
    static const Ref<Texture3D>& Placeholder();

protected:
    VoxelMaterial(const GameShaderProgram& program, std::string_view technique);
    /// Builds one more technique of this material's shader, to switch to later; an unknown name builds nothing.
    void defineVoxelTechnique(std::string_view technique);
    /// Whether the draws of its blending techniques write depth: by default only a technique made to show a creation
    /// whole does, as the geometry that the others blend lies in no order of its own.
    virtual bool writesDepthWhileBlending() const;

private:
    /// Binds the shared textures as the resources hold them now: a material made before the atlases loaded, or
    /// one whose atlas was loaded again, takes the current ones at its next draw.
    void bindSharedTextures();
    void bindTextureResource(int32_t unit);
    void writeFog();
    /// Writes the tint of the light atlas's centre when it changed since this material last wrote it.
    void writeLightTint();
    /// Writes where the tile atlas's two textures lie in the square of its width ("atlas_rows").
    void writeAtlasRows(const SharedTexture::RowsInSquare& rows);
    void writeParameter(std::string_view parameter, std::initializer_list<float> values);

    GameShaderProgram mProgram;
    std::array<double, 3> mInvalidationCenter = {-1, -1, -1};
    std::array<double, 3> mInvalidationInvHalfSize = {-1, -1, -1};
    bool mDisposedOnce = false;
    uint32_t mLightTintVersion = 0;
    bool mLive = false;
    /// The shared textures' version and the technique when the textures were last bound.
    uint64_t mBoundTexturesVersion = 0;
    std::string mBoundTechnique;
    /// The technique of the last draw, and whether it blends.
    std::string mDrawnTechnique;
    bool mDrawnTechniqueBlends = false;
};

/// The voxel material of a robot's body, pooled per robot. Besides its default technique it offers the one that cuts
/// nothing out, with the same parameters, for a body whose tiles have no texel to cut out, and the faded one, whose
/// opacity is "custom_alpha".
class RobotAvatarMaterial final : public VoxelMaterial {
public:
    RobotAvatarMaterial();
    std::string_view getClass() const override { return "RobotAvatarMaterial"; }
    /// Draws by the default technique when the body may cut a texel out, else by the one that cuts nothing out; a
    /// body drawn by any other technique (faded, see-through) keeps it.
    void cutOutWhereTilesMay(bool mayCutOut);
    /// The default technique's pixels have an alpha of 1 times "custom_alpha", as the faded ones do.
    bool opaqueDrawsBlendByAlpha() const override;

protected:
    /// A faded body still hides its own far side, as its coloured parts do, and at full opacity looks as it does
    /// opaque.
    bool writesDepthWhileBlending() const override { return true; }
};

/// The voxel material of editor previews: it marks voxels outside the edited world's box.
class PrefabEditorMaterial final : public VoxelMaterial {
public:
    explicit PrefabEditorMaterial(std::string_view technique = SHADER_EDITOR_DEFAULT_TECHNIQUE);
};

/// An opaque and a transparent voxel material of the level shader, and for some an opaque one that cuts nothing out.
class VoxelMaterialGroup final : public virtual Object {
public:
    VoxelMaterialGroup(std::string_view defaultTechnique, std::string_view transparentTechnique,
                       std::string_view solidTechnique = {});

    Ref<VoxelMaterial> pDefault;
    Ref<VoxelMaterial> pTransparent;
    /// Draws what `pDefault` draws where no texel is cut out; null in a group without such a technique.
    Ref<VoxelMaterial> pSolid;

    bool Contains(const Ref<Object>& material) const;
    void UpdateParamaters(double time, double deltaTime, const Ref<GameObject>& target);
};

}  // namespace tl
