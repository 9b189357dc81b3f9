#pragma once

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class ITweenable;
class PlovetteJSONSprite;

/// Fades the two black bars of a cut scene, at the top and the bottom of the screen, in and out together.
class CinematicBlackBarsDisplayer final : public virtual Object {
public:
    static constexpr const char* TOP_BAR = "black_bar_top";
    static constexpr const char* BOTTOM_BAR = "black_bar_bottom";

    explicit CinematicBlackBarsDisplayer(const Ref<PlovetteJSONSprite>& layout);

    /// Both bars shown, fading from their present alpha to 1 over `duration` ms.
    void Show(double duration);
    /// Both bars fading to 0 over `duration` ms; they stay shown, transparent.
    void Hide(double duration);
    void Dispose();

    const Ref<DisplayObject>& topBar() const { return mTop; }
    const Ref<DisplayObject>& bottomBar() const { return mBottom; }

private:
    void fadeTo(double alpha, double duration);

    Ref<DisplayObject> mTop;
    Ref<DisplayObject> mBottom;
    Ref<ITweenable> mFade;
};

}  // namespace tl
