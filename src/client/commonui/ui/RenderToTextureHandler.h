#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/CustomSignal.h"
#include "base/Ref.h"
#include "base/Value.h"
#include "client/game/components/objects/IUpdateable.h"
#include "fingrelcustom/core/GestureState.h"
#include "plovettecustom/IContext3DRestoredListener.h"

namespace tl {

class AnimatedCyclerMesh;
class Bitmap;
class ConcreteTexture;
class CustomCamera3D;
class DynamicImage;
class Fog;
class Gesture;
class GpuTexture;
class LazyDynamicImage;
class LazyUserContentImage;
class Pivot3D;
class Scene3D;
class Sprite;
class Texture3D;
class TransformGesture;

/// A live 3D object in a 2D image: every frame it draws one node alone, with a camera of its own, into a square
/// render texture that the main image shows. The node is the caller's or a model loaded from a catalogue item; with
/// no node a fallback picture stands in its place. The layout type "render-to-texture-image".
class RenderToTextureHandler final : public virtual IContext3DRestoredListener, public IUpdateable, public IDisposable {
public:
    static constexpr int32_t TEXTURE_SIDE = 512;
    static constexpr int32_t SMALL_TEXTURE_SIDE = 256;
    static constexpr double DEFAULT_LOAD_ROTATION = -140;
    static constexpr double AUTOMATIC_STEP_PER_MS = 0.8 * 0.0125;
    static constexpr double TOUCH_DECAY_PER_MS = 0.005;
    static constexpr double TOUCH_REST = 0.01;
    static constexpr double TOUCH_FACTOR = 0.015;
    static constexpr double PREVIEW_AMBIENT = 0.5;
    static constexpr int32_t CUSTOM_FOG_INTENSITY = 4;
    // Voxel fog distances beyond any preview's sight.
    static constexpr double NO_VOXEL_FOG_NEAR = 100000000;
    static constexpr double NO_VOXEL_FOG_FAR = 1000000000;
    static constexpr double FIT_HALVING_LIMIT = 1;

    RenderToTextureHandler(const Ref<DynamicImage>& image, const Ref<LazyUserContentImage>& userContentFallback,
                           const Ref<LazyDynamicImage>& gameContentFallback);
    void OnConstructed() override;

    /// Loads and shows the handler's own model for a catalogue item.
    void LoadContent(const std::string& meshResourceId, const Ref<Object>& content,
                     double defaultRotation = DEFAULT_LOAD_ROTATION, bool reverseRotation = false);
    /// Shows the caller's node, or with no node the fallback picture of the content (a catalogue item, a player's
    /// creation or a resource id as text).
    void ShowContent(const Ref<Pivot3D>& node, const Value& content, double defaultRotation = 0);
    void Update(double time, double deltaTime) override;
    void FitObjectInCamera();
    /// Backs the camera in use away until the object shown stands whole in its view, measured as the preview draws
    /// it; the object's size and place stay. Between draws the object's tree is hidden, so it is measured only here.
    void FrameObjectWhole();
    void UpdateRotation();
    void SetMeshRotation(int32_t x, int32_t y, int32_t z);
    /// Forgets what is shown; rotation settings and textures stay.
    void Clean();
    void Dispose() override;

    void onContextRestored(const Ref<GpuContext>& context) override;
    const std::string& getContextUniqueId() override { return mContextId; }

    // Settings of the layout.
    std::string name;
    bool pRotate = true;
    bool pOnlyRenderOnce = false;
    bool pFitOnCamera = true;
    bool pCanRender = true;
    std::array<double, 3> customFogColor{-1, -1, -1};
    int32_t customFogIntensity = 0;
    void setTouchRotation(bool value);
    void setVisible(bool value);
    void setBackgroundColor(uint32_t rgb);
    void setBackgroundAlpha(double alpha) { mBackgroundAlpha = alpha; }
    void setLock(bool value);
    const Ref<CustomCamera3D>& camera();
    void setCamera(const Ref<CustomCamera3D>& value);
    void setColors(const std::vector<uint32_t>& colors);

    /// The handler's own model, never a caller's node.
    const Ref<AnimatedCyclerMesh>& mesh() const { return mMesh; }
    /// Dispatched when the own model has loaded.
    const Ref<CustomSignal<>>& dynamicMeshLoaded();
    /// A picture of the preview, to share it as an image; null when nothing is shown.
    Ref<Bitmap> bitmapData();
    double accumulatedRotation() const { return mRotation; }
    double touchAmount() const { return mTouchAmount; }
    void setTouchAmount(double value) { mTouchAmount = value; }
    const Ref<Texture3D>& renderTexture() const { return mTexture3D; }
    const Ref<ConcreteTexture>& texture2D() const { return mTexture2D; }
    /// The square texture's side that every handler starts from.
    static int32_t SharedTextureSide() { return sTextureSide; }
    /// Lets the next handler measure the screen again, for tests of other screens.
    static void ResetSharedTextureSide() { sTextureSide = 0; }

    // The three images, owned; the layout puts the container holding them into its tree.
    Ref<Sprite> pContainer;
    Ref<DynamicImage> pImage;
    Ref<LazyDynamicImage> pGameContentFallback;
    Ref<LazyUserContentImage> pUserContentFallback;

private:
    static void MeasureSharedTextureSide();
    bool objectIsReady() const;
    void createTextures();
    void releaseTextures();
    void renderPreview(double time, double deltaTime);
    void turnCamera(double degrees);
    void onMeshLoaded();
    void onTouchRotation(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);
    void cleanImages();
    void showFallback(const Value& content);

    static inline int32_t sTextureSide = 0;

    Ref<Scene3D> mScene;
    Ref<Fog> mFog;
    Ref<Pivot3D> mRenderContainer;
    Ref<AnimatedCyclerMesh> mMesh;
    Ref<Pivot3D> mObject;
    Ref<CustomCamera3D> mCamera;
    Ref<CustomCamera3D> mDefaultCamera;
    Ref<Texture3D> mTexture3D;
    Ref<GpuTexture> mGpuTexture;
    Ref<ConcreteTexture> mTexture2D;
    Ref<TransformGesture> mTouchGesture;
    Ref<CustomSignal<>> mDynamicMeshLoaded;
    std::string mContextId;
    double mRotation = 0;
    /// How far the camera in use stands turned from where it started.
    double mCameraTurn = 0;
    double mAutomaticStep = 0;
    double mTouchAmount = 0;
    double mMultiplier = 1;
    bool mHasRenderedOnce = false;
    bool mVisible = true;
    bool mListeningToMesh = false;
    bool mRegisteredToContextLost = false;
    bool mDisposed = false;
    std::array<uint8_t, 3> mBackground{0, 0, 0};
    double mBackgroundAlpha = 0;
};

}  // namespace tl
