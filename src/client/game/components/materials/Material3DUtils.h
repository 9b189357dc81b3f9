#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"

namespace tl {

class ColorizableMaterial3D;
class Material3D;
class MaterialParameters;
class Mesh3D;
class Shader3D;
class ShaderMaterial3D;
class Texture3D;

/// One of the game's shader programs: an embedded shader file and the define that picks its variant in it.
struct GameShaderProgram {
    std::string_view path;
    /// Added to every technique built from this program; empty for none.
    std::string_view variant;
};

/// The game's shader programs, its shared vertex-colour materials, and the replacement of a loaded model's
/// materials by the game's own, chosen by marks in the material names.
class Material3DUtils final {
public:
    static constexpr GameShaderProgram voxelShaderLevel{"client/game/components/shaders/voxel", "VOXEL_LEVEL"};
    static constexpr GameShaderProgram voxelShaderAvatar{"client/game/components/shaders/voxel", "VOXEL_AVATAR"};
    static constexpr GameShaderProgram voxelShaderAlpha{"client/game/components/shaders/voxel", "VOXEL_EDITOR"};
    static constexpr GameShaderProgram shieldShaderData{"client/game/components/shaders/shield", ""};
    static constexpr GameShaderProgram vertexAlphaShader{"client/game/components/shaders/vertex_color", "VERTEX_ALPHA"};
    static constexpr GameShaderProgram skydomeShader{"client/game/components/shaders/skydome", ""};

    /// A shader material of a program, with its techniques declared, each with the program's variant define.
    static Ref<ShaderMaterial3D>
    CreateShaderMaterial(const GameShaderProgram& program, std::string_view name,
                         const std::vector<std::pair<std::string_view, std::vector<std::string_view>>>& techniques);

    /// The shared material of that name ("custom_vertex_color_material", "custom_vertex_alpha_material"), made on
    /// first request; null for any other name.
    static Ref<Material3D> GetMaterial(std::string_view name);

    /// Replaces or extends the materials of a mesh's surfaces by the marks in their names. `parameters` may be
    /// null; `out` receives the material of every surface after processing; `cache` (lower-cased name to
    /// colourable material) lets the surfaces of one model that share a name share one colourable material.
    static void PostProcessMaterials(const Ref<Mesh3D>& mesh, Ref<MaterialParameters> parameters,
                                     std::vector<Ref<Material3D>>* out = nullptr,
                                     std::unordered_map<std::string, Ref<ColorizableMaterial3D>>* cache = nullptr);

    /// A copy of a layered material that blends with what lies behind it.
    static Ref<Shader3D> TransparentCopy(const Ref<Shader3D>& material);

    /// Shows a picture on a material: a layered material draws the texture of its texture map, a plain one the
    /// texture of its first unit.
    static void SetPicture(const Ref<ShaderMaterial3D>& material, const Ref<Texture3D>& texture);
    /// The picture that `SetPicture` replaces; null when there is none.
    static Ref<Texture3D> PictureOf(const Ref<ShaderMaterial3D>& material);
    /// Gives the first surface of one copy of a model's mesh a copy of its material that shows `texture`, and
    /// returns that material. The copies of a model share their surfaces and materials, so the picture reaches no
    /// other copy. Null, with the mesh unchanged, when it has no surface with a shader material.
    static Ref<ShaderMaterial3D> ShowPictureOnOwnMaterial(const Ref<Mesh3D>& mesh, const Ref<Texture3D>& texture);

    /// A fading robot's own copy of a shared vertex-colour material, as transparent as its `FADING_ALPHA_PARAM`
    /// (element 0) says, so that the robot fades while every other robot keeps drawing in the shared one; null for
    /// any other material.
    static Ref<ShaderMaterial3D> FadingCopyOfShared(const Ref<Material3D>& material);
    static constexpr std::string_view FADING_ALPHA_PARAM = "custom_alpha";

private:
    static constexpr GameShaderProgram vertexColorShaderNoTexture{"client/game/components/shaders/vertex_color", ""};
};

}  // namespace tl
