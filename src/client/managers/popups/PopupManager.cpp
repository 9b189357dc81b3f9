/*
 * Turns popup requests into a stack of live popups whose last entry is the topmost. Requests wait
 * in a queue until the next frame, when Show creates each popup and pushes it on the stack; its
 * entry begins once its layout has loaded. Transitions report back here, and the end of an exit
 * takes the popup off the stack and hands control to the one below. A single blocker and a single
 * spinner are shared by all popups and moved between layers as the stack changes. Init has to run
 * before anything can be shown, and Reset returns to the state before it.
 */
#include "client/managers/popups/PopupManager.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/app/NextFrameNoClosure.h"
#include "client/app/Tessaloom.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/GameBlocker.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/widgets/ContentLoadingDisplay.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/EnqueuedPopup.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/popups/transitions/ScaleFromCenterPopupTransition.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/utils/actions/GameAction.h"
#include "fingrelcustom/core/Fingrel.h"
#include "fingrelcustom/gestures/TapGesture.h"

namespace tl {

// Takes the place of null params, so a popup requested without any still receives a map.
const Value PopupManager::FAKE_PARAMS = Value::MakeMap();

const Ref<PopupManager>& PopupManager::GetInstance() {
    // The reference sits on the heap and is never deleted, so no static destructor releases the
    // manager at exit.
    static auto* instance = new Ref<PopupManager>(New<PopupManager>());
    return *instance;
}

// Skips the dispatch when nobody listens.
void PopupManager::DispatchIfHeard(const Ref<CustomSignal<>>& signal) {
    if (signal->count() > 0) {
        signal->dispatch();
    }
}

void PopupManager::Init() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    // Without a root the map gets no layers; layerContainer then returns null, which its callers
    // test for.
    if (root) {
        mLayers[BOTTOM_LAYER] = root->pPopUpLayer;
        mLayers[TOP_LAYER] = root->pActivityBarPopupLayer;
        mLayers[CRITICAL_LAYER] = root->pCriticalErrorPopupLayer;
    }
    mGameBlocker = New<GameBlocker>();
    mGameBlocker->name = "GameBlocker";
    mGameBlocker->Hide(true);
    // A repeated Init drops the earlier gesture, which belongs to the blocker just replaced.
    if (mGameBlockerTap) {
        mGameBlockerTap->dispose();
    }
    mGameBlockerTap = New<TapGesture>(Ref<Object>(mGameBlocker));
    const double scale = ApplicationStateHandler::ScreenMinScale();
    mGameBlockerTap->setSlop(BLOCKER_TAP_SLOP * scale);
    mGameBlockerTap->gestureRecognizedSignal()->add(Bind(this, &PopupManager::OnGameBlockerTapGesture));
    mEnqueueByDeactivationList.clear();
    mActivePopups.clear();
    // Gives a transition that starts before the first Update a current time to start from.
    mCurrentTime = DeltaTime::pLastTime;
}

Ref<DisplayObjectContainer> PopupManager::layerContainer(int32_t layer) const {
    auto found = mLayers.find(layer);
    return found != mLayers.end() ? found->second : nullptr;
}

// ---- Requests -------------------------------------------------------------------------------------------------

void PopupManager::EnqueuePopup(const ClassOf<BasePopup>& popupClass,
                                const ClassOf<BasePopupTransition>& transitionClass, const Value& params, int32_t layer,
                                int32_t dock) {
    // The touch that led here must act no further on what lies below the new popup.
    Fingrel::cleanActiveGestures();
    // Stays true until Show has initialised a popup, or until RemoveAll, ClearPendingWhenIdle or
    // Reset changes it.
    mPending = true;
    if (!mLoadingSpinner) {
        mLoadingSpinner = New<ContentLoadingDisplay>(0, 0);
    }
    if (layer == LAYER_AUTO) {
        const Ref<DisplayObjectContainer> top = layerContainer(TOP_LAYER);
        // Exactly one child in the top layer sends the popup to the bottom layer; with none, with
        // two or without a top layer it goes to the top one.
        layer = top && top->pNumChildren == 1 ? BOTTOM_LAYER : TOP_LAYER;
    }
    mEnqueueByDeactivationList.push_back(
        New<EnqueuedPopup>(popupClass, transitionClass, params.isNull() ? FAKE_PARAMS : params, layer, dock));
    // Before `Init` there are no layers to show a popup in: the request is held, and `Init` starts afresh.
    if (mActivated && mGameBlocker) {
        NextFrameNoClosure::Execute(Ref<INextFrameListener>(this));
    }
}

void PopupManager::EnqueuePopupWithClass(const Ref<EnqueuedPopup>& request) {
    EnqueuePopup(request->pPopupClass, request->pPopupTransition, request->pPopupParams, request->pLayer,
                 request->pDock);
}

void PopupManager::onNextFrame() {
    Ref<PopupManager> self(this);
    // Each request leaves the queue before it is shown, and the queue is read afresh on each
    // round. Show may therefore add requests, which are shown in this same pass, or clear the
    // queue altogether.
    while (!mEnqueueByDeactivationList.empty()) {
        Ref<EnqueuedPopup> request = mEnqueueByDeactivationList.front();
        mEnqueueByDeactivationList.erase(mEnqueueByDeactivationList.begin());
        Show(request);
    }
}

void PopupManager::setActivated(bool value) {
    mActivated = value;
    // Without a blocker Init has not run, so the requests stay queued.
    if (!value || !mGameBlocker) {
        return;
    }
    Ref<PopupManager> self(this);
    std::vector<Ref<EnqueuedPopup>> held;
    // The loop walks a private list, so a request made while these are shown goes into the emptied
    // queue and waits for the next frame.
    held.swap(mEnqueueByDeactivationList);
    for (const Ref<EnqueuedPopup>& request : held) {
        Show(request);
    }
}

void PopupManager::Show(const Ref<EnqueuedPopup>& request) {
    Ref<PopupManager> self(this);
    Ref<BasePopup> popup = request->pPopupClass.create();
    if (!popup) {
        return;
    }
    if (popup->allowOnlyOneInstance()) {
        // Has to come before the new popup joins the stack, or it would be removed along with the
        // older instances.
        RemoveByClass(request->pPopupClass);
    }
    popup->Init(request, self);
    mPending = false;
    Ref<BasePopupTransition> transition = request->pPopupTransition
                                              ? request->pPopupTransition.create()
                                              : Ref<BasePopupTransition>(New<ScaleFromCenterPopupTransition>());
    transition->pDock = request->pDock;
    transition->Init(popup);
    popup->pTransition = transition;
    // Every popup already in the stack loses touch; ShowNext gives it back to the one that becomes
    // topmost.
    for (const Ref<BasePopup>& active : mActivePopups) {
        active->touchable = false;
    }
    if (Ref<BasePopup> covered = mCurrentPopup) {
        covered->Deactivate();
    }
    mCurrentPopup = popup;
    // Stays untouchable until onTransitionEntered, so taps during loading and entry do nothing.
    popup->touchable = false;
    transition->listener = Ref<IPopupTransitionListener>(this);
    // A popup that covers the scene opaquely needs no blocker behind it, but until it has loaded
    // the blocker must stand in.
    if (popup->pIsLoaded && popup->occludesScene()) {
        mGameBlocker->Hide();
    } else {
        mGameBlocker->Show();
    }
    GameAction::POPUP_ENQUEUED->DispatchWithParams(Value(popup));
    if (Ref<BaseScene> scene = BaseScene::current()) {
        if (Ref<BaseSceneContext> context = scene->sceneContext()) {
            context->HideUI();
        }
    }
    if (Ref<DisplayObjectContainer> layer = layerContainer(popup->pLayer)) {
        // Added on top of the layer, above the popups already there; the new popup itself joins
        // the layer only once it has loaded.
        layer->addChild(mGameBlocker);
    }
    // Pushed before loading ends, because RemovePopup ignores a popup outside the stack and a
    // failed one could then not be taken down.
    mActivePopups.push_back(popup);
    // The callbacks are set only now, so a layout that finished or failed within Init is
    // recognised by its flags and handled directly.
    if (!popup->pIsLoaded) {
        ShowSpinner(popup);
        popup->pLoadedCallback = Bind(this, &PopupManager::OnWaitUntilPopupIsLoaded);
        popup->pFailedToLoadCallback = Bind(this, &PopupManager::OnPopupFailedToLoad);
    } else if (popup->pFailedToLoad) {
        OnPopupFailedToLoad(popup);
    } else {
        OnWaitUntilPopupIsLoaded(popup);
    }
}

void PopupManager::ShowSpinner(const Ref<BasePopup>& popup) {
    Ref<DisplayObjectContainer> layer = layerContainer(popup->pLayer);
    if (!layer) {
        return;
    }
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const double stageWidth = screen ? screen->stageWidth : 0;
    const double stageHeight = screen ? screen->stageHeight : 0;
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    const double barOffset = root ? root->GetActivityBarOffset() : 0;
    // The spinner exists by now, since EnqueuePopup creates it before queueing a request.
    mLoadingSpinner->setVisible(true);
    layer->addChild(mLoadingSpinner);
    // Truncated before halving: a width of 801.6 gives 801 and so 400.5.
    mLoadingSpinner->setX(std::trunc(stageWidth) * 0.5);
    mLoadingSpinner->setY(std::trunc(stageHeight - barOffset) * 0.5);
}

void PopupManager::HideSpinner() {
    if (mLoadingSpinner) {
        mLoadingSpinner->setVisible(false);
        mLoadingSpinner->removeFromParent(false);
    }
}

// The entry of a popup whose layout is built; a popup that was covered while it loaded keeps its place in the
// stack, below the popups shown after it.
void PopupManager::OnWaitUntilPopupIsLoaded(Ref<BasePopup> popup) {
    Ref<PopupManager> self(this);
    HideSpinner();
    if (Ref<DisplayObjectContainer> layer = layerContainer(popup->pLayer)) {
        // Starts at the top of the layer and drops to the lowest place held by a popup later in
        // the stack. With four children and the later popups at 2 and 3, this one is inserted at 2
        // and pushes both up. Later popups that are still loading or in another layer have no
        // index here and are passed over.
        int32_t index = layer->pNumChildren;
        auto stackPlace = std::find(mActivePopups.begin(), mActivePopups.end(), popup);
        for (auto above = stackPlace == mActivePopups.end() ? stackPlace : stackPlace + 1; above != mActivePopups.end();
             ++above) {
            const int32_t aboveIndex = layer->getChildIndex(above->get());
            if (aboveIndex >= 0) {
                index = std::min(index, aboveIndex);
            }
        }
        layer->addChildAt(popup, index);
    }
    // Text inputs stay off while the popup moves; onTransitionEntered turns them on.
    popup->setInputEnabled(false);
    popup->Enter();
    if (Ref<BasePopupTransition> transition = popup->pTransition) {
        transition->Enter(mCurrentTime);
    }
    DispatchIfHeard(pPopupEnter);
    // Another popup was shown while this one loaded. Its Enter has just run, so it is deactivated
    // again to leave the current popup as the only active one.
    if (popup != mCurrentPopup) {
        popup->Deactivate();
        popup->touchable = false;
    }
    // Goes behind the current popup, which need not be the one that has just loaded.
    PutBlockerBehind(mCurrentPopup);
    GameAction::POPUP_OPENED->DispatchWithParams(Value(popup));
}

void PopupManager::OnPopupFailedToLoad(Ref<BasePopup> popup) {
    Ref<PopupManager> self(this);
    // No transition, since the popup never entered.
    RemovePopup(popup, true);
    HideSpinner();
    // When the message popup itself cannot load, the error is shown in a native dialog instead of
    // another popup.
    if (As<SimpleTextPopup>(popup)) {
        NativeDialogController::ShowAlert(localize("DLVMOBILE_OOPS"), localize("KT_GENERAL_ERROR"),
                                          localize("KT_OKAY"));
    }
}

// ---- Per frame ------------------------------------------------------------------------------------------------

void PopupManager::Update(double time, double deltaTime) {
    Ref<PopupManager> self(this);
    mCurrentTime = time;
    for (size_t fromTop = 0; fromTop < mActivePopups.size(); ++fromTop) {
        // Counted down from the live size, which the loop also tests on each round, so a popup
        // that closes during its own update cannot push the index out of range. With three popups
        // the order is 2, 1, 0.
        Ref<BasePopup> popup = mActivePopups[mActivePopups.size() - 1 - fromTop];
        if (!popup->pIsLoaded) {
            continue;
        }
        popup->Update(time, deltaTime);
        Ref<BasePopupTransition> transition = popup->pTransition;
        if (transition && !transition->pIdle) {
            transition->Update(time, deltaTime);
            // A transition step may have moved the popup, so its text inputs are placed again.
            popup->RefreshSmartInputTextPosition();
        }
    }
    if (mGameBlocker) {
        mGameBlocker->Update(time, deltaTime);
    }
    if (mLoadingSpinner && mLoadingSpinner->visible()) {
        mLoadingSpinner->Update(time, deltaTime);
    }
}

// ---- Transition reports ---------------------------------------------------------------------------------------

void PopupManager::onTransitionEntered(const Ref<BasePopup>& popup) {
    Ref<PopupManager> self(this);
    popup->setInputEnabled(true);
    popup->Entered();
    LogInfo("popups: a popup came in: {}", popup->resourceId().value_or("a popup without a layout"));
    // A popup covered during its entry stays untouchable until ShowNext reaches it.
    if (popup == mCurrentPopup) {
        popup->touchable = true;
    }
    DispatchIfHeard(pPopupEntered);
    // Only now can an opaque popup hide what lies below, because CheckOccludePopup counts idle
    // transitions only.
    CheckOccludePopup();
}

void PopupManager::onTransitionExit(const Ref<BasePopup>& /*popup*/) {
    // Once the leaving popup's transition is no longer idle it stops occluding, so what lies below
    // becomes visible while it moves away.
    CheckOccludePopup();
}

void PopupManager::onTransitionExited(const Ref<BasePopup>& popup) {
    Ref<PopupManager> self(this);
    // Keeps the popup alive after it leaves the stack, and stays valid if the argument refers to a
    // reference that is cleared on the way.
    Ref<BasePopup> leaving = popup;
    GameAction::POPUP_CLOSED->DispatchWithParams(Value(leaving));
    if (leaving->pTransition) {
        // Detached before disposal, so the transition cannot report here again.
        leaving->pTransition->listener = nullptr;
    }
    // Has to precede ShowNext, which takes the last entry of the stack as the next popup.
    std::erase(mActivePopups, leaving);
    LogInfo("popups: a popup went: {}", leaving->resourceId().value_or("a popup without a layout"));
    leaving->Dispose();
    // When a covered popup leaves, the current one simply stays in charge.
    if (leaving == mCurrentPopup || !mCurrentPopup) {
        ShowNext();
    }
    // Comes after Dispose, so an exit hook finds the params, the transition and the manager
    // already cleared.
    leaving->Exit();
    DispatchIfHeard(pPopupExited);
    CheckOccludePopup();
}

// ---- Closing --------------------------------------------------------------------------------------------------

bool PopupManager::IsActive(const Ref<BasePopup>& popup) const {
    return std::find(mActivePopups.begin(), mActivePopups.end(), popup) != mActivePopups.end();
}

void PopupManager::RemovePopup(const Ref<BasePopup>& popup, bool noTransition) {
    // Makes closing a popup that has already gone harmless.
    if (!popup || !IsActive(popup)) {
        return;
    }
    Ref<PopupManager> self(this);
    Ref<BasePopup> closing = popup;
    closing->touchable = false;
    // Without a transition the end of the exit is reported directly, and no exit start is
    // reported.
    if (noTransition || !closing->pTransition) {
        onTransitionExited(closing);
        return;
    }
    // The popup remains in the stack until the transition reports its end to onTransitionExited.
    closing->pTransition->Exit(mCurrentTime);
}

void PopupManager::RemoveCurrent(bool noTransition) {
    if (Ref<BasePopup> current = mCurrentPopup) {
        RemovePopup(current, noTransition);
    }
}

void PopupManager::ShowNext() {
    // Cleared first, so that with an empty stack the listeners called below find no current popup.
    mCurrentPopup = nullptr;
    if (mActivePopups.empty()) {
        OnNoPopupsToShow();
        return;
    }
    Ref<BasePopup> top = mActivePopups.back();
    mCurrentPopup = top;
    top->touchable = true;
    top->Activate();
    PutBlockerBehind(top);
}

void PopupManager::OnNoPopupsToShow() {
    Ref<PopupManager> self(this);
    if (Ref<BaseScene> scene = BaseScene::current()) {
        if (Ref<BaseSceneContext> context = scene->sceneContext()) {
            context->ShowUI();
        }
    }
    if (mGameBlocker) {
        mGameBlocker->Hide();
    }
    CheckOccludePopup();
    DispatchIfHeard(pPopupExited);
    HideSpinner();
    // Requests still in the queue need the next-frame call to be shown, so it is withdrawn only
    // when none wait.
    if (mEnqueueByDeactivationList.empty()) {
        NextFrameNoClosure::Unregister(Ref<INextFrameListener>(this));
    }
}

// Taken down at once, without the game action, the exit hook or a signal of its own.
void PopupManager::DropPopupAtOnce(const Ref<BasePopup>& popup) {
    popup->touchable = false;
    if (popup->pTransition) {
        popup->pTransition->listener = nullptr;
    }
    // The stack is left alone here; the callers take the popup out of it themselves.
    popup->Dispose();
}

void PopupManager::RemoveByClass(const ClassOf<BasePopup>& popupClass) {
    Ref<PopupManager> self(this);
    // Walks from the top down: with three popups the indices are 2, 1, 0.
    for (size_t fromTop = mActivePopups.size(); fromTop-- > 0;) {
        // Removing the current popup runs hooks and signals that may shorten the stack further, so
        // the index is checked again.
        if (fromTop >= mActivePopups.size()) {
            continue;
        }
        Ref<BasePopup> popup = mActivePopups[fromTop];
        // Matches derived classes too, unlike GetActiveByClass, which compares the requested class
        // exactly.
        if (!popupClass.isInstance(*popup)) {
            continue;
        }
        // The current popup goes through the full exit, so the next one is activated; if that one
        // matches as well, it is the current popup when its turn comes.
        if (popup == mCurrentPopup) {
            RemoveCurrent(true);
        } else {
            DropPopupAtOnce(popup);
            std::erase(mActivePopups, popup);
        }
    }
    // Popups dropped at once bypass ShowNext, so the blocker and the scene's interface are settled
    // here.
    if (mActivePopups.empty()) {
        OnNoPopupsToShow();
    } else {
        PutBlockerBehind(mActivePopups.back());
    }
    CheckOccludePopup();
}

void PopupManager::RemoveAll(bool pending) {
    Ref<PopupManager> self(this);
    std::vector<Ref<BasePopup>> popups;
    // The stack is emptied before any popup is disposed, so a close requested during disposal
    // finds nothing active and does nothing.
    popups.swap(mActivePopups);
    for (size_t fromTop = popups.size(); fromTop-- > 0;) {
        DropPopupAtOnce(popups[fromTop]);
    }
    mPending = pending;
    mCurrentPopup = nullptr;
    // Cleared before OnNoPopupsToShow, which then also withdraws the next-frame call.
    mEnqueueByDeactivationList.clear();
    OnNoPopupsToShow();
    CheckOccludePopup();
}

void PopupManager::ClearPendingWhenIdle() {
    // Acts only on a pending mark with neither a live popup nor a queued request behind it.
    if (!mPending || !mActivePopups.empty() || !mEnqueueByDeactivationList.empty()) {
        return;
    }
    // Cleared before the dispatch, so listeners already see the manager as idle.
    mPending = false;
    DispatchIfHeard(pPopupExited);
}

std::vector<Ref<BasePopup>>& PopupManager::GetActiveByClass(const ClassOf<BasePopup>& type,
                                                            std::vector<Ref<BasePopup>>* out) {
    // Without a list from the caller the result is the shared one, which the next such call
    // overwrites. The topmost popup comes first.
    std::vector<Ref<BasePopup>>& result = out != nullptr ? *out : mSharedByClass;
    result.clear();
    for (size_t fromTop = mActivePopups.size(); fromTop-- > 0;) {
        if (mActivePopups[fromTop]->pPopupClass == type) {
            result.push_back(mActivePopups[fromTop]);
        }
    }
    return result;
}

// ---- Blocker and occlusion ------------------------------------------------------------------------------------

void PopupManager::HideBlocker() {
    if (mGameBlocker) {
        mGameBlocker->Hide(true);
    }
}

void PopupManager::PutBlockerBehind(const Ref<BasePopup>& popup) {
    if (!popup || !mGameBlocker) {
        return;
    }
    if (popup->pIsLoaded && popup->occludesScene()) {
        mGameBlocker->Hide(true);
        return;
    }
    // A popup that has not loaded has no parent yet; the blocker then keeps its place and is only
    // shown.
    if (DisplayObjectContainer* layer = popup->parent()) {
        const int32_t index = layer->getChildIndex(popup.get());
        // Lifting the blocker from below the popup shifts the popup down by one, hence index - 1:
        // with the blocker at 1 and the popup at 4, the blocker goes to 3 and the popup ends at 4.
        // From above or from another layer, inserting at the popup's own index pushes the popup up
        // instead.
        if (mGameBlocker->parent() == layer && layer->getChildIndex(mGameBlocker.get()) < index) {
            layer->setChildIndex(mGameBlocker, index - 1);
        } else {
            layer->addChildAt(mGameBlocker, index);
        }
    }
    if (!mGameBlocker->isShowing()) {
        mGameBlocker->Show(true);
    }
}

void PopupManager::CheckOccludePopup() {
    // Finds the topmost opaque popup at rest, with -1 for none. In a stack of four with that popup
    // at 2, entries 0 and 1 are hidden, 2 and 3 stay visible and the 3D layer is switched off.
    int32_t occluding = -1;
    for (size_t index = mActivePopups.size(); index-- > 0;) {
        const Ref<BasePopup>& popup = mActivePopups[index];
        if (popup->occludesScene() && popup->pTransition && popup->pTransition->pIdle) {
            occluding = static_cast<int32_t>(index);
            break;
        }
    }
    const Ref<Tessaloom> game = Tessaloom::pInstance.lock();
    if (game) {
        game->enable3DLayer(occluding < 0, occluding < 0);
    }
    for (size_t index = 0; index < mActivePopups.size(); ++index) {
        mActivePopups[index]->setVisible(occluding < 0 || static_cast<int32_t>(index) >= occluding);
    }
}

void PopupManager::OnGameBlockerTapGesture(const Ref<Gesture>& /*gesture*/, const GestureState& /*newState*/,
                                           const GestureState& /*oldState*/) {
    Ref<BasePopup> current = mCurrentPopup;
    // A popup that is loading, entering or leaving is untouchable, so a tap beside it is ignored.
    if (!current || !current->pIsLoaded || !current->touchable || !current->closeAfterBlockerClick()) {
        return;
    }
    current->CloseFromBlocker();
    // Keeps the tap that closed the popup from acting on what it uncovered.
    Fingrel::cleanActiveGestures();
}

void PopupManager::Reset() {
    // Runs while the blocker and the spinner still exist, since it hides both.
    RemoveAll();
    NextFrameNoClosure::Unregister(Ref<INextFrameListener>(this));
    if (mGameBlockerTap) {
        mGameBlockerTap->dispose();
        mGameBlockerTap = nullptr;
    }
    if (mGameBlocker) {
        mGameBlocker->removeFromParent(true);
        // Without a blocker EnqueuePopup and setActivated only hold requests, as before Init.
        mGameBlocker = nullptr;
    }
    if (mLoadingSpinner) {
        mLoadingSpinner->removeFromParent(true);
        mLoadingSpinner = nullptr;
    }
    mLayers.clear();
    mPending = false;
    mActivated = true;
    mCurrentTime = 0;
}

}  // namespace tl
