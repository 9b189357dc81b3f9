#pragma once

#include "client/managers/tooltips/BaseTooltip.h"
#include "plovettecustom/geom/Geometry.h"
#include "plovettecustom/text/ITextFieldListener.h"

namespace tl {

class DisplayObject;
class DisplayObjectEffects;
class DynamicImage;
class DynamicScale9Image;
class Gesture;
class RobotAvatar;
class Sprite;
class TapGesture;
class TextField;
class TweenTimeline;

/// The name over a robot: far from the own robot only the name shows; near it, a second layer fades in and the
/// tag can be tapped. Subclasses say what a tap does and what the tag shows.
class BaseUserNameTagTooltip : public BaseTooltip, public ITextFieldListener {
public:
    /// Deeper than this in front of the camera, the tag does not show.
    static constexpr double MIN_VISIBILITY_DISTANCE = 448;
    static constexpr double FADE_MS = 250;
    static constexpr double PRESSED_SCALE = 0.9;

    explicit BaseUserNameTagTooltip(const Ref<Pivot3D>& anchor);

    bool near() const { return mNear; }
    void onSizeChange(TextField& textField, double newWidth, double newHeight) override;

protected:
    void OnComponentsCreated() override;
    void OnInnerUpdate(double time, double delta) override;
    /// Whether the own robot, in the scene, is within the near distance of the anchor.
    bool ownRobotNear() const;
    void OnDispose() override;

    void Trigger();
    void Untrigger();
    virtual void OnTriggered() {}
    virtual void OnUntriggered() {}
    virtual void OnExecuteShortcut() {}
    /// Sizes the frame and the fill around the name, keeping the tag centred over its anchor.
    virtual void LayoutBackground();
    /// Puts the frame round the span of `width` from `left` with its margin, and keeps the tag centred over its
    /// anchor by that span's middle.
    void FitBackground(double left, double width);
    /// Gives the frame, the fill and the near rim round them one left edge and width.
    void SizeBackground(double x, double width);
    /// The tag's layout width, which its press effects shrink about, with the tag's own height.
    void ForceTagWidth(double width);
    /// Lets the tag draw from its flattened batches while nothing in it moves (`Settle`), for tags that show nothing
    /// but the layout's pictures and texts.
    void DrawFlattened();
    /// Compiles the tag again after a change of its parts, or draws it part by part while its near layer fades or
    /// it is pressed.
    void Settle();
    /// Centres the level's disc and number on `centre`.
    void PlaceLevel(double centre);
    /// The name's glyphs in the name text's parent.
    Rectangle NameBounds() const;
    double screenScale() const;

    Ref<DynamicScale9Image> mFrame;
    Ref<DynamicScale9Image> mFill;
    Ref<DisplayObject> mFarHit;
    Ref<DisplayObject> mNearContainer;
    Ref<TextField> mInfoText;
    Ref<TextField> mLevelText;
    Ref<DisplayObject> mLevelBadge;
    Ref<DynamicScale9Image> mNearFrame;
    double mNearRim = 0;  // how far the near rim reaches beyond the fill, as laid out
    Ref<TextField> mNearText;
    Ref<DisplayObject> mScaleContainer;
    Weak<RobotAvatar> mOwnRobot;

private:
    void fadeNearContent(double alpha);
    void onTapState(const Ref<Gesture>& gesture);
    void onTapStarted();
    void onTapped(const Ref<Gesture>& gesture);
    void resetPress();
    void moveTapTo(const Ref<DisplayObject>& target);

    bool mNear = false;
    bool mDrawsFlattened = false;
    bool mPressed = false;
    Ref<TweenTimeline> mFade;
    Ref<TapGesture> mTap;
    Ref<DisplayObjectEffects> mPressEffects;
};

}  // namespace tl
