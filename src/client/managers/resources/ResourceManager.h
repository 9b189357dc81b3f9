#pragma once

#include "base/Ref.h"

namespace tl {

/// Every asset by resource id, reference-counted, with its loading.
class ResourceManager final : public virtual Object {
public:
    static const Ref<ResourceManager>& GetInstance();
    /// Asks every loaded resource that nobody holds to dispose itself.
    void DisposeLoadedResources();
};

}  // namespace tl
