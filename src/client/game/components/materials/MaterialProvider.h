#pragma once

#include <memory>

#include "base/ClassOf.h"
#include "base/GenericPool.h"
#include "base/Ref.h"

namespace tl {

class Material3D;
class MaterialParameters;
class PrefabEditorMaterial;
class ShaderMaterial3D;
class Vec3;
class VoxelConfig;
class VoxelMaterial;
class VoxelMaterialGroup;

/// The shared voxel materials of the whole run, the pools of per-mesh material instances, and the per-frame
/// update of the shared materials' time-driven values.
class MaterialProvider final {
public:
    static inline Ref<VoxelMaterialGroup> VOXEL_MATERIAL_DEFAULT;
    static inline Ref<VoxelMaterialGroup> VOXEL_MATERIAL_ALPHA;
    static inline Ref<VoxelMaterialGroup> VOXEL_MATERIAL_FOLIAGE;
    static inline Ref<VoxelMaterialGroup> VOXEL_MATERIAL_MINING;
    static inline Ref<PrefabEditorMaterial> VOXEL_MATERIAL_EDITOR_PREVIEW;
    static inline Ref<PrefabEditorMaterial> VOXEL_MATERIAL_FOLIAGE_EDITOR_PREVIEW;
    static inline Ref<VoxelMaterial> VOXEL_MATERIAL_CONTENT_PREVIEW;
    static inline Ref<VoxelMaterial> VOXEL_MATERIAL_FOLIAGE_STATIC;

    static Ref<VoxelMaterial> GetVoxelMaterial(bool transparent);
    /// The shared material that draws what `material` draws but cuts no texel out, for geometry whose tiles have
    /// nothing to cut out; null when `material` has none (only the shared opaque voxel and mining materials have one).
    static VoxelMaterial* SolidVariantOf(const Material3D* material);
    static Ref<VoxelMaterial> GetVoxelMaterialAlpha(bool transparent);
    static Ref<VoxelMaterial> GetFoliageMaterial(bool transparent);
    static Ref<VoxelMaterial> GetMiningMaterial(bool transparent);
    static Ref<VoxelMaterial> GetVoxelMaterialEditorPreview();
    static Ref<VoxelMaterial> FoliageMaterialEditorPreview();
    static Ref<VoxelMaterial> GetVoxelMaterialContentPreview();
    static Ref<VoxelMaterial> GetStaticFoliageMaterial();

    /// Whether a material is one of the shared voxel materials that survive scene changes.
    static bool IsGlobalMaterial(const Ref<Object>& material);

    /// An instance of the class from its pool (the one given back last, else a new one), initialised; with an
    /// old material, made ready to replace it.
    static Ref<ShaderMaterial3D> GetMaterialInstance(const ClassOf<Object>& clazz,
                                                     const Ref<Material3D>& oldMaterial = nullptr,
                                                     const Ref<MaterialParameters>& parameters = nullptr);
    /// Gives an instance back to the pool of its class; shared materials are ignored.
    static void ReleaseMaterialInstance(const Ref<Object>& material);

    /// Advances the shared materials' time-driven values; the target is the local robot of the play scene.
    static void Update(double time, double deltaTime);
    static void InitInvalidationMaterials(const Ref<VoxelConfig>& editorVoxelConfig, double offsetX = 0,
                                          double offsetY = 0, double offsetZ = 0);
    static void UpdateInvalidationMaterials(const Vec3& chunkPosition, const Vec3& cameraPosition,
                                            const Vec3& previewPosition, const Ref<VoxelConfig>& editorVoxelConfig);

    /// Disposes what waits in the pools and forgets them; instances still handed out are left alone, and
    /// disposed when they come back.
    static void DisposePools();

private:
    static std::unique_ptr<GenericPoolCollection>& Pools();
};

}  // namespace tl
