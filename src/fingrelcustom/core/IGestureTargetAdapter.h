#pragma once

#include <vector>

#include "base/Ref.h"

namespace tl {

/// What a gesture knows of its target: the target itself and what lies inside it.
class IGestureTargetAdapter : public virtual Object {
public:
    /// The target, or null once it is gone.
    virtual Ref<Object> target() const = 0;
    /// Whether the object is the target or lies inside it.
    virtual bool contains(const Ref<Object>& object) const = 0;
};

/// A target adapter for one kind of display object (the 2D nodes, or the runtime's own display objects), which
/// also tells the ancestors of any object of that kind.
class IDisplayListAdapter : public IGestureTargetAdapter {
public:
    /// Fills `list` with the target, then each parent up to the root, and answers it.
    virtual std::vector<Ref<Object>>& getHierarchy(const Ref<Object>& target, std::vector<Ref<Object>>& list) = 0;
    /// A new adapter of the same class made for a target (the adapter's class, as a factory).
    virtual Ref<IDisplayListAdapter> reflect(const Ref<Object>& target) const = 0;
    /// Whether the object is of the kind that this adapter serves.
    virtual bool serves(const Object& object) const = 0;
    /// Whether the object is the root stage of this kind of display list.
    virtual bool isStage(const Object& object) const = 0;
};

/// Finds the object under a stage point.
class ITouchHitTester : public virtual Object {
public:
    /// The x, y of a stage point.
    struct Point {
        double x = 0;
        double y = 0;
    };
    /// The object under the point, or null.
    virtual Ref<Object> hitTest(const Point& point, const Ref<Object>& possibleTarget) = 0;
};

class TouchesManager;

/// Feeds the runtime's touch and mouse events to the touches manager.
class IInputAdapter : public virtual Object {
public:
    virtual void setTouchesManager(const Ref<TouchesManager>& manager) = 0;
    virtual void init() = 0;
};

}  // namespace tl
