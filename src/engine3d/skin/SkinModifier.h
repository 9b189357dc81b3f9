#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "base/math/Mat44.h"

namespace tl {

class Material3D;
class Mesh3D;
class Pivot3D;
class Scene3D;
class Surface3D;

/// Deforms a mesh's surfaces by a tree of bones: each vertex follows up to four bones of its surface's bone list
/// (at most 34 a surface). One skin and its bones can serve many meshes: the bones hold one mesh's pose only while
/// that mesh is drawn.
class SkinModifier final : public virtual Object {
public:
    static constexpr int32_t MAX_BONES_PER_SURFACE = 34;
    static constexpr int32_t MATRIX_FLOATS = 16;

    SkinModifier();

    /// The top of the bone tree; bones hang below it.
    const Ref<Pivot3D>& root() const { return mRoot; }
    /// Every bone, each with one transform per animation frame, and its inverse bind matrix.
    const std::vector<Ref<Pivot3D>>& bones() const { return mBones; }
    /// Adds a bone (already placed in the tree) with its inverse bind matrix; returns its index.
    int32_t addBone(const Ref<Pivot3D>& bone, const Mat44& inverseBind);
    /// The bones a surface uses, by index into `bones`; its vertices' skin indices count in this list.
    void setSurfaceBones(int32_t surfaceIndex, std::vector<int32_t> boneIndices);
    const std::vector<int32_t>& surfaceBones(int32_t surfaceIndex) const;
    /// The number of animation frames of the bones' tracks.
    int32_t totalFrames() const { return mTotalFrames; }
    void setTotalFrames(int32_t frames) { mTotalFrames = frames; }
    /// The mesh's transform when it was bound to the bones.
    Mat44 bindTransform;

    /// Whether the bones are nodes of the scene that move by themselves, such as the parts of one model copy that
    /// are drawn together: the skin then neither poses them nor draws their tree, each bone matrix is the bone's
    /// world transform times its inverse bind, and each vertex follows one bone, which places it in the world.
    bool bonesInScene() const { return mBonesInScene; }
    void setBonesInScene(bool value) { mBonesInScene = value; }

    /// True once it has bones and until it is disposed.
    bool isPrepared() const { return !mDisposed && !mBones.empty(); }
    /// Poses every bone for the mesh's current frame and blend.
    void poseFor(Mesh3D& mesh);
    /// Keeps each bone's present pose for the mesh as the pose its blend starts from.
    void capturePoseFor(Mesh3D& mesh);
    /// Poses the bones, draws the bone tree at the mesh, tells the mesh's listeners, then draws its surfaces.
    void draw(Mesh3D& mesh, Scene3D& scene, Material3D* material);
    /// The bone matrices of a surface for the present pose: bone world times inverse bind, 16 floats each. Given the
    /// mesh's world transform, each is the whole world transform of the vertices that follow that bone alone.
    const float* boneMatrices(int32_t surfaceIndex, int32_t& count, const Mat44* meshWorld = nullptr);
    /// Whether each vertex of a surface follows one bone: every weight but the first is 0 and the first is 1.
    static bool FollowsOneBone(const Surface3D& surface);

    /// Empties the bones, the surface bone lists and the inverse bind matrices, and forgets the mesh and poses.
    void dispose();
    bool isDisposed() const { return mDisposed; }

private:
    Mat44 framePose(const Pivot3D& bone, const Mesh3D& mesh) const;

    Ref<Pivot3D> mRoot;
    std::vector<Ref<Pivot3D>> mBones;
    std::vector<Mat44> mInverseBind;
    /// Whether each bone's inverse bind is the identity, as for the parts of a model copy drawn together.
    std::vector<uint8_t> mBoundAtOrigin;
    std::vector<std::vector<int32_t>> mSurfaceBones;
    int32_t mTotalFrames = 0;
    std::vector<float> mMatrices;
    bool mBonesInScene = false;
    bool mDisposed = false;
};

}  // namespace tl
