/*
 * Draws many instances of one mesh in few draw calls. InitFromResource loads a model and passes
 * its first mesh to InitFromMesh, which builds the material and, for each surface it can batch,
 * buffers that repeat the geometry, with each vertex marked by the number of its copy. drawSelf
 * packs the visible instances into parameter arrays, and drawGroup draws as many copies as there
 * are entries. The colour, rim and rotation switches and the custom material shape the material
 * while it is built, so they have to be set before that.
 */
#include "client/game/components/meshes/EntityMeshBatch3D.h"

#include <algorithm>
#include <memory>

#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/materials/MaterialParameters.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/process/ProcessResourceLoading.h"
#include "client/utils/Utils.h"
#include "client/utils/pools/GlobalPool.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"

namespace tl {

namespace {

constexpr std::string_view BATCH_NODE_NAME = "Entity_mesh_batch";
constexpr std::string_view BATCH_MATERIAL_NAME = "meshBatch";
constexpr int32_t FLOATS_PER_ENTRY = 4;
constexpr double BATCH_INV_255 = 1.0 / 255.0;

bool IsMeshNode(Pivot3D& node) {
    return dynamic_cast<Mesh3D*>(&node) != nullptr;
}

/// What the batch takes over from the source's own material: its colour, opacity, texture and lighting.
struct SourceLook {
    float color[4] = {1, 1, 1, 1};
    Ref<Texture3D> texture;
    bool lighted = true;
};

/// The colour comes from the first colour layer; a material's opacity is a layer of its own, and every layer's
/// opacity multiplies in.
void TakeColorLayers(const Shader3D& layered, SourceLook& look) {
    bool colored = false;
    double alpha = 1;
    for (const Ref<ShaderFilter>& filter : layered.filters()) {
        Ref<ColorFilter> color = As<ColorFilter>(filter);
        if (!color) {
            continue;
        }
        // Multiplied in before the skip below, so that layers which give no colour still count:
        // opacities of 0.5 and 0.8 make 0.4.
        alpha *= color->alpha();
        if (colored || color->blend() == ColorFilter::Blend::Alpha) {
            continue;
        }
        colored = true;
        const uint32_t rgb = color->color();
        // Each byte of the packed colour becomes a share of 255: 0x336699 gives 0.2, 0.4 and 0.6.
        look.color[0] = static_cast<float>(((rgb >> 16) & 0xFF) * BATCH_INV_255);
        look.color[1] = static_cast<float>(((rgb >> 8) & 0xFF) * BATCH_INV_255);
        look.color[2] = static_cast<float>((rgb & 0xFF) * BATCH_INV_255);
    }
    look.color[3] = static_cast<float>(alpha);
}

// Reads the look according to the kind of material. One that is none of the three kinds leaves the
// defaults: opaque white, no texture, lighted.
SourceLook LookOf(const Ref<Material3D>& material) {
    SourceLook look;
    if (Ref<Shader3D> layered = As<Shader3D>(material)) {
        look.lighted = layered->lighted();
        TakeColorLayers(*layered, look);
        if (Ref<TextureMapFilter> map = layered->filter<TextureMapFilter>()) {
            look.texture = map->texture;
        }
    } else if (Ref<ColorizableMaterial3D> colorizable = As<ColorizableMaterial3D>(material)) {
        std::span<const float> color = colorizable->param(ColorizableMaterial3D::COLOR_PARAM);
        // A parameter with fewer than four floats leaves the remaining channels at 1.
        std::copy_n(color.begin(), std::min<size_t>(color.size(), FLOATS_PER_ENTRY), look.color);
        // The placeholder counts as no texture, which keeps the TEXTURE define out of the batch's
        // shader.
        if (colorizable->colorTexture() != ColorizableMaterial3D::Placeholder()) {
            look.texture = colorizable->colorTexture();
        }
    } else if (Ref<ShaderMaterial3D> shader = As<ShaderMaterial3D>(material)) {
        look.texture = shader->texture(0);
    }
    return look;
}

/// The largest number of copies, at most a group, that stay within the vertex and index limits.
int32_t CopiesFor(int32_t vertices, int32_t indices) {
    int32_t copies = 0;
    while (copies < EntityMeshBatch3D::GROUP_SIZE &&
           (copies + 1) * static_cast<int64_t>(vertices) < EntityMeshBatch3D::MAX_VERTICES &&
           (copies + 1) * static_cast<int64_t>(indices) < EntityMeshBatch3D::MAX_INDICES) {
        ++copies;
    }
    return copies;
}

}  // namespace

EntityMeshBatch3D::EntityMeshBatch3D() : CustomMesh3D(BATCH_NODE_NAME) {}

void EntityMeshBatch3D::InitFromResource(const std::string& resourceId) {
    Ref<EntityMeshBatch3D> self(this);
    // The process is kept so that OnDispose can stop it while it still runs.
    mLoading = New<ProcessResourceLoading>(resourceId, self, Bind(this, &EntityMeshBatch3D::OnProcessDone), true,
                                           std::string("korvane-mesh"));
}

void EntityMeshBatch3D::OnProcessDone(Ref<IProcess> process, bool success) {
    Ref<ProcessResourceLoading> loading = As<ProcessResourceLoading>(process);
    // On failure, or when the batch was disposed meanwhile, nothing is built; mLoaded stays as it
    // was, and a batch that never loaded draws nothing.
    if (!success || !loading || !loading->pResource || hasBeenDisposed) {
        return;
    }
    Ref<Pivot3D> root = loading->pResource->content().asObjectOf<Pivot3D>();
    if (!root) {
        return;
    }
    std::vector<Ref<Pivot3D>> meshes;
    Utils::GetKorvaneChildrenByClass(root, &IsMeshNode, meshes);
    if (meshes.empty()) {
        return;
    }
    Ref<Mesh3D> first = As<Mesh3D>(meshes.front());
    // Has to come before InitFromMesh, which reads the batch's look from the mesh's material.
    Material3DUtils::PostProcessMaterials(first, pMaterialParameters);
    InitFromMesh(first);
}

void EntityMeshBatch3D::buildMaterial(const Ref<Mesh3D>& source) {
    // A custom material takes precedence over the one on the source's first surface.
    Ref<Material3D> sourceMaterial = customMaterial;
    if (!sourceMaterial && !source->surfaces.empty()) {
        sourceMaterial = source->surfaces.front()->material;
    }
    const SourceLook look = LookOf(sourceMaterial);
    // One material serves all surfaces of the batch, so the first surface decides for all of them
    // whether vertex colours are used.
    const bool vertexColors = !source->surfaces.empty() && source->surfaces.front()->element(VertexAttribute::Color0);
    std::vector<std::string_view> defines;
    std::string_view technique = "main";
    // Colour wins over rim: with both switched on, the colour technique is used and the rim fill
    // array is not sent.
    if (colorEnabled) {
        technique = "main_with_color";
        defines.push_back("WITH_COLOR");
    } else if (rimEnabled) {
        technique = "main_with_rim_color";
        defines.push_back("WITH_RIM_COLOR");
    }
    if (look.texture) {
        defines.push_back("TEXTURE");
    }
    if (vertexColors) {
        defines.push_back("VERTEX_COLOR");
    }
    // A custom material turns lighting on even when its own look is unlighted.
    if (look.lighted || customMaterial) {
        defines.push_back("LIGHTING");
    }
    mMaterial = New<ShaderMaterial3D>(SHADER_NAME, BATCH_MATERIAL_NAME);
    std::vector<std::string> defineTexts(defines.begin(), defines.end());
    mMaterial->defineTechnique(technique, defineTexts);
    mMaterial->setTechnique(technique);
    mMaterial->setParam("base_color", look.color);
    if (look.texture) {
        mMaterial->setTexture(0, look.texture);
    }
    mMaterial->setBlendMode(static_cast<MaterialBlendMode>(blendMode));
    mMaterial->setDepthWrite(depthWriteEnabled);
    mMaterial->setCullFace(cullFace);
    mMaterial->setParam("pos", mPositions);
    if (rotationEnabled) {
        mMaterial->setParam("quat", mRotations);
    }
    if (colorEnabled || rimEnabled) {
        mMaterial->setParam("color", mColors);
    }
    if (rimEnabled && !colorEnabled) {
        mMaterial->setParam("rim_fill_color", mRimFillColors);
    }
}

void EntityMeshBatch3D::InitFromMesh(const Ref<Mesh3D>& source) {
    if (!source || hasBeenDisposed) {
        return;
    }
    buildMaterial(source);
    surfaces.clear();
    mBatched.clear();
    for (const Ref<Surface3D>& original : source->surfaces) {
        Ref<Surface3D> batched = New<Surface3D>("batch_" + original->name);
        BatchedSurface record;
        const std::shared_ptr<std::vector<uint16_t>>& indices = original->indexData();
        // Only a surface that draws all its triangles from index 0 can be repeated whole, since
        // GiveCopies takes over the complete index list.
        const bool drawsAll = original->firstIndex == 0 && original->numTriangles == Surface3D::ALL_TRIANGLES;
        if (drawsAll && original->vertexData(0) && indices && !indices->empty()) {
            // The record holds the source surface, from which drawGroup makes the copies again
            // when the arrays are needed.
            record.source = original;
            record.copies = CopiesFor(original->numVertices(0), static_cast<int32_t>(indices->size()));
            // Three indices make a triangle: 36 indices give 12 triangles per copy.
            record.trianglesPerCopy = static_cast<int32_t>(indices->size()) / 3;
            for (const VertexElement& element : original->format()) {
                // GiveCopies repeats stream 0 alone, so elements of other streams must not enter
                // the format.
                if (element.stream == 0) {
                    batched->addVertexFormat(element.attribute, element.size, 0);
                }
            }
            // Stream 1 carries one float per vertex, the number of its copy, in the skin index
            // attribute. It is what tells the copies apart, as their vertices are otherwise
            // identical.
            batched->addVertexFormat(VertexAttribute::SkinIndices, 1, 1);
            GiveCopies(*batched, *original, record.copies);
        }
        // Added even when the surface could not be batched: the empty surface and its record with
        // no copies keep surfaces and mBatched at matching indices.
        batched->material = mMaterial;
        addSurface(batched);
        mBatched.push_back(record);
    }
    updateBounds();
    // Set last, because drawSelf takes it as the sign that the material and the surfaces are
    // ready.
    mLoaded = true;
}

// Fills both vertex streams and the index list by repeating the original, at the first build and
// again when drawGroup finds the arrays needed.
void EntityMeshBatch3D::GiveCopies(Surface3D& batched, const Surface3D& original, int32_t copies) {
    const std::shared_ptr<std::vector<float>>& vertices = original.vertexData(0);
    const std::shared_ptr<std::vector<uint16_t>>& indices = original.indexData();
    if (!vertices || !indices) {
        return;
    }
    const int32_t vertexCount = original.numVertices(0);
    const int32_t perVertex = original.sizePerVertex(0);
    auto copiedVertices = std::make_shared<std::vector<float>>();
    auto copyNumbers = std::make_shared<std::vector<float>>();
    auto copiedIndices = std::make_shared<std::vector<uint16_t>>();
    copiedVertices->reserve(static_cast<size_t>(copies) * vertexCount * perVertex);
    copyNumbers->reserve(static_cast<size_t>(copies) * vertexCount);
    copiedIndices->reserve(static_cast<size_t>(copies) * indices->size());
    for (int32_t copy = 0; copy < copies; ++copy) {
        copiedVertices->insert(copiedVertices->end(), vertices->begin(),
                               vertices->begin() + static_cast<ptrdiff_t>(vertexCount) * perVertex);
        copyNumbers->insert(copyNumbers->end(), static_cast<size_t>(vertexCount), static_cast<float>(copy));
        for (uint16_t index : *indices) {
            // Each copy's indices are moved past the vertices of the copies before it: with 24
            // vertices, index 5 of copy 2 becomes 5 + 2 * 24 = 53.
            copiedIndices->push_back(static_cast<uint16_t>(index + copy * vertexCount));
        }
    }
    batched.setVertexData(copiedVertices, 0);
    batched.setVertexData(copyNumbers, 1);
    batched.setIndexData(copiedIndices);
}

int32_t EntityMeshBatch3D::copiesOf(int32_t surfaceIndex) const {
    if (surfaceIndex < 0 || surfaceIndex >= static_cast<int32_t>(mBatched.size())) {
        return 0;
    }
    return mBatched[static_cast<size_t>(surfaceIndex)].copies;
}

void EntityMeshBatch3D::AddInstance(const Ref<EntityMesh>& instance) {
    // An instance listed twice would be updated and drawn twice, so a second add is ignored.
    if (!instance || std::find(mInstances.begin(), mInstances.end(), instance) != mInstances.end()) {
        return;
    }
    mInstances.push_back(instance);
}

Ref<EntityMesh> EntityMeshBatch3D::RemoveInstance(const Ref<EntityMesh>& instance) {
    auto found = std::find(mInstances.begin(), mInstances.end(), instance);
    if (!instance || found == mInstances.end()) {
        return nullptr;
    }
    // Only takes the instance off the list; unlike Clean, this does not hand it back to the pool.
    mInstances.erase(found);
    return instance;
}

Ref<EntityMesh> EntityMeshBatch3D::RemoveInstanceByIndex(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(mInstances.size())) {
        return nullptr;
    }
    Ref<EntityMesh> removed = mInstances[static_cast<size_t>(index)];
    mInstances.erase(mInstances.begin() + index);
    return removed;
}

void EntityMeshBatch3D::Clean(bool /*release*/) {
    std::vector<Ref<EntityMesh>> instances;
    // The list is emptied first, so that a release which reaches back into the batch finds nothing
    // to remove. Each instance goes back under its own class name.
    instances.swap(mInstances);
    for (const Ref<EntityMesh>& instance : instances) {
        GlobalPool::EntityMesh().release(instance, instance->getClass());
    }
}

void EntityMeshBatch3D::Update(double time, double deltaTime) {
    Ref<EntityMeshBatch3D> self(this);
    // From the last to the first, so that an instance that leaves the list meanwhile disturbs nothing.
    for (size_t index = mInstances.size(); index > 0; --index) {
        // If one update removes three of five instances, two remain and the positions beyond them
        // are skipped.
        if (index - 1 >= mInstances.size()) {
            continue;
        }
        // A reference of its own keeps the instance alive while it removes itself from the list
        // during its update.
        Ref<EntityMesh> instance = mInstances[index - 1];
        if (instance) {
            instance->Update(time, deltaTime);
        }
    }
}

void EntityMeshBatch3D::drawGroup(Scene3D& scene, size_t surfaceIndex, int32_t groupSize) {
    // The arrays are filled anew for each group, so they are sent before each draw.
    mMaterial->setParam("pos", mPositions);
    if (rotationEnabled) {
        mMaterial->setParam("quat", mRotations);
    }
    if (colorEnabled || rimEnabled) {
        mMaterial->setParam("color", mColors);
    }
    if (rimEnabled && !colorEnabled) {
        mMaterial->setParam("rim_fill_color", mRimFillColors);
    }
    Surface3D& surface = *surfaces[surfaceIndex];
    if (surface.needsArrays()) {
        GiveCopies(surface, *mBatched[surfaceIndex].source, mBatched[surfaceIndex].copies);
    }
    // Limits the draw to the copies that have an entry: 12 triangles per copy and a group of 7
    // draw 84 triangles, which are copies 0 to 6.
    surface.numTriangles = mBatched[surfaceIndex].trianglesPerCopy * groupSize;
    scene.drawMeshSurface(*this, surfaceIndex, mMaterial.get(), nullptr);
    ++mLastDrawCalls;
}

// Draws with the batch's own material and ignores the one passed in. The call counter starts again
// at each draw, even when nothing is drawn.
void EntityMeshBatch3D::drawSelf(Scene3D& scene, Material3D* /*material*/) {
    mLastDrawCalls = 0;
    if (!mLoaded || mInstances.empty() || !mMaterial) {
        return;
    }
    for (size_t surfaceIndex = 0; surfaceIndex < mBatched.size(); ++surfaceIndex) {
        if (mBatched[surfaceIndex].copies == 0) {
            continue;
        }
        const int32_t copies = mBatched[surfaceIndex].copies;
        // Counts the entries filled since the last draw. With room for 32 copies, 70 visible
        // instances are drawn as 32, 32 and 6. Hidden instances take no entry.
        int32_t group = 0;
        for (const Ref<EntityMesh>& instance : mInstances) {
            if (!instance->pVisible) {
                continue;
            }
            // Entries are four floats wide, so entry 3 starts at float 12; the uniform scale
            // travels as the fourth value.
            float* position = &mPositions[static_cast<size_t>(group) * FLOATS_PER_ENTRY];
            position[0] = static_cast<float>(instance->pPosX);
            position[1] = static_cast<float>(instance->pPosY);
            position[2] = static_cast<float>(instance->pPosZ);
            position[3] = static_cast<float>(instance->pPosW);
            if (rotationEnabled) {
                float* rotation = &mRotations[static_cast<size_t>(group) * FLOATS_PER_ENTRY];
                rotation[0] = static_cast<float>(instance->pRotX);
                rotation[1] = static_cast<float>(instance->pRotY);
                rotation[2] = static_cast<float>(instance->pRotZ);
                rotation[3] = static_cast<float>(instance->pRotW);
            }
            float* color = &mColors[static_cast<size_t>(group) * FLOATS_PER_ENTRY];
            if (colorEnabled) {
                color[0] = static_cast<float>(instance->pColorR);
                color[1] = static_cast<float>(instance->pColorG);
                color[2] = static_cast<float>(instance->pColorB);
                color[3] = 1;
            } else if (rimEnabled) {
                // In rim mode the colour array carries the rim colour, and the instance's own
                // colour goes into the fill array.
                color[0] = static_cast<float>(instance->pRimColorR);
                color[1] = static_cast<float>(instance->pRimColorG);
                color[2] = static_cast<float>(instance->pRimColorB);
                color[3] = 1;
                float* fill = &mRimFillColors[static_cast<size_t>(group) * FLOATS_PER_ENTRY];
                fill[0] = static_cast<float>(instance->pColorR);
                fill[1] = static_cast<float>(instance->pColorG);
                fill[2] = static_cast<float>(instance->pColorB);
                fill[3] = 1;
            }
            // Draws as soon as the group is full, so an entry number never reaches the count of
            // copies in the buffer.
            if (++group == copies) {
                drawGroup(scene, surfaceIndex, group);
                group = 0;
            }
        }
        // The last, partly filled group.
        if (group > 0) {
            drawGroup(scene, surfaceIndex, group);
        }
        // The copies live on in the GPU buffers alone; a lost context has them made again from the source.
        surfaces[surfaceIndex]->letArraysGo();
    }
}

void EntityMeshBatch3D::OnDispose() {
    for (const Ref<Surface3D>& surface : surfaces) {
        surface->download();
    }
    if (Ref<ProcessResourceLoading> loading = std::exchange(mLoading, nullptr)) {
        loading->dispose();
    }
    pMaterialParameters = nullptr;
    std::vector<Ref<EntityMesh>> instances;
    // Emptied before the instances are disposed, so one that tries to leave the batch meanwhile
    // does not disturb the loop. They are disposed here, not returned to the pool as in Clean.
    instances.swap(mInstances);
    for (const Ref<EntityMesh>& instance : instances) {
        instance->Dispose();
    }
    removeFromParent();
}

}  // namespace tl
