#pragma once

#include "client/commonui/ui/scrollbar/ThumbTrack.h"

namespace tl {

/// A value control: a thumb dragged along a track, whose track can also be pressed to make the thumb jump there.
class Slider final : public ThumbTrack {
public:
    Slider(const Ref<Sprite>& container, const Ref<BaseButton>& track, const Ref<BaseButton>& thumb, bool horizontal);
    void OnConstructed() override;

    const Ref<BaseButton>& pScrollButton() const { return mThumb; }
    /// The track's height alone.
    void setHeight(double value);
    void Dispose() override;

protected:
    double travel() const override;

private:
    void onTrackStarted();
    void onTrackChanged(double stageX, double stageY);
    void onTrackReleased();

    Ref<BaseButton> mTrackButton;
};

}  // namespace tl
