/*
 * Serves two kinds of material: voxel materials shared by all callers, made on first request and
 * kept in static fields, and pooled instances handed out by class. A pooled instance goes out
 * through `GetMaterialInstance` and comes back through `ReleaseMaterialInstance`, which leaves the
 * shared ones alone. A book of addresses records where each pooled instance stands, and
 * `DisposePools` clears it together with the pools. The update methods pass frame values only to
 * shared materials that already exist.
 */
#include "client/game/components/materials/MaterialProvider.h"

#include <unordered_set>

#include "client/game/components/materials/IPoolableMaterial.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/game/scenes/game/GameScene.h"
#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {

namespace {

/// Which pooled instances the present pools handed out and which wait in them, so that an instance handed out
/// by pools that were disposed since is recognised when it comes back.
struct MaterialPoolBook {
    // The addresses serve as identities only: they are not dereferenced here and keep no instance
    // alive. An address is in at most one of the two sets.
    std::unordered_set<const Object*> out;
    std::unordered_set<const Object*> stored;
};

// Allocated once and never deleted, so a material released while the program shuts down still
// finds the book.
MaterialPoolBook& PoolBook() {
    static auto* book = new MaterialPoolBook();
    return *book;
}

// `field` is the caller's static field, so the group made here stays for later calls. The
// technique names count on the first call alone; once the group exists they are ignored.
Ref<VoxelMaterialGroup> MakeGroupOnce(Ref<VoxelMaterialGroup>& field, std::string_view opaque,
                                      std::string_view transparent, std::string_view solid = {}) {
    if (!field) {
        field = New<VoxelMaterialGroup>(opaque, transparent, solid);
    }
    return field;
}

Ref<VoxelMaterial> MemberOf(const Ref<VoxelMaterialGroup>& group, bool transparent) {
    return transparent ? group->pTransparent : group->pDefault;
}

}  // namespace

// The outer pointer lives for the whole run, while the collection in it comes and goes: null
// before the first use and again after `DisposePools`, so users check it and make a new one.
std::unique_ptr<GenericPoolCollection>& MaterialProvider::Pools() {
    static auto* pools = new std::unique_ptr<GenericPoolCollection>();
    return *pools;
}

Ref<VoxelMaterial> MaterialProvider::GetVoxelMaterial(bool transparent) {
    return MemberOf(MakeGroupOnce(VOXEL_MATERIAL_DEFAULT, VoxelMaterial::SHADER_DEFAULT_TECHNIQUE,
                                  VoxelMaterial::SHADER_TRANSPARENT_TECHNIQUE, VoxelMaterial::SHADER_SOLID_TECHNIQUE),
                    transparent);
}

// Matches by identity against the opaque member of the two groups that are given a solid
// technique. A transparent member, or a material of another group, yields null. It makes no group,
// and the group keeps ownership of the returned pointer.
VoxelMaterial* MaterialProvider::SolidVariantOf(const Material3D* material) {
    if (!material) {
        return nullptr;
    }
    for (const Ref<VoxelMaterialGroup>* group : {&VOXEL_MATERIAL_DEFAULT, &VOXEL_MATERIAL_MINING}) {
        if (*group && material == static_cast<const Material3D*>((*group)->pDefault.get())) {
            return (*group)->pSolid.get();
        }
    }
    return nullptr;
}

Ref<VoxelMaterial> MaterialProvider::GetVoxelMaterialAlpha(bool transparent) {
    return MemberOf(MakeGroupOnce(VOXEL_MATERIAL_ALPHA, VoxelMaterial::SHADER_ALPHA_TECHNIQUE,
                                  VoxelMaterial::SHADER_TRANSPARENT_ALPHA_TECHNIQUE),
                    transparent);
}

Ref<VoxelMaterial> MaterialProvider::GetFoliageMaterial(bool transparent) {
    return MemberOf(MakeGroupOnce(VOXEL_MATERIAL_FOLIAGE, VoxelMaterial::SHADER_FOLIAGE_TECHNIQUE,
                                  VoxelMaterial::SHADER_FOLIAGE_TRANSPARENT_TECHNIQUE),
                    transparent);
}

Ref<VoxelMaterial> MaterialProvider::GetMiningMaterial(bool transparent) {
    return MemberOf(MakeGroupOnce(VOXEL_MATERIAL_MINING, VoxelMaterial::SHADER_MINING_TECHNIQUE,
                                  VoxelMaterial::SHADER_MINING_TRANSPARENT_TECHNIQUE,
                                  VoxelMaterial::SHADER_MINING_SOLID_TECHNIQUE),
                    transparent);
}

Ref<VoxelMaterial> MaterialProvider::GetVoxelMaterialEditorPreview() {
    if (!VOXEL_MATERIAL_EDITOR_PREVIEW) {
        VOXEL_MATERIAL_EDITOR_PREVIEW = New<PrefabEditorMaterial>();
    }
    return VOXEL_MATERIAL_EDITOR_PREVIEW;
}

// Differs from the other editor preview in its technique, which is passed in explicitly here.
Ref<VoxelMaterial> MaterialProvider::FoliageMaterialEditorPreview() {
    if (!VOXEL_MATERIAL_FOLIAGE_EDITOR_PREVIEW) {
        VOXEL_MATERIAL_FOLIAGE_EDITOR_PREVIEW =
            New<PrefabEditorMaterial>(VoxelMaterial::SHADER_DEFAULT_NO_CULL_FACE_TECHNIQUE);
    }
    return VOXEL_MATERIAL_FOLIAGE_EDITOR_PREVIEW;
}

Ref<VoxelMaterial> MaterialProvider::GetVoxelMaterialContentPreview() {
    if (!VOXEL_MATERIAL_CONTENT_PREVIEW) {
        VOXEL_MATERIAL_CONTENT_PREVIEW = New<VoxelMaterial>(VoxelMaterial::SHADER_CONTENT_PREVIEW);
    }
    return VOXEL_MATERIAL_CONTENT_PREVIEW;
}

Ref<VoxelMaterial> MaterialProvider::GetStaticFoliageMaterial() {
    if (!VOXEL_MATERIAL_FOLIAGE_STATIC) {
        VOXEL_MATERIAL_FOLIAGE_STATIC = New<VoxelMaterial>(VoxelMaterial::SHADER_FOLIAGE_STATIC_TECHNIQUE);
    }
    return VOXEL_MATERIAL_FOLIAGE_STATIC;
}

// Has to cover each shared field of this class: `ReleaseMaterialInstance` relies on it, and a
// shared material missing here would go on to be disposed while others still draw with it.
bool MaterialProvider::IsGlobalMaterial(const Ref<Object>& material) {
    if (!material) {
        return false;
    }
    for (const Ref<VoxelMaterialGroup>* group :
         {&VOXEL_MATERIAL_DEFAULT, &VOXEL_MATERIAL_ALPHA, &VOXEL_MATERIAL_FOLIAGE, &VOXEL_MATERIAL_MINING}) {
        if (*group && (*group)->Contains(material)) {
            return true;
        }
    }
    const Object* candidate = material.get();
    return (VOXEL_MATERIAL_EDITOR_PREVIEW && candidate == VOXEL_MATERIAL_EDITOR_PREVIEW.get()) ||
           (VOXEL_MATERIAL_FOLIAGE_EDITOR_PREVIEW && candidate == VOXEL_MATERIAL_FOLIAGE_EDITOR_PREVIEW.get()) ||
           (VOXEL_MATERIAL_CONTENT_PREVIEW && candidate == VOXEL_MATERIAL_CONTENT_PREVIEW.get()) ||
           (VOXEL_MATERIAL_FOLIAGE_STATIC && candidate == VOXEL_MATERIAL_FOLIAGE_STATIC.get());
}

// Without `oldMaterial` the instance is returned before `InitWith`, for callers that must set
// something first, as `ColorizableFor` does with `setSkinned`. The result is null when the class
// is not a shader material.
Ref<ShaderMaterial3D> MaterialProvider::GetMaterialInstance(const ClassOf<Object>& clazz,
                                                            const Ref<Material3D>& oldMaterial,
                                                            const Ref<MaterialParameters>& parameters) {
    if (!Pools()) {
        Pools() = std::make_unique<GenericPoolCollection>();
    }
    Ref<Object> instance = Pools()->instantiate(clazz);
    MaterialPoolBook& book = PoolBook();
    // The record moves between the two sets as a node, so that a material's round trip allocates nothing.
    if (auto node = book.stored.extract(instance.get())) {
        book.out.insert(std::move(node));
    } else {
        // Not known as waiting, so the pool has just made it: its first record.
        book.out.insert(instance.get());
    }
    if (oldMaterial) {
        if (Ref<IPoolableMaterial> poolable = As<IPoolableMaterial>(instance)) {
            poolable->InitWith(oldMaterial, parameters);
        }
    }
    return As<ShaderMaterial3D>(instance);
}

// Example: a material handed out once moves from `out` to `stored` on its first release, and a
// second release changes nothing. If `DisposePools` ran before the first release, neither set
// knows it and it is disposed. A material that no pool handed out takes that last path too.
void MaterialProvider::ReleaseMaterialInstance(const Ref<Object>& material) {
    if (!material || IsGlobalMaterial(material)) {
        return;
    }
    if (!Pools()) {
        Pools() = std::make_unique<GenericPoolCollection>();
    }
    MaterialPoolBook& book = PoolBook();
    if (auto node = book.out.extract(material.get())) {
        // The record moves before the pool's own release runs, so a nested release of the same
        // material would find it in `stored` and stop.
        book.stored.insert(std::move(node));
        Pools()->release(material);
        return;
    }
    // Already waiting in a pool: storing it twice could hand one instance to two users.
    if (book.stored.count(material.get()) > 0) {
        return;
    }
    // Handed out by pools that a scene change disposed since: no pool takes it back, so it is disposed here
    // rather than left to hold its programs and textures.
    if (Ref<IDisposable> disposable = As<IDisposable>(material)) {
        disposable->Dispose();
    }
}

// `target` stays null when there is no current scene, and the materials are still updated with it.
// A new shared field must be added to one of the two lists to receive time.
void MaterialProvider::Update(double time, double deltaTime) {
    Ref<GameObject> target;
    if (Ref<GameScene> scene = GameScene::current()) {
        target = scene->GetUserControlledGameObject();
    }
    for (const Ref<VoxelMaterialGroup>* group :
         {&VOXEL_MATERIAL_DEFAULT, &VOXEL_MATERIAL_ALPHA, &VOXEL_MATERIAL_FOLIAGE, &VOXEL_MATERIAL_MINING}) {
        if (*group) {
            (*group)->UpdateParamaters(time, deltaTime, target);
        }
    }
    // The explicit conversions give the braced list a single element type, which the loop needs.
    for (const Ref<VoxelMaterial>& single :
         {Ref<VoxelMaterial>(VOXEL_MATERIAL_EDITOR_PREVIEW), Ref<VoxelMaterial>(VOXEL_MATERIAL_FOLIAGE_EDITOR_PREVIEW),
          VOXEL_MATERIAL_CONTENT_PREVIEW, VOXEL_MATERIAL_FOLIAGE_STATIC}) {
        if (single) {
            single->UpdateParamaters(time, deltaTime, target);
        }
    }
}

// Reaches only the editor previews that exist at this moment; one requested later has not received
// these values.
void MaterialProvider::InitInvalidationMaterials(const Ref<VoxelConfig>& config, double offsetX, double offsetY,
                                                 double offsetZ) {
    if (VOXEL_MATERIAL_FOLIAGE_EDITOR_PREVIEW) {
        VOXEL_MATERIAL_FOLIAGE_EDITOR_PREVIEW->InitInvalidationValues(config, offsetX, offsetY, offsetZ);
    }
    if (VOXEL_MATERIAL_EDITOR_PREVIEW) {
        VOXEL_MATERIAL_EDITOR_PREVIEW->InitInvalidationValues(config, offsetX, offsetY, offsetZ);
    }
}

void MaterialProvider::UpdateInvalidationMaterials(const Vec3& chunkPosition, const Vec3& cameraPosition,
                                                   const Vec3& previewPosition, const Ref<VoxelConfig>& config) {
    if (VOXEL_MATERIAL_FOLIAGE_EDITOR_PREVIEW) {
        VOXEL_MATERIAL_FOLIAGE_EDITOR_PREVIEW->UpdateInvalidationValuesFromPositions(chunkPosition, cameraPosition,
                                                                                     previewPosition, config);
    }
    if (VOXEL_MATERIAL_EDITOR_PREVIEW) {
        VOXEL_MATERIAL_EDITOR_PREVIEW->UpdateInvalidationValuesFromPositions(chunkPosition, cameraPosition,
                                                                             previewPosition, config);
    }
}

void MaterialProvider::DisposePools() {
    if (Pools()) {
        Pools()->dispose();
        Pools() = nullptr;
    }
    // Instances still in use outlive the pools. Forgetting them here makes their later release
    // dispose them, instead of putting them into a new collection that never made them.
    PoolBook().out.clear();
    PoolBook().stored.clear();
}

}  // namespace tl
