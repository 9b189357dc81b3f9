/*
 * Runs the pooled life of a batch instance and turns billboards to the camera. initialize and
 * release reset the fields before the subclass hook, so values set in the hook survive. In
 * between, Update tests visibility and calls OnUpdate.
 */
#include "client/game/components/meshes/EntityMesh.h"

#include "base/math/Quat.h"
#include "client/app/GlobalData.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

EntityMesh::EntityMesh() : mCamera(GlobalData::GetInstance()->camera()) {}

void EntityMesh::SetPosition(double x, double y, double z) {
    pPosX = x;
    pPosY = y;
    pPosZ = z;
}

void EntityMesh::Update(double time, double deltaTime) {
    if (pCheckCamera) {
        // Without a camera the last visibility stays. The radius grows with the scale: 10 at scale
        // 0.5 tests a sphere of 5.
        if (Ref<Camera3D> camera = mCamera.lock()) {
            pVisible = camera->isSphereInView(Vec3(pPosX, pPosY, pPosZ), pCullingRadius * pPosW);
        }
    }
    OnUpdate(time, deltaTime);
}

void EntityMesh::resetFields() {
    pRotX = 0;
    pRotY = 0;
    pRotZ = 0;
    pRotW = 1;
    pCullingRadius = DEFAULT_CULLING_RADIUS;
    pPosX = 0;
    pPosY = 0;
    pPosZ = 0;
    pPosW = 1;
    pColorR = 1;
    pColorG = 1;
    pColorB = 1;
    pRimColorR = 1;
    pRimColorG = 1;
    pRimColorB = 1;
    pVisible = true;
    pCheckCamera = true;
}

void EntityMesh::initialize() {
    pInUse = true;
    resetFields();
    OnInitialize();
}

void EntityMesh::release() {
    pInUse = false;
    pMeshId = std::nullopt;
    resetFields();
    OnRelease();
}

namespace {

/// The camera's turn, read once a frame for every billboard.
struct BillboardCameraReading {
    // Negative, so that a first update at time 0 still reads the camera.
    double time = -1;
    Quat rotation;
    Weak<Camera3D> camera;
};

BillboardCameraReading& BillboardReading() {
    static auto* reading = new BillboardCameraReading();
    return *reading;
}

}  // namespace

void BillboardMesh::OnUpdate(double time, double /*deltaTime*/) {
    BillboardCameraReading& reading = BillboardReading();
    Ref<Camera3D> camera = reading.camera.lock();
    if (!camera) {
        camera = GlobalData::GetInstance()->camera();
        reading.camera = camera;
    }
    // Billboards updated with the same time reuse the stored rotation. Without a camera the time
    // is not recorded, so the next billboard tries again.
    if (time != reading.time && camera) {
        Utils::QuaternionFromMatrix(camera->world(), reading.rotation);
        reading.time = time;
    }
    pRotX = reading.rotation.x;
    pRotY = reading.rotation.y;
    pRotZ = reading.rotation.z;
    pRotW = reading.rotation.s;
}

}  // namespace tl
