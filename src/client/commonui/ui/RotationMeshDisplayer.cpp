/*
 * Turns drags on a hit area into model rotation and change-signal reports, in one of two modes. In
 * the direct mode onDrag passes the movement straight to RotateBall. With pUseAcceleration it only
 * adds to a speed, which Update damps once a frame and feeds to RotateBall. Both paths meet there:
 * the model turns, listeners are told and the tick sound is decided. Update also compares the
 * camera's height with the bounds and sets the two reached flags, which onDrag and setSpeedY
 * consult to refuse movement further out.
 */
#include "client/commonui/ui/RotationMeshDisplayer.h"

#include <cmath>
#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/constants/RendererConstants.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/camera/CombinedMovementCameraBehavior.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/actions/GameAction.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/core/GestureState.h"
#include "fingrelcustom/gestures/TransformGesture.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

constexpr const char* MODEL_NAME = "rotation_ball_dynamic_mesh";
/// A drag's pixels turn the model by this many degrees, at the screen's smaller scale of 1.
constexpr double DEGREES_PER_PIXEL = 0.25;
// Used only with acceleration: a drag of 30 pixels adds 3 to the speed, which RotateBall later
// takes as pixels per frame.
constexpr double DRAG_TO_SPEED = 0.1;
constexpr double SLOP_SCALED = 2;
constexpr double DAMPING_NEAR_BOUND = 0.63;
constexpr double DAMPING = 0.82;
// Distances in camera height from a bound. With the default bounds 0 and 100, movement towards the
// top is damped by 0.63 instead of 0.82 from height 95, and is no longer reported from 97.5.
constexpr double NEAR_BOUND = 5;
constexpr double AT_BOUND = 2.5;
// Damping alone only approaches zero, so anything smaller counts as rest. A vertical speed of 1
// away from the bounds gets there in 35 frames.
constexpr double RESTING_SPEED = 0.001;

}  // namespace

RotationMeshDisplayer::RotationMeshDisplayer(const Ref<RenderToTextureHandler>& renderToTexture,
                                             const std::string& meshToLoad, const Ref<SoundConfig>& soundConfig,
                                             const Ref<CustomCamera3D>& forceCamera,
                                             const Ref<DisplayObject>& customHitArea, const Ref<GameAction>& gameAction,
                                             const std::string& fallbackImage)
    : pChangeSignal(CustomSignal<double, double>::getSignal()), pRenderToTextureImage(renderToTexture),
      mSound(soundConfig), mGameAction(gameAction) {
    // These settings and the camera must be in place before ShowContent below. The handler's own
    // rotation and fitting are off because this class turns the model itself and a camera is
    // chosen for it.
    if (pRenderToTextureImage) {
        pRenderToTextureImage->pRotate = false;
        pRenderToTextureImage->pOnlyRenderOnce = true;
        pRenderToTextureImage->pFitOnCamera = false;
        if (pRenderToTextureImage->pImage) {
            pRenderToTextureImageX = pRenderToTextureImage->pImage->x();
        }
        const Ref<CustomCamera3D> camera = forceCamera ? forceCamera : RendererConstants::ROTATION_BALL_CAMERA;
        if (camera) {
            pRenderToTextureImage->setCamera(camera);
        }
    }
    mModel = New<DynamicMesh>(MODEL_NAME, 0);
    if (!meshToLoad.empty()) {
        mModel->Load(meshToLoad);
    }
    if (pRenderToTextureImage) {
        pRenderToTextureImage->ShowContent(mModel, fallbackImage.empty() ? Value() : Value(fallbackImage));
    }
    // Without a custom hit area the image itself takes the drags; with neither, no gesture is
    // created.
    mHitArea = customHitArea ? customHitArea
                             : (pRenderToTextureImage ? Ref<DisplayObject>(pRenderToTextureImage->pImage) : nullptr);
}

void RotationMeshDisplayer::OnConstructed() {
    Object::OnConstructed();
    if (mModel) {
        // The model's own signal holds this callback: a strong hold of the model would keep it alive for good.
        const Weak<DynamicMesh> model(mModel);
        mModel->loaded()->add([model] {
            if (const Ref<DynamicMesh> loaded = model.lock()) {
                loaded->hide();
            }
        });
    }
    if (mHitArea) {
        mGesture = New<TransformGesture>(Ref<Object>(mHitArea));
        mGesture->setSlop(SLOP_SCALED * ApplicationStateHandler::ScreenMinScale());
        mGesture->gestureChangedSignal()->add(Bind(this, &RotationMeshDisplayer::onGestureChanged));
    }
}

// A null configuration leaves the current bounds as they are.
void RotationMeshDisplayer::ConfigureStateVariables(const Ref<CombinedMovementBehaviorConfiguration>& config) {
    if (config) {
        setBounds(config->pEditorLowerBound, config->pEditorUpperBound);
    }
}

void RotationMeshDisplayer::setBounds(double lower, double upper) {
    mLowerBound = lower;
    mUpperBound = upper;
}

void RotationMeshDisplayer::onGestureChanged(const Ref<Gesture>& /*gesture*/, const GestureState& newState,
                                             const GestureState& /*oldState*/) {
    // States are compared by address, so only the shared CHANGED instance matches, not an equal
    // copy.
    if (&newState == &GestureState::CHANGED && mGesture) {
        onDrag(mGesture->offsetX(), mGesture->offsetY());
    }
}

void RotationMeshDisplayer::onDrag(double offsetX, double offsetY) {
    if (mDisposed) {
        return;
    }
    // Listeners called below may drop the last outside reference, so this one keeps the object
    // alive until the method returns.
    Ref<RotationMeshDisplayer> self(this);
    if (pUseAcceleration) {
        if (pHorizontalAxis) {
            mSpeedX += offsetX * DRAG_TO_SPEED;
        }
        if (pVerticalAxis) {
            // A positive offset moves towards the lower bound and a negative one towards the
            // upper. Once a bound is reached, only drags leading away from it add speed.
            const bool ignored = (offsetY > 0 && mRotationMinReached) || (offsetY <= 0 && mRotationMaxReached);
            if (!ignored) {
                mSpeedY += offsetY * DRAG_TO_SPEED;
            }
        }
    } else {
        RotateBall(pHorizontalAxis ? offsetX : 0, pVerticalAxis ? offsetY : 0);
        // Asks for another drawing, after the turn so that it shows the new position.
        if (pRenderToTextureImage) {
            pRenderToTextureImage->pOnlyRenderOnce = true;
            pRenderToTextureImage->pCanRender = true;
        }
    }
    if (pOverrideInitAnim) {
        if (const Ref<BaseEditorHUD> hud = pHUD.lock()) {
            hud->StopInitAnim();
        }
    }
    if (mGameAction) {
        mGameAction->Dispatch();
    }
}

void RotationMeshDisplayer::RotateBall(double x, double y, bool doDispatch) {
    // Dividing by the screen scale keeps the turn equal for the same scaled distance: 40 pixels at
    // scale 1 and 80 at scale 2 both give 10 degrees.
    const double k = DEGREES_PER_PIXEL / ApplicationStateHandler::ScreenMinScale();
    if (pHorizontalAxis) {
        if (mModel) {
            mModel->rotateY(-x * k);
        }
        mTurnX += -x * k;
    }
    if (pVerticalAxis) {
        if (mModel) {
            mModel->rotateX(-y * k);
        }
        mTurnY += -y * k;
    }
    // Listeners get scaled pixels, not degrees. The axis flags do not filter these values, so a
    // caller must pass 0 for a locked axis, as onDrag does.
    if (doDispatch && pChangeSignal) {
        pChangeSignal->dispatch(x * pSpeedMultiplierX, y * pSpeedMultiplierY * pPanSpeedY);
    }
    tick();
}

void RotationMeshDisplayer::tick() {
    const double dx = mTurnX - mLastTickX;
    const double dy = mTurnY - mLastTickY;
    // The distance combines both axes and must exceed 10 degrees; exactly 10 stays silent. One
    // large jump still gives a single tick.
    if (dx * dx + dy * dy <= TICK_DISTANCE_SQUARED) {
        return;
    }
    // Only whole degrees are kept: a tick at a turn of -10.25 stores -10, and the next distance is
    // measured from there.
    mLastTickX = static_cast<int32_t>(std::trunc(mTurnX));
    mLastTickY = static_cast<int32_t>(std::trunc(mTurnY));
    if (mSound) {
        Soma::GetInstance()->PlaySound(mSound);
    }
}

void RotationMeshDisplayer::Update(double /*time*/, double /*deltaTime*/) {
    if (!pUseAcceleration || mDisposed) {
        return;
    }
    if (const Ref<CombinedMovementCameraBehavior> camera = pCameraBehavior.lock()) {
        camera->GetOrigin(sOrigin);
    }
    const double height = sOrigin.y;
    // Negative speed raises the camera and positive speed lowers it. Each branch brakes only for
    // the bound it is heading to and clears the opposite flag, so turning back frees the movement
    // again.
    if (mSpeedY < 0) {
        const double damping = height >= mUpperBound - NEAR_BOUND ? DAMPING_NEAR_BOUND : DAMPING;
        mSpeedX *= damping;
        mSpeedY *= damping;
        const bool atBound = height >= mUpperBound - AT_BOUND;
        mRotationMaxReached = atBound;
        mRotationMinReached = false;
        // At the bound the model still turns while its speed dies away, but the camera is no
        // longer told to move.
        RotateBall(mSpeedX, mSpeedY, !atBound);
    } else if (mSpeedY > 0) {
        const double damping = height <= mLowerBound + NEAR_BOUND ? DAMPING_NEAR_BOUND : DAMPING;
        mSpeedX *= damping;
        mSpeedY *= damping;
        const bool atBound = height <= mLowerBound + AT_BOUND;
        mRotationMinReached = atBound;
        mRotationMaxReached = false;
        RotateBall(mSpeedX, mSpeedY, !atBound);
    } else if (mSpeedX != 0) {
        RotateBall(mSpeedX, 0, true);
    }
    if (std::abs(mSpeedX) < RESTING_SPEED) {
        mSpeedX = 0;
    }
    if (std::abs(mSpeedY) < RESTING_SPEED) {
        mSpeedY = 0;
    }
    // Must follow the rounding to zero above, as the lock is set only when both speeds are exactly
    // 0.
    if (pRenderToTextureImage) {
        pRenderToTextureImage->setLock(mSpeedX == 0 && mSpeedY == 0);
    }
}

void RotationMeshDisplayer::setSpeedX(double value) {
    mSpeedX = value;
}

void RotationMeshDisplayer::setSpeedY(double value) {
    // At the lower bound with speed 0, a value of 3 is refused while -3 is accepted.
    if ((value > mSpeedY && mRotationMinReached) || (value < mSpeedY && mRotationMaxReached)) {
        return;
    }
    mSpeedY = value;
}

// A custom hit area is separate from the image, so it is switched too; otherwise a hidden control
// could still take drags.
void RotationMeshDisplayer::setVisible(bool value) {
    if (pRenderToTextureImage) {
        pRenderToTextureImage->setVisible(value);
    }
    if (mHitArea) {
        mHitArea->setVisible(value);
    }
}

// The accumulated turns and the last tick position stay, so turnX and turnY do not restart with
// the model.
void RotationMeshDisplayer::Reset() {
    mSpeedX = 0;
    mSpeedY = 0;
    if (mModel) {
        mModel->setRotation(0, 0, 0);
    }
}

void RotationMeshDisplayer::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set first, so that a drag or frame arriving during the teardown returns early.
    mDisposed = true;
    if (pChangeSignal) {
        CustomSignal<double, double>::releaseSignal(pChangeSignal);
        pChangeSignal = nullptr;
    }
    if (Ref<TransformGesture> gesture = std::move(mGesture)) {
        gesture->gestureChangedSignal()->remove(Bind(this, &RotationMeshDisplayer::onGestureChanged));
        gesture->dispose();
    }
    if (Ref<DynamicMesh> model = std::move(mModel)) {
        model->Dispose();
    }
    mHitArea = nullptr;
    pHUD = nullptr;
    pCameraBehavior = nullptr;
    mSound = nullptr;
    mGameAction = nullptr;
}

}  // namespace tl
