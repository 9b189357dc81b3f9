#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PresentationFixture.h"
#include "client/constants/RendererConstants.h"
#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/materials/MaterialParameters.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Primitives3D.h"

namespace tl::test {
namespace {

/// A surface of one triangle, with or without vertex colours, with a material of that name.
Ref<Surface3D> NamedSurface(const std::string& materialName, bool vertexColors) {
    auto surface = New<Surface3D>("part");
    surface->addVertexFormat(VertexAttribute::Position, 3);
    if (vertexColors) {
        surface->addVertexFormat(VertexAttribute::Color0, 4);
    }
    surface->setVertexData(std::make_shared<std::vector<float>>(static_cast<size_t>(surface->sizePerVertex()) * 3));
    surface->setIndexData(std::make_shared<std::vector<uint16_t>>(std::vector<uint16_t>{0, 1, 2}));
    surface->material = New<Shader3D>(materialName);
    return surface;
}

TEST(MaterialPostProcessingTest, MarksInTheNameChooseTheGamesMaterials) {
    struct Row {
        const char* name;
        const char* expected;
        bool keepsItsOwn;
    };
    const Row rows[] = {
        {"Body_COLORIZE_Material1", "ColorizableMaterial3D", false},
        {"trim_colorize_rim_material2", "ColorizableRimMaterial3D", false},
        {"Wheel_Vertex_Color_Material", "custom_vertex_color_material", false},
        {"glass_vertex_alpha_material", "custom_vertex_alpha_material", false},
        // A material that already bears a shared material's name is that material; another case is not.
        {"custom_vertex_color_material", "custom_vertex_color_material", true},
        {"CUSTOM_Vertex_Color_Material", "custom_vertex_color_material", false},
        {"custom_vertex_alpha_material", "custom_vertex_alpha_material", true},
        {"plain", "plain", true},
    };
    for (const Row& row : rows) {
        auto mesh = New<Mesh3D>("mesh");
        mesh->addSurface(NamedSurface(row.name, true));
        const Ref<Material3D> loaded = mesh->surfaces.front()->material;
        Material3DUtils::PostProcessMaterials(mesh, nullptr);
        const Ref<Material3D>& result = mesh->surfaces.front()->material;
        const std::string seen = As<ColorizableMaterial3D>(result) ? result->className() : result->name;
        EXPECT_EQ(seen, row.expected) << row.name;
        EXPECT_EQ(result == loaded, row.keepsItsOwn) << row.name;
    }
    MaterialProvider::DisposePools();
}

TEST(MaterialPostProcessingTest, SharedMaterialsChangeOnceAndCopiesKeepTheirOwn) {
    // A vertex-colour stage is added to the shared material once, however many copies are processed.
    auto shared = New<Shader3D>("rock_vertex_color_filter_overlay");
    for (int32_t copy = 0; copy < 2; ++copy) {
        auto mesh = New<Mesh3D>("rock");
        Ref<Surface3D> surface = NamedSurface("x", true);
        surface->material = shared;
        mesh->addSurface(surface);
        Material3DUtils::PostProcessMaterials(mesh, nullptr);
    }
    int32_t stages = 0;
    for (const Ref<ShaderFilter>& filter : shared->filters()) {
        stages += As<VertexColorFilter>(filter) ? 1 : 0;
    }
    EXPECT_EQ(stages, 1);

    // With alpha, an unmarked material is replaced by a transparent copy on this copy's own surface.
    auto mesh = New<Mesh3D>("robot");
    Ref<Surface3D> original = NamedSurface("plain", false);
    mesh->addSurface(original);
    mesh->addSurface(NamedSurface("painted", true));
    auto parameters = New<MaterialParameters>(true);
    parameters->pUseVertexPaint = true;
    Material3DUtils::PostProcessMaterials(mesh, parameters);
    EXPECT_TRUE(mesh->surfaces.front()->material->transparent());
    EXPECT_FALSE(original->material->transparent()) << "the model's own material stays for other copies";
    EXPECT_FALSE(parameters->pUseVertexPaint) << "the first surface has no vertex colours, the second has";
}

TEST(VoxelMaterialTest, FogIsRaisedToItsFloorAndReachesEveryLiveMaterial) {
    auto first = New<VoxelMaterial>(VoxelMaterial::SHADER_DEFAULT_TECHNIQUE);
    auto second = New<VoxelMaterial>(VoxelMaterial::SHADER_FOLIAGE_TECHNIQUE);
    VoxelMaterial::SetFogDistance(10, 100);
    EXPECT_DOUBLE_EQ(VoxelMaterial::LAST_FOG_NEAR, 20);
    EXPECT_DOUBLE_EQ(VoxelMaterial::LAST_FOG_FAR, 150);
    for (const Ref<VoxelMaterial>& material : {first, second}) {
        std::span<const float> fog = material->param("fog_data");
        ASSERT_GE(fog.size(), 2u);
        EXPECT_FLOAT_EQ(fog[0], 1.0F / 130);
        EXPECT_FLOAT_EQ(fog[1], 20);
    }
    VoxelMaterial::SetFogColor(1, 0.5, 0);
    EXPECT_FLOAT_EQ(second->param("fog_color")[1], 0.5F);

    // A released material hears no broadcasts and shows the placeholder until it is live again.
    first->release();
    VoxelMaterial::SetFogColor(0, 0, 1);
    EXPECT_FLOAT_EQ(first->param("fog_color")[2], 0);
    EXPECT_EQ(first->texture(0), VoxelMaterial::Placeholder());
    first->initialize();
    EXPECT_FLOAT_EQ(first->param("fog_color")[2], 1);
    first->Dispose();
    second->Dispose();

    EXPECT_TRUE(VoxelMaterial::IsGlobalTexture("voxel_texture"));
    EXPECT_FALSE(VoxelMaterial::IsGlobalTexture("Voxel_texture"));
    EXPECT_FALSE(VoxelMaterial::IsGlobalTexture(""));
}

TEST(VoxelMaterialTest, GlowWindAndSwayAreComputedOncePerFrameTime) {
    auto first = New<VoxelMaterial>(VoxelMaterial::SHADER_FOLIAGE_TECHNIQUE);
    auto second = New<VoxelMaterial>(VoxelMaterial::SHADER_DEFAULT_TECHNIQUE);
    first->UpdateParamaters(1000, 16, nullptr);
    second->UpdateParamaters(1000, 16, nullptr);
    std::span<const float> a = first->param("special_data");
    std::span<const float> b = second->param("special_data");
    EXPECT_FLOAT_EQ(a[0], static_cast<float>(1 + std::sin(1000 * VoxelMaterial::GLOW_SPEED)));
    EXPECT_EQ(std::vector<float>(a.begin(), a.end()), std::vector<float>(b.begin(), b.end()));
    EXPECT_FLOAT_EQ(first->param("user_position")[0], 1) << "without a robot the position is (1, 1, 1)";

    // The wind rises over 20 s to its height, which the first computation that reaches it writes whole, and starts
    // again from there. A time far beyond any earlier one reaches the height and starts a cycle.
    constexpr double CYCLE_START = 1e9;
    struct Row {
        double time;
        float wind;
    };
    const Row rows[] = {
        {CYCLE_START, 2000}, {CYCLE_START + 5000, 500}, {CYCLE_START + 20000, 2000}, {CYCLE_START + 20016, 1.6F}};
    for (const Row& row : rows) {
        first->UpdateParamaters(row.time, 16, nullptr);
        EXPECT_FLOAT_EQ(first->param("special_data")[1], row.wind) << "at " << row.time - CYCLE_START;
    }
    first->Dispose();
    second->Dispose();
}

TEST(MaterialProviderTest, GroupsAreMadeWholeAndStayLiveWhenGivenBack) {
    Ref<VoxelMaterial> transparent = MaterialProvider::GetFoliageMaterial(true);
    ASSERT_TRUE(MaterialProvider::VOXEL_MATERIAL_FOLIAGE->pDefault);
    EXPECT_TRUE(MaterialProvider::IsGlobalMaterial(transparent));
    EXPECT_TRUE(MaterialProvider::IsGlobalMaterial(MaterialProvider::VOXEL_MATERIAL_FOLIAGE->pDefault));
    MaterialProvider::ReleaseMaterialInstance(transparent);
    EXPECT_TRUE(transparent->isLive());
    EXPECT_FALSE(MaterialProvider::IsGlobalMaterial(New<VoxelMaterial>()));
}

class MaterialsSharingAProgramTest : public PresentationFixture {
protected:
    /// A wall facing the camera, turned a little to the light, with vertex colours that fade across it.
    Ref<Plane3D> coloredWall(const Ref<Material3D>& material) {
        auto plane = New<Plane3D>("wall", 120, 90, 1, material, PlaneFacing::Front);
        plane->setRotation(15, 20, 0);
        Surface3D& surface = *plane->surfaces[0];
        surface.addVertexFormat(VertexAttribute::Color0, 4, 1);
        auto colors = std::make_shared<std::vector<float>>();
        for (int32_t vertex = 0; vertex < surface.numVertices(); ++vertex) {
            colors->insert(colors->end(), {0.9F, 0.3F + 0.2F * static_cast<float>(vertex), 0.2F, 0.6F});
        }
        surface.setVertexData(colors, 1);
        scene->addChild(plane);
        return plane;
    }
};

// The shared materials draw at the opacity of a fading copy, 1, so that both take one program, and unskinned as
// by one bone, so that a robot's joined parts take it too: the pictures stay those of their own programs.
TEST_F(MaterialsSharingAProgramTest, TheyDrawAsTheirOwnProgramsDidByTheProgramOfTheirFadingCopies) {
    scene->setFog(true, 50, 400, 0.5, 0.6, 0.7);
    struct Row {
        std::string_view name;
        std::string_view variant;
    };
    const Row rows[] = {
        {RendererConstants::KORVANE_MATERIAL_VERTEX_COLOR_NO_TEXTURE_MATERIAL_NAME, ""},
        {RendererConstants::KORVANE_MATERIAL_VERTEX_ALPHA_MATERIAL_NAME, Material3DUtils::vertexAlphaShader.variant},
    };
    for (const Row& row : rows) {
        const Ref<Material3D> shared = Material3DUtils::GetMaterial(row.name);
        ASSERT_TRUE(shared) << row.name;
        auto own = New<ShaderMaterial3D>(Material3DUtils::vertexAlphaShader.path, row.name);
        if (!row.variant.empty()) {
            own->defineTechnique("main", {row.variant});
            own->setTechnique("main");
        }
        own->setBlendMode(shared->blendMode());
        auto wall = coloredWall(own);
        const GpuPixels byItsOwn = draw();
        wall->surfaces[0]->material = shared;
        const GpuPixels byTheShared = draw();
        save(std::string("shared_") + std::string(row.name));
        EXPECT_EQ(byTheShared.rgba, byItsOwn.rgba) << row.name;
        // Without the vertices' alpha, a pixel's alpha is 1 until a copy fades: the opaque draws blend as the
        // fading copies do, to the same pixels, so that the driver compiles the program for one blend state.
        EXPECT_EQ(shared->opaqueDrawsBlendByAlpha(), row.variant.empty()) << row.name;

        const Ref<ShaderMaterial3D> fading = Material3DUtils::FadingCopyOfShared(shared);
        ASSERT_TRUE(fading) << row.name;
        wall->surfaces[0]->material = fading;
        EXPECT_EQ(draw().rgba, byItsOwn.rgba) << row.name << ": a fading copy not yet faded";
        EXPECT_EQ(fading->lastProgram(), shared->lastProgram()) << row.name;
        wall->removeFromParent();
    }
}

// An untextured colourable part draws opaque by the program of its alpha technique, at an opacity of 1, with the
// pixels of the program that knew no alpha; a textured one keeps two, as only the opaque one cuts out.
TEST_F(MaterialsSharingAProgramTest, AnUntexturedColourablePartDrawsOpaqueAsBeforeByTheProgramOfItsAlphaForm) {
    scene->setFog(true, 50, 400, 0.5, 0.6, 0.7);
    const auto Colourable = [](bool useAlpha) {
        auto material = As<ColorizableMaterial3D>(
            MaterialProvider::GetMaterialInstance(ClassOf<Object>::Of<ColorizableMaterial3D>()));
        auto parameters = New<MaterialParameters>(useAlpha);
        parameters->pUseVertexPaint = true;
        material->InitWith(nullptr, parameters);
        material->setColor(0x3080E0);
        return material;
    };
    const Ref<ColorizableMaterial3D> opaque = Colourable(false);
    ASSERT_EQ(opaque->technique(), ColorizableMaterial3D::TECHNIQUE_NO_TEXTURE);
    auto wall = coloredWall(opaque);
    const GpuPixels shared = draw();
    save("colourable_opaque");
    const void* sharedProgram = opaque->lastProgram();

    opaque->defineTechnique(ColorizableMaterial3D::TECHNIQUE_NO_TEXTURE, {"VERTEX_PAINT"});
    EXPECT_EQ(draw().rgba, shared.rgba) << "as by the program without the alpha";
    EXPECT_NE(opaque->lastProgram(), sharedProgram);

    wall->surfaces[0]->material = Colourable(true);
    draw();
    EXPECT_EQ(wall->surfaces[0]->material->lastProgram(), sharedProgram);
}

}  // namespace
}  // namespace tl::test
