#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/Value.h"
#include "base/math/Mat44.h"
#include "client/game/components/models/ZKM3ByteData.h"
#include "engine3d/Bounds3D.h"
#include "engine3d/primitives/Shape3D.h"

namespace tl {

class Material3D;
class Mesh3D;
class Pivot3D;
class Scene3D;
class ShaderFilter;
class Surface3D;
class Texture3D;
class ZKM3Loader;
struct TextureCoordinates;

/// The state of one build of a packed model container, and its readers. Everything that does not fit the tree
/// throws `DecodeError`, which the loader's caller reports.
struct ZKM3Build {
    /// The most vertices of one surface piece, and the most floats of a vertex.
    static constexpr int32_t MAX_VERTEX = 65536;
    static constexpr int32_t MAX_FLOATS_PER_VERTEX = 64;
    static constexpr size_t MAX_MAIN_RECORD_BYTES = 16 * 1024 * 1024;
    static constexpr int32_t MAX_BONES_PER_SURFACE = 34;

    ZKM3Build(ZKM3Loader& loader, ByteArray& bytes);

    void run();

    // Sections and conventions.
    const Value& section(std::string_view key, std::string_view inner) const;
    static std::vector<Value> AsArray(const Value& value);
    static int32_t IdOf(const Value& entry);
    static Mat44 TransformOf(const Value& numbers);
    static uint32_t ColorOf(const Value& rgb);
    static std::vector<double> NumbersOf(const Value& value);
    [[noreturn]] static void Fail(const std::string& reason);

    // Files, maps, animations, splines, surfaces, instances, modifiers.
    void readFiles();
    void readMaps();
    Ref<Texture3D> readMap(const Value& entry);
    void readAnimations();
    void readSplines();
    void readSurfaces();
    std::vector<Ref<Surface3D>> readSurface(const Value& entry);
    std::vector<Ref<Surface3D>> split(const Ref<Surface3D>& surface);
    void readSurfaceInstances();
    void readModifiersFirstPass();

    // Materials and filters.
    void readFilters();
    Ref<ShaderFilter> readFilterFromObject(const Value& item);
    void readMaterials();
    Ref<Material3D> readMaterialFromObject(const Value& item);
    Ref<Material3D> readShaderMaterial(const Value& item);
    Ref<Material3D> readShaderFromObject(const Value& item);
    Ref<ShaderFilter> readReflection(const Value& reflection);
    Ref<Texture3D> readTextureMapFromObject(const Value& channel);
    const Value& mapEntry(int32_t position) const;
    TextureCoordinates readMapFromObject(int32_t position) const;

    // Nodes and colliders.
    void readNodes();
    Ref<Pivot3D> readNodeFromObject(const Value& entry);
    Ref<Pivot3D> createNode(const Value& entry);
    Ref<Pivot3D> readLight(const Value& entry, bool projector);
    Ref<Pivot3D> readShape(const Value& entry);
    void readMesh(Mesh3D& mesh, const Value& entry);
    static Bounds3D readBoundsFromObject(const Value& entry);
    const Value* getModifiersForId(int32_t id) const;
    void readColliderFromObject(const Value& item);

    // Skins.
    void readSkinFromObject(const Value& item);

    void startAnimations();

    ZKM3Loader& loader;
    Ref<Pivot3D> target;
    Ref<Scene3D> scene;
    ZKM3ByteData data;
    Value tree;

    std::map<int32_t, const ByteArray*> files;
    std::map<int32_t, Ref<Texture3D>> textures;
    std::map<std::string, Ref<Texture3D>, std::less<>> texturesByName;
    std::map<int32_t, std::shared_ptr<const std::vector<Mat44>>> animations;
    std::map<int32_t, Ref<ShaderFilter>> filters;
    std::map<int32_t, Ref<Material3D>> materials;
    std::map<int32_t, Spline3D> splines;
    std::map<int32_t, std::vector<Ref<Surface3D>>> surfaces;
    std::map<int32_t, Value> labelTables;
    std::map<int32_t, Value> userDataTables;
    std::map<int32_t, Ref<Pivot3D>> nodes;
    std::set<const Surface3D*> usedPieces;
    /// Vertex arrays whose skin indices have been turned into bone slots already.
    std::set<const void*> convertedSkinData;
    std::vector<Ref<Pivot3D>> startedNodes;
    Value userData;
};

}  // namespace tl
