#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class Overlay;
class OverlayAnimation;
class OverlayGroup;
class OverlayItem;
class OverlayPicture;

/// A point in the overlay's coordinates or in a group's.
struct DisplayPoint {
    double x = 0;
    double y = 0;
};

/// Helpers over the CPU-drawn display tree that shows before the GPU layers exist (the overlay and its groups):
/// fitting, ordering, copying, flattening into one picture, look-ups by name, the grid conversions of its layouts
/// and debugging walkers. Containers are groups; the overlay's top level is its root group.
class NativeDisplayUtils final {
public:
    /// The origin of position conversions.
    static constexpr DisplayPoint ZERO_POINT{};

    /// Scales the asset uniformly to fit the container less `padding` and centres its drawing in it, wherever
    /// its own origin is; fitting again gives the same result. With `autoAdd` the asset first leaves its group
    /// and is finally added to the container. The overlay form fits into the overlay's whole size.
    static void FitDisplayObject(const Ref<OverlayItem>& asset, const Ref<OverlayGroup>& container, double padding,
                                 bool autoAdd);
    static void FitDisplayObject(const Ref<OverlayItem>& asset, const Ref<Overlay>& overlay, double padding,
                                 bool autoAdd);
    /// Removes every child, from the last to the first.
    static void removeChilds(const Ref<OverlayGroup>& container);
    /// Stops the object's timeline if it has one, then every timeline below it, depth first.
    static void stopAllChilds(const Ref<OverlayItem>& object);
    /// Moves the child to the top of the container; nothing when either is null or the child is not in it.
    static void bringToFront(const Ref<OverlayGroup>& container, const Ref<OverlayItem>& child);
    static void sendToBack(const Ref<OverlayGroup>& container, const Ref<OverlayItem>& child);
    /// The object's origin in the container's coordinates, through the overlay's.
    static DisplayPoint getGlobalPosition(const Ref<OverlayItem>& object, const Ref<OverlayGroup>& container);
    /// A copy of the object (a picture shares its pixels; a group copies its children); with `autoAdd` the copy
    /// joins the object's group above it.
    static Ref<OverlayItem> duplicateDisplayObject(const Ref<OverlayItem>& target, bool autoAdd);
    /// A picture of the object, drawn with smoothing and placed where its drawing starts; its sides are the
    /// drawing's whole size with the lowest two bits set below 64 pixels and the lowest three from 64 on.
    static Ref<OverlayPicture> flatten(const Ref<OverlayItem>& object, bool snapping, bool smoothing);
    /// Follows a dotted path of child names ("a.b.c"); null when a step is missing or not a group.
    static Ref<OverlayItem> getChildByName(const Ref<OverlayGroup>& container, std::string_view path);
    /// One line per child: its name, " | ", its index, " | " and the number of items in its subtree.
    static std::string getChildCount(const Ref<OverlayGroup>& container);
    /// Orders the children by ascending y by exchanging pairs; two of equal y are never exchanged.
    static void sortDisplayObjectsByPositionY(const Ref<OverlayGroup>& container);
    /// value ÷ tileSize and value × tileSize, truncated toward zero.
    static int32_t convertScreenToGrid(double value, double tileSize);
    static int32_t convertGridToScreen(double value, double tileSize);
    /// Switches pointer input off for the container and every group below it, and for their children.
    static void displayListKillMouse(const Ref<OverlayGroup>& container);

    // Debugging walkers: they log the tree depth first in debug builds and do nothing in release builds.
    static void traceDisplayList(const Ref<OverlayItem>& object);
    /// Each item's dotted name path; with a class name, only items of that class.
    static void traceDisplayListFullName(const Ref<OverlayItem>& object, std::string_view className = {});
    static void traceDisplayListPos(const Ref<OverlayItem>& object);
    static void traceDisplayListFullNameMouse(const Ref<OverlayItem>& object);
    /// The overlay has no colour transforms; this logs each item's visibility and, for pictures, their alpha.
    static void traceDisplayListFullColorTransformation(const Ref<OverlayItem>& object);
    /// The labels of the animation's frames.
    static void showFramesNames(const Ref<OverlayAnimation>& animation);
};

}  // namespace tl
