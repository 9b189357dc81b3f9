/*
 * Implements the common node of the 2D tree: its placement, its coordinate conversions, hit tests,
 * masks and disposal. The property setters only store a value and mark the orientation as changed;
 * the matrix is rebuilt when transformationMatrix() is next read. Conversions between objects
 * multiply these matrices along the parent links, and the 3D ones also need a stage, whose camera
 * they project from. Measuring and drawing throw here, so a concrete class has to supply
 * getBounds() and render().
 */
#include "plovettecustom/display/DisplayObject.h"

#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Value.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/filters/FragmentFilter.h"
#include "plovettecustom/utils/MathUtil.h"
#include "plovettecustom/utils/MatrixUtil.h"

namespace tl {
namespace {

/// Tolerance of the matrix decomposition's comparisons.
constexpr double DECOMPOSE_EPSILON = 0.0001;

// The tolerance is absolute and exclusive: 1 and 1.00005 count as equal, 1 and 1.0002 do not.
bool NearlyEqual(double p, double q) {
    return p - DECOMPOSE_EPSILON < q && p + DECOMPOSE_EPSILON > q;
}

/// The chain of a node's matrices up to (excluding) `stop`, or to the top when `stop` is null.
Matrix ChainUpTo(DisplayObject* node, DisplayObject* stop) {
    Matrix result;
    for (DisplayObject* current = node; current != nullptr && current != stop; current = current->parent()) {
        if (current->hasTransformationMatrix()) {
            // The walk goes from the node upwards and each matrix is applied after those below it,
            // so a point passes through the node's own transformation first. A disposed node has
            // no matrix and adds nothing.
            result.concat(current->transformationMatrix());
        }
    }
    return result;
}

/// The 3D chain of a node's matrices up to (excluding) `stop`, or to the top when `stop` is null.
Matrix3D ChainUpTo3D(DisplayObject* node, DisplayObject* stop) {
    Matrix3D result;
    for (DisplayObject* current = node; current != nullptr && current != stop; current = current->parent()) {
        if (current->hasTransformationMatrix()) {
            result.append(current->transformationMatrix3D());
        }
    }
    return result;
}

bool IsAncestorOrSelf(DisplayObject* candidate, DisplayObject* node) {
    for (DisplayObject* current = node; current != nullptr; current = current->parent()) {
        if (current == candidate) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Allocated by the first setExtraData(), so an object without extra data carries only an empty
// pointer. The transparent comparison lets a string_view be looked up without building a string.
struct DisplayObject::ExtraData {
    std::map<std::string, Value, std::less<>> values;
};

int32_t DisplayObject::CONTEXT_ID = INT32_MIN;

std::string DisplayObject::TakeContextId() {
    const int32_t id = CONTEXT_ID;
    // The sum is done unsigned because overflowing a signed integer is undefined: after INT32_MAX
    // the counter goes round to INT32_MIN, where it began.
    CONTEXT_ID = static_cast<int32_t>(static_cast<uint32_t>(CONTEXT_ID) + 1U);
    return std::to_string(id);
}

DisplayObject::DisplayObject() = default;
// Defined here, where ExtraData is a complete type, since the owning pointer needs that to delete
// it.
DisplayObject::~DisplayObject() = default;

// The four signals are fetched on first request, so an object nobody listens to holds none.
// dispose() gives them back through releaseSignal().
const Ref<DisplayObject::Signal>& DisplayObject::addedSignal() {
    if (!mAddedSignal) {
        mAddedSignal = Signal::getSignal();
    }
    return mAddedSignal;
}

const Ref<DisplayObject::Signal>& DisplayObject::addedToStageSignal() {
    if (!mAddedToStageSignal) {
        mAddedToStageSignal = Signal::getSignal();
    }
    return mAddedToStageSignal;
}

const Ref<DisplayObject::Signal>& DisplayObject::removedSignal() {
    if (!mRemovedSignal) {
        mRemovedSignal = Signal::getSignal();
    }
    return mRemovedSignal;
}

const Ref<DisplayObject::Signal>& DisplayObject::removedFromStageSignal() {
    if (!mRemovedFromStageSignal) {
        mRemovedFromStageSignal = Signal::getSignal();
    }
    return mRemovedFromStageSignal;
}

void DisplayObject::DispatchIfHeard(const Ref<Signal>& signal) {
    if (signal && !signal->isEmpty()) {
        // A listener may dispose of this object, which clears the member that the parameter refers
        // to; the local reference keeps the signal alive until the dispatch has finished.
        Ref<Signal> held = signal;
        held->dispatch();
    }
}

bool DisplayObject::hasExtraData(std::string_view key) const {
    return mExtraData && mExtraData->values.find(key) != mExtraData->values.end();
}

// The pointer leads into the map itself, so a later setExtraData() with the same key changes the
// value seen through it.
const Value* DisplayObject::getExtraData(std::string_view key) const {
    if (!mExtraData) {
        return nullptr;
    }
    auto found = mExtraData->values.find(key);
    return found == mExtraData->values.end() ? nullptr : &found->second;
}

void DisplayObject::setExtraData(std::string_view key, const Value& value) {
    if (!mExtraData) {
        mExtraData = std::make_unique<ExtraData>();
    }
    mExtraData->values.insert_or_assign(std::string(key), value);
}

// Like most setters below, it marks the matrix as stale only on a real change, so writing the same
// value every frame costs no rebuild.
void DisplayObject::setX(double value) {
    if (pX != value) {
        pX = value;
        pOrientationChanged = true;
    }
}

void DisplayObject::setY(double value) {
    if (pY != value) {
        pY = value;
        pOrientationChanged = true;
    }
}

void DisplayObject::setPivotX(double value) {
    if (mPivotX != value) {
        mPivotX = value;
        pOrientationChanged = true;
    }
}

void DisplayObject::setPivotY(double value) {
    if (mPivotY != value) {
        mPivotY = value;
        pOrientationChanged = true;
    }
}

void DisplayObject::setScaleX(double value) {
    if (pScaleX != value) {
        pScaleX = value;
        pOrientationChanged = true;
    }
}

void DisplayObject::setScaleY(double value) {
    if (pScaleY != value) {
        pScaleY = value;
        pOrientationChanged = true;
    }
}

void DisplayObject::setScale(double value) {
    pScaleX = value;
    pScaleY = value;
    pOrientationChanged = true;
}

void DisplayObject::setSkewX(double value) {
    // Normalized before the comparison, because the stored angle is in normalized form too.
    value = MathUtil::normalizeAngle(value);
    if (mSkewX != value) {
        mSkewX = value;
        pOrientationChanged = true;
    }
}

void DisplayObject::setSkewY(double value) {
    value = MathUtil::normalizeAngle(value);
    if (mSkewY != value) {
        mSkewY = value;
        pOrientationChanged = true;
    }
}

void DisplayObject::setRotation(double value) {
    value = MathUtil::normalizeAngle(value);
    if (mRotation != value) {
        mRotation = value;
        pOrientationChanged = true;
    }
}

// Clamped to 0..1, so 1.5 is stored as 1 and -0.2 as 0. Alpha is not part of the matrix, hence no
// orientation flag.
void DisplayObject::setAlpha(double value) {
    pAlpha = value < 0 ? 0 : (value > 1 ? 1 : value);
}

void DisplayObject::setVisible(bool value) {
    pVisible = value;
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask) {
    if (mask == mMask) {
        return;
    }
    // The old mask loses its flag before the new one gains it. While the flag is set,
    // hasVisibleArea() is false for the mask, so it does not count as ordinary visible content.
    if (mMask) {
        mMask->mIsMask = false;
    }
    if (mask) {
        mask->mIsMask = true;
    }
    mMask = mask;
}

bool DisplayObject::hasVisibleArea() const {
    return pAlpha != 0 && pVisible && !mIsMask && pScaleX != 0 && pScaleY != 0;
}

// The link is weak, so a child does not keep its container alive.
DisplayObjectContainer* DisplayObject::parent() const {
    return pParent.get();
}

DisplayObject* DisplayObject::base() {
    DisplayObject* current = this;
    while (current->parent() != nullptr) {
        current = current->parent();
    }
    return current;
}

// Gives the ancestor, or the object itself, that sits directly below the stage. The result is null
// when the top of the tree is not a stage, and also for the stage itself, which has nothing above
// it.
DisplayObject* DisplayObject::root() {
    for (DisplayObject* current = this; current != nullptr; current = current->parent()) {
        DisplayObjectContainer* up = current->parent();
        if (up != nullptr && dynamic_cast<PlovetteStage*>(up) != nullptr) {
            return current;
        }
    }
    return nullptr;
}

// Null when the topmost object is not a stage, which is how the conversions below detect an
// unconnected object.
PlovetteStage* DisplayObject::stage() {
    return dynamic_cast<PlovetteStage*>(base());
}

void DisplayObject::updateTransformationMatrix() {
    // Without a matrix it returns before the flag is cleared, so the change stays pending.
    if (!pOrientationChanged || !mHasMatrix) {
        return;
    }
    pOrientationChanged = false;
    Matrix& matrix = mTransformationMatrix;
    if (mSkewX == 0 && mSkewY == 0) {
        if (mRotation == 0) {
            // The translation is chosen so that the pivot lands on (x, y). With x 100, pivotX 10
            // and scaleX 2, tx is 80, and the local point 10 maps to 10 * 2 + 80 = 100.
            matrix.setTo(pScaleX, 0, 0, pScaleY, pX - mPivotX * pScaleX, pY - mPivotY * pScaleY);
            return;
        }
        const double cosine = std::cos(mRotation);
        const double sine = std::sin(mRotation);
        const double a = pScaleX * cosine;
        const double b = pScaleX * sine;
        const double c = pScaleY * -sine;
        const double d = pScaleY * cosine;
        // The same pivot rule with rotation. For a quarter turn at scale 1, position (100, 50) and
        // pivot (10, 0), a is 0 and b is 1, so the translation is (100, 40) and the pivot maps to
        // (100, 50).
        matrix.setTo(a, b, c, d, pX - mPivotX * a - mPivotY * c, pY - mPivotX * b - mPivotY * d);
        return;
    }
    // With skew the order matters: scale, then skew, then rotation, and the position last so that
    // none of them moves it.
    matrix.identity();
    matrix.a = pScaleX;
    matrix.d = pScaleY;
    MatrixUtil::skew(matrix, mSkewX, mSkewY);
    Matrix rotation;
    rotation.setTo(std::cos(mRotation), std::sin(mRotation), -std::sin(mRotation), std::cos(mRotation), 0, 0);
    matrix.concat(rotation);
    matrix.tx += pX;
    matrix.ty += pY;
    if (mPivotX != 0 || mPivotY != 0) {
        // Replaces the translation set just above, because the pivot's offset depends on the
        // finished a, b, c and d.
        matrix.tx = pX - matrix.a * mPivotX - matrix.c * mPivotY;
        matrix.ty = pY - matrix.b * mPivotX - matrix.d * mPivotY;
    }
}

const Matrix& DisplayObject::transformationMatrix() {
    updateTransformationMatrix();
    return mTransformationMatrix;
}

// Takes the matrix as given and derives the properties from it, so that a later setter rebuilds
// from matching values. Clearing the flag keeps the given matrix from being rebuilt at the next
// read. A matrix cannot tell a pivot from a position, so the pivot becomes 0 and the whole
// translation goes to x and y.
void DisplayObject::setTransformationMatrix(const Matrix& matrix) {
    pOrientationChanged = false;
    mTransformationMatrix = matrix;
    mPivotX = 0;
    mPivotY = 0;
    pX = matrix.tx;
    pY = matrix.ty;
    pScaleX = std::sqrt(matrix.a * matrix.a + matrix.b * matrix.b);
    mSkewY = std::acos(matrix.a / pScaleX);
    // acos only yields angles from 0 to pi, whose sine is not negative, so a b of the opposite
    // sign shows up here and is expressed by a negative scale. A turn by -90 degrees (a 0, b -1, c
    // 1, d 0) thus reads back as scales of -1 and a rotation of +90 degrees, which gives the same
    // matrix.
    if (!NearlyEqual(matrix.b, pScaleX * std::sin(mSkewY))) {
        pScaleX = -pScaleX;
        mSkewY = std::acos(matrix.a / pScaleX);
    }
    pScaleY = std::sqrt(matrix.c * matrix.c + matrix.d * matrix.d);
    mSkewX = std::acos(matrix.d / pScaleY);
    if (!NearlyEqual(matrix.c, -pScaleY * std::sin(mSkewX))) {
        pScaleY = -pScaleY;
        mSkewX = std::acos(matrix.d / pScaleY);
    }
    // Equal skews amount to a plain rotation. Storing them as one lets the next rebuild take the
    // branch without skew.
    if (NearlyEqual(mSkewX, mSkewY)) {
        mRotation = mSkewX;
        mSkewX = 0;
        mSkewY = 0;
    } else {
        mRotation = 0;
    }
}

// The 2D matrix is brought up to date first and then converted into a member that the next call
// fills again.
const Matrix3D& DisplayObject::transformationMatrix3D() {
    return MatrixUtil::convertTo3D(transformationMatrix(), mTransformationMatrix3D);
}

// Maps points of this object into targetSpace, where null stands for the space above the topmost
// object. The cases run from cheap to general: the same object, the parent, the top, a direct
// child, and last a detour through the nearest common ancestor.
Matrix DisplayObject::getTransformationMatrix(DisplayObject* targetSpace) {
    if (targetSpace == this) {
        return {};
    }
    DisplayObject* up = parent();
    if (targetSpace == up || (targetSpace == nullptr && up == nullptr)) {
        return mHasMatrix ? transformationMatrix() : Matrix();
    }
    if (targetSpace == nullptr || targetSpace == base()) {
        return ChainUpTo(this, targetSpace);
    }
    if (targetSpace->parent() == this) {
        // The child's matrix leads from the child into this object, so its inverse is the way
        // down.
        Matrix inverse = targetSpace->transformationMatrix();
        inverse.invert();
        return inverse;
    }
    DisplayObject* common = nullptr;
    if (up != nullptr && targetSpace->parent() == up) {
        common = up;
    } else {
        // Searches upwards from this object, so the first ancestor that also holds the target is
        // the nearest one. Siblings skip the search because their shared parent is already known.
        for (DisplayObject* current = this; current != nullptr; current = current->parent()) {
            if (IsAncestorOrSelf(current, targetSpace)) {
                common = current;
                break;
            }
        }
    }
    Matrix result = ChainUpTo(this, common);
    if (common == targetSpace) {
        return result;
    }
    // Goes up to the common ancestor and then down by the inverted chain of the target. For
    // siblings at x 10 and x 30, the local point 0 becomes 10 and then 10 - 30 = -20.
    Matrix targetChain = ChainUpTo(targetSpace, common);
    targetChain.invert();
    result.concat(targetChain);
    return result;
}

Matrix3D DisplayObject::getTransformationMatrix3D(DisplayObject* targetSpace) {
    if (targetSpace == this) {
        return {};
    }
    DisplayObject* up = parent();
    if (targetSpace == up || (targetSpace == nullptr && up == nullptr)) {
        return mHasMatrix ? transformationMatrix3D() : Matrix3D();
    }
    if (targetSpace == nullptr || targetSpace == base()) {
        return ChainUpTo3D(this, targetSpace);
    }
    // Children and siblings have no shortcut in 3D. For a direct child the common ancestor is this
    // object, so the first chain is empty and only the inverted matrix of the child remains.
    DisplayObject* common = nullptr;
    for (DisplayObject* current = this; current != nullptr; current = current->parent()) {
        if (IsAncestorOrSelf(current, targetSpace)) {
            common = current;
            break;
        }
    }
    Matrix3D result = ChainUpTo3D(this, common);
    if (common == targetSpace) {
        return result;
    }
    Matrix3D targetChain = ChainUpTo3D(targetSpace, common);
    targetChain.invert();
    result.append(targetChain);
    return result;
}

Point DisplayObject::localToGlobal(const Point& localPoint) {
    if (mIs3D) {
        return local3DToGlobal({localPoint.x, localPoint.y, 0, 1});
    }
    // Global means the space of the topmost object, so the 2D conversion works without a stage
    // too.
    return getTransformationMatrix(base()).transformPoint(localPoint.x, localPoint.y);
}

Point DisplayObject::globalToLocal(const Point& globalPoint) {
    if (mIs3D) {
        PlovetteStage* top = stage();
        if (top == nullptr) {
            throw IllegalOperationError("Object not connected to stage");
        }
        // A global point stands for a whole line of sight from the camera. Both the point and the
        // camera are taken into local space, and the answer is where the line through them meets
        // the object's own plane.
        const Vector3D local = globalToLocal3D(globalPoint);
        const Vector3D camera = top->getCameraPosition(this);
        return MathUtil::intersectLineWithXYPlane(camera, local);
    }
    Matrix matrix = getTransformationMatrix(base());
    matrix.invert();
    return matrix.transformPoint(globalPoint.x, globalPoint.y);
}

Point DisplayObject::local3DToGlobal(const Vector3D& localPoint) {
    PlovetteStage* top = stage();
    if (top == nullptr) {
        throw IllegalOperationError("Object not connected to stage");
    }
    // The fourth component is set to 1 whatever the caller passed, so that the matrix's
    // translation takes effect. The result is then projected from the camera onto the plane of the
    // stage.
    const Vector3D onStage =
        getTransformationMatrix3D(top).transformVector({localPoint.x, localPoint.y, localPoint.z, 1});
    return MathUtil::intersectLineWithXYPlane(top->cameraPosition(), onStage);
}

Vector3D DisplayObject::globalToLocal3D(const Point& globalPoint) {
    PlovetteStage* top = stage();
    if (top == nullptr) {
        throw IllegalOperationError("Object not connected to stage");
    }
    Matrix3D fromStage = getTransformationMatrix3D(top);
    fromStage.invert();
    // The global point is taken to lie on the stage's plane, at z 0; the local result may well
    // have another z.
    return fromStage.transformVector({globalPoint.x, globalPoint.y, 0, 1});
}

Rectangle DisplayObject::getBounds(DisplayObject*) {
    throw AbstractMethodError();
}

Rectangle DisplayObject::bounds() {
    return getBounds(parent());
}

double DisplayObject::width() {
    return getBounds(parent()).width;
}

// Measures at a scale of 1 and then sets the ratio: content 50 wide asked to be 100 gets a scaleX
// of 2. Content without width keeps a scale of 1, which avoids a division by zero.
void DisplayObject::setWidth(double value) {
    pOrientationChanged = true;
    pScaleX = 1;
    const double measured = getBounds(parent()).width;
    if (measured != 0) {
        pScaleX = value / measured;
    }
    // Measuring may have rebuilt the matrix with the scale of 1 and cleared the flag, so it is set
    // again for the final scale.
    pOrientationChanged = true;
}

double DisplayObject::height() {
    return getBounds(parent()).height;
}

// Works like setWidth() on the other axis: content 40 high asked to be 20 gets a scaleY of 0.5.
void DisplayObject::setHeight(double value) {
    pOrientationChanged = true;
    pScaleY = 1;
    const double measured = getBounds(parent()).height;
    if (measured != 0) {
        pScaleY = value / measured;
    }
    pOrientationChanged = true;
}

double DisplayObject::maxSize() {
    const Rectangle outline = getBounds(parent());
    return outline.width > outline.height ? outline.width : outline.height;
}

// The pivot is in the object's own coordinates. Bounds from -10 with a width of 40 give -10 for
// "left", 10 for "center" and 30 for "right". The position is left alone, so the content shifts
// until the new pivot lies on it.
void DisplayObject::alignPivot(std::string_view hAlign, std::string_view vAlign) {
    pOrientationChanged = true;
    const Rectangle own = boundsInOwnSpace();
    if (hAlign == "left") {
        mPivotX = own.x;
    } else if (hAlign == "center") {
        mPivotX = own.x + own.width / 2;
    } else if (hAlign == "right") {
        mPivotX = own.x + own.width;
    } else {
        throw ArgumentError("Invalid horizontal alignment: " + std::string(hAlign));
    }
    if (vAlign == "top") {
        mPivotY = own.y;
    } else if (vAlign == "center") {
        mPivotY = own.y + own.height / 2;
    } else if (vAlign == "bottom") {
        mPivotY = own.y + own.height;
    } else {
        throw ArgumentError("Invalid vertical alignment: " + std::string(vAlign));
    }
}

Ref<DisplayObject> DisplayObject::hitTest(const Point& localPoint, bool forTouch) {
    // Visibility and touchability count only for touches; other callers can hit hidden objects.
    if (forTouch && (!pVisible || !touchable)) {
        return nullptr;
    }
    if (mMask && !hitTestMask(localPoint)) {
        return nullptr;
    }
    const Rectangle own = boundsInOwnSpace();
    // All four edges belong to the object, so with bounds from 0 to 10 both 0 and 10 are hits.
    const bool inside =
        localPoint.x >= own.x && localPoint.x <= own.right() && localPoint.y >= own.y && localPoint.y <= own.bottom();
    return inside ? Ref<DisplayObject>(this) : nullptr;
}

bool DisplayObject::hitTestMask(const Point& localPoint) {
    if (!mMask) {
        return false;
    }
    Point maskPoint;
    if (mMask->stage() != nullptr) {
        // A mask on the stage has its own place in the tree, so the point is converted through the
        // common ancestor. Any other mask is taken to lie in this object's space, where inverting
        // its own matrix is enough.
        maskPoint = getTransformationMatrix(mMask.get()).transformPoint(localPoint.x, localPoint.y);
    } else {
        Matrix inverse = mMask->transformationMatrix();
        inverse.invert();
        maskPoint = inverse.transformPoint(localPoint.x, localPoint.y);
    }
    return static_cast<bool>(mMask->hitTest(maskPoint, true));
}

void DisplayObject::render(RenderSupport&, double) {
    throw AbstractMethodError();
}

bool DisplayObject::batchAsLeaf(RenderSupport&, double) {
    return false;
}

// Tells every container up to the top, but not this object itself.
void DisplayObject::noteDrawingChanged() {
    for (DisplayObjectContainer* above = parent(); above != nullptr; above = above->parent()) {
        above->onDescendantChanged();
    }
}

void DisplayObject::upload() {
    const Ref<Plovette>& layer = Plovette::current();
    if (!layer || !layer->stage()) {
        return;
    }
    // Holds the object through the brief stay on the stage, so that removing it cannot drop the
    // last reference. Whatever the object does on reaching the stage happens now instead of at its
    // first real use.
    Ref<DisplayObject> self(this);
    Ref<PlovetteStage> stage = layer->stage();
    stage->addChild(self);
    stage->removeChild(self);
}

void DisplayObject::removeFromParent(bool dispose) {
    if (DisplayObjectContainer* up = parent()) {
        // Keeps the container alive until removeChild() has returned. Without a parent, there is
        // nobody to pass the dispose request to, so it is carried out here.
        Ref<DisplayObjectContainer> held(up);
        held->removeChild(Ref<DisplayObject>(this), dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::setParent(DisplayObjectContainer* parent) {
    // Starts at the new parent, so adding an object to itself is caught as well. A cycle would
    // make the upward walks, such as base(), run forever. The check comes before the assignment,
    // so a refusal keeps the old parent; null skips the loop and detaches.
    for (DisplayObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent()) {
        if (ancestor == this) {
            throw ArgumentError(
                "An object cannot be added as a child to itself or one of its children (or children's children, etc.)");
        }
    }
    pParent = Weak<DisplayObjectContainer>(parent);
}

void DisplayObject::dispose() {
    if (hasBeenDisposed) {
        return;
    }
    // Set before anything is released, so that a call coming back here through the filter or the
    // mask returns at once.
    hasBeenDisposed = true;
    if (Ref<FragmentFilter> filter = std::exchange(mFilter, nullptr)) {
        filter->dispose();
    }
    // The mask is disposed of together with the object that wears it; to keep one, take it off
    // with setMask() beforehand.
    if (Ref<DisplayObject> mask = std::exchange(mMask, nullptr)) {
        mask->dispose();
    }
    for (Ref<Signal>* signal : {&mAddedSignal, &mAddedToStageSignal, &mRemovedSignal, &mRemovedFromStageSignal}) {
        if (*signal) {
            Signal::releaseSignal(*signal);
            *signal = nullptr;
        }
    }
    // From here on, the object counts as untransformed in the chains, and changed properties no
    // longer rebuild its matrix.
    mHasMatrix = false;
    pParent = nullptr;
}

void DisplayObject::onContextRestored(const Ref<GpuContext>&) {}

double DisplayObject::getNumberProperty(std::string_view property) const {
    const std::pair<std::string_view, double> values[] = {
        {"x", pX},           {"y", pY},           {"alpha", pAlpha},
        {"scaleX", pScaleX}, {"scaleY", pScaleY}, {"rotation", mRotation},
        {"pivotX", mPivotX}, {"pivotY", mPivotY}, {"skewX", mSkewX},
        {"skewY", mSkewY},   {"scale", pScaleX},
    };
    for (const auto& [name, value] : values) {
        if (name == property) {
            return value;
        }
    }
    // NaN marks a name that is not in the list, width and height included. It compares unequal
    // even to itself, so test for it with std::isnan. "scale" reports the horizontal scale.
    return NAN;
}

// Goes through the ordinary setters, so their clamping, normalizing and change marking apply: an
// "alpha" of 3 is stored as 1. An unknown name changes nothing and returns false.
bool DisplayObject::setNumberProperty(std::string_view property, double value) {
    using Setter = void (DisplayObject::*)(double);
    const std::pair<std::string_view, Setter> setters[] = {
        {"x", &DisplayObject::setX},           {"y", &DisplayObject::setY},
        {"alpha", &DisplayObject::setAlpha},   {"scaleX", &DisplayObject::setScaleX},
        {"scaleY", &DisplayObject::setScaleY}, {"rotation", &DisplayObject::setRotation},
        {"pivotX", &DisplayObject::setPivotX}, {"pivotY", &DisplayObject::setPivotY},
        {"skewX", &DisplayObject::setSkewX},   {"skewY", &DisplayObject::setSkewY},
        {"width", &DisplayObject::setWidth},   {"height", &DisplayObject::setHeight},
        {"scale", &DisplayObject::setScale},
    };
    for (const auto& [name, setter] : setters) {
        if (name == property) {
            (this->*setter)(value);
            return true;
        }
    }
    return false;
}

const std::string& DisplayObject::getContextUniqueId() {
    // The id is drawn on the first request and then kept; an empty string means none has been
    // taken yet, as a printed number is never empty.
    if (mContextId.empty()) {
        mContextId = TakeContextId();
    }
    return mContextId;
}

}  // namespace tl
