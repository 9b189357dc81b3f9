#pragma once

#include <optional>
#include <string>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class DisplayObject;
class DynamicImage;
class TextField;
class TutorialCatalogItemValueObject;
class TweenTimeline;

/// The bubble in which a guide says a hint: the sender's picture and name and the message. It fades in, waits the
/// hint's idle time and fades out; it takes no touches. Its pivot is its bottom centre, so that whoever places it
/// gives the point under the middle of its lower edge.
class TutorialTextBubble final : public DynamicSprite {
public:
    static constexpr const char* RESOURCE_ID = "tutorial_text_bubble_json_sprite";
    /// Where "content" stands above the bubble's pivot, in interface units.
    static constexpr double CONTENT_Y = -50;
    static constexpr double FADE_IN_MS = 250;
    static constexpr double FADE_OUT_MS = 100;

    TutorialTextBubble();

    std::optional<std::string> resourceId() const override { return std::string(RESOURCE_ID); }

    /// Fills the bubble with the hint and fades it in; asked for before the layout has loaded, it shows the hint on
    /// loading while it is still the bubble's latest.
    void ShowTutorial(const Ref<TutorialCatalogItemValueObject>& vo);
    /// Off its layer, its animation stopped.
    void Hide();
    /// Turns the bubble's tail to its upper edge, towards a pointer that stands above the bubble, or back to its lower
    /// edge; a bubble whose layout is still loading turns it once loaded.
    void setTailUp(bool up);
    bool tailUp() const { return mTailUp; }

    const Ref<TextField>& messageText() const { return mMessage; }
    const Ref<TextField>& nameText() const { return mName; }
    const Ref<DynamicImage>& snapshot() const { return mSnapshot; }
    const Ref<Sprite>& content() const { return mContent; }

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    void fill(const TutorialCatalogItemValueObject& vo);
    void stopAnimation();
    void onAnimationComplete();
    void placeTail();

    Ref<Sprite> mContent;
    Ref<TextField> mMessage;
    Ref<TextField> mName;
    Ref<DynamicImage> mSnapshot;
    Ref<DisplayObject> mTail;
    /// Where the tail hangs from the lower edge, as the layout puts it.
    double mTailDownY = 0;
    /// How far the tail reaches into the bubble's body, which it keeps when turned up.
    double mTailOverlap = 0;
    bool mTailUp = false;
    Ref<TweenTimeline> mAnimation;
    Ref<TutorialCatalogItemValueObject> mPending;
    /// The layout has been built and its components found.
    bool mReady = false;
};

}  // namespace tl
