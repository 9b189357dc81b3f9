#pragma once

#include "base/Ref.h"
#include "client/managers/tooltips/BaseTooltip.h"

namespace tl {

class BaseButton;
class DisplayObject;
class ITweenable;

/// A tooltip over a 3D object whose content pops open when enabled and collapses when disabled. A new one is
/// enabled but collapsed: its creator calls `HideNow` first and `Enable` when it is to open.
class BaseHideableTooltip : public BaseTooltip {
public:
    static constexpr const char* CONTENT = "content_button";
    static constexpr double SCALE_MS = 250;

    explicit BaseHideableTooltip(const Ref<Pivot3D>& anchor);

    /// The animated close; nothing when disabled already.
    void Disable() override;
    /// Closed at once, from any state.
    void HideNow();
    /// The content's scale: 0 collapsed, 1 open; 0 without content.
    double ContainerScale() const;
    bool IsCurrentlyScaling() const { return static_cast<bool>(mScaleTween); }
    /// Called when the content button is triggered.
    virtual void OnClick(const Ref<Object>& ref = nullptr);

    const Ref<DisplayObject>& content() const { return mContainer; }

protected:
    void OnComponentsCreated() override;
    void OnEnabled() override;
    void OnDispose() override;

    /// The content when the layout makes it a button; null otherwise.
    const Ref<BaseButton>& button() const { return mButton; }

    /// Ms before a pop-in starts; read at every pop-in, a negative value counts as 0.
    double mPopInDelay = 0;

private:
    void scaleTo(double target, double delay, bool hideAtEnd);
    void stopScaling();
    void onButtonTriggered();

    Ref<DisplayObject> mContainer;
    Ref<BaseButton> mButton;
    Ref<ITweenable> mScaleTween;
};

}  // namespace tl
