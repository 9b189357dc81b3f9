#include <algorithm>
#include <string>

#include "base/DecodeError.h"
#include "base/Numbers.h"
#include "base/math/Mat33.h"
#include "client/game/components/models/ZKM3Build.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/SkinModifierCache.h"
#include "engine3d/Surface3D.h"
#include "engine3d/skin/SkinModifier.h"

namespace tl {

namespace {

/// Skin indices in the container count three slots a bone.
constexpr float SKIN_INDEX_STRIDE = 3;
constexpr int32_t TRANSFORM_NUMBERS = 12;

Mat44 Multiply(const Mat44& a, const Mat44& b) {
    const double* left = &a.e00;
    const double* right = &b.e00;
    Mat44 out;
    double* result = &out.e00;
    for (int32_t row = 0; row < 4; ++row) {
        for (int32_t column = 0; column < 4; ++column) {
            double sum = 0;
            for (int32_t k = 0; k < 4; ++k) {
                sum += left[row * 4 + k] * right[k * 4 + column];
            }
            result[row * 4 + column] = sum;
        }
    }
    return out;
}

/// The inverse of an affine transform (last row 0, 0, 0, 1).
Mat44 AffineInverse(const Mat44& m) {
    Mat33 rotation;
    rotation.copyMat44(m);
    Mat33 inverse;
    inverse.invert(rotation);
    Mat44 out;
    out.e00 = inverse.e00;
    out.e01 = inverse.e01;
    out.e02 = inverse.e02;
    out.e10 = inverse.e10;
    out.e11 = inverse.e11;
    out.e12 = inverse.e12;
    out.e20 = inverse.e20;
    out.e21 = inverse.e21;
    out.e22 = inverse.e22;
    out.e03 = -(inverse.e00 * m.e03 + inverse.e01 * m.e13 + inverse.e02 * m.e23);
    out.e13 = -(inverse.e10 * m.e03 + inverse.e11 * m.e13 + inverse.e12 * m.e23);
    out.e23 = -(inverse.e20 * m.e03 + inverse.e21 * m.e13 + inverse.e22 * m.e23);
    return out;
}

/// Puts the target parent's transform back however the skin's build ends.
class TransformRestorer final {
public:
    explicit TransformRestorer(Pivot3D& node) : mNode(node), mSaved(node.transform()) { node.setTransform(Mat44()); }
    ~TransformRestorer() { mNode.setTransform(mSaved); }
    TransformRestorer(const TransformRestorer&) = delete;
    TransformRestorer& operator=(const TransformRestorer&) = delete;

private:
    Pivot3D& mNode;
    Mat44 mSaved;
};

/// Turns the container's skin indices (three slots a bone) into bone slots, checking each against the bones the
/// surface has.
void ConvertSkinIndices(Surface3D& surface, int32_t bonesOfSurface) {
    const VertexElement* indices = surface.element(VertexAttribute::SkinIndices);
    const auto& data = surface.vertexData(0);
    if (!indices || !data) {
        return;
    }
    const size_t perVertex = static_cast<size_t>(surface.sizePerVertex(0));
    for (size_t at = static_cast<size_t>(indices->offset); at < data->size(); at += perVertex) {
        for (int32_t slot = 0; slot < indices->size; ++slot) {
            float& value = (*data)[at + static_cast<size_t>(slot)];
            const float bone = value / SKIN_INDEX_STRIDE;
            if (!(bone >= 0) || bone >= static_cast<float>(bonesOfSurface) ||
                bone != static_cast<float>(static_cast<int32_t>(bone))) {
                ZKM3Build::Fail("a skin index outside the bones of its surface");
            }
            value = bone;
        }
    }
}

}  // namespace

void ZKM3Build::readSkinFromObject(const Value& item) {
    TransformRestorer restorer(*target);
    Ref<SkinModifier> skin;
    bool shared = false;
    if (userData.has("skeleton_id")) {
        skin = SkinModifierCache::Get(userData.get("skeleton_id").asText());
        shared = static_cast<bool>(skin);
    }
    if (!skin) {
        skin = New<SkinModifier>();
    }
    const std::vector<Value> boneIds = AsArray(item.get("bones"));
    const std::vector<Value> targetIds = AsArray(item.get("target"));
    const std::vector<Value> surfaceIds = AsArray(item.get("modifierSurfaces"));
    std::vector<Ref<Mesh3D>> targets;
    for (const Value& id : targetIds) {
        auto found = nodes.find(id.asInt(-1));
        Ref<Mesh3D> mesh = found == nodes.end() ? nullptr : As<Mesh3D>(found->second);
        if (!mesh) {
            Fail("a skin of a mesh that does not exist");
        }
        targets.push_back(mesh);
    }
    if (targets.empty()) {
        Fail("a skin without meshes");
    }
    std::vector<Ref<Surface3D>> sources;
    for (const Value& id : surfaceIds) {
        auto found = surfaces.find(id.asInt(-1));
        if (found == surfaces.end() || found->second.empty()) {
            Fail("a skin of a surface that does not exist");
        }
        sources.push_back(found->second.front());
    }
    if (!shared) {
        if (boneIds.empty()) {
            Fail("a skin without bones");
        }
        Mat44 bind;
        const Ref<Mesh3D>& first = targets.front();
        if (item.has("bindTransform")) {
            bind = TransformOf(item.get("bindTransform"));
        } else {
            bind = first->world();
            const Mat44 inverseWorld = AffineInverse(bind);
            for (Mat44& frame : first->frames) {
                frame = Multiply(inverseWorld, frame);
            }
            first->setWorld(Mat44());
        }
        skin->bindTransform = bind;
        const Value& inverseMatrices = item.get("invBoneMatrix").get("transform");
        const std::vector<Value> inverseList = AsArray(inverseMatrices);
        if (item.has("invBoneMatrix") && inverseList.size() < boneIds.size() && !inverseMatrices.isMap()) {
            Fail("fewer inverse bone matrices than bones");
        }
        std::vector<Ref<Pivot3D>> bones;
        int32_t totalFrames = 0;
        for (size_t index = 0; index < boneIds.size(); ++index) {
            auto found = nodes.find(boneIds[index].asInt(-1));
            if (found == nodes.end()) {
                Fail("a bone that does not exist");
            }
            const Ref<Pivot3D>& bone = found->second;
            Mat44 inverseBind;
            if (item.has("invBoneMatrix")) {
                const Value& matrix = inverseMatrices.isList() ? inverseList[index] : inverseMatrices;
                inverseBind = TransformOf(matrix.get("data"));
            } else {
                inverseBind = Multiply(AffineInverse(bone->world()), bind);
            }
            skin->addBone(bone, inverseBind);
            bones.push_back(bone);
            totalFrames = std::max(totalFrames, static_cast<int32_t>(bone->frames.size()));
        }
        if (item.has("root")) {
            auto found = nodes.find(item.get("root").asInt(-1));
            if (found == nodes.end()) {
                Fail("a skeleton root that does not exist");
            }
            skin->root()->addChild(found->second);
        } else {
            for (const Ref<Pivot3D>& bone : bones) {
                Ref<Pivot3D> top = bone;
                while (top->parent() && top->parent() != target && top->parent() != skin->root()) {
                    top = top->parent();
                }
                if (top->parent() != skin->root()) {
                    skin->root()->addChild(top);
                }
            }
        }
        skin->root()->hide();
        // Every bone's track runs as long as the longest; shorter ones hold their last frame.
        for (const Ref<Pivot3D>& bone : bones) {
            if (!bone->frames.empty()) {
                bone->frames.resize(static_cast<size_t>(totalFrames), bone->frames.back());
            }
        }
        skin->setTotalFrames(totalFrames);
        const Value& surfaceLists = item.get("surfaces").get("surface");
        const std::vector<Value> lists = AsArray(surfaceLists);
        for (size_t index = 0; index < sources.size(); ++index) {
            std::vector<int32_t> used;
            if (item.has("surfaces")) {
                const Value& list =
                    surfaceLists.isList() ? (index < lists.size() ? lists[index] : Value()) : surfaceLists;
                for (double bone : NumbersOf(list.get("data"))) {
                    const int32_t slot = ToInt32(bone);
                    if (slot < 0 || slot >= static_cast<int32_t>(bones.size())) {
                        Fail("a surface's bone that the skin does not have");
                    }
                    used.push_back(slot);
                }
            } else {
                for (int32_t bone = 0; bone < static_cast<int32_t>(bones.size()); ++bone) {
                    used.push_back(bone);
                }
            }
            if (static_cast<int32_t>(used.size()) > MAX_BONES_PER_SURFACE) {
                Fail("a surface of more than 34 bones");
            }
            skin->setSurfaceBones(static_cast<int32_t>(index), used);
        }
    }
    for (size_t index = 0; index < sources.size(); ++index) {
        const void* key = sources[index]->vertexData(0).get();
        if (convertedSkinData.insert(key).second) {
            ConvertSkinIndices(*sources[index],
                               static_cast<int32_t>(skin->surfaceBones(static_cast<int32_t>(index)).size()));
        }
    }
    for (const Ref<Mesh3D>& mesh : targets) {
        const int32_t totalFrames = skin->totalFrames();
        if (static_cast<int32_t>(mesh->frames.size()) != totalFrames) {
            mesh->frames.assign(static_cast<size_t>(totalFrames), mesh->transform());
        }
        mesh->setSkin(skin);
    }
    (void)TRANSFORM_NUMBERS;
}

}  // namespace tl
