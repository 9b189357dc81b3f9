/*
 * Draws the sky as a sphere around the camera, shaded from two colours and a shared cloud map,
 * with an optional themed model over it. Setters store state and push it to the dome's material as
 * shader parameters; `Update`, meant for once a frame, advances the turn, has the cloud map drawn
 * if its GPU copy lacks the clouds, and moves the sky to the camera's eye. The turn angle is
 * shared by the clouds in the shader and the model's rotation, so the two move together. The cloud
 * map outlives a single sky and is not released with it.
 */
#include "client/game/arena/renderers/SkyDome.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "client/app/GlobalData.h"
#include "client/constants/RendererConstants.h"
#include "client/game/arena/renderers/SkyCloudMap.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/managers/resources/ResourceManager.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"
#include "engine3d/primitives/Primitives3D.h"

namespace tl {
namespace {

constexpr std::string_view SKY_SHADER = "client/game/arena/shaders/sky_dome";
constexpr int32_t SKY_SEGMENTS = 48;
constexpr int32_t SKY_RINGS = 24;
constexpr double SKY_MS_PER_SECOND = 1000;
constexpr double SKY_CLOUD_COVER = 0.5;
constexpr uint32_t SKY_DEFAULT_ZENITH = 0x5DB7F5;
constexpr uint32_t SKY_DEFAULT_HORIZON = 0xE6F6FF;
// The catalogue's first colour is the sky as players pick it; the zenith shows it a little deeper.
constexpr float SKY_ZENITH_DEPTH = 0.82F;
// How far the horizon lies from the sky's colour towards the second colour: 0 would keep the
// first, 1 would take the second whole.
constexpr float SKY_HORIZON_MIX = 0.65F;

struct SkyRgb {
    float r, g, b;
};

// Splits 0xRRGGBB into parts from 0 to 1 and ignores the top byte: 0x5DB7F5 gives 93, 183 and 245
// over 255, about 0.36, 0.72 and 0.96.
SkyRgb ToRgb(uint32_t color) {
    return {((color >> 16) & 0xFF) / 255.0F, ((color >> 8) & 0xFF) / 255.0F, (color & 0xFF) / 255.0F};
}

SkyRgb Mix(const SkyRgb& a, const SkyRgb& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace

SkyDome::SkyDome(bool isPreview) : CustomPivot3D(true, "SkyDome"), mIsPreview(isPreview) {
    mMaterial = New<ShaderMaterial3D>(SKY_SHADER, "sky_dome");
    // The camera stands inside the sphere and sees its faces from within, so neither side may be
    // culled.
    mMaterial->setCullFace(TriangleFace::None);
    // Without this the dome's depth would hide whatever is drawn after it and stands farther off
    // than its surface.
    mMaterial->setDepthWrite(false);
    mCloudMap = SharedCloudMap();
    mMaterial->setTexture(0, mCloudMap->texture());
    // The look-up needs the same reach, 11.5 / 15.5 = 0.742, and scale that the map is drawn with;
    // other numbers would read the clouds from the wrong place.
    mMaterial->setParam("uCloudMap", {SkyCloudMap::EdgeReach(), SkyCloudMap::PLANE_SCALE});
    mDome = New<Sphere3D>("sky_dome", RADIUS, SKY_SEGMENTS, SKY_RINGS, mMaterial);
    addChild(mDome);
    setLayer(LAYER);
    ApplyColors();
    BakeClouds();
}

const Ref<SkyCloudMap>& SkyDome::SharedCloudMap() {
    static const Ref<SkyCloudMap> shared = New<SkyCloudMap>(static_cast<float>(SKY_CLOUD_COVER));
    return shared;
}

// Answers true when there is no scene, so that a caller waiting for the map is not held up where
// nothing can draw it.
bool SkyDome::BakeCloudsAhead() {
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    return !scene || SharedCloudMap()->BakeBand(scene->context());
}

void SkyDome::DrawBehindWorld(Scene3D& scene) {
    scene.setLayerDrawnAfter(LAYER, RendererConstants::KORVANE_LAYER_WORLD_CHUNK);
    scene.setLayerDrawnAfter(MODEL_LAYER, RendererConstants::KORVANE_LAYER_WORLD_CHUNK);
}

// Asking again for the model on show changes nothing. The old model goes before the look-up, so an
// unknown resource leaves the dome alone; as no model is kept then, a repeated call looks it up
// again.
void SkyDome::Load(const std::string& resourceId) {
    if (resourceId == mResourceId && mModel) {
        return;
    }
    mResourceId = resourceId;
    DropModel();
    if (!ResourceManager::GetInstance()->GetResource(resourceId)) {
        return;
    }
    mModel = New<DynamicMesh>("sky_dome_model", MODEL_LAYER);
    // Starts at the clouds' present angle, so that a model loaded late does not jump at the next
    // update.
    mModel->setRotation(0, mCloudTurnDegrees, 0);
    addChild(mModel);
    // Added before the load starts, so that a load finishing within the call is heard too.
    mModel->loaded()->add(Bind(this, &SkyDome::OnModelLoaded));
    mModel->Load(resourceId);
}

void SkyDome::OnModelLoaded() {
    for (const Ref<Mesh3D>& mesh : mModel->pSubMeshes) {
        for (Ref<Surface3D>& surface : mesh->surfaces) {
            const Ref<ShaderMaterial3D> shared = As<ShaderMaterial3D>(surface->material);
            if (!shared || !shared->takesFog()) {
                continue;
            }
            // Surfaces and materials are shared with the other copies of the model; the copies, over the same
            // vertices, belong to this sky alone.
            const Ref<ShaderMaterial3D> own = As<ShaderMaterial3D>(shared->clone());
            own->setTakesFog(false);
            // The reference writes the copy into this mesh's own list; the material is then set on
            // the copy and the shared surface keeps its own.
            surface = surface->clone();
            surface->material = own;
        }
    }
}

void SkyDome::DropModel() {
    // The member is cleared before the model is disposed, so nothing called from there can reach a
    // model half gone.
    if (Ref<DynamicMesh> model = std::exchange(mModel, nullptr)) {
        model->Dispose();
    }
}

void SkyDome::setColors(const std::vector<uint32_t>& colors) {
    mColors = colors;
    ApplyColors();
}

void SkyDome::followCamera(const Ref<CustomCamera3D>& camera) {
    mFollowed = camera;
}

void SkyDome::Update(double time, double deltaTime) {
    // Degrees a second times milliseconds: at a speed of 10, a frame of 16 ms turns the clouds by
    // 0.16 degrees.
    mCloudTurnDegrees += mRotationSpeed * deltaTime / SKY_MS_PER_SECOND;
    BakeClouds();
    if (mModel) {
        mModel->setRotation(0, mCloudTurnDegrees, 0);
    }
    // The dome is drawn without depth, so it may stand anywhere around the camera; it follows the camera so that
    // worlds wider than the dome still sit inside their sky.
    Ref<CustomCamera3D> camera = mFollowed.lock();
    if (!camera) {
        const Ref<Scene3D> scene = this->scene();
        camera = scene ? scene->camera() : GlobalData::GetInstance()->camera();
    }
    // The position is relative to the parent, so the eye is carried from world space into the
    // parent's space first; without a parent the sky stays where it is.
    if (camera && hasParent()) {
        Vec3 eye;
        camera->getPosition(eye, false);
        Vec3 local;
        parent()->globalToLocal(eye, local);
        setPosition(local.x, local.y, local.z);
    }
}

void SkyDome::BakeClouds() {
    const Ref<Scene3D> scene = hasBeenDisposed ? nullptr : this->scene();
    const Ref<Scene3D>& drawing = scene ? scene : GlobalData::GetInstance()->scene3D();
    // Asked in each update, since a lost context takes the drawn clouds with it. While the map
    // cannot be drawn the flag is false, and the next update tries again.
    mCloudsBaked = drawing && mCloudMap && mCloudMap->Bake(drawing->context());
    ApplyClouds();
}

void SkyDome::ApplyClouds() {
    const double turn = mCloudTurnDegrees * std::numbers::pi / 180;
    // The shader gets the turn as a cosine and a sine, worked out once here, and in the third
    // place whether the map can be read.
    mMaterial->setParam("uClouds", {static_cast<float>(std::cos(turn)), static_cast<float>(std::sin(turn)),
                                    mCloudsBaked ? 1.0F : 0.0F});
}

void SkyDome::Dispose() {
    DropModel();
    // The shared map stays, drawn, for the next sky.
    mCloudMap = nullptr;
    if (mDome) {
        mDome->dispose();
        mDome = nullptr;
    }
    mMaterial = nullptr;
    dispose();
}

// With the default colours, red is 93 at the sky and 230 towards the horizon: the zenith gets 93 *
// 0.82 = 76 and the horizon 93 + 137 * 0.65 = 182. A missing colour falls back to its default on
// its own, so a list of one colour is valid.
void SkyDome::ApplyColors() {
    const SkyRgb sky = ToRgb(mColors.empty() ? SKY_DEFAULT_ZENITH : mColors[0]);
    const SkyRgb towardsHorizon = ToRgb(mColors.size() > 1 ? mColors[1] : SKY_DEFAULT_HORIZON);
    const SkyRgb zenith{sky.r * SKY_ZENITH_DEPTH, sky.g * SKY_ZENITH_DEPTH, sky.b * SKY_ZENITH_DEPTH};
    const SkyRgb horizon = Mix(sky, towardsHorizon, SKY_HORIZON_MIX);
    mMaterial->setParam("uZenith", {zenith.r, zenith.g, zenith.b});
    mMaterial->setParam("uHorizon", {horizon.r, horizon.g, horizon.b});
}

}  // namespace tl
