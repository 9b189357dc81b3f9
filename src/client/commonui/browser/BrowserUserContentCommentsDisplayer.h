#pragma once

#include "base/Ref.h"

namespace tl {

class DynamicSprite;
class UserContentValueObject;

/// The sliding comments panel of a creation, on a popup's layout.
class BrowserUserContentCommentsDisplayer final : public virtual Object {
public:
    explicit BrowserUserContentCommentsDisplayer(const Ref<DynamicSprite>& popup);

    /// Loads the creation's comments and count; the panel stays as it is.
    void Show(const Ref<UserContentValueObject>& content);
    /// Closes the panel at once.
    void Hide();
    void Toggle();
    bool IsOpen() const;
    /// The panel's width.
    double PanelSize() const;
    void Update(double time, double deltaTime);
    void Dispose();
};

}  // namespace tl
