/*
 * Turns pictures into named native mouse cursors and switches between them through `MouseCursor`.
 * The methods that would touch `MouseCursor` first ask `isAvailable`, so on mobile they do nothing
 * and callers need no platform test of their own. A name is registered before it is activated;
 * `addCursorFromResource` does both in one call.
 */
#include "client/utils/mouse/MouseCursorHelper.h"

#include "base/Log.h"
#include "client/config/OSConfig.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "platform/image/Bitmap.h"
#include "platform/stage/MouseCursor.h"

namespace tl {

bool MouseCursorHelper::isAvailable() {
    return !OSConfig::IsMobile();
}

void MouseCursorHelper::addCursorData(const std::vector<Ref<Bitmap>>& bitmaps, const std::string& name,
                                      int32_t hotSpotX, int32_t hotSpotY, double /*frameRate*/) {
    // Only the first frame is tested, as later ones are not read.
    if (!isAvailable() || bitmaps.empty() || !bitmaps.front() || bitmaps.front()->disposed()) {
        return;
    }
    // Native cursors here are still pictures: the first frame stands for an animated one.
    const Bitmap& frame = *bitmaps.front();
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(frame.width()) * static_cast<size_t>(frame.height()) * 4);
    for (int32_t y = 0; y < frame.height(); ++y) {
        for (int32_t x = 0; x < frame.width(); ++x) {
            const Argb color = frame.getPixel32(x, y);
            // `getPixel32` gives alpha in the top byte, while the buffer holds red, green, blue,
            // alpha: 0x80FF4020 becomes FF 40 20 80.
            rgba.push_back(static_cast<uint8_t>(color >> 16));
            rgba.push_back(static_cast<uint8_t>(color >> 8));
            rgba.push_back(static_cast<uint8_t>(color));
            rgba.push_back(static_cast<uint8_t>(color >> 24));
        }
    }
    MouseCursor::registerCursor(name, rgba, frame.width(), frame.height(), hotSpotX, hotSpotY);
}

void MouseCursorHelper::addCursorFromResource(const std::string& resourceId, const std::string& name) {
    if (!isAvailable()) {
        return;
    }
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(resourceId);
    if (!resource) {
        LogInfo("cursor: no picture {} in the pack; the system's {} stays", resourceId, name);
        return;
    }
    // A resource whose content is not a bitmap is passed over without a log line, and no cursor is
    // activated.
    if (Ref<Bitmap> bitmap = resource->content().asObjectOf<Bitmap>()) {
        addCursorData({bitmap}, name);
        activateCursor(name);
    }
}

void MouseCursorHelper::activateCursor(const std::string& name) {
    if (isAvailable()) {
        MouseCursor::setCursor(name);
    }
}

void MouseCursorHelper::hide() {
    if (isAvailable()) {
        MouseCursor::setVisible(false);
    }
}

void MouseCursorHelper::show() {
    if (isAvailable()) {
        MouseCursor::setVisible(true);
        // The cursor that was active before `hide` is not remembered, so a caller that wants
        // another one must activate it after this.
        activateCursor(defaultArrowCursor);
    }
}

}  // namespace tl
