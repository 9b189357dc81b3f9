#pragma once

#include "base/Callback.h"

namespace tl {

/// Tells that today's photos are used up; answers whether to open the camera anyway.
class NotEnoughPhotosAvailablePopup final : public virtual Object {
public:
    static void OpenWith(const Callback<void(bool)>& callback);
};

}  // namespace tl
