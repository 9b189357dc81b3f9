#pragma once

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class UserContentValueObject;

/// The card of one creation, built on a component of a layout.
class BrowserBaseUserContentDisplayer final : public virtual Object {
public:
    BrowserBaseUserContentDisplayer(const Ref<DisplayObject>& view, bool flag);

    void SetData(const Ref<UserContentValueObject>& content);
    void Update(double time, double deltaTime);
    void Dispose();
};

}  // namespace tl
