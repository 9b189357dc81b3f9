/*
 * Spreads the writing of bitmaps' pixels over frames through one shared queue. `Add` queues a
 * bitmap and registers `OnFrame` if needed; `OnFrame` works from the front and unregisters itself
 * once the queue is empty. A bitmap can also be completed elsewhere, so finished ones are swept
 * out before the queue is worked on or counted. No lock guards the queue.
 */
#include "client/managers/imageprocessor/PictureFills.h"

#include <algorithm>
#include <chrono>
#include <deque>

#include "platform/frame/EnterFrameListenerHandler.h"
#include "platform/frame/StageController.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

struct Fills {
    std::deque<Ref<Bitmap>> pictures;
    // True while `OnFrame` is registered, which keeps `Add` from registering it twice.
    bool onFrame = false;
};

Fills& State() {
    static auto* fills = new Fills();
    return *fills;
}

void DropWritten(std::deque<Ref<Bitmap>>& pictures) {
    std::erase_if(pictures, [](const Ref<Bitmap>& picture) { return !picture->filling(); });
}

void StopWatchingFrames() {
    Fills& fills = State();
    const Ref<StageController>& stage = StageController::getInstance();
    if (fills.onFrame && stage && stage->enterFrame()) {
        stage->enterFrame()->remove(&PictureFills::OnFrame);
    }
    // Reset even when the stage is gone, so that a later `Add` can register again.
    fills.onFrame = false;
}

}  // namespace

void PictureFills::Add(const Ref<Bitmap>& bitmap) {
    if (!bitmap || !bitmap->filling()) {
        return;
    }
    Fills& fills = State();
    fills.pictures.push_back(bitmap);
    // Without a frame dispatcher (a program that only decodes) the pictures are written when first used.
    const Ref<StageController>& stage = StageController::getInstance();
    if (!fills.onFrame && stage && stage->enterFrame()) {
        fills.onFrame = true;
        stage->enterFrame()->add(&PictureFills::OnFrame);
    }
}

size_t PictureFills::pending() {
    Fills& fills = State();
    DropWritten(fills.pictures);
    return fills.pictures.size();
}

void PictureFills::OnFrame(double) {
    Fills& fills = State();
    const auto start = std::chrono::steady_clock::now();
    const auto spent = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    DropWritten(fills.pictures);
    // The time is tested only between bands, so a band begun at 2.9 ms still runs to its end. At 4
    // bytes a pixel a band is 131072 pixels, or 64 rows of a picture 2048 wide.
    while (!fills.pictures.empty() && spent() < MS_PER_FRAME) {
        if (fills.pictures.front()->fillSome(BAND_BYTES)) {
            fills.pictures.pop_front();
        }
    }
    DropWritten(fills.pictures);
    if (fills.pictures.empty()) {
        StopWatchingFrames();
    }
}

}  // namespace tl
