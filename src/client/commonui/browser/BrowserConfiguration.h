#pragma once

#include "base/Ref.h"

namespace tl {

class ChoiceOverlayConfiguration;

/// What a content browser shows and where it was opened from.
class BrowserConfiguration : public virtual Object {
public:
    /// The choice overlay that the browser was opened from, which its close leads back to; null for none.
    Ref<ChoiceOverlayConfiguration> pParent;
};

}  // namespace tl
