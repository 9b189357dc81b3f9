/*
 * Poses a bone tree for a mesh and supplies the matrices that its surfaces are skinned with. draw
 * poses the bones from the mesh's frame and blend, draws the tree at the mesh's place, notifies
 * listeners and then draws the surfaces; boneMatrices reads the pose the bones hold at that time.
 * Because meshes can share the bones, a pose is valid only until another mesh is posed. When the
 * bones are scene nodes, posing and tree drawing are skipped.
 */
#include "engine3d/skin/SkinModifier.h"

#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/detail/GlmMath.h"

namespace tl {

using engine3d::FromGlm;
using engine3d::ToGlm;

SkinModifier::SkinModifier() : mRoot(New<Pivot3D>("skin root")) {
    // Room for 34 * 16 = 544 floats, the largest surface's matrices. setSurfaceBones cuts longer
    // lists, which keeps boneMatrices within this buffer.
    mMatrices.resize(static_cast<size_t>(MAX_BONES_PER_SURFACE) * MATRIX_FLOATS);
}

int32_t SkinModifier::addBone(const Ref<Pivot3D>& bone, const Mat44& inverseBind) {
    // The three lists run in parallel and share the returned index, so they must grow together.
    mBones.push_back(bone);
    mInverseBind.push_back(inverseBind);
    mBoundAtOrigin.push_back(inverseBind == Mat44() ? 1 : 0);
    return static_cast<int32_t>(mBones.size()) - 1;
}

void SkinModifier::setSurfaceBones(int32_t surfaceIndex, std::vector<int32_t> boneIndices) {
    if (surfaceIndex < 0) {
        return;
    }
    if (static_cast<int32_t>(mSurfaceBones.size()) <= surfaceIndex) {
        // Surfaces skipped over get empty lists.
        mSurfaceBones.resize(surfaceIndex + 1);
    }
    if (boneIndices.size() > static_cast<size_t>(MAX_BONES_PER_SURFACE)) {
        boneIndices.resize(MAX_BONES_PER_SURFACE);
    }
    mSurfaceBones[surfaceIndex] = std::move(boneIndices);
}

const std::vector<int32_t>& SkinModifier::surfaceBones(int32_t surfaceIndex) const {
    static const std::vector<int32_t> none;
    return surfaceIndex >= 0 && surfaceIndex < static_cast<int32_t>(mSurfaceBones.size()) ? mSurfaceBones[surfaceIndex]
                                                                                          : none;
}

Mat44 SkinModifier::framePose(const Pivot3D& bone, const Mesh3D& mesh) const {
    int32_t first = 0;
    int32_t next = 0;
    double fraction = 0;
    if (!mesh.frameNeighbours(static_cast<int32_t>(bone.frames.size()), first, next, fraction)) {
        return bone.transform();
    }
    // Returning the stored frame unchanged spares an interpolation and its rounding, so a still
    // bone compares equal in poseFor.
    if (fraction <= 0 || bone.frames[first] == bone.frames[next]) {
        return bone.frames[first];
    }
    return FromGlm(engine3d::Interpolate(ToGlm(bone.frames[first]), ToGlm(bone.frames[next]), fraction));
}

void SkinModifier::poseFor(Mesh3D& mesh) {
    if (mBonesInScene) {
        return;
    }
    // Captured poses count only if there is one for each bone. A blend value of 0.25 puts a bone a
    // quarter of the way from its captured pose to its frame pose.
    const bool blending = mesh.blendValue() < 1 && mesh.blendBonePoses.size() == mBones.size();
    for (size_t index = 0; index < mBones.size(); ++index) {
        Pivot3D& bone = *mBones[index];
        Mat44 pose = framePose(bone, mesh);
        if (blending) {
            pose = FromGlm(engine3d::Interpolate(ToGlm(mesh.blendBonePoses[index]), ToGlm(pose), mesh.blendValue()));
        }
        // A bone that holds its place keeps what hangs below it as it stands.
        if (pose != bone.transform()) {
            bone.setTransform(pose);
        }
    }
}

void SkinModifier::capturePoseFor(Mesh3D& mesh) {
    if (mBonesInScene) {
        return;
    }
    // The shared bones may hold another mesh's pose, so this mesh's own is restored first. It must
    // run before the old captured poses are overwritten, since a blend still under way reads them.
    poseFor(mesh);
    mesh.blendBonePoses.resize(mBones.size());
    for (size_t index = 0; index < mBones.size(); ++index) {
        mesh.blendBonePoses[index] = mBones[index]->transform();
    }
}

void SkinModifier::draw(Mesh3D& mesh, Scene3D& scene, Material3D* material) {
    if (!isPrepared()) {
        return;
    }
    poseFor(mesh);
    if (mRoot->visible() && !mBonesInScene) {
        // The root takes the mesh's transform only while the tree is drawn. Back at identity, the
        // bones' world transforms are relative to the mesh again, and boneMatrices can put the
        // mesh's transform in front without applying it twice.
        mRoot->setTransform(mesh.world());
        scene.drawSubtree(*mRoot, material);
        mRoot->setTransform(Mat44());
    }
    if (mesh.pSkinListenerCount > 0) {
        mesh.NotifySkinListeners();
    }
    mesh.drawSurfaces(scene, material);
}

const float* SkinModifier::boneMatrices(int32_t surfaceIndex, int32_t& count, const Mat44* meshWorld) {
    const std::vector<int32_t>& used = surfaceBones(surfaceIndex);
    count = static_cast<int32_t>(used.size());
    // The buffer is shared by all surfaces, so the next call overwrites the result.
    float* out = mMatrices.data();
    // The mesh's transform goes in front of the bones' poses only where a surface asks for it and the bones are not
    // scene nodes, in the world already.
    const bool inMesh = meshWorld && !mBonesInScene;
    const glm::dmat4 world = inMesh ? ToGlm(*meshWorld) : glm::dmat4(1);
    for (int32_t slot = 0; slot < count; ++slot) {
        // Matrices follow the surface's list, not the bone numbering: with the list {5, 2}, bone 5
        // fills floats 0 to 15 and bone 2 floats 16 to 31.
        const int32_t bone = used[slot];
        // Times an identity inverse bind, the bone's world transform is itself: it is handed on as it stands.
        if (!inMesh && mBoundAtOrigin[bone] != 0) {
            engine3d::ToFloats(mBones[bone]->world(), out + slot * MATRIX_FLOATS);
            continue;
        }
        const glm::dmat4 boneWorld = inMesh ? world * ToGlm(mBones[bone]->world()) : ToGlm(mBones[bone]->world());
        // The product is worked out in doubles and rounded to floats only at the end.
        const glm::mat4 matrix(boneWorld * ToGlm(mInverseBind[bone]));
        const float* values = glm::value_ptr(matrix);
        for (int32_t element = 0; element < MATRIX_FLOATS; ++element) {
            out[slot * MATRIX_FLOATS + element] = values[element];
        }
    }
    return count > 0 ? out : nullptr;
}

bool SkinModifier::FollowsOneBone(const Surface3D& surface) {
    const VertexElement* weights = surface.element(VertexAttribute::SkinWeights);
    // Stream 0 merely stands in when there are no weights; the check below then returns false.
    const auto& data = surface.vertexData(weights ? weights->stream : 0);
    if (!weights || !data || !surface.element(VertexAttribute::SkinIndices)) {
        return false;
    }
    const size_t perVertex = static_cast<size_t>(surface.sizePerVertex(weights->stream));
    for (size_t at = static_cast<size_t>(weights->offset); at + static_cast<size_t>(weights->size) <= data->size();
         at += perVertex) {
        // The comparison is exact: (1, 0, 0, 0) passes and (0.5, 0.5, 0, 0) fails. A surface with
        // empty vertex data passes.
        if ((*data)[at] != 1) {
            return false;
        }
        for (int32_t other = 1; other < weights->size; ++other) {
            if ((*data)[at + static_cast<size_t>(other)] != 0) {
                return false;
            }
        }
    }
    return true;
}

void SkinModifier::dispose() {
    mBones.clear();
    mInverseBind.clear();
    mBoundAtOrigin.clear();
    mSurfaceBones.clear();
    bindTransform = Mat44();
    // Nothing resets this flag, so bones added later do not make the skin prepared again.
    mDisposed = true;
}

}  // namespace tl
