#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/overlay/Overlay.h"

namespace tl {

/// An overlay item with a timeline: a number of frames, an optional label on some of them, and a play head that
/// the overlay moves on by one frame each time it updates while the animation plays, wrapping at the end.
/// Subclasses draw the current frame.
class OverlayAnimation : public OverlayItem {
public:
    explicit OverlayAnimation(int32_t totalFrames);

    int32_t totalFrames() const { return mTotalFrames; }
    /// The frame shown, from 0.
    int32_t currentFrame() const { return mCurrentFrame; }
    bool isPlaying() const { return mPlaying; }
    /// The labels by frame, in frame order.
    const std::map<int32_t, std::string>& frameLabels() const { return mLabels; }

    void play() { mPlaying = true; }
    void stop() { mPlaying = false; }
    /// Shows a frame (clamped to the timeline) and stops there.
    void gotoAndStop(int32_t frame);
    /// Moves the play head on by one frame, back to the first after the last.
    void nextFrame();

    void draw(BitmapCanvas& canvas) final;

    /// Moves on every playing animation under the group (the overlay's per-frame step).
    static void AdvancePlaying(OverlayItem& item);

protected:
    /// Draws `currentFrame()` in the item's rectangle.
    virtual void drawFrame(BitmapCanvas& canvas) = 0;

private:
    int32_t mTotalFrames;
    int32_t mCurrentFrame = 0;
    bool mPlaying = false;
    std::map<int32_t, std::string> mLabels;
};

}  // namespace tl
