#pragma once

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class DisplayObject;
class TweenBase;

/// A step that fades a 2D object and finishes when the fade does; the object ends visible unless faded to 0.
class ProcessAlphaDisplayObject : public BaseEnqueableProcess {
public:
    static constexpr double DEFAULT_DURATION_MS = 250;

    explicit ProcessAlphaDisplayObject(Ref<DisplayObject> displayObject, double from = 0, double to = 1,
                                       double duration = DEFAULT_DURATION_MS, double delay = 0);

    /// A fade under way ends without completing; the object keeps the alpha it has.
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onFaded();

    Ref<DisplayObject> mDisplayObject;
    double mFrom;
    double mTo;
    double mDuration;
    double mDelay;
    Ref<TweenBase> mTween;
};

}  // namespace tl
