#pragma once

#include "base/Ref.h"

namespace tl {

class DisplayObject;

/// Shows one 2D container for a fixed time and hides it when the time has run out; time passes only through the
/// deltas given to `Update`.
class TimedDisplayer final : public virtual Object {
public:
    TimedDisplayer(const Ref<DisplayObject>& content, double durationMs);

    /// Counts the whole duration again; shows the content only when asked to.
    void Show(bool changeVisibility = true);
    /// Counts the whole duration again without touching the content.
    void Refresh();
    void Hide();
    bool IsShowing() const { return mRemaining > 0; }
    void Update(double time, double deltaTime);
    /// Lets go of the content as it is.
    void Dispose();

private:
    Ref<DisplayObject> mContent;  // not owned
    double mDuration;
    double mRemaining = 0;
};

}  // namespace tl
