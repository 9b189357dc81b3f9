#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "platform/image/Bitmap.h"

namespace tl {

class BitmapCanvas;
class Overlay;

/// One thing drawn on the overlay. Setters of subclasses call `changed()`, so the overlay redraws once before
/// the next frame shows it.
class OverlayItem : public virtual Object {
public:
    double x() const { return mX; }
    double y() const { return mY; }
    double width() const { return mWidth; }
    double height() const { return mHeight; }
    bool visible() const { return mVisible; }

    void setPosition(double x, double y);
    void setSize(double width, double height);
    void setVisible(bool visible);

    /// Draws the item in overlay pixels.
    virtual void draw(BitmapCanvas& canvas) = 0;

protected:
    void changed();

private:
    friend class Overlay;

    Weak<Overlay> mOverlay;
    double mX = 0;
    double mY = 0;
    double mWidth = 0;
    double mHeight = 0;
    bool mVisible = true;
};

/// The layer above everything else, drawn on the CPU into one bitmap of the stage's size and laid over each frame
/// last. It needs no loaded asset: start-up, failure and loading screens show on it before anything else works.
/// Items draw in the order in which they were added.
class Overlay final : public virtual Object {
public:
    /// The overlay of the client's window, made on first use at 1 x 1; the start-up code sizes it to the stage.
    static const Ref<Overlay>& GetInstance();

    Overlay(int32_t width, int32_t height);

    int32_t width() const { return mWidth; }
    int32_t height() const { return mHeight; }
    /// Resizes the layer (the stage's size); everything redraws.
    void setSize(int32_t width, int32_t height);

    /// Puts the item on top; an item already on an overlay (this one or another) moves.
    void add(const Ref<OverlayItem>& item);
    void remove(const Ref<OverlayItem>& item);
    void removeAll();
    const std::vector<Ref<OverlayItem>>& items() const { return mItems; }

    /// Whether anything visible is on the layer; an empty layer is not composited at all.
    bool isEmpty() const;

    /// Redraws the bitmap when anything changed since the last time; returns whether it did.
    bool update();
    /// The drawn layer, premultiplied; valid after `update`.
    const Ref<Bitmap>& bitmap() const { return mBitmap; }
    /// Rises with every redraw, so that a GPU copy knows when to upload again.
    uint32_t revision() const { return mRevision; }

    void markDirty() { mDirty = true; }

private:
    int32_t mWidth;
    int32_t mHeight;
    std::vector<Ref<OverlayItem>> mItems;
    Ref<Bitmap> mBitmap;
    bool mDirty = true;
    uint32_t mRevision = 0;
};

}  // namespace tl
