#include "client/utils/display/NativeDisplayUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "base/Numbers.h"
#include "platform/image/Bitmap.h"
#include "platform/image/BitmapCanvas.h"
#include "platform/overlay/Overlay.h"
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

// Puts the layer's items in the given order.
void ReorderOverlay(Overlay& overlay, const std::vector<Ref<OverlayItem>>& order) {
    overlay.removeAll();
    for (const auto& item : order) {
        overlay.add(item);
    }
}

}  // namespace

void NativeDisplayUtils::FitDisplayObject(const Ref<OverlayItem>& asset, const Ref<Overlay>& container, double padding,
                                          bool autoAdd) {
    double width = asset->width();
    double height = asset->height();
    if (auto picture = As<OverlayPicture>(asset); picture && picture->bitmap()) {
        width = picture->bitmap()->width();
        height = picture->bitmap()->height();
    }
    if (autoAdd) {
        container->remove(asset);
    }
    const double scale = std::min((container->width() - padding) / width, (container->height() - padding) / height);
    asset->setSize(width * scale, height * scale);
    asset->setPosition((container->width() - width * scale) * 0.5, (container->height() - height * scale) * 0.5);
    if (autoAdd) {
        container->add(asset);
    }
}

void NativeDisplayUtils::removeChilds(const Ref<Overlay>& container) {
    std::vector<Ref<OverlayItem>> items = container->items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        container->remove(*item);
    }
}

void NativeDisplayUtils::bringToFront(const Ref<Overlay>& container, const Ref<OverlayItem>& child) {
    if (!container || !child) {
        return;
    }
    std::vector<Ref<OverlayItem>> order = container->items();
    if (std::erase(order, child) == 0) {
        return;
    }
    order.push_back(child);
    ReorderOverlay(*container, order);
}

void NativeDisplayUtils::sendToBack(const Ref<Overlay>& container, const Ref<OverlayItem>& child) {
    if (!container || !child) {
        return;
    }
    std::vector<Ref<OverlayItem>> order = container->items();
    if (std::erase(order, child) == 0) {
        return;
    }
    order.insert(order.begin(), child);
    ReorderOverlay(*container, order);
}

Ref<OverlayPicture> NativeDisplayUtils::flatten(const Ref<OverlayItem>& object, bool smoothing) {
    const double x = object->x();
    const double y = object->y();
    auto bitmap = New<Bitmap>(FlattenedSide(object->width()), FlattenedSide(object->height()), true, 0);
    // The item draws where it stands; for the picture it stands at the picture's origin.
    object->setPosition(0, 0);
    {
        BitmapCanvas canvas(*bitmap);
        object->draw(canvas);
    }
    object->setPosition(x, y);
    auto picture = New<OverlayPicture>(bitmap);
    picture->setSmoothing(smoothing);
    picture->setSize(bitmap->width(), bitmap->height());
    picture->setPosition(x, y);
    return picture;
}

std::string NativeDisplayUtils::getChildCount(const Ref<Overlay>& container) {
    std::string lines;
    const auto& items = container->items();
    for (size_t index = 0; index < items.size(); ++index) {
        lines.append(fmt::format("{} | {} | 1\n", items[index]->className(), index));
    }
    return lines;
}

void NativeDisplayUtils::sortDisplayObjectsByPositionY(const Ref<Overlay>& container) {
    std::vector<Ref<OverlayItem>> order = container->items();
    for (size_t first = 0; first + 1 < order.size(); ++first) {
        for (size_t later = first + 1; later < order.size(); ++later) {
            if (order[first]->y() > order[later]->y()) {
                std::swap(order[first], order[later]);
            }
        }
    }
    ReorderOverlay(*container, order);
}

int32_t NativeDisplayUtils::convertScreenToGrid(double value, double tileSize) {
    return ToInt32(value / tileSize);
}

int32_t NativeDisplayUtils::convertGridToScreen(double value, double tileSize) {
    return ToInt32(value * tileSize);
}

}  // namespace tl
