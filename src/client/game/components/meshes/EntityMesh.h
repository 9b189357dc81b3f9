#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/GenericPool.h"
#include "base/Ref.h"

namespace tl {

class Camera3D;

/// One instance of an instanced batch: a position, a uniform scale, a rotation and colours. Pooled.
class EntityMesh : public IDisposable, public IPoolable {
public:
    static constexpr int32_t DEFAULT_CULLING_RADIUS = 10;

    EntityMesh();

    bool pInUse = false;
    double pRotX = 0;
    double pRotY = 0;
    double pRotZ = 0;
    double pRotW = 1;
    /// The radius of the visibility sphere at scale 1.
    int32_t pCullingRadius = DEFAULT_CULLING_RADIUS;
    double pPosX = 0;
    double pPosY = 0;
    double pPosZ = 0;
    /// The uniform scale.
    double pPosW = 1;
    double pColorR = 1;
    double pColorG = 1;
    double pColorB = 1;
    double pRimColorR = 1;
    double pRimColorG = 1;
    double pRimColorB = 1;
    /// The view id of the batch that holds an instance that releases itself.
    std::optional<std::string> pMeshId;
    bool pVisible = true;
    /// While set, every update replaces `pVisible` by the camera's view test.
    bool pCheckCamera = true;

    void SetPosition(double x, double y, double z);
    /// The camera test, then `OnUpdate`.
    void Update(double time, double deltaTime);
    void initialize() final;
    void release() final;
    std::string_view getClass() const override { return "EntityMesh"; }
    void Dispose() override {}

protected:
    virtual void OnUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnInitialize() {}
    virtual void OnRelease() {}

private:
    void resetFields();

    Weak<Camera3D> mCamera;
};

/// An instance that always faces the camera; all billboards of a frame share one reading of the camera.
class BillboardMesh : public EntityMesh {
public:
    std::string_view getClass() const override { return "BillboardMesh"; }

protected:
    void OnUpdate(double time, double deltaTime) override;
};

}  // namespace tl
