#include "client/game/components/avatar/chassis/JoinedChassisParts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/chassis/RobotAvatarTreadsMovementBehavior.h"
#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "engine3d/Material3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/skin/SkinModifier.h"

namespace tl {
namespace {

// Each joined vertex follows one part: its first weight is 1 and its first index the part's slot.
constexpr int32_t JOINED_WEIGHT_SIZE = 4;
constexpr int32_t JOINED_INDEX_SIZE = 1;
constexpr int32_t JOINED_BONE_STREAM = 1;
// A vertex of parts joined in several colours names its colour's slot in one more real of the bone stream.
constexpr int32_t JOINED_PAINT_SLOT_SIZE = 1;
constexpr size_t MAX_JOINED_VERTICES = 65535;
// A software rasteriser's draw costs about as much as posing 500 vertices by their bones: parts up to this size
// join, larger ones keep their own draws.
constexpr int32_t SMALL_PART_VERTICES = 600;
// How far the animation moves a part beyond its place at load (the chassis body's jump lifts it 1.6 units).
constexpr double ANIMATION_REACH = 2;

// The programs that place their vertices by the scene's pose by bones (the vertex-colour program serves the
// vertex-alpha materials too).
constexpr std::array<std::string_view, 3> SKINNED_PROGRAMS = {Shader3D::SHADER_NAME, ColorizableMaterial3D::SHADER_NAME,
                                                              Material3DUtils::vertexAlphaShader.path};

bool sJoinsParts = true;

/// The node that draws a chassis's joined parts: in view when any of its parts is, as the parts were drawn, each
/// asked as the scene's walk asks it.
class JoinedPartsMesh final : public Mesh3D {
public:
    JoinedPartsMesh() : Mesh3D(JoinedChassisParts::NODE_NAME) {}

    std::vector<Ref<Mesh3D>> pParts;

    bool inView() override {
        if (forceInView()) {
            return true;
        }
        const Ref<Scene3D> inside = scene();
        for (const Ref<Mesh3D>& part : pParts) {
            if (inside ? inside->meshInViewThisPass(*part) : part->inViewThisPass()) {
                return true;
            }
        }
        return false;
    }
};

/// One surface of one part that can be drawn joined.
struct PartSurface {
    int32_t part = 0;
    Ref<Surface3D> surface;
    bool small = false;
};

/// The joined vertices of some part surfaces of one material, shared by every copy of a model: the surface and, per
/// bone slot of its vertices, the part it follows.
struct JoinedTemplate {
    Ref<Surface3D> surface;
    std::vector<int32_t> parts;
};

/// The joined and the welded surfaces of one model, kept while the model's vertex arrays live: the groups of small
/// parts that join, and the part surfaces that keep their own draws with their vertices stored once.
struct JoinedModel {
    std::vector<std::weak_ptr<std::vector<float>>> sources;
    std::vector<std::vector<size_t>> groups;
    /// Per group, each member's colour slot; empty for a group of one material.
    std::vector<std::vector<int32_t>> paintSlots;
    std::vector<size_t> singles;
    std::vector<std::vector<JoinedTemplate>> joined;
    std::vector<Ref<Surface3D>> welded;
    /// The welded paint surfaces of skinned parts drawn as one, by their places in `singles`, and their joined surface.
    std::vector<std::vector<size_t>> skinnedPaints;
    std::vector<Ref<Surface3D>> skinnedPaintsJoined;
};

std::vector<JoinedModel>& JoinedModels() {
    static std::vector<JoinedModel> models;
    return models;
}

/// A surface is drawn whole from one stream of plain or skinned vertices by a program that can place each vertex
/// by one bone.
bool DrawnWholeFromOneStream(const Surface3D& surface) {
    const auto material = As<ShaderMaterial3D>(surface.material);
    if (!material ||
        std::find(SKINNED_PROGRAMS.begin(), SKINNED_PROGRAMS.end(), material->shaderName()) == SKINNED_PROGRAMS.end()) {
        return false;
    }
    return surface.visible && surface.firstIndex == 0 && surface.indexData() && surface.vertexData(0) &&
           surface.sizePerVertex(1) == 0 && surface.element(VertexAttribute::Position) != nullptr &&
           surface.drawnTriangles() > 0;
}

/// A surface is joined when it is drawn whole from plain vertices, and nothing changes it for one robot alone.
bool CanJoin(const Surface3D& surface) {
    if (!DrawnWholeFromOneStream(surface) || surface.element(VertexAttribute::SkinIndices) != nullptr) {
        return false;
    }
    return surface.material->name != RobotAvatarTreadsMovementBehavior::SURFACE_MATERIAL_NAME &&
           surface.material->name != RobotAvatarTreadsMovementBehavior::CUSTOM_SURFACE_MATERIAL_NAME;
}

/// A surface of a skinned part keeps its draw and its skin, but its vertices are stored once.
bool CanWeldSkinned(const Surface3D& surface) {
    return DrawnWholeFromOneStream(surface) && surface.element(VertexAttribute::SkinIndices) != nullptr;
}

bool SameFormat(const Surface3D& a, const Surface3D& b) {
    if (a.format().size() != b.format().size()) {
        return false;
    }
    for (size_t index = 0; index < a.format().size(); ++index) {
        const VertexElement& left = a.format()[index];
        const VertexElement& right = b.format()[index];
        if (left.attribute != right.attribute || left.size != right.size || left.stream != right.stream) {
            return false;
        }
    }
    return true;
}

/// The part surfaces that can be joined, and those of skinned parts, which are only welded, in the model's order,
/// and the meshes they belong to.
std::vector<PartSurface> JoinableSurfaces(const DynamicMesh& chassis, std::vector<Ref<Mesh3D>>& parts) {
    std::vector<PartSurface> found;
    for (const Ref<Mesh3D>& mesh : chassis.pSubMeshes) {
        if (!mesh->visible()) {
            continue;
        }
        const bool skinned = static_cast<bool>(mesh->skin());
        bool used = false;
        for (const Ref<Surface3D>& surface : mesh->surfaces) {
            if (skinned ? CanWeldSkinned(*surface) : CanJoin(*surface)) {
                found.push_back(PartSurface{static_cast<int32_t>(parts.size()), surface,
                                            !skinned && surface->numVertices(0) <= SMALL_PART_VERTICES});
                used = true;
            }
        }
        if (used) {
            parts.push_back(mesh);
        }
    }
    return found;
}

/// The distinct materials of a group's members.
std::vector<const Material3D*> MaterialsOf(const std::vector<PartSurface>& surfaces, const std::vector<size_t>& group) {
    std::vector<const Material3D*> materials;
    for (size_t member : group) {
        const Material3D* material = surfaces[member].surface->material.get();
        if (std::find(materials.begin(), materials.end(), material) == materials.end()) {
            materials.push_back(material);
        }
    }
    return materials;
}

/// A surface joins a group of its own material, or one of colourable materials that differ from its own in their
/// colour alone while the group has a colour slot left.
bool JoinsGroup(const std::vector<PartSurface>& surfaces, const std::vector<size_t>& group, const Surface3D& surface) {
    const std::vector<const Material3D*> materials = MaterialsOf(surfaces, group);
    if (std::find(materials.begin(), materials.end(), surface.material.get()) != materials.end()) {
        return true;
    }
    const auto* colorizable = dynamic_cast<const ColorizableMaterial3D*>(surface.material.get());
    const auto* first = dynamic_cast<const ColorizableMaterial3D*>(materials.front());
    return colorizable && first && materials.size() < static_cast<size_t>(ColorizableMaterial3D::PAINT_SLOT_COUNT) &&
           ColorizablePaintsMaterial3D::Alike(*first, *colorizable);
}

/// Orders a group of several materials as their draws came before: first the members of the materials that were
/// joined already, then those that drew on their own, each in the model's order.
void DrawFormerlyJoinedFirst(const std::vector<PartSurface>& surfaces, std::vector<size_t>& group) {
    const auto sharesItsMaterial = [&](size_t member) {
        return std::count_if(group.begin(), group.end(), [&](size_t other) {
                   return surfaces[other].surface->material == surfaces[member].surface->material;
               }) > 1;
    };
    std::stable_partition(group.begin(), group.end(), sharesItsMaterial);
}

/// Whether the members of a group are of colourable materials.
bool Colorizable(const std::vector<PartSurface>& surfaces, const std::vector<size_t>& group) {
    return dynamic_cast<const ColorizableMaterial3D*>(surfaces[group.front()].surface->material.get()) != nullptr;
}

/// The small part surfaces by material (or by colourable materials alike but for their colour), layer and vertex
/// layout, the painted groups last, each group in the model's order but for the members of materials joined already,
/// which come first; the surfaces that join no other go to `singles`, but for a painted one: drawn alone, it would be
/// the only draw of the colourise program placed by the world transform, a program switch of its own, so it takes the
/// joined paints' program as a group of one.
std::vector<std::vector<size_t>> GroupByMaterial(const std::vector<PartSurface>& surfaces,
                                                 const std::vector<Ref<Mesh3D>>& parts, std::vector<size_t>& singles) {
    std::vector<std::vector<size_t>> groups;
    for (size_t index = 0; index < surfaces.size(); ++index) {
        const PartSurface& each = surfaces[index];
        if (!each.small) {
            singles.push_back(index);
            continue;
        }
        auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<size_t>& members) {
            const PartSurface& first = surfaces[members.front()];
            return JoinsGroup(surfaces, members, *each.surface) &&
                   parts[first.part]->layer() == parts[each.part]->layer() && SameFormat(*first.surface, *each.surface);
        });
        if (group == groups.end()) {
            groups.push_back({index});
        } else {
            group->push_back(index);
        }
    }
    const auto alone = [&surfaces](const std::vector<size_t>& group) {
        return group.size() == 1 && !Colorizable(surfaces, group);
    };
    for (const std::vector<size_t>& group : groups) {
        if (alone(group)) {
            singles.push_back(group.front());
        }
    }
    std::erase_if(groups, alone);
    // The painted parts are drawn after the other joined parts, alone or together, on every chassis, so that the
    // robots' joined draws of one program come in one round.
    std::stable_partition(groups.begin(), groups.end(),
                          [&surfaces](const std::vector<size_t>& group) { return !Colorizable(surfaces, group); });
    std::sort(singles.begin(), singles.end());
    for (std::vector<size_t>& group : groups) {
        DrawFormerlyJoinedFirst(surfaces, group);
    }
    return groups;
}

/// The colour slot of each member of a group: its material's place among the group's materials. Empty when the
/// group has one material, but for a painted part alone, which is drawn as the joined paints are.
std::vector<int32_t> PaintSlotsOf(const std::vector<PartSurface>& surfaces, const std::vector<size_t>& group) {
    const std::vector<const Material3D*> materials = MaterialsOf(surfaces, group);
    if (materials.size() < 2 && !(group.size() == 1 && Colorizable(surfaces, group))) {
        return {};
    }
    std::vector<int32_t> slots;
    for (size_t member : group) {
        const auto known = std::find(materials.begin(), materials.end(), surfaces[member].surface->material.get());
        slots.push_back(static_cast<int32_t>(known - materials.begin()));
    }
    return slots;
}

/// Builds the joined surfaces of one group: each part's vertices once for every distinct vertex, its triangles in
/// their order (those without area left out), in surfaces of at most 34 parts and 65,535 vertices. Without bones it
/// only stores a single part's vertices once.
class GroupJoiner {
public:
    GroupJoiner(const Surface3D& model, bool withBones, bool withPaintSlots = false)
        : mModel(model), mWithBones(withBones), mWithPaintSlots(withPaintSlots) {}

    /// Adds a part's surface, whose vertices take the colour of the slot `paintSlot` when the joiner has slots.
    void add(const PartSurface& part, int32_t paintSlot = 0) {
        const int32_t perVertex = mModel.sizePerVertex(0);
        const size_t worstCase = static_cast<size_t>(part.surface->numVertices(0));
        if (!mCurrent.surface || mCurrent.parts.size() >= static_cast<size_t>(SkinModifier::MAX_BONES_PER_SURFACE) ||
            mVertices->size() / static_cast<size_t>(perVertex) + worstCase > MAX_JOINED_VERTICES) {
            start();
        }
        const float slot = static_cast<float>(mCurrent.parts.size());
        mCurrent.parts.push_back(part.part);
        const std::vector<float>& from = *part.surface->vertexData(0);
        const std::vector<uint16_t>& indices = *part.surface->indexData();
        const int32_t position = part.surface->element(VertexAttribute::Position)->offset;
        mWelded.clear();
        const size_t corners = static_cast<size_t>(part.surface->drawnTriangles()) * 3;
        for (size_t corner = 0; corner + 3 <= corners && corner + 3 <= indices.size(); corner += 3) {
            const float* a = &from[static_cast<size_t>(indices[corner]) * perVertex];
            const float* b = &from[static_cast<size_t>(indices[corner + 1]) * perVertex];
            const float* c = &from[static_cast<size_t>(indices[corner + 2]) * perVertex];
            if (samePoint(a + position, b + position) || samePoint(b + position, c + position) ||
                samePoint(a + position, c + position)) {
                continue;
            }
            for (const float* vertex : {a, b, c}) {
                mIndices->push_back(weld(vertex, perVertex, slot, static_cast<float>(paintSlot)));
            }
        }
    }

    std::vector<JoinedTemplate> finish() {
        if (mCurrent.surface) {
            close();
        }
        return std::move(mJoined);
    }

private:
    static bool samePoint(const float* a, const float* b) { return std::memcmp(a, b, 3 * sizeof(float)) == 0; }

    uint16_t weld(const float* vertex, int32_t perVertex, float slot, float paintSlot) {
        const std::string key(reinterpret_cast<const char*>(vertex), static_cast<size_t>(perVertex) * sizeof(float));
        auto found = mWelded.find(key);
        if (found != mWelded.end()) {
            return found->second;
        }
        const auto index = static_cast<uint16_t>(mVertices->size() / static_cast<size_t>(perVertex));
        mVertices->insert(mVertices->end(), vertex, vertex + perVertex);
        if (mWithBones) {
            mBones->insert(mBones->end(), {1.0F, 0.0F, 0.0F, 0.0F, slot});
        }
        if (mWithPaintSlots) {
            mBones->push_back(paintSlot);
        }
        mWelded.emplace(key, index);
        return index;
    }

    void start() {
        if (mCurrent.surface) {
            close();
        }
        mCurrent.surface =
            New<Surface3D>(mWithBones ? std::string(JoinedChassisParts::NODE_NAME) + "_" + mModel.name : mModel.name);
        for (const VertexElement& element : mModel.format()) {
            mCurrent.surface->addVertexFormat(element.attribute, element.size, element.stream);
        }
        if (mWithBones) {
            mCurrent.surface->addVertexFormat(VertexAttribute::SkinWeights, JOINED_WEIGHT_SIZE, JOINED_BONE_STREAM);
            mCurrent.surface->addVertexFormat(VertexAttribute::SkinIndices, JOINED_INDEX_SIZE, JOINED_BONE_STREAM);
        }
        if (mWithPaintSlots) {
            mCurrent.surface->addVertexFormat(VertexAttribute::Uv1, JOINED_PAINT_SLOT_SIZE, JOINED_BONE_STREAM);
        }
        mVertices = std::make_shared<std::vector<float>>();
        mBones = std::make_shared<std::vector<float>>();
        mIndices = std::make_shared<std::vector<uint16_t>>();
    }

    void close() {
        mVertices->shrink_to_fit();
        mBones->shrink_to_fit();
        mIndices->shrink_to_fit();
        mCurrent.surface->setVertexData(mVertices, 0);
        if (mWithBones) {
            mCurrent.surface->setVertexData(mBones, JOINED_BONE_STREAM);
        }
        mCurrent.surface->setIndexData(mIndices);
        if (!mIndices->empty()) {
            mJoined.push_back(std::move(mCurrent));
        }
        mCurrent = JoinedTemplate();
    }

    const Surface3D& mModel;
    const bool mWithBones;
    const bool mWithPaintSlots;
    JoinedTemplate mCurrent;
    std::shared_ptr<std::vector<float>> mVertices;
    std::shared_ptr<std::vector<float>> mBones;
    std::shared_ptr<std::vector<uint16_t>> mIndices;
    std::unordered_map<std::string, uint16_t> mWelded;
    std::vector<JoinedTemplate> mJoined;
};

/// The place of a surface among its mesh's surfaces.
int32_t SurfaceIndexIn(const Mesh3D& mesh, const Surface3D& surface) {
    for (size_t index = 0; index < mesh.surfaces.size(); ++index) {
        if (mesh.surfaces[index].get() == &surface) {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

/// The welded surfaces of each skinned part that can be drawn as one, by their places in `singles`: those of
/// colourable materials alike but for their colour, of one vertex layout, posed by the same bones.
std::vector<std::vector<size_t>> SkinnedPaintGroups(const std::vector<PartSurface>& surfaces,
                                                    const std::vector<Ref<Mesh3D>>& parts,
                                                    const std::vector<size_t>& singles) {
    std::vector<std::vector<size_t>> groups;
    for (size_t place = 0; place < singles.size(); ++place) {
        const PartSurface& each = surfaces[singles[place]];
        const Mesh3D& part = *parts[each.part];
        const auto colorizable = As<ColorizableMaterial3D>(each.surface->material);
        if (!part.skin() || !colorizable || As<ColorizablePaintsMaterial3D>(colorizable)) {
            continue;
        }
        const std::vector<int32_t>& bones = part.skin()->surfaceBones(SurfaceIndexIn(part, *each.surface));
        auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<size_t>& members) {
            const PartSurface& first = surfaces[singles[members.front()]];
            const auto firstMaterial = As<ColorizableMaterial3D>(first.surface->material);
            return first.part == each.part &&
                   members.size() < static_cast<size_t>(ColorizableMaterial3D::PAINT_SLOT_COUNT) &&
                   firstMaterial != colorizable && ColorizablePaintsMaterial3D::Alike(*firstMaterial, *colorizable) &&
                   SameFormat(*first.surface, *each.surface) &&
                   part.skin()->surfaceBones(SurfaceIndexIn(part, *first.surface)) == bones;
        });
        if (group == groups.end()) {
            groups.push_back({place});
        } else {
            group->push_back(place);
        }
    }
    std::erase_if(groups, [](const std::vector<size_t>& group) { return group.size() == 1; });
    return groups;
}

/// One surface of the welded paint surfaces of a skinned part, in their order, each vertex naming its member's
/// colour slot; null when they would not fit one surface.
Ref<Surface3D> JoinWeldedPaints(const std::vector<Ref<Surface3D>>& welded, const std::vector<size_t>& members) {
    if (std::any_of(members.begin(), members.end(), [&](size_t member) { return !welded[member]; })) {
        return nullptr;
    }
    const Surface3D& model = *welded[members.front()];
    const auto perVertex = static_cast<size_t>(model.sizePerVertex(0));
    auto vertices = std::make_shared<std::vector<float>>();
    auto slots = std::make_shared<std::vector<float>>();
    auto indices = std::make_shared<std::vector<uint16_t>>();
    bool followsOneBone = true;
    for (size_t slot = 0; slot < members.size(); ++slot) {
        const Surface3D& member = *welded[members[slot]];
        const size_t first = vertices->size() / perVertex;
        if (first + static_cast<size_t>(member.numVertices(0)) > MAX_JOINED_VERTICES) {
            return nullptr;
        }
        vertices->insert(vertices->end(), member.vertexData(0)->begin(), member.vertexData(0)->end());
        slots->insert(slots->end(), static_cast<size_t>(member.numVertices(0)), static_cast<float>(slot));
        for (uint16_t index : *member.indexData()) {
            indices->push_back(static_cast<uint16_t>(first + index));
        }
        followsOneBone = followsOneBone && member.followsOneBone;
    }
    Ref<Surface3D> joined = New<Surface3D>(model.name);
    for (const VertexElement& element : model.format()) {
        joined->addVertexFormat(element.attribute, element.size, element.stream);
    }
    joined->addVertexFormat(VertexAttribute::Uv1, JOINED_PAINT_SLOT_SIZE, JOINED_BONE_STREAM);
    joined->setVertexData(vertices, 0);
    joined->setVertexData(slots, JOINED_BONE_STREAM);
    joined->setIndexData(indices);
    joined->followsOneBone = followsOneBone;
    return joined;
}

bool SameSources(const JoinedModel& model, const std::vector<PartSurface>& surfaces,
                 const std::vector<std::vector<size_t>>& groups, const std::vector<size_t>& singles,
                 const std::vector<std::vector<size_t>>& skinnedPaints) {
    if (model.sources.size() != surfaces.size() || model.groups != groups || model.singles != singles ||
        model.skinnedPaints != skinnedPaints) {
        return false;
    }
    for (size_t group = 0; group < groups.size(); ++group) {
        if (model.paintSlots[group] != PaintSlotsOf(surfaces, groups[group])) {
            return false;
        }
    }
    for (size_t index = 0; index < surfaces.size(); ++index) {
        if (model.sources[index].lock() != surfaces[index].surface->vertexData(0)) {
            return false;
        }
    }
    return true;
}

/// The joined surfaces of a model whose copies share these part vertices: made for the first copy, then kept.
const JoinedModel& JoinedModelFor(const std::vector<PartSurface>& surfaces,
                                  const std::vector<std::vector<size_t>>& groups, const std::vector<size_t>& singles,
                                  const std::vector<std::vector<size_t>>& skinnedPaints) {
    std::vector<JoinedModel>& models = JoinedModels();
    for (const JoinedModel& model : models) {
        if (SameSources(model, surfaces, groups, singles, skinnedPaints)) {
            return model;
        }
    }
    // Models that are gone leave their entries behind; they go when the next model is joined.
    std::erase_if(models, [](const JoinedModel& model) {
        return std::any_of(model.sources.begin(), model.sources.end(),
                           [](const std::weak_ptr<std::vector<float>>& source) { return source.expired(); });
    });
    JoinedModel built;
    built.groups = groups;
    built.singles = singles;
    for (const PartSurface& each : surfaces) {
        built.sources.push_back(each.surface->vertexData(0));
    }
    for (const std::vector<size_t>& group : groups) {
        built.paintSlots.push_back(PaintSlotsOf(surfaces, group));
        const std::vector<int32_t>& paintSlots = built.paintSlots.back();
        GroupJoiner joiner(*surfaces[group.front()].surface, true, !paintSlots.empty());
        for (size_t member = 0; member < group.size(); ++member) {
            joiner.add(surfaces[group[member]], paintSlots.empty() ? 0 : paintSlots[member]);
        }
        built.joined.push_back(joiner.finish());
    }
    for (size_t single : singles) {
        GroupJoiner welder(*surfaces[single].surface, false);
        welder.add(surfaces[single]);
        std::vector<JoinedTemplate> welded = welder.finish();
        if (!welded.empty()) {
            // A vertex that follows one bone with its whole weight is posed by that bone alone.
            welded.front().surface->followsOneBone = SkinModifier::FollowsOneBone(*welded.front().surface);
        }
        built.welded.push_back(welded.empty() ? nullptr : welded.front().surface);
    }
    built.skinnedPaints = skinnedPaints;
    for (const std::vector<size_t>& paints : skinnedPaints) {
        built.skinnedPaintsJoined.push_back(JoinWeldedPaints(built.welded, paints));
    }
    models.push_back(std::move(built));
    return models.back();
}

/// The material of a group's joined draw: the members' own when they share one, else one that takes each colour
/// slot's colour from the material of its members.
Ref<Material3D> JoinedMaterial(const std::vector<PartSurface>& surfaces, const std::vector<size_t>& group,
                               const std::vector<int32_t>& paintSlots) {
    if (paintSlots.empty()) {
        return surfaces[group.front()].surface->material;
    }
    std::vector<Ref<ColorizableMaterial3D>> sources;
    for (size_t member = 0; member < group.size(); ++member) {
        if (static_cast<size_t>(paintSlots[member]) == sources.size()) {
            sources.push_back(As<ColorizableMaterial3D>(surfaces[group[member]].surface->material));
        }
    }
    return New<ColorizablePaintsMaterial3D>(std::move(sources));
}

/// A box round the places that a part's vertices can reach as its nodes turn, in the space of the model's root.
void AddReach(Mesh3D& part, const Pivot3D& root, Bounds3D& box) {
    const Bounds3D& own = part.bounds();
    if (own.empty) {
        return;
    }
    Vec3 world;
    Vec3 centre;
    root.globalToLocal(part.localToGlobal(own.center, world), centre);
    const double reach = own.radius + own.center.length() + ANIMATION_REACH;
    box.addPoint(centre.x - reach, centre.y - reach, centre.z - reach);
    box.addPoint(centre.x + reach, centre.y + reach, centre.z + reach);
}

/// Hides a part's own surface: a copy of its own takes its place, so that other copies of the model keep theirs.
void HideOwnSurface(Mesh3D& part, const Ref<Surface3D>& surface) {
    for (Ref<Surface3D>& each : part.surfaces) {
        if (each == surface) {
            each = surface->clone();
            each->visible = false;
        }
    }
}

/// Puts a copy of the welded surface, with the part's own material, in the place of the part's surface.
void WeldOwnSurface(Mesh3D& part, const Ref<Surface3D>& surface, const Ref<Surface3D>& welded) {
    for (Ref<Surface3D>& each : part.surfaces) {
        if (each == surface) {
            each = welded->clone();
            each->material = surface->material;
        }
    }
}

/// Puts a copy of the joined paint surfaces of a skinned part in the place of the first of them, drawn in the colours
/// of their own materials, and hides the others.
void JoinOwnPaints(const std::vector<PartSurface>& surfaces, const std::vector<Ref<Mesh3D>>& parts,
                   const std::vector<size_t>& singles, const JoinedModel& model, size_t group) {
    const std::vector<size_t>& members = model.skinnedPaints[group];
    Mesh3D& part = *parts[surfaces[singles[members.front()]].part];
    std::vector<Ref<ColorizableMaterial3D>> sources;
    for (size_t member : members) {
        sources.push_back(As<ColorizableMaterial3D>(surfaces[singles[member]].surface->material));
    }
    for (size_t member : members) {
        const Ref<Surface3D>& surface = surfaces[singles[member]].surface;
        const bool first = member == members.front();
        for (Ref<Surface3D>& each : part.surfaces) {
            if (each == surface) {
                each = (first ? model.skinnedPaintsJoined[group] : model.welded[member])->clone();
                each->material = first ? Ref<Material3D>(New<ColorizablePaintsMaterial3D>(sources)) : surface->material;
                each->visible = first;
            }
        }
    }
}

/// Makes the joined node the model root's first child, so that it enters the scene's draw list, and is drawn, before
/// the parts that keep their own draws: where such a part and a joined one touch at equal depths, the picture then
/// stays as it was.
void PutFirst(Pivot3D& root, const Ref<Mesh3D>& joined) {
    const std::vector<Ref<Pivot3D>> children = root.children();
    for (const Ref<Pivot3D>& child : children) {
        child->removeFromParent();
    }
    root.addChild(joined);
    for (const Ref<Pivot3D>& child : children) {
        root.addChild(child);
    }
}

}  // namespace

void JoinedChassisParts::SetJoinsParts(bool joins) {
    sJoinsParts = joins;
}

void JoinedChassisParts::Join(DynamicMesh& chassis) {
    const Ref<Pivot3D>& root = chassis.mesh();
    if (!sJoinsParts || !root || !chassis.pIsLoaded || root->getChildByName(NODE_NAME, 0, false)) {
        return;
    }
    std::vector<Ref<Mesh3D>> parts;
    const std::vector<PartSurface> surfaces = JoinableSurfaces(chassis, parts);
    if (surfaces.empty()) {
        return;
    }
    std::vector<size_t> singles;
    const std::vector<std::vector<size_t>> groups = GroupByMaterial(surfaces, parts, singles);
    const std::vector<std::vector<size_t>> skinnedPaints = SkinnedPaintGroups(surfaces, parts, singles);
    const JoinedModel& model = JoinedModelFor(surfaces, groups, singles, skinnedPaints);
    for (size_t group = 0; group < skinnedPaints.size(); ++group) {
        if (model.skinnedPaintsJoined[group]) {
            JoinOwnPaints(surfaces, parts, singles, model, group);
        }
    }
    for (size_t index = 0; index < singles.size(); ++index) {
        if (model.welded[index]) {
            WeldOwnSurface(*parts[surfaces[singles[index]].part], surfaces[singles[index]].surface,
                           model.welded[index]);
        }
    }
    std::vector<Ref<JoinedPartsMesh>> joinedByLayer;
    for (size_t group = 0; group < groups.size(); ++group) {
        const PartSurface& first = surfaces[groups[group].front()];
        const int32_t layer = parts[first.part]->layer();
        auto found = std::find_if(joinedByLayer.begin(), joinedByLayer.end(),
                                  [&](const Ref<JoinedPartsMesh>& mesh) { return mesh->layer() == layer; });
        if (found == joinedByLayer.end()) {
            Ref<JoinedPartsMesh> mesh = New<JoinedPartsMesh>();
            mesh->setSkin(New<SkinModifier>());
            mesh->skin()->setBonesInScene(true);
            mesh->setLayer(layer);
            joinedByLayer.push_back(mesh);
            found = joinedByLayer.end() - 1;
        }
        JoinedPartsMesh& mesh = **found;
        SkinModifier& skin = *mesh.skin();
        const Ref<Material3D> material = JoinedMaterial(surfaces, groups[group], model.paintSlots[group]);
        for (const JoinedTemplate& joined : model.joined[group]) {
            Ref<Surface3D> surface = joined.surface->clone();
            surface->material = material;
            std::vector<int32_t> bones;
            for (int32_t part : joined.parts) {
                const auto& all = skin.bones();
                auto known = std::find(all.begin(), all.end(), Ref<Pivot3D>(parts[part]));
                if (known == all.end()) {
                    mesh.pParts.push_back(parts[part]);
                }
                bones.push_back(known != all.end() ? static_cast<int32_t>(known - all.begin())
                                                   : skin.addBone(parts[part], Mat44()));
            }
            skin.setSurfaceBones(static_cast<int32_t>(mesh.surfaces.size()), std::move(bones));
            mesh.addSurface(surface);
        }
    }
    for (const std::vector<size_t>& group : groups) {
        for (size_t member : group) {
            HideOwnSurface(*parts[surfaces[member].part], surfaces[member].surface);
        }
    }
    for (const Ref<JoinedPartsMesh>& mesh : joinedByLayer) {
        Bounds3D reach;
        for (const Ref<Mesh3D>& part : mesh->pParts) {
            AddReach(*part, *root, reach);
        }
        reach.finish();
        mesh->setBounds(reach);
        PutFirst(*root, mesh);
    }
}

}  // namespace tl
