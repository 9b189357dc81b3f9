#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/ClassOf.h"
#include "base/CustomSignal.h"
#include "base/Value.h"
#include "client/app/INextFrameListener.h"
#include "client/managers/popups/IPopupTransitionListener.h"

namespace tl {

class BasePopup;
class BasePopupTransition;
class ContentLoadingDisplay;
class DisplayObjectContainer;
class EnqueuedPopup;
class GameBlocker;
class Gesture;
class GestureState;
class Sprite;
class TapGesture;

/// The single owner of the popups on screen: a stack over the three popup layers of the 2D root. It creates each
/// requested popup on the next frame, shows a spinner until it is ready, plays its transitions, dims what lies
/// behind the current popup and lets only that one take input.
class PopupManager final : public INextFrameListener, public IPopupTransitionListener {
public:
    static constexpr int32_t DOCK_CENTER = 0;
    static constexpr int32_t DOCK_RIGHT = 1;
    static constexpr int32_t DOCK_LEFT = 2;
    static constexpr int32_t DOCK_BOTTOM = 3;
    static constexpr int32_t LAYER_AUTO = -1;
    static constexpr int32_t BOTTOM_LAYER = 0;
    static constexpr int32_t TOP_LAYER = 1;
    static constexpr int32_t CRITICAL_LAYER = 2;
    /// The blocker's tap tolerance, times the screen's minimum scale.
    static constexpr double BLOCKER_TAP_SLOP = 60;
    /// The parameters of every popup requested without any.
    static const Value FAKE_PARAMS;

    static const Ref<PopupManager>& GetInstance();

    /// Takes the layers from the 2D root and makes the blocker; once, before the first request.
    void Init();
    void EnqueuePopup(const ClassOf<BasePopup>& popupClass,
                      const ClassOf<BasePopupTransition>& transitionClass = ClassOf<BasePopupTransition>(),
                      const Value& params = Value(), int32_t layer = BOTTOM_LAYER, int32_t dock = DOCK_CENTER);
    void EnqueuePopupWithClass(const Ref<EnqueuedPopup>& request);
    /// False holds new requests; true shows every held request at once.
    void setActivated(bool value);
    bool activated() const { return mActivated; }
    void Update(double time, double deltaTime);

    void RemovePopup(const Ref<BasePopup>& popup, bool noTransition = false);
    void RemoveCurrent(bool noTransition = false);
    /// Removes every active popup of the class or of a class derived from it.
    void RemoveByClass(const ClassOf<BasePopup>& popupClass);
    /// Removes every popup and every held request; `pending` becomes the new pending flag.
    void RemoveAll(bool pending = false);
    /// Gives up the pending flag when no popup is shown or requested, and says so to whoever waits for the
    /// manager to be free.
    void ClearPendingWhenIdle();

    /// The popup on top of the stack that takes input, or null.
    Ref<BasePopup> GetCurrent() const { return mCurrentPopup; }
    /// Bottom to top.
    const std::vector<Ref<BasePopup>>& activePopups() const { return mActivePopups; }
    /// The active popups requested with exactly this class, from the top down, in `out` or in one shared list.
    std::vector<Ref<BasePopup>>& GetActiveByClass(const ClassOf<BasePopup>& type,
                                                  std::vector<Ref<BasePopup>>* out = nullptr);
    /// No popup shown and none requested.
    bool IsAvailable() const { return mActivePopups.empty() && !mPending; }
    const Ref<GameBlocker>& blocker() const { return mGameBlocker; }
    void HideBlocker();
    void PutBlockerBehind(const Ref<BasePopup>& popup);
    /// The container of a layer number; null for a layer outside 0 to 2 or before `Init`.
    Ref<DisplayObjectContainer> layerContainer(int32_t layer) const;

    void onTransitionEntered(const Ref<BasePopup>& popup) override;
    void onTransitionExit(const Ref<BasePopup>& popup) override;
    void onTransitionExited(const Ref<BasePopup>& popup) override;
    void onNextFrame() override;

    /// A popup has gone on screen and started its entry.
    const Ref<CustomSignal<>> pPopupEnter = New<CustomSignal<>>();
    /// A popup's entry has finished.
    const Ref<CustomSignal<>> pPopupEntered = New<CustomSignal<>>();
    /// A popup has left, or the stack has become empty.
    const Ref<CustomSignal<>> pPopupExited = New<CustomSignal<>>();

    /// Forgets every popup, request and layer; for tests, which start each case from nothing.
    void Reset();

private:
    void Show(const Ref<EnqueuedPopup>& request);
    void OnWaitUntilPopupIsLoaded(Ref<BasePopup> popup);
    void OnPopupFailedToLoad(Ref<BasePopup> popup);
    void ShowNext();
    void OnNoPopupsToShow();
    void CheckOccludePopup();
    void OnGameBlockerTapGesture(const Ref<Gesture>& gesture, const GestureState& newState,
                                 const GestureState& oldState);
    void ShowSpinner(const Ref<BasePopup>& popup);
    void HideSpinner();
    void DropPopupAtOnce(const Ref<BasePopup>& popup);
    bool IsActive(const Ref<BasePopup>& popup) const;
    static void DispatchIfHeard(const Ref<CustomSignal<>>& signal);

    std::map<int32_t, Ref<DisplayObjectContainer>> mLayers;
    Ref<GameBlocker> mGameBlocker;
    Ref<TapGesture> mGameBlockerTap;
    Ref<ContentLoadingDisplay> mLoadingSpinner;
    std::vector<Ref<EnqueuedPopup>> mEnqueueByDeactivationList;
    std::vector<Ref<BasePopup>> mActivePopups;
    Ref<BasePopup> mCurrentPopup;
    std::vector<Ref<BasePopup>> mSharedByClass;
    double mCurrentTime = 0;
    bool mPending = false;
    bool mActivated = true;
};

}  // namespace tl
