/*
 * Keeps an ordered list of child nodes and runs placement, measuring, hit testing, drawing and
 * lifecycle signals over it. The list order is the drawing order: `render` walks it from first to
 * last, while `hitTest` walks it backwards so that the topmost child answers first. `pChildren`
 * and `pNumChildren` must change together, since the loops trust the count. Adding and removing
 * run listeners that may change the same list, so the methods hold a reference to the container
 * and look at indices again afterwards. Going on or off a stage reaches a whole subtree through
 * one broadcast, which first collects the signals and then dispatches them.
 */
#include "plovettecustom/display/DisplayObjectContainer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/BlendMode.h"
#include "plovettecustom/display/RenderStateName.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/filters/FragmentFilter.h"

namespace tl {
namespace {

/// Class-wide scratch lists of the subtree broadcasts and the sort, so that they allocate nothing once grown.
struct ContainerScratch {
    // Nodes still to visit, used as a stack; the raw pointers own nothing. The signals and
    // children in the two lists below are held by reference.
    std::vector<DisplayObject*> walk;
    std::vector<Ref<DisplayObject::Signal>> collected;
    std::vector<Ref<DisplayObject>> sortBuffer;
};

// Allocated on first use and never destroyed, so it stays usable even while other static objects
// are torn down.
ContainerScratch& TheContainerScratch() {
    static auto* scratch = new ContainerScratch();
    return *scratch;
}

// Stable merge sort of `input[start, start + length)`. Each half is sorted in place, then both are
// merged into the front of `buffer` and moved back, so `buffer` needs at least `length` entries.
// With length 5 the halves take 2 and 3 entries.
void MergeSortChildren(std::vector<Ref<DisplayObject>>& input, const DisplayObjectContainer::CompareFunction& compare,
                       size_t start, size_t length, std::vector<Ref<DisplayObject>>& buffer) {
    if (length <= 1) {
        return;
    }
    const size_t leftLength = length / 2;
    const size_t rightLength = length - leftLength;
    MergeSortChildren(input, compare, start, leftLength, buffer);
    MergeSortChildren(input, compare, start + leftLength, rightLength, buffer);
    size_t left = start;
    size_t right = start + leftLength;
    const size_t leftEnd = right;
    const size_t rightEnd = start + length;
    for (size_t index = 0; index < length; ++index) {
        // The end checks come first, so `compare` never receives an entry from outside its half.
        // Taking the left one on a tie (`<= 0`) is what keeps equal children in their former
        // order.
        const bool takeLeft = left < leftEnd && (right >= rightEnd || compare(input[left], input[right]) <= 0);
        // Copies rather than moves, so `input` still holds each child while later comparisons read
        // it.
        buffer[index] = takeLeft ? input[left++] : input[right++];
    }
    for (size_t index = 0; index < length; ++index) {
        input[start + index] = std::move(buffer[index]);
    }
}

/// Whether a node draws with the mode in force ("auto"), by the address of its held name alone.
bool HasAutoBlendMode(const DisplayObject& object) {
    // Looked up once and kept, so the test made for each drawn child is a plain pointer
    // comparison.
    static const std::string& automatic = RenderStateName::Held(BlendMode::AUTO);
    return &object.blendMode() == &automatic;
}

}  // namespace

// Returns the reference it was given, even when `addChildAt` refused the child.
const Ref<DisplayObject>& DisplayObjectContainer::addChild(const Ref<DisplayObject>& child) {
    addChildAt(child, pNumChildren);
    return child;
}

// Inserts the child at `index`, clamped to the list, and returns it; a null child or a disposed
// container gives null. A node that is already a child is only moved, without any added signal.
// Otherwise it leaves its old parent first, is linked in, and then the signals go out.
Ref<DisplayObject> DisplayObjectContainer::addChildAt(const Ref<DisplayObject>& child, int32_t index) {
    index = std::clamp(index, 0, pNumChildren);
    if (!child || hasBeenDisposed) {
        return nullptr;
    }
    // Listeners called below may drop the last outside reference to this container.
    Ref<DisplayObjectContainer> self(this);
    if (child->parent() == this) {
        setChildIndex(child, index);
        return child;
    }
    // The walk starts at the container itself, so it catches both adding a container to itself and
    // adding one of its ancestors, either of which would close a loop in the parent links.
    for (DisplayObject* ancestor = this; ancestor != nullptr; ancestor = ancestor->parent()) {
        if (ancestor == child.get()) {
            throw ArgumentError(
                "An object cannot be added as a child to itself or one of its children (or children's children, etc.)");
        }
    }
    // Leaving the old parent dispatches signals whose listeners may change this list, so the index
    // is clamped again before it is used.
    child->removeFromParent();
    index = std::clamp(index, 0, pNumChildren);
    if (index == pNumChildren) {
        pChildren.push_back(child);
    } else {
        pChildren.insert(pChildren.begin() + index, child);
    }
    // The parent link has to be set before the change is noted and the signals go out, because
    // both rely on the path upwards.
    child->setParent(this);
    ++pNumChildren;
    child->noteDrawingChanged();
    DispatchIfHeard(child->addedSignalIfAny());
    if (stage() != nullptr) {
        if (Ref<DisplayObjectContainer> container = As<DisplayObjectContainer>(child)) {
            container->broadcastAddedToStage();
        } else {
            DispatchIfHeard(child->addedToStageSignalIfAny());
        }
    }
    return child;
}

// A node that is not a child is left alone, and `dispose` has no effect on it either.
const Ref<DisplayObject>& DisplayObjectContainer::removeChild(const Ref<DisplayObject>& child, bool dispose) {
    const int32_t index = getChildIndex(child.get());
    if (index != -1) {
        removeChildAt(index, dispose);
    }
    return child;
}

// Signals go out while the child is still in the list and linked to its parent, so listeners can
// still reach the parent and the stage. Only then is the link cut, the entry erased and, on
// request, the child disposed.
Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int32_t index, bool dispose) {
    if (index < 0 || index >= pNumChildren) {
        throw RangeError("Invalid child index");
    }
    Ref<DisplayObjectContainer> self(this);
    Ref<DisplayObject> child = pChildren[static_cast<size_t>(index)];
    // Must precede the cut of the parent link, through which the containers above are found.
    child->noteDrawingChanged();
    DispatchIfHeard(child->removedSignalIfAny());
    if (stage() != nullptr) {
        if (Ref<DisplayObjectContainer> container = As<DisplayObjectContainer>(child)) {
            container->broadcastRemovedFromStage();
        } else {
            DispatchIfHeard(child->removedFromStageSignalIfAny());
        }
    }
    child->pParent = nullptr;
    // A listener may have moved the child; it usually has not, so its old place is looked at first.
    const bool unmoved = index < pNumChildren && pChildren[static_cast<size_t>(index)] == child;
    const int32_t current = unmoved ? index : getChildIndex(child.get());
    // The index is -1 when a listener has already taken the child out; the count was lowered then
    // and must not drop twice.
    if (current != -1) {
        pChildren.erase(pChildren.begin() + current);
        --pNumChildren;
    }
    if (dispose) {
        child->dispose();
    }
    return child;
}

// Both ends are inclusive, and an `endIndex` that is negative or past the end means the last
// child. Each removal shifts the rest down, so the same position is removed repeatedly: with five
// children, 1 to 3 removes position 1 three times and leaves the former children 0 and 4.
void DisplayObjectContainer::removeChildren(int32_t beginIndex, int32_t endIndex, bool dispose) {
    if (endIndex < 0 || endIndex >= pNumChildren) {
        endIndex = pNumChildren - 1;
    }
    for (int32_t index = beginIndex; index <= endIndex; ++index) {
        removeChildAt(beginIndex, dispose);
    }
}

// The result refers to the list's own slot, so copy it before changing the list.
const Ref<DisplayObject>& DisplayObjectContainer::getChildAt(int32_t index) const {
    if (index < 0 || index >= pNumChildren) {
        throw RangeError("Invalid child index");
    }
    return pChildren[static_cast<size_t>(index)];
}

// Looks at direct children only and returns the first match in list order, or null.
Ref<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view childName) const {
    for (int32_t index = 0; index < pNumChildren; ++index) {
        if (pChildren[static_cast<size_t>(index)]->name == childName) {
            return pChildren[static_cast<size_t>(index)];
        }
    }
    return nullptr;
}

// Linear search by identity. The pointer is compared but never dereferenced, and -1 means not
// found.
int32_t DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int32_t index = 0; index < pNumChildren; ++index) {
        if (pChildren[static_cast<size_t>(index)].get() == child) {
            return index;
        }
    }
    return -1;
}

// `index` is the position the child has after the move: moving A to 2 in A, B, C, D first gives B,
// C, D and then B, C, A, D.
void DisplayObjectContainer::setChildIndex(const Ref<DisplayObject>& child, int32_t index) {
    const int32_t oldIndex = getChildIndex(child.get());
    if (oldIndex == -1) {
        throw ArgumentError("Not a child of this container");
    }
    index = std::clamp(index, 0, pNumChildren - 1);
    if (index == oldIndex) {
        return;
    }
    // `child` may refer to a slot of this very list, as `getChildAt` returns, and the erase would
    // change what it refers to.
    Ref<DisplayObject> moved = child;
    pChildren.erase(pChildren.begin() + oldIndex);
    pChildren.insert(pChildren.begin() + index, moved);
    moved->noteDrawingChanged();
}

void DisplayObjectContainer::swapChildren(const Ref<DisplayObject>& child1, const Ref<DisplayObject>& child2) {
    const int32_t index1 = getChildIndex(child1.get());
    const int32_t index2 = getChildIndex(child2.get());
    if (index1 == -1 || index2 == -1) {
        throw ArgumentError("Not a child of this container");
    }
    swapChildrenAt(index1, index2);
}

void DisplayObjectContainer::swapChildrenAt(int32_t index1, int32_t index2) {
    if (index1 < 0 || index1 >= pNumChildren || index2 < 0 || index2 >= pNumChildren) {
        throw RangeError("Invalid child index");
    }
    std::swap(pChildren[static_cast<size_t>(index1)], pChildren[static_cast<size_t>(index2)]);
    // Both children share this parent, so noting the change through one of them reaches the same
    // containers above.
    pChildren[static_cast<size_t>(index1)]->noteDrawingChanged();
}

// The comparison returns a negative, zero or positive number; children that compare equal keep
// their order. It must not start another sort, since all sorts share one buffer.
void DisplayObjectContainer::sortChildren(const CompareFunction& compareFunction) {
    std::vector<Ref<DisplayObject>>& buffer = TheContainerScratch().sortBuffer;
    buffer.resize(pChildren.size());
    MergeSortChildren(pChildren, compareFunction, 0, pChildren.size(), buffer);
    // Drops the entries but keeps the capacity for the next sort.
    buffer.clear();
    if (pNumChildren > 0) {
        pChildren.front()->noteDrawingChanged();
    }
}

bool DisplayObjectContainer::contains(const DisplayObject* child) const {
    return child != nullptr && getChildIndex(child) != -1;
}

// Made on first access, as are the two signals below; `dispose` releases those that exist.
const Ref<DisplayObject::Signal>& DisplayObjectContainer::flattenSignal() {
    if (!mFlattenSignal) {
        mFlattenSignal = Signal::getSignal();
    }
    return mFlattenSignal;
}

const Ref<DisplayObject::Signal>& DisplayObjectContainer::positionChangedSignal() {
    if (!mPositionChanged) {
        mPositionChanged = Signal::getSignal();
    }
    return mPositionChanged;
}

const Ref<DisplayObject::Signal>& DisplayObjectContainer::visibilityChanged() {
    if (!mVisibilityChanged) {
        mVisibilityChanged = Signal::getSignal();
    }
    return mVisibilityChanged;
}

void DisplayObjectContainer::broadcastFlatten() {
    broadcast(Broadcast::Flatten);
}

void DisplayObjectContainer::broadcastAddedToStage() {
    broadcast(Broadcast::AddedToStage);
}

void DisplayObjectContainer::broadcastRemovedFromStage() {
    broadcast(Broadcast::RemovedFromStage);
}

// Walks the subtree with an explicit stack and collects the signals that have callbacks, then
// dispatches them. A parent comes before its children, and later siblings before earlier ones: P
// with children A and B gives P, B, A. A signal without callbacks during the walk is left out,
// even if a listener is attached to it during the dispatch.
void DisplayObjectContainer::broadcast(Broadcast kind) {
    ContainerScratch& scratch = TheContainerScratch();
    scratch.walk.clear();
    scratch.collected.clear();
    Ref<DisplayObjectContainer> self(this);
    scratch.walk.push_back(this);
    while (!scratch.walk.empty()) {
        DisplayObject* node = scratch.walk.back();
        scratch.walk.pop_back();
        auto* container = dynamic_cast<DisplayObjectContainer*>(node);
        const Ref<Signal>* signal = nullptr;
        if (kind == Broadcast::AddedToStage) {
            signal = &node->addedToStageSignalIfAny();
        } else if (kind == Broadcast::RemovedFromStage) {
            signal = &node->removedFromStageSignalIfAny();
        } else if (container != nullptr) {
            // Runs during the walk, before any flatten signal is dispatched and before this
            // container's children are pushed, so the walk sees the child list as `onFlatten`
            // leaves it. Leaves take no part in a flatten.
            container->onFlatten();
            signal = &container->mFlattenSignal;
        }
        if (signal != nullptr && *signal && !(*signal)->isEmpty()) {
            scratch.collected.push_back(*signal);
        }
        if (container != nullptr) {
            for (int32_t index = 0; index < container->pNumChildren; ++index) {
                scratch.walk.push_back(container->pChildren[static_cast<size_t>(index)].get());
            }
        }
    }
    // Dispatching may start another broadcast, so the collected signals move out of the shared list first.
    std::vector<Ref<Signal>> signals = std::move(scratch.collected);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    scratch.collected.clear();
    for (const Ref<Signal>& signal : signals) {
        DispatchIfHeard(signal);
    }
    signals.clear();
    // Hands the grown storage back for the next broadcast, unless a nested one has meanwhile left
    // storage of its own there.
    if (scratch.collected.capacity() == 0) {
        scratch.collected = std::move(signals);
    }
}

// Signals only a real change, and raises `pOrientationChanged` first so that listeners reading the
// matrix see it as stale. Writing `pX` directly dispatches nothing.
void DisplayObjectContainer::setX(double value) {
    if (pX != value) {
        pX = value;
        pOrientationChanged = true;
        DispatchIfHeard(mPositionChanged);
    }
}

void DisplayObjectContainer::setY(double value) {
    if (pY != value) {
        pY = value;
        pOrientationChanged = true;
        DispatchIfHeard(mPositionChanged);
    }
}

// Unlike the position setters, this dispatches even when the value stays the same.
void DisplayObjectContainer::setVisible(bool value) {
    pVisible = value;
    DispatchIfHeard(mVisibilityChanged);
}

// With a custom size the children are not measured: the forced width and height count, and if
// either is still -1 the result is a default rectangle. Otherwise it is the union of the
// children's bounds: spans 0 to 10 and 5 to 30 give x 0 and width 30.
Rectangle DisplayObjectContainer::getBounds(DisplayObject* targetSpace) {
    if (customSize()) {
        if (forceWidth() != -1 && forceHeight() != -1) {
            return {0, 0, forceWidth(), forceHeight()};
        }
        return {};
    }
    if (pNumChildren == 0) {
        // An empty container still has a place: its own origin mapped into `targetSpace`, with no
        // size.
        const Point origin = getTransformationMatrix(targetSpace).transformPoint(0, 0);
        return {origin.x, origin.y, 0, 0};
    }
    if (pNumChildren == 1) {
        return pChildren[0]->getBounds(targetSpace);
    }
    double minX = std::numeric_limits<double>::max();
    // The negated maximum is needed because `min()` of a floating-point type is its smallest
    // positive value, not its lowest.
    double maxX = -std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxY = -std::numeric_limits<double>::max();
    bool any = false;
    for (int32_t index = 0; index < pNumChildren; ++index) {
        const Ref<DisplayObject>& child = pChildren[static_cast<size_t>(index)];
        if (child->pAvoidBounds) {
            continue;
        }
        const Rectangle childBounds = child->getBounds(targetSpace);
        minX = std::min(minX, childBounds.x);
        maxX = std::max(maxX, childBounds.right());
        minY = std::min(minY, childBounds.y);
        maxY = std::max(maxY, childBounds.bottom());
        any = true;
    }
    if (!any) {
        // Every child avoids the bounds: an empty rectangle at the origin rather than the sentinels.
        const Point origin = getTransformationMatrix(targetSpace).transformPoint(0, 0);
        return {origin.x, origin.y, 0, 0};
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Returns the deepest node hit, or null. For touches, an invisible or untouchable container rules
// out its whole subtree. A container with a custom size answers with itself, edges included, and
// does not ask its children.
Ref<DisplayObject> DisplayObjectContainer::hitTest(const Point& localPoint, bool forTouch) {
    if (forTouch && (!pVisible || !touchable)) {
        return nullptr;
    }
    if (mask() && !hitTestMask(localPoint)) {
        return nullptr;
    }
    if (customSize()) {
        const Rectangle own = getBounds(this);
        const bool inside = localPoint.x >= own.x && localPoint.x <= own.right() && localPoint.y >= own.y &&
                            localPoint.y <= own.bottom();
        return inside ? Ref<DisplayObject>(this) : nullptr;
    }
    for (int32_t index = pNumChildren - 1; index >= 0; --index) {
        const Ref<DisplayObject>& child = pChildren[static_cast<size_t>(index)];
        if (child->isMask() || !child->pVisible || !child->hasTransformationMatrix()) {
            continue;
        }
        // A copy, since `invert` works in place and must not alter the child's cached matrix. The
        // inverse takes the point into the child's space: for a child merely shifted to x 100, 130
        // becomes 30.
        Matrix inverse = child->transformationMatrix();
        inverse.invert();
        const Point childPoint = inverse.transformPoint(localPoint.x, localPoint.y);
        if (Ref<DisplayObject> hit = child->hitTest(childPoint, forTouch)) {
            return hit;
        }
    }
    return nullptr;
}

// Draws the children in list order, each with the product of the alphas above it: a parent alpha
// of 0.5 and an own alpha of 0.5 pass on 0.25. Each child leaves the matrix stack, mask and blend
// mode as it found them, so siblings do not affect each other.
void DisplayObjectContainer::render(RenderSupport& support, double parentAlpha) {
    bool anyVisible = false;
    for (int32_t index = 0; index < pNumChildren && !anyVisible; ++index) {
        anyVisible = pChildren[static_cast<size_t>(index)]->hasVisibleArea();
    }
    if (!anyVisible) {
        return;
    }
    const double alpha = parentAlpha * pAlpha;
    // A held name: it stays valid while the children change the mode in force.
    const std::string& blendModeInForce = support.blendMode();
    for (int32_t index = 0; index < pNumChildren; ++index) {
        DisplayObject& node = *pChildren[static_cast<size_t>(index)];
        if (!node.hasVisibleArea()) {
            continue;
        }
        const bool automaticBlendMode = HasAutoBlendMode(node);
        // Plain leaves take this shortcut before the matrix is pushed, because `batchAsLeaf`
        // applies the child's own transformation itself. A false result falls through to the full
        // path.
        if (automaticBlendMode && !node.mask() && !node.filter() && node.batchAsLeaf(support, alpha)) {
            continue;
        }
        // Held for the draw: a child's render may take it off this container.
        Ref<DisplayObject> child(&node);
        support.pushMatrix();
        support.transformMatrix(*child);
        if (!automaticBlendMode) {
            support.setBlendMode(child->blendMode());
        }
        const Ref<DisplayObject>& childMask = child->mask();
        if (childMask) {
            support.pushMask(childMask);
        }
        // The filter takes over the drawing of the child, so `render` is not called from here.
        if (const Ref<FragmentFilter>& childFilter = child->filter()) {
            childFilter->render(child, support, alpha);
        } else {
            child->render(support, alpha);
        }
        if (childMask) {
            support.popMask();
        }
        // Also after a child of mode "auto": its filter may have drawn with a mode of its own.
        if (&support.blendMode() != &blendModeInForce) {
            support.setBlendMode(blendModeInForce);
        }
        support.popMatrix();
        if (index >= pNumChildren) {
            break;
        }
    }
}

// Takes the children off from last to first through `removeChildAt`, so their removal signals
// still go out, then releases the container's own signals. A second call does nothing.
void DisplayObjectContainer::dispose() {
    if (hasBeenDisposed) {
        return;
    }
    Ref<DisplayObjectContainer> self(this);
    for (int32_t index = pNumChildren - 1; index >= 0; --index) {
        // A listener may have removed further children, leaving this index past the end.
        if (index >= pNumChildren) {
            continue;
        }
        Ref<DisplayObject> child = removeChildAt(index);
        child->dispose();
    }
    pChildren.clear();
    pNumChildren = 0;
    // Iterates over pointers to the fields, so that setting one to null clears the member and not
    // a copy.
    for (Ref<Signal>* signal : {&mFlattenSignal, &mPositionChanged, &mVisibilityChanged}) {
        if (*signal) {
            Signal::releaseSignal(*signal);
            *signal = nullptr;
        }
    }
    DisplayObject::dispose();
}

}  // namespace tl
