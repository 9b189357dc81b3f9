#pragma once

#include <cstdint>
#include <string>

#include "base/CustomSignal.h"
#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class BaseEditorHUD;
class CombinedMovementBehaviorConfiguration;
class CombinedMovementCameraBehavior;
class CustomCamera3D;
class DisplayObject;
class DynamicMesh;
class GameAction;
class Gesture;
class GestureState;
class RenderToTextureHandler;
class SoundConfig;
class TransformGesture;

/// One of the editors' two camera controls, a small model drawn into a 2D image: the ball that the player drags to
/// turn the view, or the wheel that the player flicks to raise or lower it. It turns its model under the drag, ticks
/// every ten degrees and reports each movement on its change signal to the editor camera.
class RotationMeshDisplayer final : public virtual Object {
public:
    /// Squared degrees of turn between two ticks.
    static constexpr double TICK_DISTANCE_SQUARED = 100;

    RotationMeshDisplayer(const Ref<RenderToTextureHandler>& renderToTexture, const std::string& meshToLoad,
                          const Ref<SoundConfig>& soundConfig, const Ref<CustomCamera3D>& forceCamera = nullptr,
                          const Ref<DisplayObject>& customHitArea = nullptr,
                          const Ref<GameAction>& gameAction = nullptr, const std::string& fallbackImage = "");
    void OnConstructed() override;

    /// Dispatched with (x, y) for each movement.
    Ref<CustomSignal<double, double>> pChangeSignal;
    Ref<RenderToTextureHandler> pRenderToTextureImage;
    double pRenderToTextureImageX = 0;
    bool pUseAcceleration = false;
    bool pHorizontalAxis = true;
    bool pVerticalAxis = true;
    double pSpeedMultiplierX = 1;
    double pSpeedMultiplierY = 1;
    double pPanSpeedY = 1;
    /// A drag stops the HUD's entry spin.
    bool pOverrideInitAnim = false;
    Weak<BaseEditorHUD> pHUD;
    Weak<CombinedMovementCameraBehavior> pCameraBehavior;

    void ConfigureStateVariables(const Ref<CombinedMovementBehaviorConfiguration>& config);
    /// Turns the model by a movement in stage pixels and, with `doDispatch`, reports it.
    void RotateBall(double x, double y, bool doDispatch = true);
    /// The accelerated mode's step, once a frame.
    void Update(double time, double deltaTime);
    void setSpeedX(double value);
    void setSpeedY(double value);
    double speedX() const { return mSpeedX; }
    double speedY() const { return mSpeedY; }
    void setVisible(bool value);
    void Reset();
    void Dispose();

    bool rotationMaxReached() const { return mRotationMaxReached; }
    bool rotationMinReached() const { return mRotationMinReached; }
    double turnX() const { return mTurnX; }
    double turnY() const { return mTurnY; }
    void setBounds(double lower, double upper);

private:
    void onGestureChanged(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);
    void onDrag(double offsetX, double offsetY);
    void tick();

    Ref<SoundConfig> mSound;
    Ref<GameAction> mGameAction;
    Ref<DynamicMesh> mModel;
    Ref<TransformGesture> mGesture;
    Ref<DisplayObject> mHitArea;
    double mLowerBound = 0;
    double mUpperBound = 100;
    bool mRotationMaxReached = false;
    bool mRotationMinReached = false;
    double mSpeedX = 0;
    double mSpeedY = 0;
    double mTurnX = 0;
    double mTurnY = 0;
    int32_t mLastTickX = 0;
    int32_t mLastTickY = 0;
    bool mDisposed = false;

    static inline Vec3 sOrigin;
};

}  // namespace tl
