#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/CustomSignal.h"
#include "base/IPropertyTarget.h"
#include "base/Ref.h"
#include "plovettecustom/IContext3DRestoredListener.h"
#include "plovettecustom/display/RenderStateName.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class DisplayObjectContainer;
class FragmentFilter;
class PlovetteStage;
class RenderSupport;
class Value;

/// A node of the 2D display list: its placement in its parent, its drawing attributes, its parent link and four
/// lifecycle signals. It computes its matrix lazily and converts between spaces; subclasses draw and measure.
///
/// Per-frame code may write the raw fields `pX`, `pY`, `pScaleX`, `pScaleY`, `pAlpha` and `pVisible` directly; whoever
/// writes a position or scale that way raises `pOrientationChanged` too.
class DisplayObject : public virtual IContext3DRestoredListener, public virtual IPropertyTarget {
public:
    using Signal = CustomSignal<>;

    /// The one counter of restore-listener ids, shared by every kind of listener of the 2D layer.
    static int32_t CONTEXT_ID;
    /// Takes the counter's value as decimal text and advances it.
    static std::string TakeContextId();

    DisplayObject();
    ~DisplayObject() override;

    // Raw placement fields.
    double pX = 0;
    double pY = 0;
    double pScaleX = 1;
    double pScaleY = 1;
    double pAlpha = 1;
    bool pVisible = true;
    bool pOrientationChanged = false;
    bool pAvoidBounds = false;
    bool hasBeenDisposed = false;

private:
    // What drawing reads of every node each frame, next to the raw fields, so that a node costs the walk few cache
    // lines.
    bool mIsMask = false;
    bool mHasMatrix = true;
    Matrix mTransformationMatrix;
    const std::string* mBlendMode = &RenderStateName::Held("auto");  // a held name, compared by its address
    Ref<DisplayObject> mMask;
    Ref<FragmentFilter> mFilter;

public:
    Weak<DisplayObjectContainer> pParent;

    std::string name;
    bool touchable = true;
    /// Layout offsets: list layouts add them to the positions they assign; the node itself never applies them.
    double offsetX = 0;
    double offsetY = 0;

    // Lifecycle signals, made on first access.
    const Ref<Signal>& addedSignal();
    bool hasAddedSignal() const { return static_cast<bool>(mAddedSignal); }
    const Ref<Signal>& addedToStageSignal();
    bool hasAddedToStageSignal() const { return static_cast<bool>(mAddedToStageSignal); }
    const Ref<Signal>& removedSignal();
    bool hasRemovedSignal() const { return static_cast<bool>(mRemovedSignal); }
    const Ref<Signal>& removedFromStageSignal();
    bool hasRemovedFromStateSignal() const { return static_cast<bool>(mRemovedFromStageSignal); }
    /// Dispatches a signal when it exists and has callbacks.
    static void DispatchIfHeard(const Ref<Signal>& signal);
    const Ref<Signal>& addedSignalIfAny() const { return mAddedSignal; }
    const Ref<Signal>& addedToStageSignalIfAny() const { return mAddedToStageSignal; }
    const Ref<Signal>& removedSignalIfAny() const { return mRemovedSignal; }
    const Ref<Signal>& removedFromStageSignalIfAny() const { return mRemovedFromStageSignal; }

    // Extra data.
    bool hasExtraData(std::string_view key) const;
    /// Null when absent.
    const Value* getExtraData(std::string_view key) const;
    void setExtraData(std::string_view key, const Value& value);

    // Placement.
    double x() const { return pX; }
    virtual void setX(double value);
    double y() const { return pY; }
    virtual void setY(double value);
    double pivotX() const { return mPivotX; }
    virtual void setPivotX(double value);
    double pivotY() const { return mPivotY; }
    virtual void setPivotY(double value);
    double scaleX() const { return pScaleX; }
    virtual void setScaleX(double value);
    double scaleY() const { return pScaleY; }
    virtual void setScaleY(double value);
    /// Both scale factors.
    virtual void setScale(double value);
    double skewX() const { return mSkewX; }
    virtual void setSkewX(double value);
    double skewY() const { return mSkewY; }
    virtual void setSkewY(double value);
    double rotation() const { return mRotation; }
    virtual void setRotation(double value);

    // Drawing attributes.
    double alpha() const { return pAlpha; }
    /// Clamped to 0..1.
    virtual void setAlpha(double value);
    bool visible() const { return pVisible; }
    virtual void setVisible(bool value);
    const std::string& blendMode() const { return *mBlendMode; }
    void setBlendMode(std::string_view mode) { mBlendMode = &RenderStateName::Held(mode); }
    const Ref<FragmentFilter>& filter() const { return mFilter; }
    void setFilter(const Ref<FragmentFilter>& filter) { mFilter = filter; }
    const Ref<DisplayObject>& mask() const { return mMask; }
    /// Marks the new mask and unmarks the old one; the node owns its mask and disposes it.
    void setMask(const Ref<DisplayObject>& mask);
    bool isMask() const { return mIsMask; }
    /// Alpha not 0, visible, not a mask, neither scale 0.
    bool hasVisibleArea() const;
    virtual uint32_t color() const { return 0; }
    virtual void setColor(uint32_t) {}
    /// One alpha a corner, for tinted subclasses; the base ignores them.
    virtual void setVertexAlphaValues(const double (&)[4]) {}
    virtual void setVertexColorValues(const uint32_t (&)[4]) {}

    // Tree.
    DisplayObjectContainer* parent() const;
    /// The topmost ancestor, or the node itself.
    DisplayObject* base();
    /// The ancestor (or the node) whose parent is a stage; null off the stage.
    DisplayObject* root();
    /// The stage at the top of the tree, or null.
    PlovetteStage* stage();

    // Matrices and spaces.
    virtual const Matrix& transformationMatrix();
    virtual void setTransformationMatrix(const Matrix& matrix);
    /// The 2D matrix lifted into 3D; refreshed on each read. 3D containers supply their own.
    virtual const Matrix3D& transformationMatrix3D();
    /// Maps this node's coordinates into `targetSpace`'s; null: the space in which the topmost ancestor sits.
    Matrix getTransformationMatrix(DisplayObject* targetSpace);
    Matrix3D getTransformationMatrix3D(DisplayObject* targetSpace);
    /// Into the topmost ancestor's coordinates; through the stage's camera for 3D nodes.
    Point localToGlobal(const Point& localPoint);
    Point globalToLocal(const Point& globalPoint);
    /// A local 3D point seen from the stage's camera, on the stage plane; the node must be on a stage.
    Point local3DToGlobal(const Vector3D& localPoint);
    /// A stage point as the local 3D point on the line from the camera; the node must be on a stage.
    Vector3D globalToLocal3D(const Point& globalPoint);
    bool is3D() const { return mIs3D; }
    /// False after `dispose`: the node has no matrix any more.
    bool hasTransformationMatrix() const { return mHasMatrix; }

    // Bounds and size.
    /// The rectangle covering the node in `targetSpace`; abstract here.
    virtual Rectangle getBounds(DisplayObject* targetSpace);
    Rectangle bounds();
    virtual double width();
    virtual void setWidth(double value);
    virtual double height();
    virtual void setHeight(double value);
    double maxSize();
    void alignPivot(std::string_view hAlign = "center", std::string_view vAlign = "center");
    double forceWidth() const { return mForceWidth; }
    virtual void setForceWidth(double value) { mForceWidth = value; }
    double forceHeight() const { return mForceHeight; }
    virtual void setForceHeight(double value) { mForceHeight = value; }
    bool customSize() const { return mCustomSize; }
    void setCustomSize(bool value) { mCustomSize = value; }
    void setAvoidBounds(bool value) { pAvoidBounds = value; }

    // Hit testing, in this node's coordinates.
    virtual Ref<DisplayObject> hitTest(const Point& localPoint, bool forTouch = false);
    bool hitTestMask(const Point& localPoint);

    /// Draws the node with the product of its ancestors' alphas; abstract here.
    virtual void render(RenderSupport& support, double parentAlpha);
    /// Draws the node as `render` would when it is a leaf that only hands its quads to the support's batch, placed
    /// by the support's model-view followed by its own transformation, without moving the support's matrix; true
    /// when it did. A container's walk asks it of a child without mask, filter or blend mode of its own before it
    /// places the child on the support's matrix stack and renders it. False here, for any node that draws otherwise;
    /// a leaf that overrides `render` overrides this too.
    virtual bool batchAsLeaf(RenderSupport& support, double parentAlpha);
    /// Tells the containers above that what this node draws changed (its picture, its text, its children), so that
    /// a group that draws from its own flattened batches compiles them again.
    void noteDrawingChanged();

    /// Adds the node to the layer's stage and takes it off again, so that it uploads what it draws.
    void upload();
    void removeFromParent(bool dispose = false);
    virtual void dispose();

    void onContextRestored(const Ref<GpuContext>& context) override;
    const std::string& getContextUniqueId() override;

    /// The placement and alpha by name ("x", "alpha", "scaleY", ...), for tweens; written through the setters.
    double getNumberProperty(std::string_view property) const override;
    bool setNumberProperty(std::string_view property, double value) override;

protected:
    /// Recomputes the cached matrix from the fields when it is stale.
    void updateTransformationMatrix();
    void setIs3D(bool value) { mIs3D = value; }

private:
    friend class DisplayObjectContainer;
    void setParent(DisplayObjectContainer* parent);
    Rectangle boundsInOwnSpace() { return getBounds(this); }

    Ref<Signal> mAddedSignal;
    Ref<Signal> mAddedToStageSignal;
    Ref<Signal> mRemovedSignal;
    Ref<Signal> mRemovedFromStageSignal;
    struct ExtraData;
    std::unique_ptr<ExtraData> mExtraData;
    Matrix3D mTransformationMatrix3D;
    bool mIs3D = false;
    double mPivotX = 0;
    double mPivotY = 0;
    double mRotation = 0;
    double mSkewX = 0;
    double mSkewY = 0;
    double mForceWidth = -1;
    double mForceHeight = -1;
    bool mCustomSize = false;
    std::string mContextId;
};

}  // namespace tl
