/*
 * Measures, places, copies, flattens, finds and logs items of the overlay tree. Fitting measures
 * an item at its unscaled size and then writes a new scale or size and a position. Position
 * conversion combines the offsets and scales of the parent groups up to the root. Stopping
 * timelines, switching pointer input off and logging trees share one recursive walker that takes a
 * visitor. The functions keep no state between calls: results go into the items or the return
 * value.
 */
#include "client/utils/display/NativeDisplayUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "base/Numbers.h"
#include "platform/image/Bitmap.h"
#include "platform/image/BitmapCanvas.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayAnimation.h"
#include "platform/overlay/OverlayGroup.h"
#include "platform/overlay/OverlayPicture.h"

namespace tl {
namespace {

constexpr int32_t FLATTEN_SMALL_SIDE = 64;
constexpr int32_t FLATTEN_SMALL_BITS = 3;
constexpr int32_t FLATTEN_LARGE_BITS = 7;

int32_t FlattenedSide(double side) {
    const int32_t whole = ToInt32(side);
    return whole | (whole < FLATTEN_SMALL_SIDE ? FLATTEN_SMALL_BITS : FLATTEN_LARGE_BITS);
}

// How a group's child coordinates map to the overlay's: overlay point = offset + child point * scale.
struct GroupPlacement {
    double offsetX = 0;
    double offsetY = 0;
    double scale = 1;
};

// Climbs from the group to the root, re-expressing the offset gathered so far in each parent's
// units. A group at x 10 with scale 2 inside a root at x 5 with scale 3 gives offset 5 + 10 * 3 =
// 35 and scale 6, so a child at x 1 lands at 41. A null group gives offset 0 and scale 1, the
// overlay's own coordinates.
GroupPlacement PlacementOfChildrenOf(const Ref<OverlayGroup>& group) {
    GroupPlacement placement;
    for (Ref<OverlayGroup> level = group; level; level = level->parent()) {
        placement.offsetX = level->x() + placement.offsetX * level->scale();
        placement.offsetY = level->y() + placement.offsetY * level->scale();
        placement.scale *= level->scale();
    }
    return placement;
}

// The drawing rectangle of an item at scale 1, relative to its own position.
OverlayRect OwnDrawingRect(const Ref<OverlayItem>& asset) {
    if (auto group = As<OverlayGroup>(asset)) {
        // Changes the group for real: its scale is reset so that an earlier fit does not affect
        // the measurement. The caller must set the final scale afterwards, as FitIntoSize does.
        group->setScale(1);
        const OverlayRect bounds = group->bounds();
        // The group's own position is taken off, which leaves how far its drawing starts from its
        // origin; this can be negative.
        return {bounds.x - group->x(), bounds.y - group->y(), bounds.width, bounds.height};
    }
    if (auto picture = As<OverlayPicture>(asset); picture && picture->bitmap()) {
        // The bitmap's size is used rather than the picture's current one, which an earlier fit
        // may have changed.
        return {0, 0, static_cast<double>(picture->bitmap()->width()),
                static_cast<double>(picture->bitmap()->height())};
    }
    return {0, 0, asset->width(), asset->height()};
}

void FitIntoSize(const Ref<OverlayItem>& asset, double containerWidth, double containerHeight, double padding) {
    const OverlayRect rect = OwnDrawingRect(asset);
    // The smaller ratio wins so that both sides fit. Padding is the total for both edges: a 60 x
    // 40 drawing in 200 x 100 with padding 20 gives min(180 / 60, 80 / 40) = 2, hence 120 x 80
    // placed at (40, 10).
    const double scale = std::min((containerWidth - padding) / rect.width, (containerHeight - padding) / rect.height);
    if (auto group = As<OverlayGroup>(asset)) {
        group->setScale(scale);
    } else {
        asset->setSize(rect.width * scale, rect.height * scale);
    }
    // Subtracting the scaled drawing offset centres what is visible and not the item's origin.
    asset->setPosition((containerWidth - rect.width * scale) * 0.5 - rect.x * scale,
                       (containerHeight - rect.height * scale) * 0.5 - rect.y * scale);
}

void MoveChild(const Ref<OverlayGroup>& container, const Ref<OverlayItem>& child, bool toFront) {
    // The index test keeps the call below a reordering; without it an item from elsewhere could be
    // added to this container.
    if (!container || !child || container->getChildIndex(child) < 0) {
        return;
    }
    container->addChildAt(child, toFront ? container->numChildren() : 0);
}

// Counts the item itself, so a leaf and an empty group both give 1.
int32_t CountSubtree(const Ref<OverlayItem>& item) {
    int32_t count = 1;
    if (auto group = As<OverlayGroup>(item)) {
        for (const Ref<OverlayItem>& child : group->children()) {
            count += CountSubtree(child);
        }
    }
    return count;
}

// Visits the item and everything below it, depth first, with each one's dotted name path.
template <typename Visit>
void WalkDisplayTree(const Ref<OverlayItem>& item, const std::string& parentPath, const Visit& visit) {
    if (!item) {
        return;
    }
    // An unnamed root leaves the path empty, so its children's paths start with their own names
    // and no leading dot.
    const std::string path = parentPath.empty() ? item->name() : parentPath + "." + item->name();
    // The item is visited before its children, and the child lists are being looped over
    // meanwhile, so a visitor must not add or remove children.
    visit(item, path);
    if (auto group = As<OverlayGroup>(item)) {
        for (const Ref<OverlayItem>& child : group->children()) {
            WalkDisplayTree(child, path, visit);
        }
    }
}

#ifdef NDEBUG
// The trace methods test this with `if constexpr`. They are not templates, so their bodies must
// still compile in release builds even though they never run there.
constexpr bool DISPLAY_TRACES_ON = false;
#else
constexpr bool DISPLAY_TRACES_ON = true;
#endif

}  // namespace

void NativeDisplayUtils::FitDisplayObject(const Ref<OverlayItem>& asset, const Ref<OverlayGroup>& container,
                                          double padding, bool autoAdd) {
    // Detaching comes before measuring, because an asset that is already in the container would
    // otherwise count in the bounds it is to be fitted into. It is added back only after it has
    // its final size and position.
    if (autoAdd) {
        if (Ref<OverlayGroup> parent = asset->parent()) {
            parent->removeChild(asset);
        }
    }
    const OverlayRect area = container->bounds();
    FitIntoSize(asset, area.width, area.height, padding);
    if (autoAdd) {
        container->addChild(asset);
    }
}

void NativeDisplayUtils::FitDisplayObject(const Ref<OverlayItem>& asset, const Ref<Overlay>& overlay, double padding,
                                          bool autoAdd) {
    if (autoAdd) {
        if (Ref<OverlayGroup> parent = asset->parent()) {
            parent->removeChild(asset);
        }
    }
    FitIntoSize(asset, overlay->width(), overlay->height(), padding);
    if (autoAdd) {
        overlay->add(asset);
    }
}

void NativeDisplayUtils::removeChilds(const Ref<OverlayGroup>& container) {
    // Loops over a copy, since each removal changes the container's own list.
    const std::vector<Ref<OverlayItem>> children = container->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        container->removeChild(*child);
    }
}

void NativeDisplayUtils::stopAllChilds(const Ref<OverlayItem>& object) {
    WalkDisplayTree(object, {}, [](const Ref<OverlayItem>& item, const std::string&) {
        if (auto animation = As<OverlayAnimation>(item)) {
            animation->stop();
        }
    });
}

void NativeDisplayUtils::bringToFront(const Ref<OverlayGroup>& container, const Ref<OverlayItem>& child) {
    MoveChild(container, child, true);
}

void NativeDisplayUtils::sendToBack(const Ref<OverlayGroup>& container, const Ref<OverlayItem>& child) {
    MoveChild(container, child, false);
}

DisplayPoint NativeDisplayUtils::getGlobalPosition(const Ref<OverlayItem>& object, const Ref<OverlayGroup>& container) {
    // Starts from the parent because the object's x and y are in its parent's units; its own scale
    // does not move its origin. With the parent at 10 and scale 2, an object at 5 is at 20 in the
    // overlay, and in a container at 4 with scale 2 that is (20 - 4) / 2 = 8.
    const GroupPlacement from = PlacementOfChildrenOf(object->parent());
    const GroupPlacement to = PlacementOfChildrenOf(container);
    const double globalX = from.offsetX + (ZERO_POINT.x + object->x()) * from.scale;
    const double globalY = from.offsetY + (ZERO_POINT.y + object->y()) * from.scale;
    return {(globalX - to.offsetX) / to.scale, (globalY - to.offsetY) / to.scale};
}

Ref<OverlayItem> NativeDisplayUtils::duplicateDisplayObject(const Ref<OverlayItem>& target, bool autoAdd) {
    Ref<OverlayItem> copy = target->duplicate();
    if (autoAdd) {
        if (Ref<OverlayGroup> parent = target->parent()) {
            parent->addChild(copy);
        }
    }
    return copy;
}

Ref<OverlayPicture> NativeDisplayUtils::flatten(const Ref<OverlayItem>& object, bool snapping, bool smoothing) {
    const OverlayRect bounds = object->bounds();
    auto bitmap = New<Bitmap>(FlattenedSide(bounds.width), FlattenedSide(bounds.height), true, 0);
    {
        BitmapCanvas canvas(*bitmap);
        // Shifts the drawing so that its top left corner falls on pixel (0, 0), even when the
        // object draws at negative coordinates or far from the origin.
        canvas.pushTransform(-bounds.x, -bounds.y);
        object->draw(canvas);
        canvas.popTransform();
    }
    auto picture = New<OverlayPicture>(bitmap);
    picture->setSmoothing(smoothing);
    picture->setPixelSnapping(snapping);
    // Takes the enlarged bitmap's size and not the drawing's, so pixels stay one to one: a 50 wide
    // drawing sits unstretched in a 51 wide picture.
    picture->setSize(bitmap->width(), bitmap->height());
    picture->setPosition(bounds.x, bounds.y);
    return picture;
}

Ref<OverlayItem> NativeDisplayUtils::getChildByName(const Ref<OverlayGroup>& container, std::string_view path) {
    Ref<OverlayGroup> level = container;
    Ref<OverlayItem> found;
    size_t start = 0;
    while (level) {
        const size_t dot = path.find('.', start);
        // For "a.b" the first pass looks up "a" and the second, finding no further dot, takes the
        // rest, "b". Since dots separate steps, a child whose own name contains one cannot be
        // reached.
        found = level->getChildByName(path.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (!found || dot == std::string_view::npos) {
            return found;
        }
        // An item that is not a group becomes null here although path remains, which ends the loop
        // with a null result.
        level = As<OverlayGroup>(found);
        start = dot + 1;
    }
    return nullptr;
}

std::string NativeDisplayUtils::getChildCount(const Ref<OverlayGroup>& container) {
    std::string lines;
    const auto& children = container->children();
    for (size_t index = 0; index < children.size(); ++index) {
        lines.append(fmt::format("{} | {} | {}\n", children[index]->name(), index, CountSubtree(children[index])));
    }
    return lines;
}

// Sorts a copy of the list, then writes the order back. Items of equal y can still change places
// through a third one: y values 2, 2, 1 become 1, 2, 2 by swapping the first with the last, which
// puts the former second item ahead of the former first.
void NativeDisplayUtils::sortDisplayObjectsByPositionY(const Ref<OverlayGroup>& container) {
    std::vector<Ref<OverlayItem>> order = container->children();
    // Written as first + 1 < size because size() - 1 would wrap around for an empty container.
    for (size_t first = 0; first + 1 < order.size(); ++first) {
        for (size_t later = first + 1; later < order.size(); ++later) {
            if (order[first]->y() > order[later]->y()) {
                std::swap(order[first], order[later]);
            }
        }
    }
    for (size_t index = 0; index < order.size(); ++index) {
        // Going upwards from 0 matters: the slots below index already hold their final items when
        // the next one is placed.
        container->addChildAt(order[index], static_cast<int32_t>(index));
    }
}

// Truncation makes the cell at 0 cover both sides of the origin: with tiles of 20, the value 50
// gives 2, while -10 and 10 both give 0.
int32_t NativeDisplayUtils::convertScreenToGrid(double value, double tileSize) {
    return ToInt32(value / tileSize);
}

int32_t NativeDisplayUtils::convertGridToScreen(double value, double tileSize) {
    return ToInt32(value * tileSize);
}

void NativeDisplayUtils::displayListKillMouse(const Ref<OverlayGroup>& container) {
    WalkDisplayTree(container, {}, [](const Ref<OverlayItem>& item, const std::string&) {
        if (auto group = As<OverlayGroup>(item)) {
            group->setMouseEnabled(false);
            // Covers children that are not groups, which the visitor otherwise passes over.
            group->setMouseChildren(false);
        }
    });
}

void NativeDisplayUtils::traceDisplayList(const Ref<OverlayItem>& object) {
    if constexpr (DISPLAY_TRACES_ON) {
        WalkDisplayTree(object, {}, [](const Ref<OverlayItem>& item, const std::string& path) {
            LogDebug("{} ({})", path, item->className());
        });
    }
}

void NativeDisplayUtils::traceDisplayListFullName(const Ref<OverlayItem>& object, std::string_view className) {
    if constexpr (DISPLAY_TRACES_ON) {
        WalkDisplayTree(object, {}, [&](const Ref<OverlayItem>& item, const std::string& path) {
            if (className.empty() || item->className() == className) {
                LogDebug("{}", path);
            }
        });
    }
}

void NativeDisplayUtils::traceDisplayListPos(const Ref<OverlayItem>& object) {
    if constexpr (DISPLAY_TRACES_ON) {
        WalkDisplayTree(object, {}, [](const Ref<OverlayItem>& item, const std::string& path) {
            LogDebug("{} at {}, {} size {} x {}", path, item->x(), item->y(), item->width(), item->height());
        });
    }
}

void NativeDisplayUtils::traceDisplayListFullNameMouse(const Ref<OverlayItem>& object) {
    if constexpr (DISPLAY_TRACES_ON) {
        WalkDisplayTree(object, {}, [](const Ref<OverlayItem>& item, const std::string& path) {
            const auto group = As<OverlayGroup>(item);
            // An item that is not a group has no such flag and is logged as false.
            LogDebug("{} mouse {} children {}", path, item->mouseEnabled(), group ? group->mouseChildren() : false);
        });
    }
}

void NativeDisplayUtils::traceDisplayListFullColorTransformation(const Ref<OverlayItem>& object) {
    if constexpr (DISPLAY_TRACES_ON) {
        WalkDisplayTree(object, {}, [](const Ref<OverlayItem>& item, const std::string& path) {
            const auto picture = As<OverlayPicture>(item);
            LogDebug("{} visible {} alpha {}", path, item->visible(), picture ? picture->alpha() : 1.0);
        });
    }
}

void NativeDisplayUtils::showFramesNames(const Ref<OverlayAnimation>& animation) {
    if constexpr (DISPLAY_TRACES_ON) {
        for (const auto& [frame, label] : animation->frameLabels()) {
            LogDebug("frame {}: {}", frame, label);
        }
    }
}

}  // namespace tl
