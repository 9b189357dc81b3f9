#pragma once

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class TweenBase;

/// The base of the status banners that slide down into the top-right corner of the screen. Its layout loads on
/// the first `Show`; a subclass supplies the tween that brings it in.
class BaseCornerStatusDisplayer : public DynamicSprite {
public:
    static constexpr double HIDE_MS = 250;

    void Show();
    /// Slides up out of the screen and then hides; forced, it is hidden at once.
    void Hide(bool force = false);
    bool moving() const { return static_cast<bool>(mTween); }

protected:
    bool autoInit() const override { return false; }
    void OnComponentsCreated() override;
    void OnDispose() override;
    virtual void PrepareForShowing() {}
    /// The tween that brings the banner in; none in the base.
    virtual Ref<TweenBase> GetShowTween() { return nullptr; }
    virtual void OnShownComplete();
    virtual void OnHiddenComplete();

private:
    void stopTween();

    Ref<TweenBase> mTween;
};

}  // namespace tl
