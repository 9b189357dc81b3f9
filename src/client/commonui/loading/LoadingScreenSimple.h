#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class DisplayObject;
class TextField;
class TweenAlpha;

/// The busy overlay: a turning spinner and a short message whose dots count up. It fades in after a short wait, so
/// that a busy moment that ends at once never shows.
class LoadingScreenSimple final : public DynamicSprite {
public:
    static constexpr const char* DOT_1 = ".";
    static constexpr const char* DOT_2 = "..";
    static constexpr const char* DOT_3 = "...";
    static constexpr double DELAY = 500;
    static constexpr double FADE_DELAY = 250;
    static constexpr double FADE_DURATION = 250;
    /// Radians a millisecond of the spinner's turn.
    static constexpr double SPIN_SPEED = 0.006;

    std::optional<std::string> resourceId() const override { return "loading_screen_simple_json_sprite"; }

    /// `text` is an already localised message, or none for the spinner alone.
    void Show(const std::optional<std::string>& text = std::nullopt, bool force = false);
    void Hide(bool now = false);
    /// The message without its dots; none when shown without one.
    const std::optional<std::string>& GetRawText() const { return mRawText; }
    /// Whether the overlay still shows but fades out after a hide.
    bool isHiding() const { return mHiding; }

protected:
    bool autoInit() const override { return false; }
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void stopFade();
    void showMessage();

    Ref<DisplayObject> mSpinner;
    Ref<TextField> mText;
    Ref<TweenAlpha> mFade;
    std::optional<std::string> mRawText;
    int32_t mDotIndex = 0;
    double mTimeAccumulator = 0;
    bool mHiding = false;
};

}  // namespace tl
