#pragma once

#include "base/Ref.h"

namespace tl {

class Resource;

/// A holder of resources, told when one has loaded or failed.
class IResourceListener : public virtual Object {
public:
    virtual void onResourceLoaded(const Ref<Resource>& resource) = 0;
    virtual void onResourceError(const Ref<Resource>& resource) = 0;
};

}  // namespace tl
