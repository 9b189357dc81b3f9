#pragma once

#include <optional>
#include <vector>

#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

class QuadBatch;

/// The general container of the interface: it can be flattened into quad batches, drawn from them until it is
/// flattened again, and it can clip its content to a rectangle with the scissor test.
class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    ~Sprite() override;

    /// Compiles the subtree at the next render; changes inside it show only after the next `flatten`.
    void flatten();
    void unflatten();
    bool isFlattened() const { return !mFlattenedContents.empty() || mFlattenRequested; }

    /// The clip rectangle in local coordinates, or none; changes to it take effect at once.
    std::optional<Rectangle>& clipRect() { return mClipRect; }
    void setClipRect(const std::optional<Rectangle>& rectangle) { mClipRect = rectangle; }
    /// The clip rectangle's bounds in another space; none without a clip rectangle.
    std::optional<Rectangle> getClipRect(DisplayObject* targetSpace);
    /// The container's bounds without the clip.
    Rectangle getRawBounds(DisplayObject* targetSpace);

    Rectangle getBounds(DisplayObject* targetSpace) override;
    Ref<DisplayObject> hitTest(const Point& localPoint, bool forTouch = false) override;
    void render(RenderSupport& support, double parentAlpha) override;
    void dispose() override;

private:
    void disposeFlattenedContents();
    void renderFlattened(RenderSupport& support, double parentAlpha);

    std::vector<Ref<QuadBatch>> mFlattenedContents;
    bool mFlattenRequested = false;
    std::optional<Rectangle> mClipRect;
};

}  // namespace tl
