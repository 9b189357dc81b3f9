/*
 * Holds the scene objects shared across the client, filled by `Setup` and dropped by `Clear`.
 */
#include "client/app/GlobalData.h"

#include "client/commonui/PlovetteRoot.h"
#include "client/game/components/camera/Fog.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"

namespace tl {
namespace {

constexpr double FOG_OFF_DISTANCE = 1;
constexpr double FOG_OFF_ALPHA = 1;

}  // namespace

const Ref<GlobalData>& GlobalData::GetInstance() {
    // The reference is allocated and never deleted, so no destructor runs for it at program exit.
    static auto* instance = new Ref<GlobalData>(New<GlobalData>());
    return *instance;
}

GlobalData::GlobalData() : pMusicPlayer(New<DistanceBasedMusicPlayer>()) {}

void GlobalData::Setup(const Ref<Scene3D>& scene3D, const Ref<PlovetteRoot>& root) {
    mScene3D = scene3D;
    mFog = New<Fog>(scene3D);
    mFog->InitWith(false, FOG_OFF_DISTANCE, FOG_OFF_DISTANCE, 0, 0, 0, FOG_OFF_ALPHA);
    // A null scene gives a null camera, and the render camera starts out as the main one.
    mCamera = scene3D ? scene3D->camera() : nullptr;
    pCameraInRender = mCamera;
    mPlovetteRoot = root;
}

// The music player stays, since it belongs to the constructor and not to `Setup`.
void GlobalData::Clear() {
    mScene3D = nullptr;
    mCamera = nullptr;
    mFog = nullptr;
    mPlovetteRoot = nullptr;
    pCameraInRender = nullptr;
}

}  // namespace tl
