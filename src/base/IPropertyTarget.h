#pragma once

#include <string_view>

#include "base/Object.h"

namespace tl {

/// An object whose number properties can be read and written by name ("alpha", "x", "scaleY", "ratio",
/// "volume", ...): how tweens animate 2D objects, 3D nodes, progress bars and sound players alike.
class IPropertyTarget : public virtual Object {
public:
    /// The property's value; NaN when the object has no property of that name.
    virtual double getNumberProperty(std::string_view name) const = 0;
    /// Writes the property; false when the object has no property of that name.
    virtual bool setNumberProperty(std::string_view name, double value) = 0;
};

}  // namespace tl
