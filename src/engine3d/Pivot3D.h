#pragma once

#include "base/Ref.h"
#include <string>

namespace tl {

/// A node of the 3D scene graph.
class Pivot3D : public virtual Object {
public:
    std::string name;
    bool hasParent() const;
    void addChild(const Ref<Pivot3D>& child);
    void removeFromParent();
    virtual void dispose();
};

}  // namespace tl
