/*
 * Drives a notice that slides down from above the screen, waits, and slides away again unless it
 * is tapped first. Show() loads the layout on first use, resets the parts and starts one
 * sequential timeline, which in turn starts a separate arrow loop that renews itself.
 * mShowSequence is the shared state: while it is set the notice counts as showing, a further
 * Show() returns early and the arrow keeps looping. The timed exit, both forms of Hide() and a tap
 * end in OnHiddenComplete(), which clears it.
 */
#include "client/commonui/hud/LevelUpStatusDisplayer.h"

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/hud/CornerNotices.h"
#include "client/commonui/popups/LevelUpPopup.h"
#include "client/commonui/ui/UIEffectsController.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

void LevelUpStatusDisplayer::OnComponentsCreated() {
    mButton = GetComponentByName<BaseButton>("level_up_button");
    mArrow = GetComponentByName<DisplayObject>("arrow");
    mArrowContainer = GetComponentByName<Sprite>("arrow_container");
    if (mArrow) {
        // An arrow 20 high at y 30 gets a travel of 30, so it starts each rise at 60 (mArrowFinal)
        // and ends it at 0 (mArrowStart).
        const double travel = mArrow->height() * ARROW_TRAVEL;
        mArrowStart = mArrow->y() - travel;
        mArrowFinal = mArrow->y() + travel;
    }
    if (mArrowContainer) {
        mArrowClip = mArrowContainer->clipRect();
        mArrowContainer->setClipRect(std::nullopt);
    }
    mShine = New<UIEffectsController>(-1, UIEffectsController::TYPE_SHINE, false);
    if (mButton) {
        mShine->Register(Ref<Object>(mButton));
        mButton->triggeredSignal()->add(Bind(this, &LevelUpStatusDisplayer::OnButton));
    }
    // In the corner, hidden above the top edge until it is shown.
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    // Right-aligned: a stage 1000 wide and a notice 200 wide give x = 800.
    setX((screen ? screen->stageWidth : 0) - width());
    // This must come before Show(), because the slide-in starts from the current y, which
    // Hide(true) sets to -height().
    Hide(true);
    if (mShowWhenCreated) {
        mShowWhenCreated = false;
        Show();
    }
}

void LevelUpStatusDisplayer::Show() {
    if (!mLayoutResource) {
        // A layout that is still loading shows the notice when it arrives.
        mShowWhenCreated = true;
        InitManually();
        return;
    }
    // The field also holds the slide-out begun by Hide(false), so a call during that slide has no
    // effect either.
    if (mShowSequence) {
        return;
    }
    PrepareForShowing();
    StartShowSequence();
}

void LevelUpStatusDisplayer::PrepareForShowing() {
    if (mButton) {
        mButton->setScale(0);
    }
    if (mArrow) {
        mArrow->setY(mArrowFinal);
    }
    if (mArrowContainer) {
        mArrowContainer->setClipRect(mArrowClip);
    }
    if (mShine) {
        mShine->Stop();
    }
    setVisible(true);
}

void LevelUpStatusDisplayer::StartShowSequence() {
    const Ref<DisplayObject> self(this);
    Ref<TweenTimeline> sequence = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    // The steps run one after another: 250 ms in, 250 ms for the button to grow, 120000 ms of
    // waiting and 250 ms out, 120750 ms in all. At a screen scale of 0.5 the notice rests at y =
    // 48.
    sequence->Append(std::vector<Ref<ITweenable>>{
        TweenY::Create()->Tween(Ref<Object>(self), y(), CornerNoticeRestY(), SLIDE_MS, EasingFunctionLinear::Lerp),
        TweenCallback::Create()->Call([this](const Value&) { StartArrowLoop(); }),
        TweenScale::Create()->Tween(Ref<Object>(mButton), 0, 1, POP_MS, EasingFunctionQuintic::Out),
        TweenCallback::Create()->Call([this](const Value&) {
            mShine->Start();
            mShine->Force();
        }),
        TweenDelay::Create()->Wait(SHOWN_MS),
        TweenY::Create()->Tween(Ref<Object>(self), CornerNoticeRestY(), -height(), SLIDE_MS,
                                EasingFunctionLinear::Lerp),
    });
    sequence->OnComplete([self = Ref<LevelUpStatusDisplayer>(this)](const Value&) { self->OnHiddenComplete(); });
    mShowSequence = sequence;
    sequence->Start();
}

void LevelUpStatusDisplayer::StartArrowLoop() {
    DisposeArrowLoop();
    if (!mArrow) {
        return;
    }
    // One round takes 3500 ms, 1500 rising and 2000 resting; each round is a new timeline built
    // when the last one completes.
    Ref<TweenTimeline> loop = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    loop->AppendTwo(TweenY::Create()->Tween(Ref<Object>(mArrow), mArrowFinal, mArrowStart, ARROW_RISE_MS,
                                            EasingFunctionSlowMo::Lerp),
                    TweenDelay::Create()->Wait(ARROW_REST_MS));
    loop->OnComplete([self = Ref<LevelUpStatusDisplayer>(this)](const Value&) {
        // Cleared before the restart, since StartArrowLoop() first disposes whatever this field
        // holds, and that would be the timeline whose completion is still running.
        self->mArrowLoop = nullptr;
        if (self->mShowSequence) {
            self->StartArrowLoop();
        }
    });
    mArrowLoop = loop;
    loop->Start();
}

void LevelUpStatusDisplayer::Hide(bool force) {
    if (force) {
        DisposeArrowLoop();
        if (mShowSequence) {
            // The field is emptied before Dispose(), so code reached from there already sees no
            // running sequence.
            Ref<TweenTimeline> running = std::move(mShowSequence);
            mShowSequence = nullptr;
            running->Dispose();
        }
        setY(-height());
        OnHiddenComplete();
        return;
    }
    if (mShowSequence) {
        mShowSequence->Dispose();
        mShowSequence = nullptr;
    }
    Ref<TweenTimeline> slide = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    // Starts from the current y, so a notice caught halfway in turns back without a jump.
    slide->AppendOne(TweenY::Create()->Tween(Ref<Object>(this), y(), -height(), SLIDE_MS, EasingFunctionLinear::Lerp));
    slide->OnComplete([self = Ref<LevelUpStatusDisplayer>(this)](const Value&) { self->OnHiddenComplete(); });
    // Stored in the same field, so isShowing() stays true and the arrow keeps moving until the
    // slide ends.
    mShowSequence = slide;
    slide->Start();
}

void LevelUpStatusDisplayer::OnHiddenComplete() {
    // Cleared first so that the arrow loop cannot renew itself and the next Show() gets past its
    // guard.
    mShowSequence = nullptr;
    setVisible(false);
    if (mShine) {
        mShine->Stop();
    }
    DisposeArrowLoop();
}

void LevelUpStatusDisplayer::OnButton(const Ref<BaseButton>& /*button*/) {
    const Ref<LevelUpSessionHelper>& levelUp = UserSessionHelper::pLevelUp;
    // Read before Reset(), so the popup gets the level as it stood before that call.
    const int32_t previousLevel = levelUp->pLevelBeforeLevelingUp;
    levelUp->Reset();
    Hide(true);
    if (const Ref<GameScene> scene = GameScene::current()) {
        if (scene->pMainUserRobot) {
            // The popup ends the photo camera mode.
            scene->pMainUserRobot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE);
        }
    }
    LevelUpPopup::OpenWithLevel(previousLevel);
}

void LevelUpStatusDisplayer::OnUpdate(double time, double deltaTime) {
    // There is no effects controller until the layout's components exist, nor after OnDispose().
    if (mShine) {
        mShine->Update(time, deltaTime);
    }
}

void LevelUpStatusDisplayer::DisposeArrowLoop() {
    if (mArrowLoop) {
        Ref<TweenTimeline> running = std::move(mArrowLoop);
        mArrowLoop = nullptr;
        running->Dispose();
    }
}

void LevelUpStatusDisplayer::OnDispose() {
    // Both timelines carry completion handlers that hold a Ref to this object, so they are
    // disposed and dropped before the base class cleans up.
    DisposeArrowLoop();
    if (mShowSequence) {
        mShowSequence->Dispose();
        mShowSequence = nullptr;
    }
    if (mShine) {
        mShine->Dispose();
        mShine = nullptr;
    }
    DynamicSprite::OnDispose();
}

}  // namespace tl
