/*
 * Keeps a touch's begin, previous and current locations, with the times of its begin and last
 * change. The begin location stays fixed while updates shift the current one into the previous,
 * which lets gestures measure both the whole path and the last step.
 */
#include "fingrelcustom/core/Touch.h"

#include <fmt/format.h>

#include "fingrelcustom/core/TouchesManager.h"

namespace tl {

void Touch::setLocation(double x, double y, uint32_t time) {
    locationX = x;
    locationY = y;
    previousLocationX = x;
    previousLocationY = y;
    beginLocationX = x;
    beginLocationY = y;
    mTime = time;
    mBeginTime = time;
}

bool Touch::updateLocation(double x, double y, uint32_t time) {
    if (x == locationX && y == locationY) {
        // The time stays as it was too, so a repeated event doesn't count as a change.
        return false;
    }
    previousLocationX = locationX;
    previousLocationY = locationY;
    locationX = x;
    locationY = y;
    mTime = time;
    return true;
}

// A touch begun at (100, 200) and now at (130, 180) gives (30, -20).
const Touch::Offset& Touch::locationOffset() const {
    static Offset shared;
    shared.x = locationX - beginLocationX;
    shared.y = locationY - beginLocationY;
    return shared;
}

Ref<Touch> Touch::clone() const {
    const Ref<TouchesManager> owner = manager.lock();
    // If the manager is gone, the copy is a plain record outside any pool.
    Ref<Touch> copy = owner ? owner->createTouch() : New<Touch>();
    copy->id = id;
    copy->target = target;
    copy->sizeX = sizeX;
    copy->sizeY = sizeY;
    copy->pressure = pressure;
    copy->locationX = locationX;
    copy->locationY = locationY;
    copy->previousLocationX = previousLocationX;
    copy->previousLocationY = previousLocationY;
    copy->beginLocationX = beginLocationX;
    copy->beginLocationY = beginLocationY;
    copy->mTime = mTime;
    copy->mBeginTime = mBeginTime;
    return copy;
}

std::string Touch::toString() const {
    return fmt::format("Touch [id: {}, location: {},{}, ...]", id, locationX, locationY);
}

void Touch::release() {
    // A pooled record must not keep a display object alive.
    target = nullptr;
}

}  // namespace tl
