/*
 * Runs the white camera flash and the colour tint, each on a quad sized to the stage that lets
 * touches through. The flash goes through begin(), which cancels what ran before, then run(),
 * which starts a tween, and finish(), which cleans up and calls back. Its quad joins the layer
 * while an effect needs it; the tint's quad stays in the root and is merely shown or hidden.
 */
#include "client/commonui/effects/FullScreenEffects.h"

#include <utility>

#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/jsonsprite/plovette/ResizableQuad.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "platform/image/Bitmap.h"
#include "platform/image/BitmapCanvas.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/Quad.h"

namespace tl {

Ref<CameraSnapshotEffect> CameraSnapshotEffect::Current() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    return root && root->pFullScreenEffects ? root->pFullScreenEffects->pCameraSnapshotEffect : nullptr;
}

// The quad starts hidden, transparent and without a parent; begin() attaches it. The stage size is
// read once here, and without a screen the quad keeps the size it was created with.
CameraSnapshotEffect::CameraSnapshotEffect(const Ref<DisplayObjectContainer>& container) : mContainer(container) {
    auto quad = New<ResizableQuad>();
    if (ApplicationStateHandler::screen) {
        quad->setWidth(ApplicationStateHandler::screen->stageWidth);
        quad->setHeight(ApplicationStateHandler::screen->stageHeight);
    }
    quad->setColor(FLASH_COLOR);
    quad->touchable = false;
    quad->setVisible(false);
    quad->setAlpha(0);
    mQuad = quad;
}

// Stops the running tween and replaces its callback, so the earlier caller's callback is dropped,
// not called. If the container is gone the quad stays off screen, yet the tween still runs and the
// new callback still comes.
void CameraSnapshotEffect::begin(const Callback<void()>& callback, double alpha, bool showing) {
    stopTween();
    mCallback = callback;
    mQuad->setAlpha(alpha);
    mQuad->setVisible(true);
    if (Ref<DisplayObjectContainer> container = mContainer.lock()) {
        container->addChild(mQuad);
    }
    mShowing = showing;
}

void CameraSnapshotEffect::Play(const Callback<void()>& callback) {
    begin(callback, 0, true);
    Soma::GetInstance()->PlaySound(SoundConfig::SNAPSHOT_TAKE());
    // The parts run one after the other: 250 ms in, 100 ms of pause as the second tween's delay,
    // then 400 ms out, 750 ms in all.
    Ref<TweenTimeline> flash = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    flash->AppendTwo(TweenAlpha::Create()->Tween(Ref<Object>(mQuad), 0, 1, FADE_IN_MS),
                     TweenAlpha::Create()->Tween(Ref<Object>(mQuad), 1, 0, FADE_OUT_MS, nullptr, FLASH_PAUSE_MS));
    run(flash, true);
}

void CameraSnapshotEffect::ShowUntilBlock(const Callback<void()>& callback) {
    begin(callback, 0, true);
    Soma::GetInstance()->PlaySound(SoundConfig::SNAPSHOT_TAKE());
    run(TweenAlpha::Create()->Tween(Ref<Object>(mQuad), 0, 1, FADE_IN_MS), false);
}

void CameraSnapshotEffect::HideFromBlock(const Callback<void()>& callback) {
    // Starts at full white whatever was on screen before. The showing flag is false from the
    // start, so IsVisible() already answers false during the fade.
    begin(callback, 1, false);
    run(TweenAlpha::Create()->Tween(Ref<Object>(mQuad), 1, 0, FADE_OUT_MS), true);
}

void CameraSnapshotEffect::run(const Ref<ITweenable>& tween, bool removeAtEnd) {
    tween->OnComplete([self = Ref<CameraSnapshotEffect>(this), removeAtEnd](const Value&) {
        // The tween's callback holds the effect and the effect holds the tween, so clearing this
        // breaks the circle. It comes before finish() because the callback there may start a new
        // effect, whose tween must not be wiped.
        self->mTween = nullptr;
        self->finish(removeAtEnd);
    });
    // Stored before the start, so that a tween that completes at once finds the member set and
    // clears it.
    mTween = tween;
    tween->Start();
}

void CameraSnapshotEffect::finish(bool removeAtEnd) {
    if (removeAtEnd) {
        mQuad->setVisible(false);
        mQuad->setAlpha(0);
        mQuad->removeFromParent();
        mShowing = false;
    }
    // Emptied before the call: a callback that starts another flash stores its own callback, which
    // would be lost if the member were cleared afterwards.
    if (Callback<void()> callback = std::exchange(mCallback, nullptr)) {
        callback();
    }
}

void CameraSnapshotEffect::Hide() {
    stopTween();
    mCallback = nullptr;
    mShowing = false;
    mQuad->setVisible(false);
    mQuad->setAlpha(0);
    mQuad->removeFromParent();
}

bool CameraSnapshotEffect::IsVisible() const {
    return mShowing && mQuad->parent() != nullptr;
}

void CameraSnapshotEffect::Update(double /*time*/, double /*deltaTime*/) {}

void CameraSnapshotEffect::stopTween() {
    if (Ref<ITweenable> running = std::exchange(mTween, nullptr)) {
        running->Dispose();
    }
}

FullScreenEffects::FullScreenEffects(const Ref<DisplayObjectContainer>& layer)
    : pCameraSnapshotEffect(New<CameraSnapshotEffect>(layer)) {}

void FullScreenEffects::HideCameraSnapshotEffect() {
    pCameraSnapshotEffect->Hide();
}

void FullScreenEffects::Update(double time, double deltaTime) {
    pCameraSnapshotEffect->Update(time, deltaTime);
}

ColorOverlayEffect::ColorOverlayEffect(const Ref<DisplayObjectContainer>& root) {
    auto quad = New<ResizableQuad>();
    if (ApplicationStateHandler::screen) {
        quad->setWidth(ApplicationStateHandler::screen->stageWidth);
        quad->setHeight(ApplicationStateHandler::screen->stageHeight);
    }
    quad->setColor(NEUTRAL_COLOR);
    quad->setAlpha(OVERLAY_ALPHA);
    quad->touchable = false;
    quad->setVisible(false);
    // Index 0 puts the tint beneath the root's other children.
    root->addChildAt(quad, 0);
    mQuad = quad;
}

void ColorOverlayEffect::Show(int64_t color) {
    // Recolours just when a real colour is given and differs from the last. Showing with
    // KEEP_COLOR before any colour was set leaves the quad white and the stored colour empty, so
    // pictures stay untinted.
    if (color != KEEP_COLOR && (!mColor || *mColor != static_cast<uint32_t>(color))) {
        mColor = static_cast<uint32_t>(color) & 0xFFFFFF;
        if (auto* tinted = dynamic_cast<Quad*>(mQuad.get())) {
            tinted->setColor(*mColor);
        }
    }
    mQuad->setVisible(true);
}

void ColorOverlayEffect::Hide() {
    mQuad->setVisible(false);
}

bool ColorOverlayEffect::IsVisible() const {
    return mQuad->visible();
}

void ColorOverlayEffect::ApplyColorsToBitmapdata(Bitmap& bitmap) const {
    if (!IsVisible() || !mColor || *mColor == NEUTRAL_COLOR) {
        return;
    }
    BitmapCanvas canvas(bitmap);
    // Rounds to the nearest step: 0.5 * 255 + 0.5 gives 128, or 0x80. With the tint 0x3366CC the
    // fill colour becomes 0x803366CC.
    const auto alpha = static_cast<uint32_t>(OVERLAY_ALPHA * 255 + 0.5);
    canvas.fillRect(0, 0, bitmap.width(), bitmap.height(), (alpha << 24) | *mColor);
}

void ColorOverlayEffect::Update(double /*time*/, double /*deltaTime*/) {}

}  // namespace tl
