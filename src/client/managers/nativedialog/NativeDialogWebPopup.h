#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "platform/overlay/Overlay.h"

namespace tl {

class OverlayGroup;
class OverlayText;
class ResizableQuad;
struct StageEvent;

/// An alert drawn on the overlay, above the GPU layers and the 2D layer, so that it works before either exists:
/// a dimmed backdrop and a panel with the title, the message, the cancel button and one button per other label.
/// While it shows, as a system's own alert would, it holds the game's taps: nothing beneath it can be pressed.
class NativeDialogWebPopup final : public virtual Object {
public:
    static constexpr const char* DEFAULT_CANCEL_LABEL = "Close";
    /// The index of the cancel button in `buttonBounds`; the other labels' buttons follow it.
    static constexpr int32_t CANCEL_BUTTON = 0;

    /// `assetName` names the drawn dialog ("native_dialog", "hardware_acceleration_dialog") and its overlay group.
    explicit NativeDialogWebPopup(std::string assetName);

    /// Fills the dialog, replacing what it showed and whom it answers, and puts it on top of the overlay. The
    /// cancel button calls `cancel`, every other button `confirm`; a pressed button hides the dialog first.
    void Show(const std::string& title, const std::string& message, const std::string& cancelLabel,
              const std::vector<std::string>& otherLabels, const Callback<void()>& cancel,
              const Callback<void()>& confirm);
    /// Takes the dialog off the overlay and stops listening to the pointer; nothing when it is hidden.
    void Hide();
    /// Answers a press at a stage point: the button under it, if any, hides the dialog and calls its callback.
    void Press(double stageX, double stageY);

    bool shown() const { return mShown; }
    const std::string& assetName() const { return mAssetName; }
    const Ref<OverlayGroup>& group() const { return mGroup; }
    /// The buttons' rectangles in stage pixels, the cancel button first.
    const std::vector<OverlayRect>& buttonBounds() const { return mButtonBounds; }

private:
    void layout(const std::string& title, const std::string& message, const std::vector<std::string>& labels);
    void onMouseDown(const StageEvent& event);
    void onMouseUp(const StageEvent& event);
    /// Lays a clear, touchable quad over the whole 2D layer and switches the 3D view's gestures off; nothing
    /// before the 2D layer exists.
    void holdTaps();
    /// Gives the taps back, once the dialog is hidden and no press on it goes on.
    void releaseTaps();

    std::string mAssetName;
    Ref<OverlayGroup> mGroup;
    Ref<ResizableQuad> mTapShield;
    std::vector<OverlayRect> mButtonBounds;
    Callback<void()> mCancel;
    Callback<void()> mConfirm;
    bool mShown = false;
    bool mPointerDown = false;
};

}  // namespace tl
