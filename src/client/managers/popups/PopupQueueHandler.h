#pragma once

#include "base/Ref.h"

namespace tl {

/// A scene's queue of start-up popups, shown one after another.
class PopupQueueHandler final : public virtual Object {
public:
};

}  // namespace tl
