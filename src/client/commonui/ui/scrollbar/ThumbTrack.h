#pragma once

#include <string>

#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "client/game/components/objects/IUpdateable.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class BaseButton;
class DisplayObject;
class Sprite;

/// What the scroll bar and the slider share: a thumb dragged along a track inside a container, between a start
/// and an end position, reporting where it stands as a fraction between 0 and 1 on `pScrollChanged`.
class ThumbTrack : public IUpdateable, public IDisposable {
public:
    /// The grab offset is unset while both of its coordinates hold this.
    static constexpr double UNSET_GRAB = -99999;

    ThumbTrack(const Ref<Sprite>& container, const Ref<DisplayObject>& track, const Ref<BaseButton>& thumb,
               bool horizontal);
    void OnConstructed() override;

    Ref<Sprite> pContainer;
    Ref<CustomSignal<double>> pScrollChanged;

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    bool horizontal() const { return mHorizontal; }
    bool dragging() const { return mDragging; }

    /// Moves the thumb to a fraction and reports it as a drag would.
    void AddScroll(double fraction);
    /// Moves the thumb to a fraction without reporting; a fraction that is not a number is dropped.
    virtual void SetScroll(double fraction);
    /// Ends any drag.
    void Reset();
    double width() const;
    double height() const;
    void setX(double value);
    void setY(double value);

    void Update(double /*time*/, double /*deltaTime*/) override {}
    void Dispose() override;

protected:
    /// The length over which the thumb moves on the component's axis; fractions divide by it.
    virtual double travel() const = 0;
    /// Reports a fraction that a drag or `AddScroll` reached; the scroll bar also drives its list.
    virtual void report(double fraction);
    /// The thumb's place changed through `SetScroll`.
    virtual void thumbMoved() {}

    void onThumbStarted();
    void onThumbChanged(double stageX, double stageY);
    void onThumbReleased();
    /// Drag steps 2 to 5 for a stage point, the grab offset already known.
    void dragTo(double stageX, double stageY);
    double axisPosition() const;
    void setAxisPosition(double value);
    void clampThumb();

    Ref<DisplayObject> mTrack;
    Ref<BaseButton> mThumb;
    bool mHorizontal;
    bool mDragging = false;
    bool mDisposed = false;
    Point mStart;
    Point mEnd;
    Point mGrab{UNSET_GRAB, UNSET_GRAB};
    std::string mName;
};

}  // namespace tl
