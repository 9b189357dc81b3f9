#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "platform/image/Bitmap.h"

namespace tl {

class BitmapCanvas;
class Overlay;
class OverlayGroup;

/// A rectangle in overlay pixels.
struct OverlayRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// One thing drawn on the overlay, at a place in its group's coordinates. Setters of subclasses call `changed()`,
/// so the overlay redraws once before the next frame shows it.
class OverlayItem : public virtual Object {
public:
    double x() const { return mX; }
    double y() const { return mY; }
    double width() const { return mWidth; }
    double height() const { return mHeight; }
    bool visible() const { return mVisible; }
    /// The name that group look-ups find it by; empty by default.
    const std::string& name() const { return mName; }
    /// Whether the item takes part in pointer input; only a flag of the tree, kept for the screens that read it.
    bool mouseEnabled() const { return mMouseEnabled; }
    /// The group that holds it (the overlay's root group for a top-level item), or null.
    Ref<OverlayGroup> parent() const;

    void setPosition(double x, double y);
    void setSize(double width, double height);
    void setVisible(bool visible);
    void setName(std::string name) { mName = std::move(name); }
    void setMouseEnabled(bool enabled) { mMouseEnabled = enabled; }

    /// The rectangle it draws in, in its group's coordinates: its place and size for a plain item.
    virtual OverlayRect bounds() const { return {mX, mY, mWidth, mHeight}; }
    /// Draws the item in its group's pixels.
    virtual void draw(BitmapCanvas& canvas) = 0;
    /// A new item of the same class showing the same: place, size, visibility, name, mouse flag and what it
    /// draws (a picture shares its pixels). Not yet in any group.
    virtual Ref<OverlayItem> duplicate() const = 0;

protected:
    void changed();
    /// Copies what every item has (place, size, visibility, name, mouse flag) onto a duplicate.
    void copyItemInto(OverlayItem& copy) const;

private:
    friend class Overlay;
    friend class OverlayGroup;

    Weak<OverlayGroup> mParent;
    Weak<Overlay> mOverlay;  // set on the root group alone
    std::string mName;
    double mX = 0;
    double mY = 0;
    double mWidth = 0;
    double mHeight = 0;
    bool mVisible = true;
    bool mMouseEnabled = true;
};

/// The layer above everything else, drawn on the CPU into one bitmap of the stage's size and laid over each frame
/// last. It needs no loaded asset: start-up, failure and loading screens show on it before anything else works.
/// Items draw in the order in which they were added; groups (OverlayGroup) nest them.
class Overlay final : public virtual Object {
public:
    /// The overlay of the client's window, made on first use at 1 x 1; the start-up code sizes it to the stage.
    static const Ref<Overlay>& GetInstance();

    Overlay(int32_t width, int32_t height);
    void OnConstructed() override;

    int32_t width() const { return mWidth; }
    int32_t height() const { return mHeight; }
    /// Resizes the layer (the stage's size); everything redraws.
    void setSize(int32_t width, int32_t height);

    /// The group that holds the top-level items.
    const Ref<OverlayGroup>& root() const { return mRoot; }
    /// Puts the item on top; an item already in a group (of this overlay or another) moves.
    void add(const Ref<OverlayItem>& item);
    void remove(const Ref<OverlayItem>& item);
    void removeAll();
    const std::vector<Ref<OverlayItem>>& items() const;

    /// Whether anything visible is on the layer; an empty layer is not composited at all.
    bool isEmpty() const;

    /// Moves every playing animation on by a frame, then redraws the bitmap when anything changed since the last
    /// time; returns whether it redrew. Called once a frame, before the overlay is laid over it.
    bool update();
    /// The drawn layer, premultiplied; valid after `update`.
    const Ref<Bitmap>& bitmap() const { return mBitmap; }
    /// Rises with every redraw, so that a GPU copy knows when to upload again.
    uint32_t revision() const { return mRevision; }
    /// Where the last redraw left pixels; the rest of the layer is clear, so laying it over a frame changes
    /// nothing there.
    const PixelRect& paintedArea() const { return mPaintedArea; }

    void markDirty() { mDirty = true; }
    /// A layer that shows nothing (no item visible, or none painting anything) needs no pixels: lets its bitmap go
    /// until something changes on it, when `update` draws a new one. A layer with pixels painted keeps them.
    void letPixelsGoWhileBlank();

private:
    int32_t mWidth;
    int32_t mHeight;
    Ref<OverlayGroup> mRoot;
    Ref<Bitmap> mBitmap;
    PixelRect mPaintedArea;
    bool mDirty = true;
    // The bitmap was let go while the layer painted nothing, and nothing changed since.
    bool mPixelsLetGo = false;
    uint32_t mRevision = 0;
};

}  // namespace tl
