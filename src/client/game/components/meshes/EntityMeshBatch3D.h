#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/game/components/meshes/CustomMesh3D.h"
#include "client/managers/resources/IResourceListener.h"
#include "platform/gpu/GpuTypes.h"

namespace tl {

class EntityMesh;
class IProcess;
class MaterialParameters;
class ProcessResourceLoading;
class ShaderMaterial3D;
class Surface3D;

/// One source mesh copied up to 20 times in its GPU buffers, drawing up to 20 visible instances a draw call from
/// arrays of shader constants. The copies are kept in the GPU buffers alone, and made again from the source's arrays
/// after a lost context.
class EntityMeshBatch3D final : public CustomMesh3D {
public:
    static constexpr int32_t GROUP_SIZE = 20;
    static constexpr int32_t MAX_VERTICES = 65536;
    static constexpr int32_t MAX_INDICES = 524287;
    static constexpr std::string_view SHADER_NAME = "client/game/components/shaders/batch";

    EntityMeshBatch3D();

    bool rotationEnabled = true;
    bool colorEnabled = false;
    bool rimEnabled = false;
    bool depthWriteEnabled = true;
    int32_t blendMode = 0;
    TriangleFace cullFace = TriangleFace::Back;
    Ref<ShaderMaterial3D> customMaterial;
    Ref<MaterialParameters> pMaterialParameters;

    /// Builds the batch from the first mesh of a model resource once it has loaded.
    void InitFromResource(const std::string& resourceId);
    /// Builds the batch from a mesh at once.
    void InitFromMesh(const Ref<Mesh3D>& mesh);
    bool isLoaded() const { return mLoaded; }

    void AddInstance(const Ref<EntityMesh>& instance);
    Ref<EntityMesh> RemoveInstance(const Ref<EntityMesh>& instance);
    Ref<EntityMesh> RemoveInstanceByIndex(int32_t index);
    /// Hands every instance back to the shared entity pool and empties the list.
    void Clean(bool release = true);
    void Update(double time, double deltaTime);

    bool inView() override { return true; }
    /// The batch draws its instances from surfaces of its own.
    bool hasNothingToDraw() override { return false; }
    int32_t activeEntities() const { return static_cast<int32_t>(mInstances.size()); }
    const Ref<ShaderMaterial3D>& material() const { return mMaterial; }
    /// The copies of the source that a batched surface holds.
    int32_t copiesOf(int32_t surfaceIndex) const;
    /// The draw calls of the last drawing.
    int32_t lastDrawCalls() const { return mLastDrawCalls; }

protected:
    void drawSelf(Scene3D& scene, Material3D* material) override;
    void OnDispose() override;

private:
    struct BatchedSurface {
        /// The source's surface whose vertices are copied; null when the surface draws nothing.
        Ref<Surface3D> source;
        int32_t copies = 0;
        int32_t trianglesPerCopy = 0;
    };
    /// Sets the batched surface's arrays to the copies of the source's vertices, each copy numbered.
    static void GiveCopies(Surface3D& batched, const Surface3D& original, int32_t copies);
    void OnProcessDone(Ref<IProcess> process, bool success);
    void buildMaterial(const Ref<Mesh3D>& source);
    void drawGroup(Scene3D& scene, size_t surfaceIndex, int32_t groupSize);

    bool mLoaded = false;
    std::vector<Ref<EntityMesh>> mInstances;
    std::vector<BatchedSurface> mBatched;
    Ref<ShaderMaterial3D> mMaterial;
    std::array<float, GROUP_SIZE * 4> mPositions{};
    std::array<float, GROUP_SIZE * 4> mRotations{};
    std::array<float, GROUP_SIZE * 4> mColors{};
    std::array<float, GROUP_SIZE * 4> mRimFillColors{};
    Ref<ProcessResourceLoading> mLoading;
    int32_t mLastDrawCalls = 0;
};

}  // namespace tl
