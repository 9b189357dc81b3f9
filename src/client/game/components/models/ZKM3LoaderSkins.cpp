/*
 * Binds meshes to a skeleton. readSkinFromObject takes a ready skin from SkinModifierCache or
 * builds a new one with its bind transform, bones, root and frame count, then prepares the meshes
 * that wear it. Skin indices are converted in place before TakeSkinFrom copies them to other
 * surfaces, because the copies must already hold bone slots. The bone lists reach the skin last,
 * after surfaces with too many bones have been cut into pieces. The nodes and surfaces maps must
 * be filled beforehand, and convertedSkinData remembers which vertex data is already converted.
 */
#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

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

// Treats a matrix as sixteen doubles, row after row, so the element in row 1, column 2 is number
// 6. Translations sit in the last column, which means that the product applies b first and a
// second; swapping the arguments changes the result.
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
    // If the transform is R x + t, its inverse moves by -(R⁻¹ t), so the inverted 3x3 part must be
    // ready first. A scale of 2 with a shift of 10 along x inverts to a scale of 0.5 with a shift
    // of -5. The last row stays as the default matrix has it.
    out.e03 = -(inverse.e00 * m.e03 + inverse.e01 * m.e13 + inverse.e02 * m.e23);
    out.e13 = -(inverse.e10 * m.e03 + inverse.e11 * m.e13 + inverse.e12 * m.e23);
    out.e23 = -(inverse.e20 * m.e03 + inverse.e21 * m.e13 + inverse.e22 * m.e23);
    return out;
}

/// Puts the target parent's transform back however the skin's build ends.
class TransformRestorer final {
public:
    // The old transform is saved in the initialiser list, before the body replaces it with the
    // default one. The object keeps a reference, so the node must outlive it.
    explicit TransformRestorer(Pivot3D& node) : mNode(node), mSaved(node.transform()) { node.setTransform(Mat44()); }
    ~TransformRestorer() { mNode.setTransform(mSaved); }
    // A copy would write the saved transform back a second time, at the end of its own life.
    TransformRestorer(const TransformRestorer&) = delete;
    TransformRestorer& operator=(const TransformRestorer&) = delete;

private:
    Pivot3D& mNode;
    Mat44 mSaved;
};

/// Turns the container's skin indices (three slots a bone) into bone slots, checking each against the bones the
/// surface has.
void ConvertSkinIndices(Surface3D& surface, int32_t bonesOfSurface) {
    // Changes the vertex data in place, so it may run just once on the same data: 6 becomes bone
    // 2, and a second pass would find 2 / 3 and fail. The caller guards this with
    // convertedSkinData.
    const VertexElement* indices = surface.element(VertexAttribute::SkinIndices);
    const auto& data = surface.vertexData(0);
    if (!indices || !data) {
        return;
    }
    const size_t perVertex = static_cast<size_t>(surface.sizePerVertex(0));
    // Starts at the attribute's offset and moves one vertex at a time: with offset 6 and 10 reals
    // per vertex it visits 6, 16, 26 and so on.
    for (size_t at = static_cast<size_t>(indices->offset); at < data->size(); at += perVertex) {
        for (int32_t slot = 0; slot < indices->size; ++slot) {
            float& value = (*data)[at + static_cast<size_t>(slot)];
            const float bone = value / SKIN_INDEX_STRIDE;
            // The negated comparison also catches NaN, which fails every ordered comparison. The
            // range is tested before the cast to an integer, since casting a float that does not
            // fit is undefined. With 4 bones, 9 gives bone 3, 12 gives 4 and fails, and 7 fails
            // because 7 / 3 is not whole.
            if (!(bone >= 0) || bone >= static_cast<float>(bonesOfSurface) ||
                bone != static_cast<float>(static_cast<int32_t>(bone))) {
                ZKM3Build::Fail("a skin index outside the bones of its surface");
            }
            value = bone;
        }
    }
}

/// The reals of one attribute of a vertex.
std::span<const float> AttributeOf(const Surface3D& surface, const VertexElement& element, int32_t vertex) {
    // The view points into the surface's own data, so it is good only until that data is replaced
    // or resized. The element's stream must have data.
    const std::vector<float>& data = *surface.vertexData(element.stream);
    const size_t at = static_cast<size_t>(vertex) * static_cast<size_t>(surface.sizePerVertex(element.stream)) +
                      static_cast<size_t>(element.offset);
    return {data.data() + at, static_cast<size_t>(element.size)};
}

/// Gives a surface that neither is its skin source nor shares its vertices (as an instance does) the source's skin
/// weights and indices, in a second stream beside its own attributes.
void TakeSkinFrom(Surface3D& surface, const Surface3D& source) {
    // Equal data pointers mean the surface is the source itself or an instance of it and already
    // has the skin. A surface that brings skin indices of its own keeps them.
    if (surface.vertexData(0) == source.vertexData(0) || surface.element(VertexAttribute::SkinIndices)) {
        return;
    }
    const VertexElement* weights = source.element(VertexAttribute::SkinWeights);
    const VertexElement* indices = source.element(VertexAttribute::SkinIndices);
    if (!weights || !indices || !surface.vertexData(0)) {
        return;
    }
    const int32_t count = surface.numVertices(0);
    // Weights are copied vertex by vertex by position in the list, so both surfaces need the same
    // number of vertices.
    if (count != source.numVertices(0)) {
        ZKM3Build::Fail("a skinned surface of another vertex count than its skin source");
    }
    // The size of stream 1 is read before the new attributes are declared below; afterwards it
    // would include them, and the copy of the existing reals would step wrongly.
    const auto kept = static_cast<size_t>(surface.sizePerVertex(1));
    const std::shared_ptr<std::vector<float>>& own = surface.vertexData(1);
    // A new array is built instead of extending the old one, so another holder of the old array is
    // not affected. Per vertex it holds the surface's own reals, then weights, then indices: 2 + 4
    // + 4 makes 10.
    auto stream = std::make_shared<std::vector<float>>();
    stream->reserve(static_cast<size_t>(count) * (kept + static_cast<size_t>(weights->size + indices->size)));
    for (int32_t vertex = 0; vertex < count; ++vertex) {
        if (own && kept > 0) {
            const auto from = own->begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(vertex) * kept);
            stream->insert(stream->end(), from, from + static_cast<std::ptrdiff_t>(kept));
        }
        for (const VertexElement* element : {weights, indices}) {
            const std::span<const float> values = AttributeOf(source, *element, vertex);
            stream->insert(stream->end(), values.begin(), values.end());
        }
    }
    // The attributes are declared in the same order in which the loop wrote them. Exchanging these
    // two calls would make weights read as indices.
    surface.addVertexFormat(VertexAttribute::SkinWeights, weights->size, 1);
    surface.addVertexFormat(VertexAttribute::SkinIndices, indices->size, 1);
    surface.setVertexData(stream, 1);
}

/// Lets every track of the nodes below the skeleton's root run as long as the longest, at least `frames`: shorter
/// ones hold their last frame. Answers that length.
int32_t EvenFramesBelow(const Pivot3D& root, int32_t frames) {
    // The nodes are collected first, because the common length must be known before any track can
    // be extended. The root itself is not included.
    std::vector<Pivot3D*> below;
    std::vector<const Pivot3D*> pending = {&root};
    while (!pending.empty()) {
        const Pivot3D* node = pending.back();
        pending.pop_back();
        for (const Ref<Pivot3D>& child : node->children()) {
            below.push_back(child.get());
            pending.push_back(child.get());
        }
    }
    for (const Pivot3D* node : below) {
        frames = std::max(frames, static_cast<int32_t>(node->frames.size()));
    }
    for (Pivot3D* node : below) {
        // Empty tracks stay empty, having no last frame to hold. With a common length of 25, a
        // track of 10 frames gets 15 copies of its tenth.
        if (!node->frames.empty() && static_cast<int32_t>(node->frames.size()) < frames) {
            // Frames are copied out and set as a new track, so a track shared with the animation
            // cache is not lengthened for other nodes.
            std::vector<Mat44> held = node->frames.copy();
            held.resize(static_cast<size_t>(frames), node->frames.back());
            node->frames = FrameTrack(std::move(held));
        }
    }
    return frames;
}

/// One part of a surface whose triangles together use at most the bones a draw can take.
struct BonePiece {
    std::vector<int32_t> bones;  // indices into the skin's bones, in slot order
    std::vector<uint16_t> corners;
};

/// The bones that a corner's weights use, as indices into the surface's own bone list.
void CornerBones(const Surface3D& surface, int32_t vertex, std::vector<int32_t>& out) {
    // Appends to out without clearing it or removing duplicates, so that PiecesByBones can gather
    // the three corners of a triangle in one list. The surface must have skin indices.
    const VertexElement* indices = surface.element(VertexAttribute::SkinIndices);
    const VertexElement* weights = surface.element(VertexAttribute::SkinWeights);
    const std::vector<float>& indexData = *surface.vertexData(indices->stream);
    const size_t at = static_cast<size_t>(vertex) * static_cast<size_t>(surface.sizePerVertex(indices->stream)) +
                      static_cast<size_t>(indices->offset);
    for (int32_t slot = 0; slot < indices->size; ++slot) {
        // A slot with no weight beside it counts as used, so its bone is kept in the piece.
        float weight = 1;
        if (weights && slot < weights->size) {
            const size_t weightAt =
                static_cast<size_t>(vertex) * static_cast<size_t>(surface.sizePerVertex(weights->stream)) +
                static_cast<size_t>(weights->offset + slot);
            weight = (*surface.vertexData(weights->stream))[weightAt];
        }
        // Bones of zero weight do not move the vertex, and leaving them out lets more triangles
        // fit in a piece.
        if (weight != 0) {
            out.push_back(static_cast<int32_t>(indexData[at + static_cast<size_t>(slot)]));
        }
    }
}

/// Cuts a surface's drawn triangles, in their order, into pieces of at most `limit` bones each.
std::vector<BonePiece> PiecesByBones(const Surface3D& surface, const std::vector<int32_t>& surfaceBones,
                                     int32_t limit) {
    // Fills one piece at a time and never returns to an earlier one, which keeps the drawing order
    // at the price of perhaps more pieces. There is at least one piece, even for a surface that
    // draws no triangles.
    std::vector<BonePiece> pieces(1);
    const std::vector<uint16_t>& triangles = *surface.indexData();
    // Just the drawn range is cut: a first index of 30 with 10 triangles covers corners 30 to 59,
    // or fewer if the index list ends sooner.
    const size_t first = static_cast<size_t>(std::max(surface.firstIndex, 0));
    const size_t end = std::min(triangles.size(), first + static_cast<size_t>(surface.drawnTriangles()) * 3);
    std::vector<int32_t> used;
    for (size_t corner = first; corner + 3 <= end; corner += 3) {
        used.clear();
        for (size_t each = corner; each < corner + 3; ++each) {
            CornerBones(surface, triangles[each], used);
        }
        // Gathers the triangle's bones that the current piece lacks, each once. Local numbers are
        // turned into the skin's bone numbers first, since the pieces are listed in those.
        std::vector<int32_t> added;
        for (const int32_t local : used) {
            const int32_t bone = surfaceBones[static_cast<size_t>(local)];
            const std::vector<int32_t>& have = pieces.back().bones;
            if (std::find(have.begin(), have.end(), bone) == have.end() &&
                std::find(added.begin(), added.end(), bone) == added.end()) {
                added.push_back(bone);
            }
        }
        // With a limit of 34, a piece of 33 bones cannot take a triangle that brings 2 more, since
        // that makes 35, and a new piece begins.
        if (static_cast<int32_t>(pieces.back().bones.size() + added.size()) > limit) {
            pieces.emplace_back();
            // The new piece is empty, so the list is made again from all the triangle's bones,
            // including those that the previous piece already had.
            added.clear();
            for (const int32_t local : used) {
                const int32_t bone = surfaceBones[static_cast<size_t>(local)];
                if (std::find(added.begin(), added.end(), bone) == added.end()) {
                    added.push_back(bone);
                }
            }
        }
        BonePiece& piece = pieces.back();
        piece.bones.insert(piece.bones.end(), added.begin(), added.end());
        piece.corners.insert(piece.corners.end(), triangles.begin() + static_cast<std::ptrdiff_t>(corner),
                             triangles.begin() + static_cast<std::ptrdiff_t>(corner + 3));
    }
    return pieces;
}

/// A surface of a piece's triangles alone, with vertices of its own whose skin indices count in the piece's bones.
Ref<Surface3D> SurfaceOfPiece(const Surface3D& surface, const std::vector<int32_t>& surfaceBones,
                              const BonePiece& piece) {
    const VertexElement* indices = surface.element(VertexAttribute::SkinIndices);
    // vertexOf leads from an old vertex number to the new one, with -1 for not yet taken, and kept
    // leads back. Corners 7, 9, 7 become 0, 1, 0, with kept holding 7 and 9.
    std::vector<int32_t> vertexOf(static_cast<size_t>(surface.numVertices(0)), -1);
    std::vector<int32_t> kept;
    auto corners = std::make_shared<std::vector<uint16_t>>();
    corners->reserve(piece.corners.size());
    for (const uint16_t vertex : piece.corners) {
        if (vertexOf[vertex] < 0) {
            vertexOf[vertex] = static_cast<int32_t>(kept.size());
            kept.push_back(vertex);
        }
        corners->push_back(static_cast<uint16_t>(vertexOf[vertex]));
    }
    // The clone shares its vertices with the original, so each stream is given a new array below
    // and the original's data is never written.
    Ref<Surface3D> out = surface.clone();
    // The corner list already holds just the drawn triangles, so the range copied from the
    // original must be reset or it would be applied twice.
    out->firstIndex = 0;
    out->numTriangles = Surface3D::ALL_TRIANGLES;
    for (int32_t stream = 0; stream < Surface3D::STREAM_COUNT; ++stream) {
        const std::shared_ptr<std::vector<float>>& source = surface.vertexData(stream);
        if (!source) {
            continue;
        }
        const size_t perVertex = static_cast<size_t>(surface.sizePerVertex(stream));
        auto vertices = std::make_shared<std::vector<float>>();
        vertices->reserve(kept.size() * perVertex);
        for (const int32_t vertex : kept) {
            const auto from = source->begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(vertex) * perVertex);
            vertices->insert(vertices->end(), from, from + static_cast<std::ptrdiff_t>(perVertex));
        }
        if (stream == indices->stream) {
            for (size_t at = static_cast<size_t>(indices->offset); at < vertices->size(); at += perVertex) {
                for (int32_t slot = 0; slot < indices->size; ++slot) {
                    float& value = (*vertices)[at + static_cast<size_t>(slot)];
                    // An index goes from the surface's list to the skin's bone and then to its
                    // place in the piece. With surface bones {4, 7, 9} and piece bones {9, 4},
                    // index 2 means bone 9 and becomes 0.
                    const int32_t bone = surfaceBones[static_cast<size_t>(value)];
                    const auto found = std::find(piece.bones.begin(), piece.bones.end(), bone);
                    // A slot of no weight may name any bone of the piece.
                    value = found == piece.bones.end() ? 0.0F : static_cast<float>(found - piece.bones.begin());
                }
            }
        }
        out->setVertexData(vertices, stream);
    }
    out->setIndexData(corners);
    return out;
}

/// Splits the skinned surfaces of a mesh into surfaces of at most `limit` bones each, and gives the skin one bone
/// list for each of them.
void SplitSurfacesByBones(Mesh3D& mesh, SkinModifier& skin, const std::vector<std::vector<int32_t>>& surfaceLists,
                          int32_t limit) {
    // The results are gathered apart from the mesh, because the loop is still reading
    // mesh.surfaces.
    std::vector<Ref<Surface3D>> split;
    std::vector<std::vector<int32_t>> lists;
    for (size_t index = 0; index < mesh.surfaces.size(); ++index) {
        const Ref<Surface3D>& surface = mesh.surfaces[index];
        // Surfaces past the end of the lists use the first.
        const std::vector<int32_t>& bones = surfaceLists[index < surfaceLists.size() ? index : 0];
        // A surface without skin indices or triangle indices cannot be cut and goes over
        // unchanged, but it still gets a list so that surfaces and lists stay in step.
        if (!surface->element(VertexAttribute::SkinIndices) || !surface->indexData()) {
            split.push_back(surface);
            lists.push_back(bones);
            continue;
        }
        for (const BonePiece& piece : PiecesByBones(*surface, bones, limit)) {
            split.push_back(SurfaceOfPiece(*surface, bones, piece));
            lists.push_back(piece.bones);
        }
    }
    // Emptied before the refill, so that the numbering starts at 0 and list n belongs to surface
    // n. The split vector keeps the surfaces alive in between.
    mesh.surfaces.clear();
    for (size_t index = 0; index < split.size(); ++index) {
        mesh.addSurface(split[index]);
        skin.setSurfaceBones(static_cast<int32_t>(index), std::move(lists[index]));
    }
}

}  // namespace

void ZKM3Build::readSkinFromObject(const Value& item) {
    // The target's own transform is set aside first, so it does not enter the world matrices read
    // below for the bind pose and the bones.
    TransformRestorer restorer(*target);
    Ref<SkinModifier> skin;
    bool shared = false;
    // A cached skin already has its bones, root and surface lists. The entry's own bones are then
    // not used, and just the steps that prepare surfaces and meshes are run.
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
    // The bone list of each modifier surface, of a new skin.
    std::vector<std::vector<int32_t>> boneLists;
    for (const Value& id : surfaceIds) {
        auto found = surfaces.find(id.asInt(-1));
        if (found == surfaces.end() || found->second.empty()) {
            Fail("a skin of a surface that does not exist");
        }
        // Where a surface consists of several pieces, the first one serves as the skin source.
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
            // Without a written bind transform, the first mesh's world transform becomes the bind
            // pose, and the mesh itself is moved to the origin. The world must be read before
            // setWorld clears it, or the bind pose would be lost.
            bind = first->world();
            const Mat44 inverseWorld = AffineInverse(bind);
            std::vector<Mat44> inWorld = first->frames.copy();
            for (Mat44& frame : inWorld) {
                // Takes the bind pose out of each frame, as it now lives in the skin: a frame
                // equal to the bind pose becomes the identity.
                frame = Multiply(inverseWorld, frame);
            }
            first->frames = FrameTrack(std::move(inWorld));
            first->setWorld(Mat44());
        }
        skin->bindTransform = bind;
        const Value& inverseMatrices = item.get("invBoneMatrix").get("transform");
        const std::vector<Value> inverseList = AsArray(inverseMatrices);
        // A lone matrix given as a map serves for all bones, so the count is checked only for
        // other forms. This check also keeps inverseList[index] below in range.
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
                // Takes a mesh point by the bind transform into the world and from there into the
                // bone's own space. It relies on the bones' world transforms as loaded, so it must
                // come before they are moved under the skin's root.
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
                // Climbs to the highest ancestor below the target, so that a whole branch moves
                // together and bones keep their parents.
                while (top->parent() && top->parent() != target && top->parent() != skin->root()) {
                    top = top->parent();
                }
                // Several bones often share one top node. Once the first has moved it, the climb
                // for the others ends at the skin's root and nothing more is done.
                if (top->parent() != skin->root()) {
                    skin->root()->addChild(top);
                }
            }
        }
        skin->root()->hide();
        // Called after the skeleton hangs below the skin's root, because EvenFramesBelow finds the
        // tracks through it. A node there that is no bone may still lengthen the total.
        skin->setTotalFrames(EvenFramesBelow(*skin->root(), totalFrames));
        const Value& surfaceLists = item.get("surfaces").get("surface");
        const std::vector<Value> lists = AsArray(surfaceLists);
        for (size_t index = 0; index < sources.size(); ++index) {
            std::vector<int32_t> used;
            if (item.has("surfaces")) {
                // A list gives each surface its own bones, a single entry serves all surfaces, and
                // a surface past the end of the list gets an empty value. The constant reference
                // keeps the temporary value alive through the loop.
                const Value& list =
                    surfaceLists.isList() ? (index < lists.size() ? lists[index] : Value()) : surfaceLists;
                for (double bone : NumbersOf(list.get("data"))) {
                    const int32_t slot = ToInt32(bone);
                    // Each number is later used as an index into the skin's bones, so one outside
                    // 0 to the bone count less one is refused here.
                    if (slot < 0 || slot >= static_cast<int32_t>(bones.size())) {
                        Fail("a surface's bone that the skin does not have");
                    }
                    used.push_back(slot);
                }
            } else {
                // Without written lists, a surface may use all bones, and slot n is simply bone n.
                for (int32_t bone = 0; bone < static_cast<int32_t>(bones.size()); ++bone) {
                    used.push_back(bone);
                }
            }
            // Without lists of their own, surfaces of more bones than a draw takes are split below.
            if (item.has("surfaces") && static_cast<int32_t>(used.size()) > MAX_BONES_PER_SURFACE) {
                Fail("a surface of more than 34 bones");
            }
            boneLists.push_back(std::move(used));
        }
    }
    for (size_t index = 0; index < sources.size(); ++index) {
        const void* key = sources[index]->vertexData(0).get();
        // The data pointer is the key, so surfaces that share vertices are converted once, even
        // across several skins. The insert reports true just for the first.
        if (convertedSkinData.insert(key).second) {
            // boneLists stays empty for a cached skin, so the count then comes from the skin
            // itself.
            const size_t bonesOfSurface =
                shared ? skin->surfaceBones(static_cast<int32_t>(index)).size() : boneLists[index].size();
            ConvertSkinIndices(*sources[index], static_cast<int32_t>(bonesOfSurface));
        }
    }
    for (const Ref<Mesh3D>& mesh : targets) {
        for (size_t index = 0; index < mesh->surfaces.size() && index < sources.size(); ++index) {
            TakeSkinFrom(*mesh->surfaces[index], *sources[index]);
        }
        const int32_t totalFrames = skin->totalFrames();
        // Mesh and skeleton must have the same number of frames. A mesh track of another length is
        // replaced by its current transform held throughout: with 25 skin frames, a track of 1
        // becomes 25 equal ones.
        if (static_cast<int32_t>(mesh->frames.size()) != totalFrames) {
            mesh->frames = FrameTrack(std::vector<Mat44>(static_cast<size_t>(totalFrames), mesh->transform()));
        }
        mesh->setSkin(skin);
    }
    if (!shared) {
        // Cutting is for skins without written lists, since those with lists were held to the
        // limit above. The lists must not be empty, because SplitSurfacesByBones falls back on the
        // first one.
        if (!item.has("surfaces") && static_cast<int32_t>(skin->bones().size()) > MAX_BONES_PER_SURFACE &&
            !boneLists.empty()) {
            SplitSurfacesByBones(*targets.back(), *skin, boneLists, MAX_BONES_PER_SURFACE);
        } else {
            // The lists were made in the order of the modifier surfaces, so number n goes to
            // surface n. They are moved out and are empty afterwards.
            for (size_t index = 0; index < boneLists.size(); ++index) {
                skin->setSurfaceBones(static_cast<int32_t>(index), std::move(boneLists[index]));
            }
        }
    }
    (void)TRANSFORM_NUMBERS;
}

}  // namespace tl
