/*
 * Builds engine nodes and colliders from the decoded entries of a container and hangs the nodes
 * below the target. readNodes goes through the top entries; readNodeFromObject builds each tree,
 * leaving the part that depends on the kind to createNode and then applying what all kinds share.
 * Surfaces, materials, textures, splines and animations are looked up by id, so those maps must be
 * filled before readNodes runs. Nodes that carry an id are entered in the nodes map, where
 * readColliderFromObject finds its target, so colliders have to be read after the nodes.
 */
#include <cmath>
#include <string>

#include "base/DecodeError.h"
#include "base/Numbers.h"
#include "client/game/components/models/ZKM3Build.h"
#include "client/game/components/models/ZKM3Loader.h"
#include "engine3d/Collider.h"
#include "engine3d/Light3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/particles/Particles3D.h"

namespace tl {

namespace {

/// How deep a node tree may nest before the container is refused.
constexpr int32_t MAX_NODE_DEPTH = 64;
/// The most particles one emitter may ask for.
constexpr int32_t MAX_EMITTER_PARTICLES = 4096;

// Reads three numbers without checking the length, so callers must have made sure of it:
// RequiredNumbers does for particles, and readBoundsFromObject tests its own lists.
Vec3 Vec3Of(const std::vector<double>& numbers) {
    return Vec3(numbers[0], numbers[1], numbers[2]);
}

// Refuses the emitter when the list is shorter than count. A longer list passes whole, and the
// callers read just the leading numbers.
std::vector<double> RequiredNumbers(const Value& entry, std::string_view key, size_t count) {
    std::vector<double> numbers = ZKM3Build::NumbersOf(entry.get(key));
    if (numbers.size() < count) {
        ZKM3Build::Fail("a particle emitter without its \"" + std::string(key) + "\"");
    }
    return numbers;
}

void ReadParticleSettings(ParticleSettings& settings, const Value& entry) {
    settings.blendMode = entry.get("blendMode").asInt();
    settings.sortMode = entry.get("sortMode").asInt();
    // The count is held between 0 and the limit rather than refused: -5 becomes 0 and 10000
    // becomes 4096.
    settings.numParticles = std::clamp(entry.get("numParticles").asInt(), 0, MAX_EMITTER_PARTICLES);
    settings.shots = entry.get("shots").asInt();
    // NaN is the fallback for these numbers, which keeps a missing value apart from a written 0.
    // NaN is unequal even to itself, so code that asks whether a value was given needs std::isnan,
    // not a comparison.
    settings.duration = entry.get("duration").asNumber(std::nan(""));
    settings.delay = entry.get("delay").asNumber(std::nan(""));
    settings.loops = entry.get("loops").asNumber(std::nan(""));
    settings.gravityPower = entry.get("gravityPower").asNumber(std::nan(""));
    settings.randomScale = entry.get("randomScale").asNumber(std::nan(""));
    settings.spin = entry.get("spin").asNumber(std::nan(""));
    settings.randomSpin = entry.get("randomSpin").asNumber(std::nan(""));
    settings.randomVelocity = entry.get("randomVelocity").asNumber(std::nan(""));
    // A short tint overwrites just the leading components: three numbers leave the fourth as the
    // settings had it, and numbers past the fourth are ignored.
    if (entry.has("tint")) {
        const std::vector<double> tint = ZKM3Build::NumbersOf(entry.get("tint"));
        for (size_t index = 0; index < 4 && index < tint.size(); ++index) {
            settings.tint[index] = tint[index];
        }
    }
    // These four lists are taken at whatever length they have, and no check pairs the ratios with
    // their colours or alphas. The vectors and pairs that follow must be complete, or the emitter
    // is refused.
    settings.colors = ZKM3Build::NumbersOf(entry.get("colors"));
    settings.colorRatios = ZKM3Build::NumbersOf(entry.get("colorRatios"));
    settings.alphas = ZKM3Build::NumbersOf(entry.get("alphas"));
    settings.alphaRatios = ZKM3Build::NumbersOf(entry.get("alphaRatios"));
    settings.energy = Vec3Of(RequiredNumbers(entry, "energy", 3));
    settings.area = Vec3Of(RequiredNumbers(entry, "area", 3));
    settings.velocity = Vec3Of(RequiredNumbers(entry, "velocity", 3));
    settings.gravity = Vec3Of(RequiredNumbers(entry, "gravity", 3));
    const std::vector<double> startSize = RequiredNumbers(entry, "startSize", 2);
    const std::vector<double> endSize = RequiredNumbers(entry, "endSize", 2);
    const std::vector<double> frames = RequiredNumbers(entry, "textureFrames", 2);
    settings.startSize = {startSize[0], startSize[1]};
    settings.endSize = {endSize[0], endSize[1]};
    settings.textureFrames = {frames[0], frames[1]};
    settings.useRandomColors = entry.get("useRandomColors").asBool();
    settings.hemisphere = entry.get("hemisphere").asBool();
    settings.worldVelocities = entry.get("worldVelocities").asBool();
    settings.worldPositions = entry.get("worldPositions").asBool();
    settings.randomFrame = entry.get("randomFrame").asBool();
    settings.reverse = entry.get("reverse").asBool();
}

void ReadShadowSettings(ShadowProjector3D::ShadowSettings& shadow, const Value& entry) {
    shadow.quality = entry.get("quality").asInt();
    // The one shadow setting with an explicit fallback: without an entry there is a single
    // cascade.
    shadow.cascades = entry.get("cascades").asInt(1);
    shadow.near = entry.get("near").asNumber();
    shadow.far = entry.get("far").asNumber();
    shadow.splitStrength = entry.get("splitStrength").asNumber();
    shadow.autoFade = entry.get("autoFade").asBool();
    shadow.autoFadeStrength = entry.get("autoFadeStrength").asNumber();
    shadow.filter = entry.get("filter").asNumber();
    shadow.depth = entry.get("depth").asNumber();
}

}  // namespace

// Starts a fresh list of top nodes on each call. startedNodes holds just the roots of the trees;
// their descendants are reached through them or through the nodes map.
void ZKM3Build::readNodes() {
    startedNodes.clear();
    for (const Value& entry : AsArray(section("nodes", "node"))) {
        Ref<Pivot3D> node = readNodeFromObject(entry);
        // This comes after readNodeFromObject has set the node's visibility from its entry, so a
        // hidden target has the last word over a "visible" of true.
        if (!target->visible()) {
            node->hide();
        }
        target->addChild(node);
        startedNodes.push_back(node);
    }
}

// Makes the object for an entry's type and fills in what only that type has. The transform,
// animation, modifiers and id are left to readNodeFromObject, which calls this for the root and
// each descendant.
Ref<Pivot3D> ZKM3Build::createNode(const Value& entry) {
    const std::string& type = entry.get("type").asText();
    const std::string& name = entry.get("name").asText();
    if (type == "mesh") {
        Ref<Mesh3D> mesh = New<Mesh3D>(name);
        readMesh(*mesh, entry);
        return mesh;
    }
    if (type == "light" || type == "shadowProjector") {
        return readLight(entry, type == "shadowProjector");
    }
    if (type == "particles") {
        Ref<Particles3D> particles = New<Particles3D>(name);
        ReadParticleSettings(particles->settings, entry);
        // A missing or unknown texture id leaves the emitter without that texture and does not
        // stop the load, unlike a mesh that names an unknown surface.
        if (auto found = textures.find(entry.get("texture").asInt(-1)); found != textures.end()) {
            particles->texture = found->second;
        }
        if (auto found = textures.find(entry.get("blendTexture").asInt(-1)); found != textures.end()) {
            particles->blendTexture = found->second;
        }
        return particles;
    }
    if (type == "shape") {
        return readShape(entry);
    }
    // Helpers, cameras and unknown kinds are plain nodes.
    return New<Pivot3D>(name);
}

// Light entries come in two forms, told apart by "radius", and both end in the same setRange call.
// A colour is required; a missing multiplier counts as 1.
Ref<Pivot3D> ZKM3Build::readLight(const Value& entry, bool projector) {
    if (!entry.has("color")) {
        Fail("a light without a colour");
    }
    const std::string& name = entry.get("name").asText();
    Ref<Light3D> light;
    if (projector) {
        auto shadowProjector = New<ShadowProjector3D>(name);
        ReadShadowSettings(shadowProjector->shadow, entry);
        light = shadowProjector;
    } else {
        light = New<Light3D>(name, 0xFFFFFF, 1, Light3D::Kind::Point);
    }
    // The entry's class overrides the kind given at construction. Ambient lights are built as
    // directional ones, and any other class leaves the kind as it was, which is Point for a plain
    // light.
    const std::string& kind = entry.get("class").asText();
    if (kind == "directional" || kind == "ambient") {
        light->setKind(Light3D::Kind::Directional);
    } else if (kind == "point") {
        light->setKind(Light3D::Kind::Point);
    }
    light->setColor(ColorOf(entry.get("color")));
    light->setIntensity(entry.get("multiplier").asNumber(1));
    if (entry.has("radius")) {
        light->setRange(entry.get("radius").asNumber(), entry.get("attenuation").asNumber(),
                        entry.get("infinite").asBool());
    } else {
        // The second argument is the share of the range between start and end: a start of 75 and
        // an end of 100 give 1 - 75 / 100 = 0.25. An end of 0 gives 0, which avoids a division by
        // zero. Without "useFarAtten" the light is marked infinite.
        const double end = entry.get("farAttenEnd").asNumber();
        const double start = entry.get("farAttenStart").asNumber();
        light->setRange(end, end > 0 ? 1 - start / end : 0, !entry.get("useFarAtten").asBool());
    }
    return light;
}

Ref<Pivot3D> ZKM3Build::readShape(const Value& entry) {
    if (!entry.has("color")) {
        Fail("a shape without a colour");
    }
    auto shape = New<Shape3D>(entry.get("name").asText(), ColorOf(entry.get("color")));
    // Spline ids that are not in the map are skipped, so a shape may end up with fewer splines
    // than its entry lists, or none.
    for (const Value& id : AsArray(entry.get("splines"))) {
        if (auto found = splines.find(id.asInt(-1)); found != splines.end()) {
            shape->addSpline(found->second);
        }
    }
    return shape;
}

// Surfaces and materials are matched by position in their two lists. An unknown surface stops the
// load, while a missing or unknown material leaves a null one: with surfaces {5, 6} and materials
// {2}, the pieces of surface 6 have no material.
void ZKM3Build::readMesh(Mesh3D& mesh, const Value& entry) {
    const std::vector<Value> surfaceIds = AsArray(entry.get("surfaces"));
    const std::vector<Value> materialIds = AsArray(entry.get("materials"));
    for (size_t index = 0; index < surfaceIds.size(); ++index) {
        auto found = surfaces.find(surfaceIds[index].asInt(-1));
        if (found == surfaces.end()) {
            Fail("mesh " + mesh.name + " names a surface that does not exist");
        }
        Ref<Material3D> material;
        if (index < materialIds.size()) {
            if (auto byId = materials.find(materialIds[index].asInt(-1)); byId != materials.end()) {
                material = byId->second;
            }
        }
        // One surface id may stand for several pieces, all given the same material, so the mesh
        // can hold more surfaces than the entry has ids.
        for (const Ref<Surface3D>& piece : found->second) {
            // The first mesh draws a piece itself; every later one an instance that shares its vertices.
            Ref<Surface3D> used = usedPieces.insert(piece.get()).second ? piece : piece->clone();
            // The material is set on the chosen object, after any cloning, so that a later mesh
            // does not change the material of the mesh that drew the piece first.
            used->material = material;
            mesh.addSurface(used);
        }
    }
    mesh.setBounds(readBoundsFromObject(entry));
}

// Takes the bounds as written in the entry instead of measuring vertices. Centre, min and max must
// each have three numbers; a missing radius becomes 0.
Bounds3D ZKM3Build::readBoundsFromObject(const Value& entry) {
    const std::vector<double> center = NumbersOf(entry.get("center"));
    const std::vector<double> min = NumbersOf(entry.get("min"));
    const std::vector<double> max = NumbersOf(entry.get("max"));
    if (center.size() < 3 || min.size() < 3 || max.size() < 3) {
        Fail("mesh " + entry.get("name").asText() + " without its bounds");
    }
    Bounds3D bounds;
    bounds.center = Vec3Of(center);
    bounds.min = Vec3Of(min);
    bounds.max = Vec3Of(max);
    bounds.radius = entry.get("radius").asNumber(0);
    bounds.empty = false;
    return bounds;
}

// The section may hold a list or one bare entry, and both are searched. With duplicate ids the
// first entry wins. The result points into the container's own data, so it must not outlive that
// data, and null means no match.
const Value* ZKM3Build::getModifiersForId(int32_t id) const {
    const Value& list = section("modifiers", "modifier");
    if (list.isList()) {
        for (const Value& entry : list.asList()) {
            if (entry.get("id").asInt(-1) == id) {
                return &entry;
            }
        }
        return nullptr;
    }
    return list.get("id").asInt(-1) == id ? &list : nullptr;
}

// Walks the tree with a stack of its own instead of recursion. A node is attached to its parent
// before its children are taken from the stack, so a parent exists by the time a child needs it.
Ref<Pivot3D> ZKM3Build::readNodeFromObject(const Value& root) {
    // The entry is borrowed from the container, which must stay unchanged during the walk. A null
    // parent marks the root.
    struct Pending {
        const Value* entry;
        Ref<Pivot3D> parent;
        int32_t depth;
    };
    Ref<Pivot3D> top;
    std::vector<Pending> pending = {{&root, nullptr, 0}};
    while (!pending.empty()) {
        const Pending current = pending.back();
        pending.pop_back();
        // The root has depth 0, so a node at depth 64 still loads and one at 65 is refused, before
        // anything is created for it.
        if (current.depth > MAX_NODE_DEPTH) {
            Fail("nodes nested too deeply");
        }
        const Value& entry = *current.entry;
        Ref<Pivot3D> node = createNode(entry);
        if (!entry.has("transform")) {
            Fail("node " + node->name + " without a transform");
        }
        node->setTransform(TransformOf(entry.get("transform")));
        // An unknown animation id is passed over and the node keeps the frames it had; an unknown
        // modifier id below stops the load.
        if (entry.has("animation")) {
            if (auto found = animations.find(entry.get("animation").asInt(-1)); found != animations.end()) {
                // Shared with the cache: a skin that changes a mesh's frames gives it a track of its own.
                node->frames = FrameTrack(found->second);
            }
        }
        if (entry.has("frameSpeed")) {
            node->setFrameSpeed(entry.get("frameSpeed").asNumber(1));
        }
        for (const Value& id : AsArray(entry.get("modifiers"))) {
            const Value* modifier = getModifiersForId(id.asInt(-1));
            if (!modifier) {
                Fail("node " + node->name + " names a modifier that does not exist");
            }
            const std::string& type = modifier->get("type").asText();
            if (type == "labels") {
                // A later "labels" modifier replaces the labels of an earlier one, whereas
                // "userData" modifiers add to the same table.
                node->labels.clear();
                for (const Value& label : AsArray(modifier->get("label"))) {
                    // The stored end is one past the container's "to": a label from 0 to 9 is kept
                    // as 0 and 10.
                    node->labels.push_back(FrameLabel{label.get("name").asText(), label.get("from").asInt(),
                                                      label.get("to").asInt() + 1, 1});
                }
            } else if (type == "userData") {
                // Works on a copy of the node's table, or on an empty one if its user data is not
                // a map, and puts the result back once the entries are in.
                Value::Map table = node->userData.isMap() ? node->userData.asMap() : Value::Map();
                for (const Value& each : AsArray(modifier->get("data"))) {
                    table.set(each.get("name").asText(), each.get("value"));
                }
                node->userData = Value(std::move(table));
            }
        }
        // An absent "visible" hides the node, as a present false does.
        node->setOwnVisibility(entry.get("visible").asBool());
        node->setLayer(entry.get("layer").asInt(0), false);
        // Colliders and skins find their nodes through this map. If an id occurs twice, the node
        // read later takes the entry.
        if (entry.has("id")) {
            nodes[entry.get("id").asInt()] = node;
        }
        if (current.parent) {
            current.parent->addChild(node);
        } else {
            top = node;
        }
        const Value& children = entry.get("node");
        if (children.isList()) {
            // Depth first, in the children's order: the last pushed is read first.
            const Value::List& list = children.asList();
            for (size_t index = list.size(); index-- > 0;) {
                pending.push_back({&list[index], node, current.depth + 1});
            }
        } else if (!children.isNull()) {
            // A single child may stand as a bare value instead of a list of one.
            pending.push_back({&children, node, current.depth + 1});
        }
    }
    return top;
}

// Builds the collider for the entry's shape, applies the settings common to all shapes, and hands
// it to the node as the last step, when it is complete.
void ZKM3Build::readColliderFromObject(const Value& item) {
    auto node = nodes.find(item.get("target").asInt(-1));
    if (node == nodes.end()) {
        Fail("a collider for a node that does not exist");
    }
    Ref<Collider> collider;
    switch (item.get("shape").asInt()) {
    case Collider::SHAPE_NULL:
        collider = New<Collider>(Collider::SHAPE_NULL);
        break;
    case Collider::SHAPE_RAY:
        // The ray starts at the node's origin.
        collider = New<RayCollider>(item.get("distance").asNumber(1));
        break;
    case Collider::SHAPE_SPHERE:
        collider = New<SphereCollider>(item.get("radius").asNumber(1));
        break;
    case Collider::SHAPE_BOX: {
        const std::vector<double> size = NumbersOf(item.get("size"));
        if (size.size() < 3) {
            Fail("a box collider without its size");
        }
        collider = New<BoxCollider>(size[0], size[1], size[2]);
        break;
    }
    case Collider::SHAPE_MESH: {
        auto mesh = nodes.find(item.get("mesh").asInt(-1));
        // A node that exists but is not a mesh counts as missing here too.
        Ref<Mesh3D> source = mesh == nodes.end() ? nullptr : As<Mesh3D>(mesh->second);
        if (!source) {
            Fail("a mesh collider without its mesh");
        }
        // All surfaces of the mesh are joined into one vertex list and one index list.
        std::vector<Vec3> vertices;
        std::vector<int32_t> indices;
        for (const Ref<Surface3D>& surface : source->surfaces) {
            const VertexElement* position = surface->element(VertexAttribute::Position);
            const auto& data = surface->vertexData(0);
            const auto& triangles = surface->indexData();
            // A surface without positions, vertex data or indices adds nothing, and the next one
            // continues from the same vertex count.
            if (!position || !data || !triangles) {
                continue;
            }
            const int32_t perVertex = surface->sizePerVertex(0);
            // Indices count from 0 within each surface, so they are moved up by the vertices
            // already collected: after a surface of 100 vertices, index 3 of the next becomes 103.
            const int32_t first = static_cast<int32_t>(vertices.size());
            for (size_t at = 0; at + static_cast<size_t>(perVertex) <= data->size(); at += perVertex) {
                const float* p = data->data() + at + position->offset;
                vertices.emplace_back(p[0], p[1], p[2]);
            }
            // The triangles may share their corners, so they are read through the surface's indices.
            for (const uint16_t index : *triangles) {
                indices.push_back(first + index);
            }
        }
        collider = New<MeshCollider>(std::move(vertices), std::move(indices));
        break;
    }
    default:
        Fail("a collider of unknown shape");
    }
    if (item.has("offset")) {
        const std::vector<double> offset = NumbersOf(item.get("offset"));
        // An offset of fewer than three numbers is ignored, unlike a box size, which must be
        // complete.
        if (offset.size() >= 3) {
            collider->offset = Vec3(offset[0], offset[1], offset[2]);
        }
    }
    // As with "visible", an absent flag reads as false, so a collider whose entry has no "enabled"
    // starts disabled.
    collider->enabled = item.get("enabled").asBool();
    collider->rigidBody = item.get("isRigidBody").asBool();
    collider->isStatic = item.get("isStatic").asBool();
    collider->isTrigger = item.get("isTrigger").asBool();
    collider->collectContacts = item.get("collectContacts").asBool();
    collider->sleeping = item.get("sleeping").asBool();
    // Mass, friction and restitution are written only when present, which leaves the collider's
    // own defaults in place otherwise.
    if (item.has("mass")) {
        collider->setMass(item.get("mass").asNumber());
    }
    if (item.has("friction")) {
        collider->friction = item.get("friction").asNumber();
    }
    if (item.has("restitution")) {
        collider->restitution = item.get("restitution").asNumber();
    }
    // The signed number is taken over bit for bit, so -1 sets all 32 group bits.
    collider->groups = static_cast<uint32_t>(item.get("groups").asInt(0));
    node->second->setCollider(collider);
}

}  // namespace tl
