#pragma once

#include <string>
#include <string_view>

#include "base/IPropertyTarget.h"
#include "base/Ref.h"

namespace tl {

/// A node of the 2D display list.
class DisplayObject : public IPropertyTarget {
public:
    /// The node's name, for debugging.
    std::string name;
    /// From 0 (transparent) to 1.
    double alpha = 1;
    bool visible = true;

    /// Leaves its parent; with `dispose` it is disposed with its children.
    virtual void removeFromParent(bool dispose = false);
    virtual void dispose();

    /// "alpha", for tweens.
    double getNumberProperty(std::string_view property) const override;
    bool setNumberProperty(std::string_view property, double value) override;
};

}  // namespace tl
