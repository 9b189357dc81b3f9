/*
 * Adds a pressable track to the thumb drag. A press on the track goes out as the thumb's own
 * started signal, track positions become fractions for AddScroll, and the release goes out as the
 * thumb's released signal. Because ThumbTrack listens to those same signals, a track press also
 * starts and ends its drag state.
 */
#include "client/commonui/ui/slider/Slider.h"

#include <cmath>

#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

Slider::Slider(const Ref<Sprite>& container, const Ref<BaseButton>& track, const Ref<BaseButton>& thumb,
               bool horizontal)
    : ThumbTrack(container, track, thumb, horizontal), mTrackButton(track) {
    // The thumb's centre stops half its length short of the track's end.
    if (horizontal) {
        // A track 200 wide with a thumb 20 wide at x 0 ends at 190. The cross axis gets the
        // thumb's own place, so clampThumb holds it there.
        mEnd = {std::trunc(track->width() - thumb->width() / 2 - std::abs(thumb->x())), std::trunc(thumb->y())};
    } else {
        mEnd = {std::trunc(thumb->x()), std::trunc(track->height() - thumb->height() / 2 - std::abs(thumb->y()))};
    }
    mStart = {std::trunc(mStart.x), std::trunc(mStart.y)};
}

void Slider::OnConstructed() {
    ThumbTrack::OnConstructed();
    mTrackButton->setScaleWhenDown(1);
    mTrackButton->triggerStarted()->add(Bind(this, &Slider::onTrackStarted));
    mTrackButton->triggerChanged()->add(Bind(this, &Slider::onTrackChanged));
    mTrackButton->triggerReleased()->add(Bind(this, &Slider::onTrackReleased));
}

double Slider::travel() const {
    // This is the end coordinate itself, so that fraction 1 lands on mEnd.
    return mHorizontal ? mEnd.x : mEnd.y;
}

void Slider::onTrackStarted() {
    Ref<Slider> self(this);
    // The owner hears a press of the thumb, wherever on the track the finger landed.
    const Ref<BaseButton::ButtonSignal>& started = mThumb->triggerStarted();
    started->dispatch(mThumb);
    const Point press{mTrackButton->pTapStartLocationX, mTrackButton->pTapStartLocationY};
    onTrackChanged(press.x, press.y);
}

void Slider::onTrackChanged(double stageX, double stageY) {
    if (mDisposed) {
        return;
    }
    const Point origin = mTrackButton->localToGlobal(Point{0, 0});
    // Centres the thumb on the finger: with the track at stage 100, a thumb 20 wide and a touch at
    // 206, the offset is 206 - 100 - 11 = 95, half of a travel of 190. AddScroll clamps touches
    // past either end.
    const double offset = mHorizontal ? stageX - origin.x - std::trunc(mThumb->width() / 2 + 1)
                                      : stageY - origin.y - std::trunc(mThumb->height() / 2 + 1);
    const double length = travel();
    if (length > 0) {
        AddScroll(offset / length);
    }
}

void Slider::onTrackReleased() {
    Ref<Slider> self(this);
    mThumb->triggerReleased()->dispatch(mThumb);
}

void Slider::setHeight(double value) {
    if (mTrackButton) {
        // mEnd was worked out in the constructor and does not follow, so travel() stays as it was.
        mTrackButton->setHeight(value);
    }
}

void Slider::Dispose() {
    if (mDisposed) {
        return;
    }
    if (mTrackButton) {
        mTrackButton->triggerStarted()->remove(Bind(this, &Slider::onTrackStarted));
        mTrackButton->triggerChanged()->remove(Bind(this, &Slider::onTrackChanged));
        mTrackButton->triggerReleased()->remove(Bind(this, &Slider::onTrackReleased));
        mTrackButton = nullptr;
    }
    // The base sets mDisposed; setting it earlier would make the base return before releasing its
    // own signal and references.
    ThumbTrack::Dispose();
}

}  // namespace tl
