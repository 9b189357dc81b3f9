#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/app/INextFrameListener.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "fingrelcustom/gestures/IGestureListener.h"

namespace tl {

class BaseButton;
class DisplayObjectEffects;
class ItemList;
class ItemListDynamicSizeHelper;
class ItemListItemInfo;
class Scale9Image;
class SoundConfig;
class TapGesture;
class Tween2DScale;
class TweenAlpha;

/// The base of every cell of an item list: a layout sprite bound to one record at a time, which shrinks while
/// pressed, answers a tap with its callback, a game action and a click sound, releases its inner buttons when the
/// list starts scrolling, can be locked, can play an unlock highlight and can flatten its static content.
class ItemRenderer : public DynamicSprite, public IGestureListener, public INextFrameListener {
public:
    using ItemClick = Callback<void(const Ref<ItemRenderer>&)>;

    /// The margin around the cell within which a tap that comes with its gesture still counts.
    static constexpr double MAX_DRAG_DIST = 50;

    ItemRenderer();
    void OnConstructed() override;

    Weak<ItemList> pItemList;
    /// Set only on the cell with which the dynamic size helper measures records.
    Weak<ItemListDynamicSizeHelper> pItemListDynamicSizeHelper;
    Ref<ItemListItemInfo> pItemInfo;
    Value pData;
    ItemClick pItemClick;
    /// Cells of one class that differ in size set it; the list then measures every record.
    bool dynamicSize = false;
    /// False keeps the list from updating its cells every frame.
    bool pUpdateable = true;
    /// Set by the list once it has started the cell's layout.
    bool pWasInitialized = false;
    Ref<DisplayObjectEffects> pEffects;

    void RegisterForDeactivationAtScroll(const Ref<BaseButton>& button);
    /// The list has started to scroll: held buttons go back up without firing.
    virtual void OnScrollStarted();
    void setForceWidth(double value) override;
    void setForceHeight(double value) override;
    /// "default_button_click", "default_back_button_click" or "stars_twinkle"; any other id silences the cell.
    void setClickSoundId(const std::string& id);
    virtual void SetUnlock();
    virtual void HandleUnlock(double duration = 3000, double delay = 250);
    virtual void setTapEnable(bool value);
    /// Whether a tap on the cell reaches it.
    bool tapEnable() const;
    /// The whole tap handling; with a gesture, the tap counts only near the cell.
    virtual void OnItemTap(Gesture* gesture = nullptr);
    /// Acts on the cell from code: its own tap reaction alone.
    virtual void FakeTap();
    void LockRenderer();
    virtual bool IsLocked() const { return mLocked; }
    /// Binds the cell to a record; the bound one again only with `force`.
    void SetData(const Ref<ItemListItemInfo>& record, bool force = false);
    virtual void RefreshData();
    virtual void FreezeExternally();
    virtual void freeze();
    virtual void unfreeze();
    /// Unbinds the cell.
    void Clean();

    void onGestureStateChange(Gesture& gesture, const GestureState& newState, const GestureState& oldState) override;
    void onGesturePossible(Gesture& gesture, const GestureState& newState, const GestureState& oldState) override;
    void onGestureRecognized(Gesture& gesture, const GestureState& newState, const GestureState& oldState) override;
    void onGestureBegan(Gesture& gesture, const GestureState& newState, const GestureState& oldState) override;
    void onGestureChanged(Gesture& gesture, const GestureState& newState, const GestureState& oldState) override;
    void onGestureEnded(Gesture& gesture, const GestureState& newState, const GestureState& oldState) override;
    void onGestureCancelled(Gesture& gesture, const GestureState& newState, const GestureState& oldState) override;
    void onGestureFailed(Gesture& gesture, const GestureState& newState, const GestureState& oldState) override;
    void onGestureStarted() override;
    void onNextFrame() override;

    /// Also the home position that the pressed look returns to.
    void setX(double value) override;
    void setY(double value) override;

protected:
    static constexpr double DEFAULT_SCALE_WHEN_DOWN = 0.9;
    static constexpr double PRESS_DURATION = 50;
    static constexpr double UNSCALED_TAP_SLOP = 60;

    bool autoInit() const override { return false; }
    Ref<DynamicButton> CreateButton(const Value& node) override;
    Ref<DynamicScale9Button> Create9ScaleButton(const Value& node) override;
    Ref<ComposedScale9Button> CreateComposed9ScaleButton(const Value& node) override;
    void OnComponentsCreated() final;
    virtual void OnInnerComponentsCreated() {}
    virtual void OnRendererLocked() {}
    virtual void OnInnerTap() {}
    virtual void OnSetData(const Value& /*data*/) {}
    virtual void OnClean() {}
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() final;
    virtual void OnInnerDispose() {}

    double mScaleWhenDown = DEFAULT_SCALE_WHEN_DOWN;
    double mOriginalX = 0;
    double mOriginalY = 0;
    bool mUnlock = false;
    Ref<Scale9Image> mUnlockBackground;
    Ref<TweenAlpha> mUnlockedTween;
    Ref<TapGesture> mItemTapGesture;

private:
    void pressLook();
    void releaseLook();
    void recentrePressed();
    void onPressTweenComplete();
    void onUnlockFadeComplete();
    void stopPressTween();
    bool tapIsNearCell(const Gesture& gesture);

    Ref<Sprite> mFlattenContainer;
    Ref<Tween2DScale> mPressTween;
    Ref<SoundConfig> mClickSound;
    std::vector<Ref<BaseButton>> mDeactivatedAtScroll;
    bool mLocked = false;
    bool mFreezeScheduled = false;
};

}  // namespace tl
