#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace tl {

class Overlay;
class OverlayItem;
class OverlayPicture;

/// Helpers over the CPU-drawn layer that shows before the GPU layers exist (the overlay): fitting, ordering,
/// flattening into one picture, and the grid conversions of its layouts. The layer is a flat list drawn in order,
/// so "children" are its items and "front" is the end of the list.
class NativeDisplayUtils final {
public:
    /// Scales the asset uniformly to fit the layer less `padding` and centres it; a picture is measured at its
    /// bitmap's own size, so fitting again gives the same result. With `autoAdd` the asset joins the layer.
    static void FitDisplayObject(const Ref<OverlayItem>& asset, const Ref<Overlay>& container, double padding,
                                 bool autoAdd);
    /// Removes every item, from the last to the first.
    static void removeChilds(const Ref<Overlay>& container);
    /// Moves the item to the top of the layer; nothing when either is null or the item is not on it.
    static void bringToFront(const Ref<Overlay>& container, const Ref<OverlayItem>& child);
    static void sendToBack(const Ref<Overlay>& container, const Ref<OverlayItem>& child);
    /// A picture of the item, drawn with smoothing, placed where the item is; its sides are the item's whole
    /// size with the lowest two bits set below 64 pixels and the lowest three from 64 on.
    static Ref<OverlayPicture> flatten(const Ref<OverlayItem>& object, bool smoothing);
    /// One line per item: its class, " | ", its index, " | " and 1.
    static std::string getChildCount(const Ref<Overlay>& container);
    /// Orders the items by ascending y by exchanging pairs; two items of equal y are never exchanged.
    static void sortDisplayObjectsByPositionY(const Ref<Overlay>& container);
    /// value ÷ tileSize and value × tileSize, truncated toward zero.
    static int32_t convertScreenToGrid(double value, double tileSize);
    static int32_t convertGridToScreen(double value, double tileSize);
};

}  // namespace tl
