#pragma once

#include "base/Ref.h"

namespace tl {

class DisplayObject;

/// Shows and hides a side panel's content by sliding it in from its own left edge while it fades in, and back out,
/// driven by the owner's frame updates.
class HideablePanelDisplayer final : public virtual Object {
public:
    static constexpr double SLIDE_MS = 250;

    explicit HideablePanelDisplayer(const Ref<DisplayObject>& content);

    void Toggle();
    /// Hides the panel; `immediately` skips the slide.
    void Hide(bool immediately);
    bool IsOpen() const { return mOpen; }
    /// The width that the open panel takes.
    double PanelSize() const;
    void Update(double time, double deltaTime);
    void Dispose();

private:
    void place();

    Ref<DisplayObject> mContent;
    double mRestX = 0;
    /// 0 hidden, 1 open.
    double mShown = 0;
    bool mOpen = false;
};

}  // namespace tl
