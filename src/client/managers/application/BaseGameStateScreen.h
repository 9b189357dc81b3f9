#pragma once

#include "base/Ref.h"
#include "platform/frame/IEnterFrameListener.h"
#include "platform/overlay/Overlay.h"

namespace tl {

class GameSystemStatusMessage;
class OverlayPicture;
class OverlayProgressBar;
class OverlayText;
struct StageEvent;

/// A full-screen notice on the overlay, above the GPU layers, so that it works before the 3D scene and the 2D
/// layer exist: a blue backdrop, a speech bubble with the title, the message and a button label.
class BaseGameStateScreen : public IEnterFrameListener {
public:
    static constexpr uint32_t BACKGROUND_COLOR = 0x3314BD;
    static constexpr double CLIP_WIDTH = 1024;
    static constexpr double CLIP_HEIGHT = 768;

    /// Puts the screen on top of the overlay.
    void show();
    /// Takes the screen off; outside the login scene the page's bottom bar hides again.
    void hide();
    /// Replaces the title, message and label; a missing message changes nothing.
    void showMessage(const Ref<GameSystemStatusMessage>& message);

    const Ref<OverlayText>& title() const { return mTitle; }
    const Ref<OverlayText>& message() const { return mMessage; }
    const Ref<OverlayText>& buttonLabel() const { return mButtonLabel; }
    bool shown() const { return mShown; }
    /// The button's rectangle in stage pixels.
    OverlayRect buttonBounds() const;
    /// A press at a stage point: on the button it runs the screen's button action.
    void press(double stageX, double stageY);

    void onEnterFrame(double elapsed) override {}

protected:
    /// Draws the screen for a look (the maintenance or the update picture) and lays it out.
    void layout(bool updateLook);
    /// The button's action; the base has none.
    virtual void onButtonPressed() {}

private:
    void onMouseDown(const StageEvent& event);

    Ref<OverlayPicture> mBackground;
    Ref<OverlayText> mTitle;
    Ref<OverlayText> mMessage;
    Ref<OverlayText> mButtonLabel;
    double mScale = 1;
    double mOffsetX = 0;
    double mOffsetY = 0;
    bool mShown = false;
};

}  // namespace tl
