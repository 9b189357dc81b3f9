/*
 * Implements the scene graph node: a named tree with local transforms, lazily computed world
 * matrices, layers and visibility, frame animation, and attachment to a skeleton's bone. A change
 * to a transform goes into mTransform and marks the node through markWorldDirty; the world matrix
 * is worked out later, when followWorld runs. Parents own their children, and setParent is the one
 * route by which a node changes place, so child lists, parent links and scene membership move
 * together. Animation runs from update through advanceFrame and poseUnlessHeld to applyFramePose,
 * which writes the chosen pose back as the local transform.
 */
#include "engine3d/Pivot3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine3d/Collider.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/detail/GlmMath.h"
#include "engine3d/skin/SkinModifier.h"

namespace tl {

using engine3d::FromGlm;
using engine3d::ToGlm;

namespace {

// Axis lengths at or below this count as zero, so no code here divides by them or normalizes them.
constexpr double PIVOT_AXIS_EPSILON = 1e-12;

/// The one explicit stack shared by the name search and the visibility walk; neither calls out while it runs.
std::vector<Pivot3D*>& PivotTraversalStack() {
    // Allocated once and not destroyed, so it stays usable during static destruction, and its
    // capacity is reused from walk to walk. Each user clears it first, so two walks must not
    // overlap.
    static auto* stack = new std::vector<Pivot3D*>();
    return *stack;
}

// glm stores matrices by column, so indexing gives a whole axis; the conversion to three
// components drops w.
glm::dvec3 PivotAxis(const Mat44& m, int column) {
    const glm::dmat4 g = ToGlm(m);
    return glm::dvec3(g[column]);
}

/// The length of a column of a transform, worked out as `glm::length` works it out.
double PivotColumnLength(const Mat44& m, int column) {
    // Each pointer starts a row and is indexed by column, which relies on Mat44 keeping the first
    // three elements of a row next to each other in memory.
    const double* rows[3] = {&m.e00, &m.e10, &m.e20};
    const double x = rows[0][column];
    const double y = rows[1][column];
    const double z = rows[2][column];
    return std::sqrt(x * x + y * y + z * z);
}

// A collapsed axis comes back as it is, close to zero, instead of as NaN from a division by zero.
// Callers therefore cannot count on length 1 for a node scaled to nothing.
Vec3& PivotUnitAxis(const Mat44& m, int column, Vec3& out) {
    glm::dvec3 axis = PivotAxis(m, column);
    const double length = glm::length(axis);
    if (length > PIVOT_AXIS_EPSILON) {
        axis /= length;
    }
    return engine3d::FromGlm(axis, out);
}

}  // namespace

Pivot3D::Pivot3D(std::string_view name) : name(name) {}

Pivot3D::~Pivot3D() {
    // Children that others still hold keep no way up to a node that is gone.
    for (const Ref<Pivot3D>& child : mChildren) {
        // mParentNode is a plain pointer and would dangle, while the weak mParent expires by
        // itself. The test leaves alone a child that already points at another parent.
        if (child->mParentNode == this) {
            child->mParentNode = nullptr;
        }
    }
}

// The tree.

Ref<Scene3D> Pivot3D::scene() const {
    return mScene.lock();
}

// Moves the node with its subtree and leaves mTransform alone, so the world position changes with
// the new parent. A null parent detaches. Giving the present parent again, or the node itself,
// does nothing.
void Pivot3D::setParent(const Ref<Pivot3D>& parent) {
    const Ref<Pivot3D> oldParent = mParent.lock();
    if (oldParent == parent || parent.get() == this) {
        return;
    }
    // The old parent's list may hold the last reference; without this one, detachChild could
    // destroy the node in the middle of the move.
    Ref<Pivot3D> self(this);
    // Runs before the move and puts the bone-relative transform back. A node that had no parent
    // keeps its attachment when it gets its first one.
    if (oldParent && IsAttachedToBone()) {
        CleanBoneAttachments();
    }
    if (oldParent) {
        oldParent->detachChild(this);
    }
    mParent = Weak<Pivot3D>(parent);
    mParentNode = parent.get();
    const Ref<Scene3D> newScene = parent ? parent->scene() : nullptr;
    // A move within one scene skips both leaving and joining, so update list and collider
    // registrations stay. Otherwise the old scene is left before the new one is joined, because
    // joinScene returns at once for a node that is still in a scene.
    if (scene() != newScene) {
        leaveScene();
    }
    if (parent) {
        parent->mChildren.push_back(self);
        if (newScene && !inScene()) {
            joinScene(newScene);
        }
    }
    // The answers of the pass that followed the old parent go, also when the world was stale already.
    ForgetViewAnswers();
    markWorldDirty();
}

void Pivot3D::addChild(const Ref<Pivot3D>& child) {
    if (child) {
        child->setParent(Ref<Pivot3D>(this));
    }
}

void Pivot3D::removeChild(const Ref<Pivot3D>& child) {
    // Only a direct child is detached; a deeper descendant or a stranger is ignored.
    if (child && child->mParent.lock().get() == this) {
        child->setParent(nullptr);
    }
}

void Pivot3D::removeFromParent() {
    setParent(nullptr);
}

void Pivot3D::RemoveAllChildren() {
    while (!mChildren.empty()) {
        // The copy keeps the child alive while setParent erases its entry from mChildren, which is
        // also what ends the loop.
        const Ref<Pivot3D> child = mChildren.back();
        child->setParent(nullptr);
    }
}

void Pivot3D::detachChild(Pivot3D* child) {
    const auto found = std::find_if(mChildren.begin(), mChildren.end(),
                                    [child](const Ref<Pivot3D>& each) { return each.get() == child; });
    if (found != mChildren.end()) {
        mChildren.erase(found);
    }
}

// Goes from parent to children, with mScene set before the hook so that addedToScene already sees
// the node as inside. The loop indexes and rereads the size at each step, so it holds no iterator
// that a change to the list could invalidate.
void Pivot3D::joinScene(const Ref<Scene3D>& scene) {
    if (inScene()) {
        return;
    }
    mScene = Weak<Scene3D>(scene);
    addedToScene(scene);
    for (size_t index = 0; index < mChildren.size(); ++index) {
        mChildren[index]->joinScene(scene);
    }
}

// The reverse of joinScene: children leave first, last to first, and mScene is cleared only after
// removedFromScene has run.
void Pivot3D::leaveScene() {
    const Ref<Scene3D> scene = mScene.lock();
    if (!scene) {
        return;
    }
    for (size_t index = mChildren.size(); index-- > 0;) {
        mChildren[index]->leaveScene();
    }
    removedFromScene(scene);
    mScene = nullptr;
}

void Pivot3D::addedToScene(const Ref<Scene3D>& scene) {
    // The play flags survive a stay outside any scene, so a node that was animating is put back on
    // the update list when it joins again.
    if (mPlaying || mBlending) {
        scene->addToUpdateList(Ref<Pivot3D>(this));
    }
    if (mCollider) {
        scene->addCollider(mCollider);
    }
}

void Pivot3D::removedFromScene(const Ref<Scene3D>& scene) {
    scene->removeFromUpdateList(Ref<Pivot3D>(this));
    if (mCollider) {
        scene->removeCollider(mCollider);
    }
}

void Pivot3D::setCollider(const Ref<Collider>& collider) {
    const Ref<Scene3D> inside = scene();
    // The old collider must be taken out of the scene before mCollider is overwritten, as
    // afterwards nothing here refers to it.
    if (mCollider && inside) {
        inside->removeCollider(mCollider);
    }
    mCollider = collider;
    if (!mCollider) {
        return;
    }
    // The collider gets its node and one update before the scene sees it, so it is never
    // registered without an owner.
    mCollider->node = Weak<Pivot3D>(this);
    mCollider->update(0);
    if (inside) {
        inside->addCollider(mCollider);
    }
}

// Searches depth first, starting with this node itself. Children are pushed in order and popped
// from the back, so of two siblings with the same name the later one is found first. The two
// unnamed parameters have no effect: the whole subtree is searched. Unnamed nodes never match, and
// a search without exactMatch accepts any name that contains the wanted text.
Ref<Pivot3D> Pivot3D::getChildByName(std::string_view wanted, int32_t /*startIndex*/, bool /*includeChildren*/,
                                     bool exactMatch) {
    std::vector<Pivot3D*>& stack = PivotTraversalStack();
    stack.clear();
    stack.push_back(this);
    while (!stack.empty()) {
        Pivot3D* node = stack.back();
        stack.pop_back();
        const bool matches =
            !node->name.empty() && (exactMatch ? node->name == wanted : node->name.find(wanted) != std::string::npos);
        if (matches) {
            stack.clear();
            return Ref<Pivot3D>(node);
        }
        for (const Ref<Pivot3D>& child : node->mChildren) {
            stack.push_back(child.get());
        }
    }
    return nullptr;
}

// Layers and visibility.

void Pivot3D::setLayer(int32_t layer, bool includeChildren) {
    if (mLayer != layer) {
        const int32_t oldLayer = mLayer;
        mLayer = layer;
        if (const Ref<Scene3D> scene = mScene.lock()) {
            // The scene is told after mLayer has changed, so it can read the new layer from the
            // node and needs only the old one as an argument.
            scene->onLayerChanged(Ref<Pivot3D>(this), oldLayer);
        }
    }
    // Runs even when this node already had the layer, since its descendants may still be on
    // others.
    if (includeChildren) {
        for (size_t index = 0; index < mChildren.size(); ++index) {
            mChildren[index]->setLayer(layer, true);
        }
    }
}

void Pivot3D::setVisible(bool value) {
    // A lock on the starting node stops the whole call, descendants included. A lock met further
    // down protects that node alone; the walk goes on to its children.
    if (_lockVisibility) {
        return;
    }
    std::vector<Pivot3D*>& stack = PivotTraversalStack();
    stack.clear();
    stack.push_back(this);
    while (!stack.empty()) {
        Pivot3D* node = stack.back();
        stack.pop_back();
        if (!node->_lockVisibility) {
            node->mVisible = value;
        }
        // Applied last, so a node that forces itself into view stays visible even when the call
        // hides the subtree and even when it is locked.
        if (node->forceInView()) {
            node->mVisible = true;
        }
        for (const Ref<Pivot3D>& child : node->mChildren) {
            stack.push_back(child.get());
        }
    }
}

void Pivot3D::hide(bool lockVisibility) {
    // Hiding has to come before locking, as setVisible does nothing on a locked node. show() uses
    // the opposite order for the same reason.
    setVisible(false);
    _lockVisibility = lockVisibility;
}

void Pivot3D::show() {
    _lockVisibility = false;
    setVisible(true);
}

// Climbs by asking the parent, which asks its own parent in turn; a node without a parent answers
// true. The node's own visible flag is not looked at here.
bool Pivot3D::inView() {
    // The parent outlives the question: it holds this node.
    Pivot3D* parent = mParentNode;
    return !parent || parent->inViewThisPass();
}

bool Pivot3D::inViewThisPass() {
    return inViewThisPassBy([this] { return inView(); });
}

void Pivot3D::BeginViewPass() {
    // The counter only grows and EndViewPass leaves it alone, so a pass does not get the number of
    // an earlier one: with 7 begun, the next pass is 8, and one begun after it is 9. Zero stands
    // for no pass.
    sViewPass = ++sViewPassesBegun;
}

void Pivot3D::EndViewPass() {
    sViewPass = 0;
}

void Pivot3D::ForgetViewAnswers() {
    if (sViewPass != 0) {
        // Takes a fresh number in the middle of the pass, so answers kept under the old number no
        // longer count. Outside a pass there is nothing to drop, and starting one here would leave
        // it open.
        BeginViewPass();
    }
}

// The transform.

void Pivot3D::markWorldDirty() {
    // A node still marked has not been read since: nothing below it has been found current since it moved either.
    if (mWorldDirty) {
        return;
    }
    // sMoves is shared by all nodes and counts changes; followWorld stores it in mWorldCheckedAt
    // to note when a matrix was last found current.
    ++sMoves;
    mWorldDirty = true;
    ForgetViewAnswers();
}

void Pivot3D::setTransform(const Mat44& transform) {
    mTransform = transform;
    markWorldDirty();
}

// Brings the chain above up to date first, then recomputes only if this node was marked or the
// parent's revision differs from the one last used. A moved parent thus need not visit its
// descendants: when its revision goes from 4 to 5, a child that stored 4 recomputes at its next
// read, even though its own flag is clear.
const Mat44& Pivot3D::followWorld() const {
    // The parent outlives the question: it holds this node.
    const Pivot3D* parent = mParentNode;
    if (parent) {
        // Must come before the revision test, because this call may itself raise
        // parent->mWorldRevision.
        const Mat44& above = parent->world();
        if (mWorldDirty || mParentWorldRevision != parent->mWorldRevision) {
            mWorld = engine3d::Multiply(above, mTransform);
            mParentWorldRevision = parent->mWorldRevision;
            mWorldDirty = false;
            ++mWorldRevision;
        }
    } else if (mWorldDirty) {
        mWorld = mTransform;
        mWorldDirty = false;
        ++mWorldRevision;
    }
    mWorldCheckedAt = sMoves;
    return mWorld;
}

void Pivot3D::setWorld(const Mat44& world) {
    const Ref<Pivot3D> parent = mParent.lock();
    // Solves parent * local = world for local. Under an unrotated, unscaled parent at x = 10, a
    // world x of 12 is stored as a local x of 2. The parent's world matrix has to be invertible.
    setTransform(parent ? FromGlm(glm::inverse(ToGlm(parent->world())) * ToGlm(world)) : world);
}

void Pivot3D::setX(double value) {
    mTransform.e03 = value;
    markWorldDirty();
}

void Pivot3D::setY(double value) {
    mTransform.e13 = value;
    markWorldDirty();
}

void Pivot3D::setZ(double value) {
    mTransform.e23 = value;
    markWorldDirty();
}

void Pivot3D::setPosition(double x, double y, double z, bool local) {
    glm::dvec3 position(x, y, z);
    const Ref<Pivot3D> parent = mParent.lock();
    if (!local && parent) {
        // The w of 1 makes the parent's translation count, as a position needs; a direction would
        // take 0.
        position = glm::dvec3(glm::inverse(ToGlm(parent->world())) * glm::dvec4(position, 1));
    }
    mTransform.e03 = position.x;
    mTransform.e13 = position.y;
    mTransform.e23 = position.z;
    markWorldDirty();
}

Vec3& Pivot3D::getPosition(Vec3& out, bool local) const {
    // A disposed node leaves out untouched, so the caller keeps the values it passed in.
    if (hasBeenDisposed) {
        return out;
    }
    const Mat44& m = local ? mTransform : world();
    return out.init(m.e03, m.e13, m.e23);
}

// Takes the rotation row by row and leaves the translation alone. Scale belongs to columns, the
// local axes: with scale (2, 1, 1) and a quarter turn about z, the first column (0, 1, 0) is
// stored as (0, 2, 0). Without keepScale the scale becomes that of the given matrix.
void Pivot3D::setLocalAxes(const double (&rotation)[9], bool keepScale) {
    Vec3 scale(1, 1, 1);
    if (keepScale) {
        // Read before the loop below overwrites the columns it is measured from.
        getScale(scale);
    }
    const double factors[3] = {scale.x, scale.y, scale.z};
    double* rows[3] = {&mTransform.e00, &mTransform.e10, &mTransform.e20};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            rows[row][column] = rotation[row * 3 + column] * factors[column];
        }
    }
    markWorldDirty();
}

void Pivot3D::setRotation(double x, double y, double z) {
    const glm::dmat3 r = engine3d::RotationFromEuler(x, y, z);
    double rotation[9];
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // glm indexes column first, so the swap turns its matrix into the row order
            // setLocalAxes expects.
            rotation[row * 3 + column] = r[column][row];
        }
    }
    setLocalAxes(rotation, true);
}

Vec3& Pivot3D::getRotation(Vec3& out) const {
    // Decomposing separates the scale from the rotation, so the angles of a scaled node are not
    // distorted by it.
    const engine3d::Decomposed parts = engine3d::Decompose(ToGlm(mTransform));
    return engine3d::FromGlm(engine3d::EulerFromRotation(glm::mat3_cast(parts.rotation)), out);
}

// Sets the scale outright instead of multiplying the present one: a column (0, 3, 0) with factor 2
// becomes (0, 2, 0). A collapsed column has no direction left and restarts from its unit axis, so
// a node scaled to zero can be scaled up again.
void Pivot3D::setScale(double x, double y, double z) {
    glm::dmat4 m = ToGlm(mTransform);
    const double factors[3] = {x, y, z};
    for (int axis = 0; axis < 3; ++axis) {
        glm::dvec3 column(m[axis]);
        const double length = glm::length(column);
        column = length > PIVOT_AXIS_EPSILON ? column / length : glm::dvec3(axis == 0, axis == 1, axis == 2);
        m[axis] = glm::dvec4(column * factors[axis], 0);
    }
    setTransform(FromGlm(m));
}

// Column lengths carry no sign, so a mirrored axis reads as a positive scale.
Vec3& Pivot3D::getScale(Vec3& out, bool local) const {
    const Mat44& m = local ? mTransform : world();
    return out.init(PivotColumnLength(m, 0), PivotColumnLength(m, 1), PivotColumnLength(m, 2));
}

Vec3& Pivot3D::getDir(Vec3& out, bool local) const {
    return PivotUnitAxis(local ? mTransform : world(), 2, out);
}

Vec3& Pivot3D::getUp(Vec3& out, bool local) const {
    return PivotUnitAxis(local ? mTransform : world(), 1, out);
}

Vec3& Pivot3D::getRight(Vec3& out, bool local) const {
    return PivotUnitAxis(local ? mTransform : world(), 0, out);
}

void Pivot3D::rotateAxis(double degrees, const Vec3& axis, bool local) {
    glm::dvec3 direction = ToGlm(axis);
    if (glm::length(direction) <= PIVOT_AXIS_EPSILON) {
        return;
    }
    direction = glm::normalize(direction);
    const glm::dmat4 turn = glm::rotate(glm::dmat4(1), glm::radians(degrees), direction);
    glm::dmat4 m = ToGlm(mTransform);
    // Multiplying on the right turns about the node's own axes, and the position stays because the
    // turn has no translation. On the left it turns about the parent's axes and would swing the
    // node around the parent's origin: from (5, 0, 0), 90 degrees about z would lead to (0, 5, 0).
    // Taking the position out and putting it back makes the node turn in place.
    if (local) {
        m = m * turn;
    } else {
        const glm::dvec4 position = m[3];
        m[3] = glm::dvec4(0, 0, 0, 1);
        m = turn * m;
        m[3] = position;
    }
    setTransform(FromGlm(m));
}

void Pivot3D::rotateX(double degrees, bool local) {
    rotateAxis(degrees, Vec3(1, 0, 0), local);
}

void Pivot3D::rotateY(double degrees, bool local) {
    rotateAxis(degrees, Vec3(0, 1, 0), local);
}

void Pivot3D::rotateZ(double degrees, bool local) {
    rotateAxis(degrees, Vec3(0, 0, 1), local);
}

void Pivot3D::translateZ(double distance, bool local) {
    Vec3 axis(0, 0, 1);
    if (local) {
        // The direction has unit length whatever the node's scale, so distance is not stretched by
        // it.
        getDir(axis);
    }
    setPosition(x() + axis.x * distance, y() + axis.y * distance, z() + axis.z * distance);
}

void Pivot3D::lookAt(double x, double y, double z, const Vec3& up, double smooth) {
    // The target is compared with x(), y() and z(), so it must be given in the same space as
    // those.
    setOrientation(Vec3(x - this->x(), y - this->y(), z - this->z()), up, smooth);
}

// Turns the z axis to forward, builds x as up cross z and y as z cross x, and keeps the scale.
// Forward (0, 0, 1) with up (0, 1, 0) gives x = (1, 0, 0) and y = (0, 1, 0), no rotation. A
// forward of no length changes nothing.
void Pivot3D::setOrientation(const Vec3& forward, const Vec3& up, double smooth) {
    glm::dvec3 zAxis = ToGlm(forward);
    if (glm::length(zAxis) <= PIVOT_AXIS_EPSILON) {
        return;
    }
    zAxis = glm::normalize(zAxis);
    glm::dvec3 xAxis = glm::cross(ToGlm(up), zAxis);
    if (glm::length(xAxis) <= PIVOT_AXIS_EPSILON) {
        // Looking along the up vector: keep the present right axis as far as it allows.
        xAxis = glm::cross(glm::cross(zAxis, PivotAxis(mTransform, 0)), zAxis);
        if (glm::length(xAxis) <= PIVOT_AXIS_EPSILON) {
            // Last resort when the right axis is parallel to zAxis or collapsed: take a fixed axis
            // that cannot be parallel to it. World x serves unless zAxis leans strongly along x,
            // and then world z does.
            xAxis = glm::abs(zAxis.x) < 0.9 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 0, 1);
            xAxis = glm::cross(glm::cross(zAxis, xAxis), zAxis);
        }
    }
    xAxis = glm::normalize(xAxis);
    const glm::dvec3 yAxis = glm::cross(zAxis, xAxis);
    glm::dquat target = glm::quat_cast(glm::dmat3(xAxis, yAxis, zAxis));
    // From 1 upwards the node turns at once. Below that it covers the given share of the arc, so
    // 0.25 goes a quarter of the way and 0 or less keeps the present rotation.
    if (smooth < 1) {
        const glm::dquat present = engine3d::Decompose(ToGlm(mTransform)).rotation;
        target = glm::slerp(present, target, std::max(0.0, smooth));
    }
    const glm::dmat3 r = glm::mat3_cast(target);
    double rotation[9];
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            rotation[row * 3 + column] = r[column][row];
        }
    }
    setLocalAxes(rotation, true);
}

void Pivot3D::resetTransform() {
    setTransform(Mat44());
}

Vec3& Pivot3D::localToGlobal(const Vec3& point, Vec3& out) const {
    // The sums in the order of glm's matrix and vector product, which the rest of the engine uses.
    const Mat44& m = world();
    return out.init((m.e00 * point.x + m.e01 * point.y) + (m.e02 * point.z + m.e03),
                    (m.e10 * point.x + m.e11 * point.y) + (m.e12 * point.z + m.e13),
                    (m.e20 * point.x + m.e21 * point.y) + (m.e22 * point.z + m.e23));
}

Vec3& Pivot3D::globalToLocal(const Vec3& point, Vec3& out) const {
    return engine3d::FromGlm(glm::dvec3(glm::inverse(ToGlm(world())) * glm::dvec4(ToGlm(point), 1)), out);
}

// Gives a box in this node's own space by moving the eight corners of each mesh's box there, so a
// rotated child adds the box around its box, not a tight fit. Without includeChildren only this
// node counts, and one that is not a mesh adds no points.
Bounds3D& Pivot3D::getBounds(Bounds3D& out, bool includeChildren) {
    out.reset();
    const glm::dmat4 toOwnSpace = glm::inverse(ToGlm(world()));
    // A list of its own rather than the shared stack, because bounds() and world() are called
    // during the walk.
    std::vector<Pivot3D*> pending{this};
    while (!pending.empty()) {
        Pivot3D* node = pending.back();
        pending.pop_back();
        if (auto* mesh = dynamic_cast<Mesh3D*>(node)) {
            const Bounds3D& local = mesh->bounds();
            if (!local.empty) {
                const glm::dmat4 toHere = toOwnSpace * ToGlm(mesh->world());
                for (int corner = 0; corner < 8; ++corner) {
                    // Each bit of corner picks min or max for one axis: corner 5 is binary 101,
                    // which takes max.x, min.y and max.z.
                    const glm::dvec4 point((corner & 1) ? local.max.x : local.min.x,
                                           (corner & 2) ? local.max.y : local.min.y,
                                           (corner & 4) ? local.max.z : local.min.z, 1);
                    const glm::dvec3 moved(toHere * point);
                    out.addPoint(moved.x, moved.y, moved.z);
                }
            }
        }
        if (includeChildren || node == this) {
            for (const Ref<Pivot3D>& child : node->mChildren) {
                if (includeChildren) {
                    pending.push_back(child.get());
                }
            }
        }
    }
    out.finish();
    return out;
}

// Copies.

void Pivot3D::copyInto(Pivot3D& target) const {
    target.name = name;
    target.userData = userData;
    target.mTransform = mTransform;
    target.mLayer = mLayer;
    target.mVisible = mVisible;
    target.frames = frames;
    target.labels = labels;
    target.mFrameSpeed = mFrameSpeed;
    target.mCurrentFrame = mCurrentFrame;
    // mTransform was written directly, so the target has to be marked by hand.
    target.markWorldDirty();
}

void Pivot3D::cloneSubtreeInto(Pivot3D& target) {
    for (const Ref<Pivot3D>& child : mChildren) {
        // Each child makes its copy through its own clone(), and addChild appends, so sibling
        // order is kept.
        target.addChild(child->clone());
    }
}

Ref<Pivot3D> Pivot3D::clone() {
    auto copy = New<Pivot3D>();
    copyInto(*copy);
    cloneSubtreeInto(*copy);
    return copy;
}

// Frame animation.

void Pivot3D::addLabel(const FrameLabel& label) {
    auto existing =
        std::find_if(labels.begin(), labels.end(), [&](const FrameLabel& each) { return each.name == label.name; });
    // A label of the same name is replaced in its slot, so an index held in mCurrentLabel still
    // points at the same name.
    if (existing != labels.end()) {
        *existing = label;
    } else {
        labels.push_back(label);
    }
    for (const Ref<Pivot3D>& child : mChildren) {
        child->addLabel(label);
    }
}

// Nodes that lack the label or have no frames stay as they are, but their children are still
// asked.
void Pivot3D::gotoAndPlay(std::string_view label, int32_t blendFrames, AnimationMode mode) {
    playLabelHere(label, blendFrames, mode);
    for (size_t index = 0; index < mChildren.size(); ++index) {
        mChildren[index]->gotoAndPlay(label, blendFrames, mode);
    }
}

// Affects this node only, unlike gotoAndPlay, and takes the first pose at once instead of at the
// next update.
void Pivot3D::playWholeTrack() {
    if (frameCount() == 0) {
        return;
    }
    mCurrentLabel = -1;
    mHasRange = false;
    mCurrentFrame = 0;
    mAnimationMode = AnimationMode::Loop;
    mPlaying = true;
    mBlending = false;
    mBlendValue = 1;
    applyFramePose();
    if (const Ref<Scene3D> scene = mScene.lock()) {
        scene->addToUpdateList(Ref<Pivot3D>(this));
    }
}

void Pivot3D::playLabelHere(std::string_view label, int32_t blendFrames, AnimationMode mode) {
    const auto found =
        std::find_if(labels.begin(), labels.end(), [&](const FrameLabel& each) { return each.name == label; });
    // Checked before any state changes, so an unknown label does not interrupt what is playing.
    if (found == labels.end() || frameCount() == 0) {
        return;
    }
    mCurrentLabel = static_cast<int32_t>(found - labels.begin());
    mRangeFrom = found->from;
    mRangeTo = found->to;
    mHasRange = true;
    mCurrentFrame = found->from;
    mAnimationMode = mode;
    mPlaying = true;
    if (blendFrames > 0) {
        // Keeps the pose the node stands in now, which the blend starts from; later updates
        // overwrite mTransform.
        captureBlendPose();
        mBlending = true;
        mBlendValue = 0;
        mBlendFrames = blendFrames;
    } else {
        mBlending = false;
        mBlendValue = 1;
    }
    if (const Ref<Scene3D> scene = mScene.lock()) {
        scene->addToUpdateList(Ref<Pivot3D>(this));
    }
}

void Pivot3D::gotoAndStop(double frame, int32_t blendFrames) {
    stopHere(frame, blendFrames);
    for (size_t index = 0; index < mChildren.size(); ++index) {
        mChildren[index]->gotoAndStop(frame, blendFrames);
    }
}

void Pivot3D::stopHere(double frame, int32_t blendFrames) {
    mPlaying = false;
    // A blend still needs updates although the node no longer plays, hence the update list.
    // Without one the pose is taken right here.
    if (blendFrames > 0 && frameCount() > 0) {
        captureBlendPose();
        mBlending = true;
        mBlendValue = 0;
        mBlendFrames = blendFrames;
        if (const Ref<Scene3D> scene = mScene.lock()) {
            scene->addToUpdateList(Ref<Pivot3D>(this));
        }
    } else {
        mBlending = false;
        mBlendValue = 1;
    }
    mCurrentFrame = frame;
    if (!mBlending) {
        poseUnlessHeld();
    }
}

void Pivot3D::stop() {
    mPlaying = false;
}

void Pivot3D::setFrameSpeed(double speed) {
    mFrameSpeed = speed;
    for (size_t index = 0; index < mChildren.size(); ++index) {
        mChildren[index]->setFrameSpeed(speed);
    }
}

const std::string& Pivot3D::currentLabel() const {
    static const std::string none;
    // The index is checked against the present size because labels can shrink or be replaced while
    // it is kept.
    return mCurrentLabel >= 0 && mCurrentLabel < static_cast<int32_t>(labels.size()) ? labels[mCurrentLabel].name
                                                                                     : none;
}

const Ref<CustomSignal<Ref<Pivot3D>>>& Pivot3D::animationComplete() {
    // Made on first request, so a null mAnimationComplete means nobody has asked for it and
    // recordCompletion can skip the work.
    if (!mAnimationComplete) {
        mAnimationComplete = New<CustomSignal<Ref<Pivot3D>>>();
    }
    return mAnimationComplete;
}

const Ref<CustomSignal<Ref<Pivot3D>>>& Pivot3D::unload() {
    if (!mUnload) {
        mUnload = New<CustomSignal<Ref<Pivot3D>>>();
    }
    return mUnload;
}

void Pivot3D::update(double /*time*/, double deltaTime) {
    // Keeps the node alive to the end of the call.
    Ref<Pivot3D> self(this);
    if (mPlaying || mBlending) {
        if (mBlending) {
            // The blend counts updates, not time: with mBlendFrames at 4 the value goes 0.25, 0.5,
            // 0.75, 1. It moves before the pose is taken, so the last step shows the pure clip
            // pose. mBlendFrames is above zero here, as only positive counts switch blending on.
            mBlendValue += 1.0 / mBlendFrames;
            if (mBlendValue >= 1) {
                mBlendValue = 1;
                mBlending = false;
            }
        }
        if (mPlaying) {
            advanceFrame(deltaTime);
        } else {
            poseUnlessHeld();
        }
    }
}

// Moves the frame by elapsed time, handles the end of the range according to the mode, then poses.
// A label's range is used if one is set, otherwise the whole track.
void Pivot3D::advanceFrame(double deltaTime) {
    const int32_t from = mHasRange ? mRangeFrom : 0;
    const int32_t to = mHasRange ? mRangeTo : frameCount();
    const int32_t length = to - from;
    double speed = mFrameSpeed;
    // A range of one point has no length to take a remainder by; fmod with zero would give NaN.
    if (length == 0) {
        mCurrentFrame = from;
    } else {
        // The remainder keeps the step shorter than the range, so one correction is enough after a
        // long pause. In a range of 10 to 20, a step of 23 becomes 3: from 18 the frame goes to
        // 21, and Loop brings it to 11. The sign survives, so a negative speed runs backwards.
        mCurrentFrame += std::fmod(deltaTime / ANIMATION_FRAMERATE * speed, static_cast<double>(length));
    }
    const bool pastEnd = speed >= 0 ? mCurrentFrame >= to : mCurrentFrame < from;
    if (pastEnd) {
        switch (mAnimationMode) {
        case AnimationMode::Loop:
            mCurrentFrame += speed >= 0 ? -length : length;
            break;
        case AnimationMode::Stop:
            // Rests on the boundary itself. With mPlaying off, later updates no longer advance the
            // frame.
            mCurrentFrame = speed >= 0 ? to : from;
            mPlaying = false;
            break;
        case AnimationMode::PingPong:
            mCurrentFrame -= speed;
            mFrameSpeed = -speed;
            break;
        }
        recordCompletion();
    }
    poseUnlessHeld();
}

// While held, the frame count goes on but the transform stays; the debt is only noted. Three
// updates under a hold lead to a single pose on release, at the frame reached by then.
void Pivot3D::poseUnlessHeld() {
    if (mPoseHeld) {
        mPoseOwed = true;
        return;
    }
    mPoseOwed = false;
    applyFramePose();
}

void Pivot3D::holdPose(bool held) {
    if (mPoseHeld != held) {
        // Must change before poseUnlessHeld runs, which would otherwise just note the debt again.
        mPoseHeld = held;
        if (!held && mPoseOwed) {
            poseUnlessHeld();
        }
    }
    for (size_t index = 0; index < mChildren.size(); ++index) {
        mChildren[index]->holdPose(held);
    }
}

void Pivot3D::recordCompletion() {
    const Ref<Scene3D> scene = mScene.lock();
    if (scene && mAnimationComplete && !mAnimationComplete->isEmpty()) {
        // Listeners are not called from here; the scene queues the node. Without a scene, or
        // without listeners, the completion is not recorded.
        scene->queueAnimationComplete(Ref<Pivot3D>(this));
    }
}

// Picks the two frames to mix and the share of the second. With 30 frames, a playing loop from 10
// to 20 and mCurrentFrame at 19.25, first is 19, next wraps to 10 and fraction is 0.25, so the end
// flows into the start. In other modes next stays at first. With no frames it returns false and
// leaves the outputs unset.
bool Pivot3D::frameNeighbours(int32_t count, int32_t& first, int32_t& next, double& fraction) const {
    if (count <= 0) {
        return false;
    }
    // The range comes from a label and may reach beyond this node's track, since addLabel hands
    // the same label to all descendants.
    const int32_t to = mHasRange ? std::min(mRangeTo, count) : count;
    const int32_t from = mHasRange ? std::clamp(mRangeFrom, 0, count - 1) : 0;
    // A node that does not play stands on a whole frame, so a stop at 7.6 shows frame 7.
    const double frame = mPlaying ? mCurrentFrame : std::floor(mCurrentFrame);
    const double clamped = std::clamp(frame, 0.0, static_cast<double>(count - 1));
    first = static_cast<int32_t>(std::floor(clamped));
    next = first + 1;
    if (next >= to || next >= count) {
        next = mAnimationMode == AnimationMode::Loop && mPlaying ? from : first;
    }
    fraction = next == first ? 0 : clamped - first;
    return true;
}

void Pivot3D::applyFramePose() {
    int32_t first = 0;
    int32_t next = 0;
    double fraction = 0;
    if (!frameNeighbours(static_cast<int32_t>(frames.size()), first, next, fraction)) {
        return;
    }
    const Mat44& from = frames[first];
    // With no blend and nothing to mix, the stored frame is used as it is, which spares the
    // interpolation and allows an exact comparison.
    if (mBlendValue >= 1 && (fraction <= 0 || from == frames[next])) {
        // A pose the clip holds leaves the node, and everything below it, as it stands.
        if (from != mTransform) {
            setTransform(from);
        }
        return;
    }
    glm::dmat4 pose = ToGlm(from);
    if (fraction > 0) {
        pose = engine3d::Interpolate(pose, ToGlm(frames[next]), fraction);
    }
    // Second of two mixes: the clip pose is found first, then weighed against the captured one. At
    // 0.25 the node is still three quarters in its old pose.
    if (mBlendValue < 1) {
        pose = engine3d::Interpolate(ToGlm(mBlendPose), pose, mBlendValue);
    }
    setTransform(FromGlm(pose));
}

void Pivot3D::captureBlendPose() {
    mBlendPose = mTransform;
}

// Bone attachment.

void Pivot3D::AttachToBone(const Ref<Mesh3D>& mesh, std::string_view boneName, bool autoLayer) {
    if (!mesh || !mesh->skin()) {
        return;
    }
    const Ref<Pivot3D> bone = mesh->skin()->root()->Pivot3D::getChildByName(boneName);
    if (!bone) {
        return;
    }
    if (autoLayer) {
        const int32_t layer = mesh->layer() + Mesh3D::BONE_ATTACHMENT_LAYER_OFFSET;
        std::vector<Pivot3D*> pending{this};
        while (!pending.empty()) {
            Pivot3D* node = pending.back();
            pending.pop_back();
            // Only this node and the meshes below it change layer; other descendants keep theirs,
            // but the walk still passes through them.
            if (node == this || dynamic_cast<Mesh3D*>(node)) {
                node->mLayer = layer;
            }
            for (const Ref<Pivot3D>& child : node->mChildren) {
                pending.push_back(child.get());
            }
        }
    }
    mAttachedMesh = Weak<Mesh3D>(mesh);
    mAttachedMeshBone = bone;
    const glm::dmat4 boneWorld = ToGlm(bone->world());
    glm::dmat4 own = ToGlm(mTransform);
    for (int axis = 0; axis < 3; ++axis) {
        const double boneScale = glm::length(glm::dvec3(boneWorld[axis]));
        glm::dvec3 column(own[axis]);
        const double length = glm::length(column);
        if (length > PIVOT_AXIS_EPSILON && boneScale > PIVOT_AXIS_EPSILON) {
            // Cancels the bone's scale ahead of the multiplication in OnSkinChanged. With a bone
            // scaled evenly by 2, an axis (3, 0, 0) is stored as (0.5, 0, 0) and comes out with
            // length 1. The translation is not adjusted.
            column = column / length / boneScale;
        }
        own[axis] = glm::dvec4(column, 0);
    }
    mTransform = FromGlm(own);
    // The fixed offset from the bone. Each skin change starts from it and not from mTransform, so
    // placements do not pile up.
    mBoneDefaultTransform = mTransform;
    mesh->AddOnSkinChanged(Ref<ISkinChangedListener>(this));
    // Places the node now, without waiting for the next skin change.
    OnSkinChanged();
}

void Pivot3D::OnSkinChanged() {
    if (!mAttachedMeshBone) {
        return;
    }
    // The bone's world matrix times the offset goes in as the local transform, so any parent's
    // transform still applies on top of it.
    const Mat44 placed = engine3d::Multiply(mAttachedMeshBone->world(), mBoneDefaultTransform);
    // The bone holds its place in most frames of a clip: what hangs on it stays as it stands then.
    if (placed != mTransform) {
        setTransform(placed);
    }
}

void Pivot3D::CleanBoneAttachments() {
    if (!mAttachedMeshBone) {
        return;
    }
    if (const Ref<Mesh3D> mesh = mAttachedMesh.lock()) {
        // The mesh is held weakly and may be gone already; then there is no listener to remove.
        mesh->RemoveOnSkinChanged(Ref<ISkinChangedListener>(this));
    }
    // Restores the offset from the bone, with the axis lengths AttachToBone gave it, not the
    // transform from before the attachment.
    setTransform(mBoneDefaultTransform);
    mBoneDefaultTransform = Mat44();
    mAttachedMesh = nullptr;
    mAttachedMeshBone = nullptr;
}

// Disposal.

void Pivot3D::dispose() {
    if (hasBeenDisposed) {
        return;
    }
    // Set before anything is called, so a listener or child that calls dispose() again returns at
    // once.
    hasBeenDisposed = true;
    Ref<Pivot3D> self(this);
    if (mUnload && !mUnload->isEmpty()) {
        // Sent while parent, children and transform are still in place, so listeners can read
        // them.
        mUnload->dispatch(self);
    }
    while (!mChildren.empty()) {
        const Ref<Pivot3D> child = mChildren.back();
        child->dispose();
        // A child normally removes itself while being disposed. One that was disposed earlier
        // returns at once and would stay in the list, and the loop would never end, so it is
        // detached here.
        if (!mChildren.empty() && mChildren.back() == child) {
            child->setParent(nullptr);
        }
    }
    // Cleared by hand ahead of setParent, so CleanBoneAttachments finds nothing to do and no
    // transform is restored on a node about to be reset.
    if (mAttachedMeshBone) {
        if (const Ref<Mesh3D> mesh = mAttachedMesh.lock()) {
            mesh->RemoveOnSkinChanged(Ref<ISkinChangedListener>(this));
        }
        mAttachedMesh = nullptr;
        mAttachedMeshBone = nullptr;
    }
    setParent(nullptr);
    // setParent returns early for a node without a parent, so a root that is in a scene leaves it
    // only through this call. It comes before mCollider is cleared because removedFromScene needs
    // the collider.
    leaveScene();
    mCollider = nullptr;
    mPlaying = false;
    mBlending = false;
    mTransform = Mat44();
    mWorld = Mat44();
    // The matrix was reset without going through followWorld, so the revision is raised here to
    // show that it changed.
    ++mWorldRevision;
    userData = Value();
    frames.clear();
    labels.clear();
    mCurrentLabel = -1;
    for (Ref<CustomSignal<Ref<Pivot3D>>>* signal : {&mAnimationComplete, &mUnload}) {
        if (*signal) {
            (*signal)->dispose();
            *signal = nullptr;
        }
    }
}

// The name "scale" answers with the x scale alone, even if the axes differ. Unknown names give
// NaN, which a caller must test with isnan, as NaN equals nothing.
double Pivot3D::getNumberProperty(std::string_view property) const {
    if (property == "x") {
        return x();
    }
    if (property == "y") {
        return y();
    }
    if (property == "z") {
        return z();
    }
    if (property == "scale" || property == "scaleX") {
        Vec3 scale;
        return getScale(scale).x;
    }
    if (property == "scaleY") {
        Vec3 scale;
        return getScale(scale).y;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

bool Pivot3D::setNumberProperty(std::string_view property, double value) {
    if (property == "x") {
        setX(value);
    } else if (property == "y") {
        setY(value);
    } else if (property == "z") {
        setZ(value);
    } else if (property == "scale") {
        setScale(value, value, value);
    } else if (property == "scaleX") {
        Vec3 scale;
        // setScale replaces all three factors, so the other two are read first and passed back.
        getScale(scale);
        setScale(value, scale.y, scale.z);
    } else if (property == "scaleY") {
        Vec3 scale;
        getScale(scale);
        setScale(scale.x, value, scale.z);
    } else {
        // An unknown name changes nothing, and the result tells the caller so.
        return false;
    }
    return true;
}

}  // namespace tl
