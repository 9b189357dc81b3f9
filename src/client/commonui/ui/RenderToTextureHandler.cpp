/*
 * Draws a 3D node into a square texture and shows it as a 2D image, or loads a ready-made picture
 * when there is no node. LoadContent and ShowContent choose the node and hang it in a container
 * that is hidden between draws; Update then draws it with the preview camera when loading,
 * visibility and pCanRender allow, and hands the texture to pImage. Each pass borrows the main
 * scene with its camera, ambient light and fog, and has to put them back. Automatic and touch
 * rotation move the camera round the object, not the object itself.
 */
#include "client/commonui/ui/RenderToTextureHandler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/config/OSConfig.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/managers/scene/BaseScene.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "engine3d/Bounds3D.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/RenderState.h"
#include "fingrelcustom/gestures/TransformGesture.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuResources.h"
#include "platform/image/Bitmap.h"
#include "platform/image/BitmapCanvas.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/ConcreteTexture.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

namespace {

constexpr std::string_view RENDER_CONTAINER_NAME = "RenderToTextureContainer";
constexpr std::string_view RENDER_MESH_NAME = "render_to_texture_mesh";
constexpr double DEFAULT_CAMERA_Y = 40;
constexpr double DEFAULT_CAMERA_Z = -64;
constexpr double DEFAULT_CAMERA_PITCH = 30;
constexpr double DEFAULT_CAMERA_FIELD_OF_VIEW = 45;
constexpr double DEFAULT_CAMERA_FAR = 1000;
constexpr double FIXED_MODEL_HEADING = -140;
constexpr double BYTE_SCALE = 1.0 / 255;
constexpr double TOUCH_SLOP_SCREENS = 2;

bool HandlerContextIsReady() {
    return ApplicationStateHandler::context && ApplicationStateHandler::context->IsReady();
}

/// Draws a preview's node into the render texture in use, all of it. The preview cameras share the screen's viewport,
/// measured in pixels of the back buffer: applied to a small texture it would squeeze the view far past the
/// texture's edges, so the pass draws without it and the camera gets it back after.
void DrawIntoWholeTexture(Scene3D& scene, const Ref<Pivot3D>& node, CustomCamera3D& previewCamera) {
    const std::optional<GpuRect> viewport = previewCamera.viewport();
    previewCamera.setViewport(std::nullopt);
    scene.drawNode(node);
    previewCamera.setViewport(viewport);
}

}  // namespace

// The number taken from the shared counter keeps the names of the handlers' render targets apart.
RenderToTextureHandler::RenderToTextureHandler(const Ref<DynamicImage>& image,
                                               const Ref<LazyUserContentImage>& userContentFallback,
                                               const Ref<LazyDynamicImage>& gameContentFallback)
    : pContainer(New<Sprite>()), pImage(image), pGameContentFallback(gameContentFallback),
      pUserContentFallback(userContentFallback), mContextId(std::to_string(DisplayObject::CONTEXT_ID++)) {}

void RenderToTextureHandler::OnConstructed() {
    IContext3DRestoredListener::OnConstructed();
    // The fallbacks draw above the main image.
    pContainer->addChild(pImage);
    pContainer->addChild(pGameContentFallback);
    pContainer->addChild(pUserContentFallback);
    pGameContentFallback->setVisible(false);
    pUserContentFallback->setVisible(false);
    mRenderContainer = New<Pivot3D>(RENDER_CONTAINER_NAME);
    if (Ref<BaseScene> scene = BaseScene::current(); scene && scene->pKorvaneView) {
        mRenderContainer->setParent(scene->pKorvaneView);
    }
    mRenderContainer->hide();
    mScene = GlobalData::GetInstance()->scene3D();
    mFog = GlobalData::GetInstance()->fog();
    MeasureSharedTextureSide();
    // The flag set here tells Dispose whether there is a registration to undo.
    if (OSConfig::ShouldHandleLostContext()) {
        if (const Ref<Plovette>& layer = Plovette::current()) {
            layer->registerToContextLost(Ref<IContext3DRestoredListener>(this));
            mRegisteredToContextLost = true;
        }
    }
}

// Settles the shared side once: 0 means not measured yet. The main camera's viewport wins over the
// screen's, and with neither the side stays TEXTURE_SIDE. The small side is taken only when width
// and height both fall short, so a wide but low view keeps the large one.
void RenderToTextureHandler::MeasureSharedTextureSide() {
    if (sTextureSide != 0) {
        return;
    }
    sTextureSide = TEXTURE_SIDE;
    const Ref<CustomCamera3D>& main = GlobalData::GetInstance()->camera();
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    double width = screen ? screen->viewport.width : TEXTURE_SIDE;
    double height = screen ? screen->viewport.height : TEXTURE_SIDE;
    if (main && main->viewport()) {
        width = main->viewport()->width;
        height = main->viewport()->height;
    }
    if (width < TEXTURE_SIDE && height < TEXTURE_SIDE) {
        sTextureSide = SMALL_TEXTURE_SIDE;
    }
}

// ---- What is shown --------------------------------------------------------------------------------------------

void RenderToTextureHandler::LoadContent(const std::string& meshResourceId, const Ref<Object>& content,
                                         double defaultRotation, bool reverseRotation) {
    if (!mMesh) {
        mMesh = New<AnimatedCyclerMesh>(RENDER_MESH_NAME, 0);
        mMesh->setParent(mRenderContainer);
    }
    // ShowContent sets pCanRender, as suits a node that is ready. This mesh has yet to load, so
    // the flag is cleared again below and onMeshLoaded sets it.
    ShowContent(mMesh, Value());
    // The listener goes on before Load, so that a load which finishes at once is heard too. The
    // flag keeps a second LoadContent from adding it twice.
    if (!mListeningToMesh) {
        mMesh->loaded()->add(Bind(this, &RenderToTextureHandler::onMeshLoaded));
        mListeningToMesh = true;
    }
    pCanRender = false;
    // An angle of 0 stands for none reached yet. A preview that has already turned keeps its angle
    // for the next content, and the default is passed over.
    if (mRotation == 0) {
        mRotation = defaultRotation;
    }
    // Only the touch part of a step is multiplied by this; the automatic turn keeps its direction.
    mMultiplier = reverseRotation ? -1 : 1;
    // The mesh is reused from one content to the next, so the scale, heading and height left by
    // the last fit are undone before the new load.
    mMesh->setScale(1, 1, 1);
    mMesh->setRotation(0, 0, 0);
    mMesh->setY(0);
    mMesh->Clean();
    Ref<BaseCatalogItemValueObject> item = As<BaseCatalogItemValueObject>(content);
    if (item) {
        mMesh->LoadAnimationsFor(item);
    }
    if (item && !item->SkeletonId.empty()) {
        mMesh->LoadWithSkeleton(meshResourceId, item->SkeletonId);
    } else {
        mMesh->Load(meshResourceId);
    }
}

// The order matters: FitObjectInCamera sets the object's rotation to 0, so UpdateRotation has to
// follow it. The reference to itself keeps the handler alive if a listener of the signal lets go
// of it.
void RenderToTextureHandler::onMeshLoaded() {
    if (mDisposed) {
        return;
    }
    Ref<RenderToTextureHandler> self(this);
    pCanRender = true;
    FitObjectInCamera();
    if (mDynamicMeshLoaded && !mDynamicMeshLoaded->isEmpty()) {
        mDynamicMeshLoaded->dispatchNone();
    }
    UpdateRotation();
}

// With a node, makes it the object to draw and hides both fallbacks; without one, the content
// alone chooses a picture. A caller's node becomes a child of the render container, and Dispose
// takes it out again without disposing it.
void RenderToTextureHandler::ShowContent(const Ref<Pivot3D>& node, const Value& content, double defaultRotation) {
    if (node) {
        pGameContentFallback->setVisible(false);
        pUserContentFallback->setVisible(false);
        mObject = node;
        node->setParent(mRenderContainer);
        pCanRender = true;
        if (mRotation == 0) {
            mRotation = defaultRotation;
        }
        return;
    }
    showFallback(content);
}

// Tries the kinds of content in turn and stops at the first that fits. A text is used as the
// preview id as it stands, while an item or a game-content prefab is asked for its id. A prefab
// that is not game content falls through to the last test, and content of no known kind loads
// nothing.
void RenderToTextureHandler::showFallback(const Value& content) {
    if (content.isText()) {
        pGameContentFallback->Load(content.asText());
        return;
    }
    if (Ref<BaseCatalogItemValueObject> item = content.asObjectOf<BaseCatalogItemValueObject>()) {
        pGameContentFallback->Load(item->GetPreviewViewId());
        return;
    }
    if (Ref<UserPrefabValueObject> prefab = content.asObjectOf<UserPrefabValueObject>();
        prefab && prefab->IsGameContent) {
        pGameContentFallback->Load(prefab->GetPreviewViewId());
        return;
    }
    if (Ref<UserContentValueObject> creation = content.asObjectOf<UserContentValueObject>()) {
        pUserContentFallback->LoadContent(creation);
    }
}

// Readies the handler for other content but keeps its mesh and textures for reuse. A camera from
// setCamera is dropped, so camera() goes back to the default one, and a caller that wants no
// fitting must clear pFitOnCamera again. The angle turned so far is kept.
void RenderToTextureHandler::Clean() {
    mObject = nullptr;
    pCanRender = false;
    pFitOnCamera = true;
    cleanImages();
    mCamera = nullptr;
    if (mMesh) {
        if (mListeningToMesh) {
            mMesh->loaded()->remove(Bind(this, &RenderToTextureHandler::onMeshLoaded));
            mListeningToMesh = false;
        }
        mMesh->Clean();
    }
}

void RenderToTextureHandler::cleanImages() {
    pImage->Clean();
    pGameContentFallback->Clean();
    pUserContentFallback->Clean();
}

// ---- Settings -------------------------------------------------------------------------------------------------

void RenderToTextureHandler::setVisible(bool value) {
    // Update reads this and draws nothing while it is false. Below, only the side in use is
    // switched: the main image when there is an object, otherwise both fallbacks.
    mVisible = value;
    if (mObject) {
        pImage->setVisible(value);
        return;
    }
    pGameContentFallback->setVisible(value);
    pUserContentFallback->setVisible(value);
}

void RenderToTextureHandler::setBackgroundColor(uint32_t rgb) {
    // 0xFF8000 becomes 255, 128, 0. The colour counts only when the background alpha is not 0, as
    // the pass otherwise clears to transparent black.
    mBackground = {static_cast<uint8_t>((rgb >> 16) & 0xFF), static_cast<uint8_t>((rgb >> 8) & 0xFF),
                   static_cast<uint8_t>(rgb & 0xFF)};
}

// Freezes the picture by stopping further draws. A lock asked for before the first draw has no
// effect, since it would freeze an empty texture; the caller has to ask again later.
void RenderToTextureHandler::setLock(bool value) {
    if (!value) {
        pCanRender = true;
    } else if (mHasRenderedOnce) {
        pCanRender = false;
    }
}

// A camera from setCamera comes first; otherwise a default is built at the first call and kept.
// Its aspect ratio of 1 fits the square texture. turnCamera moves whichever camera this returns, a
// caller's included.
const Ref<CustomCamera3D>& RenderToTextureHandler::camera() {
    if (mCamera) {
        return mCamera;
    }
    if (!mDefaultCamera) {
        mDefaultCamera = New<CustomCamera3D>();
        mDefaultCamera->setPosition(0, DEFAULT_CAMERA_Y, DEFAULT_CAMERA_Z);
        mDefaultCamera->setRotation(DEFAULT_CAMERA_PITCH, 0, 0);
        mDefaultCamera->setFieldOfView(DEFAULT_CAMERA_FIELD_OF_VIEW);
        mDefaultCamera->setAspectRatio(1);
        mDefaultCamera->setFarClip(DEFAULT_CAMERA_FAR);
    }
    return mDefaultCamera;
}

void RenderToTextureHandler::setCamera(const Ref<CustomCamera3D>& value) {
    mCamera = value;
}

// Reaches only the handler's own mesh: nothing happens before the first LoadContent, and a
// caller's node keeps its colours.
void RenderToTextureHandler::setColors(const std::vector<uint32_t>& colors) {
    if (mMesh) {
        mMesh->setColors(colors);
    }
}

// The signal is fetched at the first request and given back by Dispose; until then onMeshLoaded
// skips the dispatch.
const Ref<CustomSignal<>>& RenderToTextureHandler::dynamicMeshLoaded() {
    if (!mDynamicMeshLoaded) {
        mDynamicMeshLoaded = CustomSignal<>::getSignal();
    }
    return mDynamicMeshLoaded;
}

void RenderToTextureHandler::setTouchRotation(bool value) {
    // Past this check, true means there is no gesture yet and false means there is one to take
    // apart. Dispose relies on it when touch rotation was never on.
    if (value == static_cast<bool>(mTouchGesture)) {
        return;
    }
    if (value) {
        mTouchGesture = New<TransformGesture>(Ref<Object>(pImage));
        mTouchGesture->setSlop(TOUCH_SLOP_SCREENS * ApplicationStateHandler::ScreenMinScale());
        mTouchGesture->gestureChangedSignal()->add(Bind(this, &RenderToTextureHandler::onTouchRotation));
        return;
    }
    mTouchGesture->gestureChangedSignal()->remove(Bind(this, &RenderToTextureHandler::onTouchRotation));
    mTouchGesture->dispose();
    mTouchGesture = nullptr;
    // Otherwise the rest of an old swing would go on once touch rotation is switched on again.
    mTouchAmount = 0;
}

void RenderToTextureHandler::onTouchRotation(const Ref<Gesture>& /*gesture*/, const GestureState& /*newState*/,
                                             const GestureState& /*oldState*/) {
    // Drags of a single finger add up here between frames; renderPreview turns the camera by the
    // sum.
    if (mTouchGesture && mTouchGesture->touchesCount() == 1) {
        mTouchAmount += mTouchGesture->offsetX() * TOUCH_FACTOR;
    }
}

// ---- Each frame -----------------------------------------------------------------------------------------------

bool RenderToTextureHandler::objectIsReady() const {
    if (!mObject) {
        return false;
    }
    // Only a DynamicMesh is asked whether it has loaded; other nodes count as ready at once.
    Ref<DynamicMesh> model = As<DynamicMesh>(mObject);
    return !model || model->pIsLoaded;
}

void RenderToTextureHandler::Update(double time, double deltaTime) {
    // The fallbacks are updated ahead of the checks because they are needed when there is no
    // object to draw.
    pGameContentFallback->Update(time, deltaTime);
    pUserContentFallback->Update(time, deltaTime);
    if (!pCanRender || !mVisible || !objectIsReady()) {
        return;
    }
    if (mTouchGesture) {
        // The swing loses a share of itself in each frame that gets this far. A share alone would
        // never bring it to 0 and the camera would creep on, so a small rest is cut off.
        mTouchAmount *= 1 - TOUCH_DECAY_PER_MS * DeltaTime::pFixedDeltaTime;
        if (std::abs(mTouchAmount) <= TOUCH_REST) {
            mTouchAmount = 0;
        }
    }
    if (pRotate) {
        mAutomaticStep = AUTOMATIC_STEP_PER_MS * deltaTime;
    }
    if (pOnlyRenderOnce) {
        if (pFitOnCamera) {
            FitObjectInCamera();
        }
        // Cleared before the draw, which makes it the last one until ShowContent, a finished load
        // or setLock(false) allows another.
        pCanRender = false;
    }
    renderPreview(time, deltaTime);
    // createTextures empties pImage and may have made a new texture during the call above, so the
    // image is given its texture after each draw.
    if (mTexture2D) {
        pImage->setTexture(mTexture2D);
    }
}

// Makes the render target and its 2D wrapper over one GPU texture. When that fails mGpuTexture
// stays null, and the next renderPreview tries again.
void RenderToTextureHandler::createTextures() {
    int32_t width = sTextureSide;
    int32_t height = sTextureSide;
    // A forced size can only shrink the texture, and only when both sides are forced. The smaller
    // side wins: 300 by 200 against a shared side of 512 gives 200. The lower bound of 1 keeps a
    // forced size of 0 from asking for an empty texture.
    if (pImage->forceWidth() != -1 && pImage->forceHeight() != -1) {
        width = std::min(width, static_cast<int32_t>(pImage->forceWidth()));
        height = std::min(height, static_cast<int32_t>(pImage->forceHeight()));
    }
    const int32_t side = std::max(1, std::min(width, height));
    cleanImages();
    if (!mScene || !mScene->context()) {
        return;
    }
    mTexture3D = Texture3D::CreateRenderTarget(side, side, "render_to_texture_" + mContextId);
    mTexture3D->sampling.filter = TextureSampling::Filter::Nearest;
    mTexture3D->sampling.mip = TextureSampling::Mip::None;
    mGpuTexture = mTexture3D->upload(mScene->context());
    if (!mGpuTexture) {
        mTexture3D = nullptr;
        return;
    }
    mTexture2D = New<ConcreteTexture>(mGpuTexture, "bgra", side, side, false, false, true, 1, false);
}

// Aims the shared scene at the texture, draws the container and then undoes the changes. It needs
// a non-null mObject, which Update has checked.
void RenderToTextureHandler::renderPreview(double time, double deltaTime) {
    if (!mGpuTexture) {
        createTextures();
    }
    const Ref<GpuContext> context = mScene ? mScene->context() : nullptr;
    // This is the last place to give up: no scene state has been changed yet, so there is nothing
    // to restore.
    if (!mGpuTexture || !mScene || !context || !mScene->pRender) {
        return;
    }
    // Keeps the handler alive through the restoring at the end, even if the object's update drops
    // the last other reference.
    Ref<RenderToTextureHandler> self(this);
    const std::array<double, 3> ambient = mScene->ambientColor();
    const bool changeAmbient =
        ambient[0] != PREVIEW_AMBIENT || ambient[1] != PREVIEW_AMBIENT || ambient[2] != PREVIEW_AMBIENT;
    if (changeAmbient) {
        mScene->setAmbientColor(PREVIEW_AMBIENT, PREVIEW_AMBIENT, PREVIEW_AMBIENT);
    }
    const Ref<CustomCamera3D> previewCamera = camera();
    GlobalData::GetInstance()->pCameraInRender = previewCamera;

    // Only a world with fog of its own shows fog: the scene's distant fog, made for a camera that walks the world,
    // would turn a whole world seen from afar into fog. The voxels keep a fog distance of their own, which switching
    // the scene's fog off does not reach, so the preview takes it away for its draw.
    const bool customFog =
        customFogColor[0] != -1 && customFogColor[1] != -1 && customFogColor[2] != -1 && customFogIntensity != 0;
    // What the branches below may change is read first. Custom fog takes three channels other than
    // -1 and an intensity other than 0; a single -1 is enough to draw without fog.
    const bool fogWasOn = mFog && mFog->enabled();
    const double fogRed = mFog ? mFog->red() : 0;
    const double fogGreen = mFog ? mFog->green() : 0;
    const double fogBlue = mFog ? mFog->blue() : 0;
    const int32_t fogIntensity = mFog ? mFog->intensity() : 0;
    const double voxelFogNear = VoxelMaterial::LAST_FOG_NEAR;
    const double voxelFogFar = VoxelMaterial::LAST_FOG_FAR;
    if (mFog && customFog) {
        if (customFogColor[0] != fogRed || customFogColor[1] != fogGreen || customFogColor[2] != fogBlue) {
            mFog->ChangeColors(customFogColor[0], customFogColor[1], customFogColor[2]);
        }
        mFog->setIntensity(CUSTOM_FOG_INTENSITY);
    } else if (mFog) {
        // A change of intensity puts the fog's distances back: the fog goes off after it, and stays off.
        mFog->setIntensity(0);
        mFog->setEnabled(false);
    }
    if (!customFog) {
        VoxelMaterial::SetFogDistance(NO_VOXEL_FOG_NEAR, NO_VOXEL_FOG_FAR);
    }

    // From here to setRenderToBackBuffer all drawing lands in the texture, so no early return may
    // be put in between.
    context->setRenderToTexture(mGpuTexture, true);
    // A clear leaves alone what the write masks protect, and the 2D layer drew last with depth writes off.
    context->setScissorRectangle(std::nullopt);
    context->setDepthTest(true, CompareMode::Less);
    if (mBackgroundAlpha == 0) {
        context->clear(0, 0, 0, 0);
    } else {
        // The clear takes channels from 0 to 1: a stored 128 becomes about 0.502.
        context->clear(mBackground[0] * BYTE_SCALE, mBackground[1] * BYTE_SCALE, mBackground[2] * BYTE_SCALE,
                       mBackgroundAlpha);
    }
    const Ref<CustomCamera3D> mainCamera = mScene->camera();
    mScene->setCamera(previewCamera);
    if (HandlerContextIsReady()) {
        mRenderContainer->show();
        // The handler updates the object only as part of a pass, so time spent locked or hidden is
        // not passed on to it.
        mObject->update(time, deltaTime);
        DrawIntoWholeTexture(*mScene, mRenderContainer, *previewCamera);
        mRenderContainer->hide();
    }
    if (pRotate || mTouchGesture) {
        // The turn follows the draw and so shows from the next one. mRotation sums the same steps,
        // which lets the angle outlast the content and its camera.
        const double step = mAutomaticStep + mTouchAmount * mMultiplier;
        turnCamera(step);
        mRotation += step;
    }
    context->setRenderToBackBuffer();
    // Scissor and depth test were set on the context directly, so the scene's own render state is
    // invalidated before it draws again.
    mScene->renderState()->invalidate();
    mScene->setCamera(mainCamera);
    GlobalData::GetInstance()->pCameraInRender = mainCamera;

    if (changeAmbient) {
        mScene->setAmbientColor(ambient[0], ambient[1], ambient[2]);
    }
    if (mFog) {
        mFog->setIntensity(fogIntensity);
    }
    if (mFog && !customFog) {
        // The fog comes back as it was: a scene without fog keeps none.
        mFog->setEnabled(fogWasOn);
    } else if (mFog) {
        mFog->ChangeColors(fogRed, fogGreen, fogBlue);
    }
    // Voxels that had no fog distance yet keep the preview's, which is as good as none.
    if (!customFog && voxelFogFar != 0) {
        VoxelMaterial::SetFogDistance(voxelFogNear, voxelFogFar);
    }
    // From now on setLock(true) takes effect.
    mHasRenderedOnce = true;
}

// Carries the camera along a circle of constant height and radius. From (0, 40, -64) a turn of 90
// degrees gives x = 0 * 0 + -64 * 1 = -64 and z = 0. The sum in mCameraTurn is what UpdateRotation
// compares with the angle wanted.
void RenderToTextureHandler::turnCamera(double degrees) {
    if (degrees == 0) {
        return;
    }
    const Ref<CustomCamera3D>& turned = camera();
    // About the world's vertical axis through the origin: the place goes round, the view turns with it.
    const double radians = degrees * std::numbers::pi / 180;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double x = turned->x();
    const double z = turned->z();
    turned->rotateAxis(degrees, Vec3(0, 1, 0), false);
    turned->setPosition(x * c + z * s, turned->y(), -x * s + z * c);
    mCameraTurn += degrees;
}

// ---- Fitting and turning --------------------------------------------------------------------------------------

void RenderToTextureHandler::FrameObjectWhole() {
    // Unlike FitObjectInCamera, this does not ask pFitOnCamera.
    if (!mObject) {
        return;
    }
    Ref<RenderToTextureHandler> self(this);
    // The container is hidden, with all below it, after each draw so that the main view never draws the object:
    // shown for the measure, the object is what the next draw shows.
    mRenderContainer->show();
    Utils::FitNodeInView(*camera(), *mObject);
    mRenderContainer->hide();
}

void RenderToTextureHandler::FitObjectInCamera() {
    if (!pFitOnCamera || !mObject) {
        return;
    }
    const Ref<CustomCamera3D>& view = camera();
    const double keptX = mObject->x();
    const double keptZ = mObject->z();
    // The bounds are taken with the object unscaled, unturned and at the origin, so that an
    // earlier fit does not distort this one. x and z are put back afterwards, scale and height are
    // worked out anew, and the rotation is left at 0.
    mObject->setScale(1, 1, 1);
    mObject->setRotation(0, 0, 0);
    mObject->setPosition(0, 0, 0);
    Bounds3D bounds;
    mObject->getBounds(bounds);
    mObject->setPosition(keptX, -bounds.center.y, keptZ);
    Vec3 cameraPosition;
    view->getPosition(cameraPosition, false);
    const double distance = Utils::DistanceBetween(bounds.center.x, bounds.center.y, bounds.center.z, cameraPosition.x,
                                                   cameraPosition.y, cameraPosition.z, true);
    // Without an extent the division below would be by zero; such an object stays at scale 1.
    if (bounds.radius <= 0) {
        return;
    }
    // The factor makes the bounding sphere just touch the cone of view: a distance of 80, a field
    // of view of 45 degrees and a radius of 10 give 80 * 0.3827 / 10, about 3.06.
    double factor = distance * std::sin(view->fieldOfView() * std::numbers::pi / 180 * 0.5) / bounds.radius;
    // An object that would have to grow beyond the limit gets half the factor, and its own origin
    // is put at height 0 instead of its centre.
    if (factor > FIT_HALVING_LIMIT) {
        factor *= 0.5;
        mObject->setY(0);
    } else {
        // Scaling moves the centre as well: a centre at height 5 lies at 10 under a factor of 2,
        // so the object goes down by 10.
        mObject->setY(-bounds.center.y * factor);
    }
    mObject->setScale(factor, factor, factor);
}

void RenderToTextureHandler::UpdateRotation() {
    if (pRotate) {
        // The camera comes to the angle reached so far, from wherever it stands now.
        turnCamera(mRotation - mCameraTurn);
        return;
    }
    if (mObject) {
        mObject->setRotation(0, FIXED_MODEL_HEADING, 0);
    }
}

// These angles last until the next load: LoadContent resets them, and without pRotate the
// UpdateRotation that ends a load sets the fixed heading. It runs after the dynamicMeshLoaded
// signal, so angles set by a listener are replaced too.
void RenderToTextureHandler::SetMeshRotation(int32_t x, int32_t y, int32_t z) {
    if (mObject) {
        mObject->setRotation(x, y, z);
    }
}

// ---- Captured picture -----------------------------------------------------------------------------------------

Ref<Bitmap> RenderToTextureHandler::bitmapData() {
    // Draws the object again, this time outside the render texture, reads the result back and
    // shrinks it to the texture's size. A bitmap the texture already holds is returned as it is.
    // The result is null without a texture, object or context, or when the read gives nothing.
    if (!mTexture3D || !mScene || !mObject || !mScene->context()) {
        return nullptr;
    }
    if (mTexture3D->hasBitmap()) {
        return mTexture3D->bitmap();
    }
    const Ref<GpuContext>& context = mScene->context();
    const Ref<CustomCamera3D> previewCamera = camera();
    const std::array<float, 4> clear = mScene->clearColor();
    context->clear(0, 0, 0, 1);
    mScene->setClearColor(0, 0, 0, 1);
    const Ref<CustomCamera3D> mainCamera = mScene->camera();
    mScene->setCamera(previewCamera);
    mRenderContainer->show();
    mScene->drawNode(mRenderContainer);
    mRenderContainer->hide();
    Ref<Bitmap> full = context->drawToBitmap();
    context->clear(0, 0, 0, 1);
    // Camera and clear colour go back before the result is checked, so both ways out leave them as
    // they were.
    mScene->setCamera(mainCamera);
    mScene->setClearColor(clear[0], clear[1], clear[2], clear[3]);
    if (!full) {
        return nullptr;
    }
    // One factor for both axes keeps the proportions: a picture of 1024 by 768 and a texture of
    // 256 give the smaller of 0.25 and 0.333, and so 256 by 192. The result need not be square.
    const double k = std::min(static_cast<double>(mTexture3D->width()) / full->width(),
                              static_cast<double>(mTexture3D->height()) / full->height());
    auto picture = New<Bitmap>(std::max(1, static_cast<int32_t>(full->width() * k)),
                               std::max(1, static_cast<int32_t>(full->height() * k)), true, 0);
    BitmapCanvas(*picture).drawBitmap(*full, BitmapTransform::Scale(k, k), true);
    return picture;
}

// ---- Lost context, lifetime -----------------------------------------------------------------------------------

void RenderToTextureHandler::releaseTextures() {
    // Each member is emptied before its texture is released, so a repeated call finds nothing to
    // do. The null mGpuTexture makes the next pass create textures again.
    if (Ref<Texture3D> texture = std::exchange(mTexture3D, nullptr)) {
        texture->releaseGpu();
        if (mScene) {
            mScene->removeTexture(texture);
        }
    }
    if (Ref<ConcreteTexture> texture = std::exchange(mTexture2D, nullptr)) {
        texture->dispose();
    }
    mGpuTexture = nullptr;
}

void RenderToTextureHandler::onContextRestored(const Ref<GpuContext>& /*context*/) {
    if (mDisposed) {
        return;
    }
    // The old textures belong to the lost context and are let go before createTextures replaces
    // the references to them. pImage gets the new one after the next draw.
    releaseTextures();
    createTextures();
}

void RenderToTextureHandler::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set first, so that a load that ends or a context that returns during the teardown is
    // ignored.
    mDisposed = true;
    // Unregistering may give up the last outside reference; this one lasts to the end of the
    // method.
    Ref<RenderToTextureHandler> self(this);
    if (mRegisteredToContextLost) {
        if (const Ref<Plovette>& layer = Plovette::current()) {
            layer->unregisterToContextLost(Ref<IContext3DRestoredListener>(this));
        }
        mRegisteredToContextLost = false;
    }
    if (Ref<CustomSignal<>> signal = std::exchange(mDynamicMeshLoaded, nullptr)) {
        CustomSignal<>::releaseSignal(signal);
    }
    mDefaultCamera = nullptr;
    // The gesture is attached to pImage, so it goes before the image is disposed.
    setTouchRotation(false);
    pImage->Dispose();
    pGameContentFallback->Dispose();
    pUserContentFallback->Dispose();
    // The handler's own mesh goes before mObject is looked at. When both are the same node it has
    // already left the container, and the parent check below passes it over.
    if (Ref<AnimatedCyclerMesh> model = std::exchange(mMesh, nullptr)) {
        if (mListeningToMesh) {
            model->loaded()->remove(Bind(this, &RenderToTextureHandler::onMeshLoaded));
            mListeningToMesh = false;
        }
        model->removeFromParent();
        model->Dispose();
    }
    // A caller's node is theirs: it only leaves the container.
    if (Ref<Pivot3D> shown = std::exchange(mObject, nullptr)) {
        if (shown->parent() == mRenderContainer) {
            shown->removeFromParent();
        }
    }
    releaseTextures();
    // The container goes after the shown node has been taken out, so that disposing it cannot
    // reach a caller's node.
    if (Ref<Pivot3D> container = std::exchange(mRenderContainer, nullptr)) {
        container->removeFromParent();
        container->dispose();
    }
    mCamera = nullptr;
    pContainer->removeFromParent();
}

}  // namespace tl
