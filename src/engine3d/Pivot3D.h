#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/CustomSignal.h"
#include "base/IPropertyTarget.h"
#include "base/Ref.h"
#include "base/Value.h"
#include "base/math/Mat44.h"
#include "base/math/Vec3.h"
#include "engine3d/Bounds3D.h"
#include "engine3d/FrameTrack.h"
#include "engine3d/ISkinChangedListener.h"

namespace tl {

class Collider;
class Material3D;
class Mesh3D;
class Scene3D;

/// A named range of frames of a node's track, played by name.
struct FrameLabel {
    std::string name;
    int32_t from = 0;
    /// One past the last frame.
    int32_t to = 0;
    double frameSpeed = 1;
};

/// How a played label ends: loop, back and forth, or stop at its end.
enum class AnimationMode : int32_t { Loop = 0, PingPong = 1, Stop = 2 };

/// A node of the 3D scene graph: a transform relative to its parent, ordered children, a layer, visibility with an
/// optional lock, user data, and a frame animation clock driven by elapsed milliseconds.
///
/// Angles are degrees with R = Rz·Ry·Rx; the node's own +Z is its forward direction, +Y its up.
class Pivot3D : public virtual Object, public ISkinChangedListener, public IPropertyTarget {
    // What the walks of every frame read (marking transforms stale, recomputing them, the view tests, the layers'
    // visibility), first and together, so that a node costs the walks one cache line rather than several.
    Pivot3D* mParentNode = nullptr;
    std::vector<Ref<Pivot3D>> mChildren;
    Weak<Scene3D> mScene;

protected:
    /// The node's own transform or parent changed since the world transform was last computed. A move marks the
    /// moved node alone: each node below finds at its next read that the world above it moved (`world`).
    mutable bool mWorldDirty = true;
    bool mVisible = true;
    bool mInViewAnswer = false;
    /// Counts the recomputations of the world transform, so that what is derived from it knows when to follow.
    mutable uint32_t mWorldRevision = 0;
    /// The parent's `mWorldRevision` that the world transform was computed from.
    mutable uint32_t mParentWorldRevision = 0;
    /// The count of moves anywhere (`sMoves`) when the world transform was last found current.
    mutable uint64_t mWorldCheckedAt = 0;
    /// The pass of the kept answer of `inView`.
    uint64_t mInViewPass = 0;
    /// Meshes count here the changes of what they draw and of their bounds, so that the scene's layers, which keep
    /// what their walks read of each mesh, know when to read it again.
    uint32_t mDrawRevision = 0;

public:
    /// Milliseconds of frame time per animation frame at frame speed 1.
    static constexpr double ANIMATION_FRAMERATE = 18;

    explicit Pivot3D(std::string_view name = {});
    ~Pivot3D() override;

    std::string name;
    /// Anything the game hangs on the node (loaded models keep their file's user data here).
    Value userData;

    // The tree.
    Ref<Pivot3D> parent() const { return mParent.lock(); }
    bool hasParent() const { return !mParent.expired(); }
    /// Moves the node under `parent` (or out of any with null); a node that follows a bone stops following it
    /// when it leaves one parent.
    virtual void setParent(const Ref<Pivot3D>& parent);
    void addChild(const Ref<Pivot3D>& child);
    void removeChild(const Ref<Pivot3D>& child);
    void removeFromParent();
    /// Detaches every child, the last first; nothing is disposed.
    void RemoveAllChildren();
    const std::vector<Ref<Pivot3D>>& children() const { return mChildren; }
    /// The scene this node is in, or null.
    Ref<Scene3D> scene() const;
    bool inScene() const { return !mScene.expired(); }
    /// The first node of this subtree (itself included) with that name, depth first, later children first.
    virtual Ref<Pivot3D> getChildByName(std::string_view name, int32_t startIndex = 0, bool includeChildren = true,
                                        bool exactMatch = true);

    // Physics.
    /// The node's collider: it takes its position from the node, and is in the scene's physics world while the
    /// node is in a scene.
    const Ref<Collider>& collider() const { return mCollider; }
    void setCollider(const Ref<Collider>& collider);

    // Layers and visibility.
    int32_t layer() const { return mLayer; }
    /// Sets the layer; with `includeChildren` the whole subtree's. Meshes in the scene move to that layer's list.
    void setLayer(int32_t layer, bool includeChildren = true);
    bool visible() const { return mVisible; }
    bool visibilityLocked() const { return _lockVisibility; }
    /// Sets the node's own visibility flag, leaving its children's as they are.
    void setOwnVisibility(bool value) { mVisible = value; }
    /// Hides the subtree, then sets the lock to `lockVisibility`.
    virtual void hide(bool lockVisibility = false);
    /// Clears the lock, then shows the subtree.
    virtual void show();
    /// Whether the node counts as in view of the camera drawing now: its parent's answer, true at the top.
    virtual bool inView();
    /// `inView`, asked once a node in each pass that the scene draws: the meshes below a node share its answer.
    /// Outside a pass, and after anything moved during one, it is asked afresh.
    bool inViewThisPass();
    /// `inViewThisPass` answered by `ask` instead of `inView`, for a caller that knows how the node answers.
    template <class Ask>
    bool inViewThisPassBy(const Ask& ask);
    /// Called by the scene around the drawing of its layers.
    static void BeginViewPass();
    static void EndViewPass();
    /// Drops the answers kept in the pass under way, once a node moved or a mesh's bounds changed.
    static void ForgetViewAnswers();
    /// True when the node is drawn whatever the camera sees.
    virtual bool forceInView() { return false; }
    /// True when the far-to-near pass must not draw the node.
    virtual bool avoidRendering() { return false; }

    // The transform.
    const Mat44& transform() const { return mTransform; }
    void setTransform(const Mat44& transform);
    /// The transform relative to the scene, recomputed when something above changed.
    const Mat44& world() const {
        // Nothing anywhere moved since this node last found its world transform current.
        return mWorldCheckedAt == sMoves ? mWorld : followWorld();
    }
    /// Replaces the world transform, whatever the parent's.
    void setWorld(const Mat44& world);
    double x() const { return mTransform.e03; }
    double y() const { return mTransform.e13; }
    double z() const { return mTransform.e23; }
    void setX(double value);
    void setY(double value);
    void setZ(double value);
    /// Moves the node, in its parent's space or, with `local` false, in world space.
    void setPosition(double x, double y, double z, bool local = true);
    Vec3& getPosition(Vec3& out, bool local = true) const;
    /// Sets the rotation as Euler angles in degrees, keeping position and scale.
    void setRotation(double x, double y, double z);
    /// The rotation as Euler angles in degrees, in its parent's space; y in [-90, 90].
    Vec3& getRotation(Vec3& out) const;
    void setScale(double x, double y, double z);
    Vec3& getScale(Vec3& out, bool local = true) const;
    /// "x", "y" and "z" (in the parent's space), "scale" (uniform; read as x's) and "scaleX" (x alone), for
    /// tweens.
    double getNumberProperty(std::string_view property) const override;
    bool setNumberProperty(std::string_view property, double value) override;
    /// The node's forward (+Z), up (+Y) and right (+X) axes, in its parent's space or in world space, unit length.
    Vec3& getDir(Vec3& out, bool local = true) const;
    Vec3& getUp(Vec3& out, bool local = true) const;
    Vec3& getRight(Vec3& out, bool local = true) const;
    /// Turns about the node's own axis by degrees, or about the parent's with `local` false.
    void rotateX(double degrees, bool local = true);
    void rotateY(double degrees, bool local = true);
    void rotateZ(double degrees, bool local = true);
    /// Turns about a given axis by degrees: the node's own axis, or with `local` false one of its parent's space;
    /// the node's position stays.
    void rotateAxis(double degrees, const Vec3& axis, bool local = true);
    /// Moves along the node's own forward axis, or with `local` false its parent's.
    void translateZ(double distance, bool local = true);
    /// Turns the node so that its forward axis points at a point of its parent's space. `smooth` below 1 turns
    /// only that part of the way from the present orientation.
    void lookAt(double x, double y, double z, const Vec3& up = Vec3(0, 1, 0), double smooth = 1);
    /// Turns the node so that its forward axis points along a direction of its parent's space.
    void setOrientation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0), double smooth = 1);
    /// Identity transform: at the origin, unturned, unscaled.
    void resetTransform();
    /// A point of the node's space in world space, and back.
    Vec3& localToGlobal(const Vec3& point, Vec3& out) const;
    Vec3& globalToLocal(const Vec3& point, Vec3& out) const;

    /// The box around the meshes of this subtree, in this node's own space.
    Bounds3D& getBounds(Bounds3D& out, bool includeChildren = true);

    /// A copy of the subtree: transforms, names, layers and labels are copied, frames and meshes' surfaces shared.
    virtual Ref<Pivot3D> clone();

    // Frame animation.
    /// One transform per frame; empty for a node that is not animated on its own.
    FrameTrack frames;
    std::vector<FrameLabel> labels;
    /// The number of frames the node's clock runs over: its own track's, a skinned mesh's skin's.
    virtual int32_t frameCount() const { return static_cast<int32_t>(frames.size()); }
    /// Adds a label to this node and all its descendants.
    void addLabel(const FrameLabel& label);
    /// Plays a label on this node and all its descendants; nodes without that label or without frames ignore it.
    void gotoAndPlay(std::string_view label, int32_t blendFrames = 0, AnimationMode mode = AnimationMode::Loop);
    /// Stops this node and its descendants at a frame, which they show.
    void gotoAndStop(double frame, int32_t blendFrames = 0);
    void stop();
    /// The same on this node alone, its children left as they are.
    void gotoAndPlayHere(std::string_view label, int32_t blendFrames = 0, AnimationMode mode = AnimationMode::Loop) {
        playLabelHere(label, blendFrames, mode);
    }
    void gotoAndStopHere(double frame, int32_t blendFrames = 0) { stopHere(frame, blendFrames); }
    /// Plays this node's whole track from frame 0, looping, without a label.
    void playWholeTrack();
    /// Sets the frame speed of this node and its descendants.
    void setFrameSpeed(double speed);
    double frameSpeed() const { return mFrameSpeed; }
    double currentFrame() const { return mCurrentFrame; }
    /// The name of the label playing or last played; empty without one.
    const std::string& currentLabel() const;
    bool isPlaying() const { return mPlaying; }
    /// 1 outside a blend; from 0 to 1 while the pose held at the last request is mixed out.
    double blendValue() const { return mBlendValue; }
    bool isBlending() const { return mBlending; }
    /// While held, the clocks of this node and its descendants run on (labels end, loop and complete as before) but
    /// their poses are not put on them, so that a model nobody sees does not move its bones; when the hold ends each
    /// node takes the pose of its current frame at once.
    void holdPose(bool held);
    bool poseHeld() const { return mPoseHeld; }
    /// Raised after the scene's update when a label ended, looped or turned, while the node is in a scene.
    const Ref<CustomSignal<Ref<Pivot3D>>>& animationComplete();
    /// Raised once, when the node is disposed.
    const Ref<CustomSignal<Ref<Pivot3D>>>& unload();
    /// The two frames of a track of `count` frames that the current frame lies between, and how far: the range's
    /// next frame, wrapping in loop mode; a stopped node shows its whole frame.
    bool frameNeighbours(int32_t count, int32_t& first, int32_t& next, double& fraction) const;
    /// One step of the frame animation, with the frame clock's time and the elapsed milliseconds.
    virtual void update(double time, double deltaTime);

    // Bone attachment.
    /// Makes the node follow the bone called `name` of the skinned `mesh`.
    void AttachToBone(const Ref<Mesh3D>& mesh, std::string_view name, bool autoLayer = false);
    void OnSkinChanged() override;
    bool IsAttachedToBone() const { return static_cast<bool>(mAttachedMeshBone); }
    /// Stops following and puts the saved transform back.
    void CleanBoneAttachments();

    /// Whether the node is in its scene's update list.
    bool inUpdateList() const { return mInUpdateList; }

    /// Releases the node and its subtree; runs once.
    virtual void dispose();
    bool hasBeenDisposed = false;

protected:
    /// The visibility walk of `hide` and `show`.
    void setVisible(bool value);
    /// Called when the node joins or leaves a scene (its subtree follows); meshes join the render list here.
    virtual void addedToScene(const Ref<Scene3D>& scene);
    virtual void removedFromScene(const Ref<Scene3D>& scene);
    /// Copies this node's own state (not its children) into a clone.
    virtual void copyInto(Pivot3D& target) const;
    /// Draws this node alone; meshes draw their surfaces.
    virtual void drawSelf(Scene3D& /*scene*/, Material3D* /*material*/) {}
    /// Puts the node's pose at the current frame, mixed with the blend pose.
    virtual void applyFramePose();
    /// Captures the pose that a blend mixes out.
    virtual void captureBlendPose();
    /// Notes that the node's own transform or its parent changed.
    void markWorldDirty();
    /// Adds clones of the children to a clone.
    void cloneSubtreeInto(Pivot3D& target);
    /// Records a completion for delivery after the scene's update.
    void recordCompletion();

    Mat44 mTransform;
    mutable Mat44 mWorld;
    int32_t mLayer = 0;
    bool _lockVisibility = false;

    double mCurrentFrame = 0;
    double mFrameSpeed = 1;
    int32_t mRangeFrom = 0;
    int32_t mRangeTo = 0;
    bool mHasRange = false;
    bool mPlaying = false;
    bool mBlending = false;
    bool mPoseHeld = false;
    bool mPoseOwed = false;
    double mBlendValue = 1;
    int32_t mBlendFrames = 0;
    AnimationMode mAnimationMode = AnimationMode::Loop;
    int32_t mCurrentLabel = -1;
    Mat44 mBlendPose;

    Mat44 mBoneDefaultTransform;
    Weak<Mesh3D> mAttachedMesh;
    Ref<Pivot3D> mAttachedMeshBone;

private:
    friend class Scene3D;
    friend class Mesh3D;
    /// Recomputes the world transform where this node or one above it moved since it was last computed.
    const Mat44& followWorld() const;
    void joinScene(const Ref<Scene3D>& scene);
    void leaveScene();
    void detachChild(Pivot3D* child);
    void setLocalAxes(const double (&rotation)[9], bool keepScale);
    void playLabelHere(std::string_view label, int32_t blendFrames, AnimationMode mode);
    void stopHere(double frame, int32_t blendFrames);
    void advanceFrame(double deltaTime);
    /// `applyFramePose`, or, while the pose is held, a note that it is owed.
    void poseUnlessHeld();

    /// Counts the moves of all nodes: a world transform found current since the last move is current still.
    static inline uint64_t sMoves = 1;
    /// The pass whose answers of `inView` are kept; 0 outside a pass, when every question is answered afresh.
    static inline uint64_t sViewPass = 0;
    static inline uint64_t sViewPassesBegun = 0;

    /// The parent as a watched reference; `mParentNode` is the same node for the walks, cleared by its destructor.
    Weak<Pivot3D> mParent;
    Ref<Collider> mCollider;
    bool mInUpdateList = false;
    Ref<CustomSignal<Ref<Pivot3D>>> mAnimationComplete;
    Ref<CustomSignal<Ref<Pivot3D>>> mUnload;
};

template <class Ask>
bool Pivot3D::inViewThisPassBy(const Ask& ask) {
    if (sViewPass == 0) {
        return ask();
    }
    if (mInViewPass != sViewPass) {
        // A node that moves while answering begins a new pass: the answer is then kept for the old one alone.
        const uint64_t pass = sViewPass;
        mInViewAnswer = ask();
        mInViewPass = pass;
    }
    return mInViewAnswer;
}

}  // namespace tl
