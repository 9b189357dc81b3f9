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
    /// While flattened, hands the compiled batches to the batch in force as leaves, as long as their states let
    /// them join it, rather than drawing each with a call of its own; and compiles again by itself when a node
    /// inside changes what it draws (a picture, a text, a child added, taken or moved). Changes of a node's place,
    /// size, colour or alpha inside still show only after the next `flatten`. For small groups that move every
    /// frame, such as the name tags over the 3D view: the group costs neither a draw nor a walk of its tree.
    void setFlattenedAsLeaves(bool asLeaves) { mFlattenedAsLeaves = asLeaves; }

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
    bool batchAsLeaf(RenderSupport& support, double parentAlpha) override;
    void onDescendantChanged() override;
    void dispose() override;

private:
    void disposeFlattenedContents();
    void compileIfRequested(RenderSupport& support);
    void renderFlattened(RenderSupport& support, double parentAlpha);

    std::vector<Ref<QuadBatch>> mFlattenedContents;
    bool mFlattenRequested = false;
    bool mFlattenedAsLeaves = false;
    /// Whether the compiled batches can join the batch in force: of the automatic blend mode, without filters.
    bool mJoinsAsLeaves = false;
    std::optional<Rectangle> mClipRect;
};

}  // namespace tl
