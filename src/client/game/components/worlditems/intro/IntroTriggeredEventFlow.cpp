/*
 * Runs one cut-scene from taking the player's controls to handing them back. Execute freezes robot
 * and input, lets the subclass fill mProcessQueue through RegisterProcesses and starts it; Update
 * and LateUpdate then drive that queue until it ends in Done. A skip throws the queue away and
 * starts a short one that ends in the same Done, so both ways restore the same things. Dispose
 * drops everything without reporting to the caller. What Execute switches off Done switches on
 * again, so the two have to be changed together.
 */
#include "client/game/components/worlditems/intro/IntroTriggeredEventFlow.h"

#include <utility>

#include "base/Log.h"
#include "client/app/DeltaTime.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarDynamicCameraBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/camera/CameraWaterBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraReturn.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessPivotLookAt.h"
#include "client/game/components/worlditems/handlers/intro/IntroProcessBlackBars.h"
#include "client/game/components/worlditems/intro/AnchorCharacterPositionWorldItemBehavior.h"
#include "client/game/components/worlditems/intro/IntroTriggeredEventWorldItemBehavior.h"
#include "client/game/scenes/intro/IntroScene.h"
#include "client/game/scenes/intro/ui/IntroSceneHUD.h"
#include "client/input/InputScheme.h"
#include "client/input/InputSchemeView.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/string/StringFormatter.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/Collider.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

// Looks up the current scenes once, here. Without a scene the members stay null, which the
// freezing and restoring code checks for. The trigger, the arena and the intro scene are held
// weakly and locked at each use, so a flow does not keep them alive.
IntroTriggeredEventFlow::IntroTriggeredEventFlow(const Ref<IntroTriggeredEventWorldItemBehavior>& trigger,
                                                 const Ref<AnchorCharacterPositionWorldItemBehavior>& anchorPosition)
    : mTrigger(trigger), mAnchorPosition(anchorPosition), mProcessQueue(New<ProcessQueue>()) {
    if (const Ref<GameScene> scene = GameScene::current()) {
        mCameraController = scene->pCameraController;
        mArena = scene->pArena;
        mInputScheme = scene->pInputScheme;
        mMainUserRobot = scene->pMainUserRobot;
    }
    const Ref<IntroScene> intro = IntroScene::current();
    mIntroScene = intro;
    mAnchorCharacter = intro ? intro->pAnchorCharacter : nullptr;
}

// The name is escaped so that markup characters in it are shown as text; with no user the
// placeholder is filled with an empty name.
std::string IntroTriggeredEventFlow::LineWithName(const std::string& key) {
    const Ref<UserModel>& user = GameModels::pUser;
    return localizeWithParams(key, {StringFormatter::EscapeString(user ? user->UserName : std::string())});
}

void IntroTriggeredEventFlow::Execute(const Callback<void()>& callback) {
    Ref<IntroTriggeredEventFlow> self(this);
    // Checked before anything is frozen: Done does not run on this path, so nothing would give the
    // controls back.
    if (!mAnchorCharacter) {
        if (callback) {
            callback();
        }
        return;
    }
    mCallback = callback;
    if (mInputScheme) {
        mInputScheme->Deactivate();
    }
    if (const Ref<IntroScene> scene = mIntroScene.lock()) {
        scene->HideInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
    }
    if (const Ref<RobotAvatar>& robot = mMainUserRobot) {
        // With the input going off, the player can no longer bring these speeds back to zero. Only
        // x and z of the collider's velocity are cleared, so a robot caught in mid-air keeps its
        // vertical motion.
        robot->pMovementData.pForwardSpeed = 0;
        robot->pMovementData.pStrafeSpeed = 0;
        robot->pMovementData.pRotationSpeed = 0;
        if (robot->collider) {
            robot->collider->linearVelocity.x = 0;
            robot->collider->linearVelocity.z = 0;
        }
        // Done activates the same two types. A type added to one list must be added to the other,
        // or it stays off after the cut-scene.
        for (const int32_t type : {BehaviorType::BEHAVIOR_INPUT, BehaviorType::BEHAVIOR_JUMP}) {
            if (const Ref<Behavior> behavior = robot->GetBehaviorByType(type)) {
                behavior->Deactivate();
            }
        }
        robot->TryToEnableAlphaRendering(false);
        // Remembered so that Done can have this same behaviour take the camera back. It stays null
        // without a robot, and Done then leaves that step out.
        mDynamicCamera =
            As<RobotAvatarDynamicCameraBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_DYNAMIC));
        if (mDynamicCamera) {
            mDynamicCamera->RemoveCameraBehavior();
        }
    }
    LogInfo("intro: the cut-scene {} plays", triggerName());
    // The steps are registered with the robot already stopped, so a subclass may read positions
    // here and build its shots on them.
    RegisterProcesses();
    mProcessQueue->Start(Bind(this, &IntroTriggeredEventFlow::Done));
}

std::string IntroTriggeredEventFlow::triggerName() const {
    const Ref<IntroTriggeredEventWorldItemBehavior> trigger = mTrigger.lock();
    return trigger ? trigger->triggerId() : std::string();
}

void IntroTriggeredEventFlow::Update(double time, double deltaTime) {
    // Both local references matter: when the queue finishes, Done clears mProcessQueue and calls
    // the owner back, which may release the flow while this method is still running. OnUpdate is
    // called even without a queue, so a subclass can go on working after Done.
    Ref<IntroTriggeredEventFlow> self(this);
    if (Ref<ProcessQueue> queue = mProcessQueue) {
        queue->Update(time, deltaTime);
    }
    OnUpdate(time, deltaTime);
}

void IntroTriggeredEventFlow::LateUpdate(double time, double deltaTime) {
    if (Ref<ProcessQueue> queue = mProcessQueue) {
        queue->LateUpdate(time, deltaTime);
    }
}

// ---- Skipping -------------------------------------------------------------------------------------------------

void IntroTriggeredEventFlow::setCutsceneSkipEnable(bool value) {
    // Any change of the permission starts the two-tap count afresh, because hideHint also forgets
    // the first tap.
    mSkipEnabled = value;
    hideHint();
    const Ref<IntroScene> scene = mIntroScene.lock();
    const Ref<IntroSceneHUD> hud = scene ? scene->pHud : nullptr;
    if (hud) {
        if (hud->pSkipCutSceneMessage) {
            hud->pSkipCutSceneMessage->setAlpha(0);
            hud->pSkipCutSceneMessage->setVisible(false);
        }
        if (hud->pSkipCutSceneBlocker) {
            hud->pSkipCutSceneBlocker->setVisible(value);
            // The gesture is made at the first enabling and afterwards only switched on and off; a
            // new one per call would report the same tap several times.
            if (value && !mTap) {
                auto tap = New<TapGesture>(Ref<Object>(hud->pSkipCutSceneBlocker));
                tap->gestureRecognizedSignal()->add(Bind(this, &IntroTriggeredEventFlow::onTap));
                mTap = tap;
            }
        }
    }
    if (mTap) {
        mTap->setEnabled(value);
    }
}

void IntroTriggeredEventFlow::onTap(const Ref<Gesture>& /*gesture*/, const GestureState& /*from*/,
                                    const GestureState& /*to*/) {
    OnBlockerTap();
}

// The first tap shows the hint and stores its time, the second skips. With a first tap at 10000
// ms, one at 10600 is ignored (600 is less than 1000) and leaves the stored time alone, and one at
// 11000 skips. At about 13000 the hint has faded and the next tap counts as a first one again.
void IntroTriggeredEventFlow::OnBlockerTap() {
    Ref<IntroTriggeredEventFlow> self(this);
    if (!mSkipEnabled) {
        return;
    }
    const double now = DeltaTime::GetTime();
    if (mFirstTapTime < 0) {
        hideHint();
        mFirstTapTime = now;
        const Ref<IntroScene> scene = mIntroScene.lock();
        const Ref<TextField> hint = scene && scene->pHud ? scene->pHud->pSkipCutSceneMessage : nullptr;
        // Without a hint no fade will clear the stored time, so a second tap skips however late it
        // comes.
        if (!hint) {
            return;
        }
        hint->setVisible(true);
        const Ref<Object> target(hint);
        // The three parts take 500 + 2000 + 500 = 3000 ms, and this sum sets how long a second tap
        // is accepted. Changing either hint constant therefore changes the skip window too.
        const Ref<TweenTimeline> fade =
            TweenTimeline::Create()
                ->SetType(TweenTimeline::TYPE_SEQUENTIAL)
                ->SetPrepare(false)
                ->AppendThree(Ref<ITweenable>(TweenAlpha::Create()->Tween(target, hint->alpha(), 1, HINT_FADE_MS,
                                                                          &EasingFunctionLinear::Lerp)),
                              Ref<ITweenable>(TweenTimeline::Create()->Wait(HINT_HOLD_MS)),
                              Ref<ITweenable>(TweenAlpha::Create()->Tween(target, 1, 0, HINT_FADE_MS,
                                                                          &EasingFunctionLinear::Lerp)));
        fade->OnComplete(Callback<void(const Value&)>(Bind(this, &IntroTriggeredEventFlow::onHintFaded)));
        mHintTween = fade;
        fade->Start();
        return;
    }
    if (now - mFirstTapTime < SKIP_SECOND_TAP_MS) {
        return;
    }
    // Forbidden before the skip starts, so that further taps cannot restart the short queue.
    setCutsceneSkipEnable(false);
    LogInfo("intro: the cut-scene {} is skipped", triggerName());
    skip();
}

void IntroTriggeredEventFlow::onHintFaded() {
    mHintTween = nullptr;
    mFirstTapTime = -1;
}

void IntroTriggeredEventFlow::hideHint() {
    // The member is emptied before the tween is disposed, so nothing reached from Dispose finds a
    // tween that is on its way out.
    if (Ref<ITweenable> tween = std::exchange(mHintTween, nullptr)) {
        tween->Dispose();
    }
    mFirstTapTime = -1;
}

// Replaces the running steps with a short ending: the robot turns to the guide at once, the camera
// returns in 750 ms, the bars leave in 1000 ms, and then come the subclass's steps from OnSkip.
// Steps of the old queue that had not run are lost, so whatever must hold after the scene has to
// be registered again in OnSkip.
void IntroTriggeredEventFlow::skip() {
    Ref<IntroTriggeredEventFlow> self(this);
    if (Ref<ProcessQueue> running = std::exchange(mProcessQueue, nullptr)) {
        running->Dispose();
    }
    mProcessQueue = New<ProcessQueue>();
    mProcessQueue->Register(New<BaseProcessPivotLookAtPivot>(mMainUserRobot, mAnchorCharacter, 0));
    mProcessQueue->Register(New<BaseProcessCameraReturn>(SKIP_CAMERA_RETURN_MS));
    mProcessQueue->Register(New<IntroProcessBlackBars>(false, SKIP_BARS_MS));
    OnSkip(mProcessQueue);
    mProcessQueue->Start(Bind(this, &IntroTriggeredEventFlow::Done));
}

// ---- The end ----------------------------------------------------------------------------------------------------

void IntroTriggeredEventFlow::Done() {
    // The callback below may drop the owner's last reference to the flow, so this one keeps it
    // alive to the end of the method.
    Ref<IntroTriggeredEventFlow> self(this);
    setCutsceneSkipEnable(false);
    if (Ref<Gesture> tap = std::exchange(mTap, nullptr)) {
        tap->dispose();
    }
    if (mInputScheme) {
        mInputScheme->Activate();
    }
    if (const Ref<IntroScene> scene = mIntroScene.lock()) {
        scene->ShowInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
    }
    if (mDynamicCamera) {
        mDynamicCamera->SetRequiredCamera();
    }
    if (mCameraController) {
        // Each is added only if the controller has none, so several cut-scenes in a row do not
        // pile up copies.
        if (!mCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE)) {
            mCameraController->AddBehavior(New<CameraShakeBehavior>());
        }
        if (!mCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_WATER)) {
            mCameraController->AddBehavior(New<CameraWaterBehavior>(mArena.lock()));
        }
    }
    if (const Ref<RobotAvatar>& robot = mMainUserRobot) {
        robot->TryToEnableAlphaRendering(true);
        for (const int32_t type : {BehaviorType::BEHAVIOR_INPUT, BehaviorType::BEHAVIOR_JUMP}) {
            if (const Ref<Behavior> behavior = robot->GetBehaviorByType(type)) {
                behavior->Activate();
            }
        }
    }
    mProcessQueue = nullptr;
    LogInfo("intro: the cut-scene {} is over", triggerName());
    switchOffPrevious();
    OnDone();
    // Called last, when controls, camera and queue are settled, and taken out of the member first
    // so that it runs once.
    if (Callback<void()> callback = std::exchange(mCallback, nullptr)) {
        callback();
    }
}

void IntroTriggeredEventFlow::switchOffPrevious() {
    const Ref<Arena> arena = mArena.lock();
    const Ref<IntroTriggeredEventWorldItemBehavior> trigger = mTrigger.lock();
    if (!arena || !trigger) {
        return;
    }
    // Looks for the item that names this one as its next. If A has B as NextTriggerId, the end of
    // B's flow switches A off. The search stops at the first match, whether or not that item was
    // still active.
    for (const Ref<Behavior>& behavior :
         arena->GetBehaviorListByUniqueId(BehaviorType::BEHAVIOR_WORLD_ITEM_INTRO_TRIGGERED_EVENT, true)) {
        const auto item = As<IntroTriggeredEventWorldItemBehavior>(behavior);
        if (item && item->catalogItem() && item->catalogItem()->NextTriggerId == trigger->triggerId()) {
            if (item->pActive) {
                item->Deactivate(PREVIOUS_EVENT_REASON);
                item->DisablePrevious();
            }
            return;
        }
    }
}

// Ends the flow early: the callback is dropped uncalled, so the caller is not told that the scene
// is done. OnDispose comes before the references are cleared, so a subclass can still use the
// robots and the camera there.
void IntroTriggeredEventFlow::Dispose() {
    if (Ref<ProcessQueue> queue = std::exchange(mProcessQueue, nullptr)) {
        queue->Dispose();
    }
    hideHint();
    if (Ref<Gesture> tap = std::exchange(mTap, nullptr)) {
        tap->dispose();
    }
    mCallback = nullptr;
    OnDispose();
    mDynamicCamera = nullptr;
    mCameraController = nullptr;
    mInputScheme = nullptr;
    mMainUserRobot = nullptr;
    mAnchorCharacter = nullptr;
    mAnchorPosition = nullptr;
}

}  // namespace tl
