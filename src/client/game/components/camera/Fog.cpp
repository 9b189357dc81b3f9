/*
 * Keeps the scene's fog, the voxel materials' fog and the camera's far clip in step with one set
 * of stored values. Public changes go through apply, which sends the scene a full set of distances
 * and colour, and end by notifying listeners. Colour changes are passed on to the voxel materials
 * as well, while voxel distances and the far clip are set here by the intensity level alone.
 */
#include "client/game/components/camera/Fog.h"

#include <cmath>

#include "client/app/GlobalData.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"

namespace tl {

namespace {

constexpr double INV_255 = 1.0 / 255.0;
constexpr double DEFAULT_SCENE_FOG_NEAR = 950;
constexpr double DEFAULT_SCENE_FOG_FAR = 1050;
constexpr double DEFAULT_VOXEL_FOG_NEAR = 890;
constexpr double DEFAULT_VOXEL_FOG_FAR = 1240;

/// A game parameter that the catalogue has not set counts as nothing.
double ParameterOrZero(double value) {
    return std::isnan(value) ? 0 : value;
}

}  // namespace

Fog::Fog(const Ref<Scene3D>& scene) : mScene(scene) {}

void Fog::InitWith(bool enabled, double farDistance, double nearDistance, double red, double green, double blue,
                   double alpha) {
    if (!enabled) {
        nearDistance *= DISABLED_DISTANCE_FACTOR;
        farDistance *= DISABLED_DISTANCE_FACTOR;
    }
    // The catalogue's switch is read here and kept, and goes to the scene as setFog's first
    // argument; mActive works through the distances alone.
    mFeatureEnabled = CatalogsModel::pGameParameters->pFogPropertyEnabled;
    mActive = enabled;
    mNear = nearDistance;
    mFar = farDistance;
    mRed = red;
    mGreen = green;
    mBlue = blue;
    mAlpha = alpha;
    applyStored();
    VoxelMaterial::SetFogColor(red, green, blue);
    notify();
}

void Fog::ChangeColorsRgb(uint32_t rgb) {
    // 0xFF8000 gives red 1, green 128 / 255 or about 0.5, and blue 0.
    ChangeColors(((rgb >> 16) & 0xFF) * INV_255, ((rgb >> 8) & 0xFF) * INV_255, (rgb & 0xFF) * INV_255);
}

void Fog::ChangeColors(double red, double green, double blue) {
    apply(mNear, mFar, red, green, blue, mAlpha);
    mRed = red;
    mGreen = green;
    mBlue = blue;
    VoxelMaterial::SetFogColor(red, green, blue);
    notify();
}

void Fog::SetNearAndFar(double nearDistance, double farDistance) {
    mNear = nearDistance;
    mFar = farDistance;
    applyStored();
    notify();
}

void Fog::setEnabled(bool enabled) {
    mActive = enabled;
    if (enabled) {
        applyStored();
    } else {
        // The scene gets these distances without their being stored, so that applyStored can bring
        // mNear and mFar back later.
        apply(DISABLED_DISTANCE_FACTOR, DISABLED_DISTANCE_FACTOR, mRed, mGreen, mBlue, mAlpha);
    }
    notify();
}

void Fog::setNearDistance(double value) {
    apply(value, mFar, mRed, mGreen, mBlue, mAlpha);
    mNear = value;
    notify();
}

void Fog::setFarDistance(double value) {
    apply(mNear, value, mRed, mGreen, mBlue, mAlpha);
    mFar = value;
    notify();
}

void Fog::setAlpha(double value) {
    apply(mNear, mFar, mRed, mGreen, mBlue, value);
    mAlpha = value;
    notify();
}

void Fog::setIntensity(int32_t level) {
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    const bool cameraMoved = camera && camera->pDirtyNearFarValues;
    // A dirty camera forces a new pass even at an unchanged level, since its far clip has to be
    // set again. mIntensity starts at -1, so a first call with level 0 isn't skipped.
    if (level == mIntensity && !cameraMoved) {
        return;
    }
    mIntensity = level;
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    const double farOffset = ParameterOrZero(parameters->pFogCameraFarOffset);
    double cameraFar = 0;
    if (level == DISABLED_INTENSITY) {
        SetNearAndFar(DEFAULT_SCENE_FOG_NEAR, DEFAULT_SCENE_FOG_FAR);
        VoxelMaterial::SetFogDistance(DEFAULT_VOXEL_FOG_NEAR, DEFAULT_VOXEL_FOG_FAR);
        cameraFar = parameters->pFogPropertyFar + farOffset;
    } else {
        // Level 2 puts the scene's fog from 220 to 240 and the voxels' from 40 to 300, with the
        // camera's far clip at 300 plus the offset. SetNearAndFar already notifies listeners,
        // before the voxel fog and the camera follow; they are notified again at the end.
        SetNearAndFar(level * NEAR_BASE * NEAR_MESH_MULTIPLIER, level * FAR_BASE * FAR_MESH_MULTIPLIER);
        VoxelMaterial::SetFogDistance(level * NEAR_BASE, level * FAR_BASE);
        cameraFar = level * FAR_BASE + farOffset;
    }
    if (camera) {
        // Before the catalogue has given the fog's far distance, the camera keeps its own.
        if (!std::isnan(cameraFar)) {
            camera->setFarClip(cameraFar);
        }
        camera->pDirtyNearFarValues = false;
    }
    notify();
}

void Fog::apply(double nearDistance, double farDistance, double red, double green, double blue, double alpha) const {
    // Once the scene is gone this does nothing, while the callers still store their values.
    if (Ref<Scene3D> scene = mScene.lock()) {
        scene->setFog(mFeatureEnabled, nearDistance, farDistance, red, green, blue, alpha);
    }
}

void Fog::applyStored() const {
    apply(mNear, mFar, mRed, mGreen, mBlue, mAlpha);
}

void Fog::notify() {
    if (!mPropertiesChanged->isEmpty()) {
        mPropertiesChanged->dispatch();
    }
}

}  // namespace tl
