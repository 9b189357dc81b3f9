/*
 * Loads compiled .3d models through ZKM3Loader and checks the result, mostly by drawing copies in
 * an off-screen scene and reading pixels back. load() turns a dotted id into a path and runs the
 * loader; the drawing tests clone what it returns, Paint() the clone, pose it and add it to the
 * scene before draw(). Other tests feed the loader broken bytes or look at its name and its frame
 * cache, which is static and so outlives a single test. The models must have been compiled
 * beforehand, or the tests are skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "PresentationFixture.h"
#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Numbers.h"
#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/materials/MaterialParameters.h"
#include "client/game/components/models/ZKM3Loader.h"
#include "engine3d/Light3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Primitives3D.h"
#include "engine3d/primitives/Shape3D.h"
#include "engine3d/skin/SkinModifier.h"

namespace tl::test {
namespace {

const std::filesystem::path MODELS = std::filesystem::path(TL_SOURCE_DIR) / "build" / "content" / "assets" / "models";

// A file that cannot be opened gives empty Bytes, not an error, because the stream iterator is
// then at its end from the start.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

class ModelContainerTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        // A skip here leaves out the test body only; gtest still calls TearDown, which releases
        // the scene and context made above.
        if (!std::filesystem::exists(MODELS)) {
            GTEST_SKIP() << "compile the pack first: tools/compile-content";
        }
    }

    /// The compiled model of a resource id, built by the loader as the resource layer builds it.
    Ref<Pivot3D> load(const std::string& resourceId) {
        // For "body.legs_default" the file read is body/legs_default.3d under MODELS, and the
        // loader is told "assets/models/body/legs_default.3d".
        std::string relative = resourceId;
        std::replace(relative.begin(), relative.end(), '.', '/');
        ByteArray bytes(ReadFile(MODELS / (relative + ".3d")));
        auto loader = New<ZKM3Loader>("assets/models/" + relative + ".3d", nullptr, scene);
        int32_t completions = 0;
        // The listener captures a local by reference, so completion has to arrive inside
        // loadBytesFrom3DFormat. The count must be exactly 1, which also catches a second
        // dispatch.
        loader->complete()->add([&completions] { ++completions; });
        loader->loadBytesFrom3DFormat(bytes);
        EXPECT_EQ(completions, 1) << resourceId;
        // The loader is itself the root node of the model, so callers can clone it or search its
        // children directly.
        return loader;
    }

    /// Gives every colourable surface of a copy its own colour by slot, as the model node does.
    static void Paint(const Ref<Pivot3D>& model, uint32_t first, uint32_t second) {
        // An explicit stack walks the tree from the root node down. The visiting order is of no
        // importance, as each surface is painted on its own.
        std::vector<Ref<Pivot3D>> pending = {model};
        while (!pending.empty()) {
            Ref<Pivot3D> node = pending.back();
            pending.pop_back();
            if (Ref<Mesh3D> mesh = As<Mesh3D>(node)) {
                // Comes before the surface loop, so that the loop sees the materials as
                // post-processing leaves them.
                Material3DUtils::PostProcessMaterials(mesh, New<MaterialParameters>(false));
                for (const Ref<Surface3D>& surface : mesh->surfaces) {
                    if (Ref<ColorizableMaterial3D> paint = As<ColorizableMaterial3D>(surface->material)) {
                        // Slot 1 takes the first colour and any other slot number the second.
                        // Surfaces whose material is not colourable keep their look.
                        paint->setColor(paint->colorNumber == 1 ? first : second);
                    }
                }
            }
            for (const Ref<Pivot3D>& child : node->children()) {
                pending.push_back(child);
            }
        }
    }

    static Ref<Mesh3D> SkinnedMeshOf(const Ref<Pivot3D>& model) { return As<Mesh3D>(model->getChildByName("skin")); }
};

TEST_F(ModelContainerTest, TwoCopiesOfASkinnedModelShareTheSkinAndShowTheirOwnPoseAndColours) {
    Ref<Pivot3D> loaded = load("body.legs_default");
    Ref<Mesh3D> original = SkinnedMeshOf(loaded);
    ASSERT_TRUE(original);
    ASSERT_TRUE(original->skin());
    EXPECT_GT(original->skin()->totalFrames(), 1);

    Ref<Pivot3D> left = loaded->clone();
    Ref<Pivot3D> right = loaded->clone();
    // Compares the references, not the contents: both clones must point at the same skin object.
    EXPECT_EQ(SkinnedMeshOf(left)->skin(), SkinnedMeshOf(right)->skin());
    camera->setPosition(0, 18, -100);
    camera->lookAt(0, 0, -60);
    left->setPosition(-12, -5, -60);
    right->setPosition(12, -5, -60);
    left->setRotation(0, 25, 0);
    right->setRotation(0, -25, 0);
    Paint(left, 0x4FA3FF, 0xFFD23F);
    Paint(right, 0xFF5E8A, 0x7CE07C);
    scene->addChild(left);
    scene->addChild(right);
    // The walk's first frame and a frame mid-stride.
    left->gotoAndStop(40);
    right->gotoAndStop(52);

    // A marker follows the left copy's left shin.
    auto marker = New<Cube3D>("marker", 1.2, 1.2, 1.2, 1, Shader3D::SolidColor(0xFFFFFF));
    marker->AttachToBone(SkinnedMeshOf(left), "shin_l");
    left->addChild(marker);

    const GpuPixels pixels = draw();
    save("skinned_copies");
    Vec3 leftCentre;
    Vec3 rightCentre;
    // The sample points lie 8 units above each copy's origin (y 3 against -5), so they fall on the
    // body and not at its feet.
    camera->project(Vec3(-12, 3, -60), leftCentre);
    camera->project(Vec3(12, 3, -60), rightCentre);
    // Rgb yields 0xRRGGBB, so red is in bits 16 to 23 and blue in bits 0 to 7. The sample must hit
    // slot 1 paint: 0x4FA3FF has red 79 and blue 255, while the left copy's second colour,
    // 0xFFD23F, has more red than blue.
    const uint32_t leftColour = Rgb(pixels, ToInt32(leftCentre.x), ToInt32(leftCentre.y));
    const uint32_t rightColour = Rgb(pixels, ToInt32(rightCentre.x), ToInt32(rightCentre.y));
    EXPECT_TRUE(IsCovered(pixels, ToInt32(leftCentre.x), ToInt32(leftCentre.y)));
    EXPECT_TRUE(IsCovered(pixels, ToInt32(rightCentre.x), ToInt32(rightCentre.y)));
    // Blue against pink: the left copy is bluer than red, the right one redder than blue.
    EXPECT_GT(leftColour & 0xFF, (leftColour >> 16) & 0xFF);
    EXPECT_GT((rightColour >> 16) & 0xFF, rightColour & 0xFF);

    // Different frames pose the shared bones differently for each copy: the marker moves with the left pose.
    Vec3 before;
    marker->getPosition(before, false);
    left->gotoAndStop(46);
    // The left copy went from frame 40 to 46; drawing comes before the second reading so that the
    // marker is measured in the new pose.
    draw();
    Vec3 after;
    marker->getPosition(after, false);
    EXPECT_GT(std::abs(after.z - before.z) + std::abs(after.y - before.y), 0.2) << "the attached node did not follow";
}

TEST_F(ModelContainerTest, MalformedContainersAreRefusedAsAWhole) {
    // Must hold data, or the half-length row below would be just another empty one.
    Bytes good = ReadFile(MODELS / "body" / "wheels_default.3d");
    ASSERT_FALSE(good.empty());
    struct Row {
        const char* what;
        Bytes bytes;
    };
    // Half of a real container still opens with valid bytes, so a check of the first bytes alone
    // would not refuse it.
    Bytes cut = good;
    cut.resize(cut.size() / 2);
    const Row rows[] = {{"not zlib", Bytes{1, 2, 3, 4, 5}}, {"cut in half", cut}, {"empty", Bytes{}}};
    for (const Row& row : rows) {
        auto loader = New<ZKM3Loader>(std::string("broken.3d"), nullptr, scene);
        ByteArray bytes(row.bytes);
        bool completed = false;
        loader->complete()->add([&completed] { completed = true; });
        // Refusal has two parts: the exception is thrown, and the complete signal never fires for
        // a partly read model.
        EXPECT_THROW(loader->loadBytesFrom3DFormat(bytes), DecodeError) << row.what;
        EXPECT_FALSE(completed) << row.what;
        // Disposal also has to work on a loader whose load failed.
        loader->dispose();
    }
}

TEST_F(ModelContainerTest, TheLoaderIsNamedAfterTheFileAndFramesAreCachedByPath) {
    // Backslashes count as separators and only the last segment is kept; without any path the name
    // is the text "null".
    EXPECT_EQ(New<ZKM3Loader>(std::string("a\\b\\wheel.3d"))->name, "wheel.3d");
    EXPECT_EQ(New<ZKM3Loader>(std::string("plain"))->name, "plain");
    EXPECT_EQ(New<ZKM3Loader>(std::nullopt)->name, "null");
    // Earlier tests may have filled the static cache, so it is emptied before the sizes are
    // compared.
    ZKM3Loader::ClearAnimationCache();
    load("body.wheels_default");
    const size_t afterOne = ZKM3Loader::AnimationCacheSize();
    load("body.wheels_default");
    // Loading the same path again must find its frames in the cache and add no entry.
    EXPECT_EQ(ZKM3Loader::AnimationCacheSize(), afterOne);
    load("body.wheels_red");
    EXPECT_GT(ZKM3Loader::AnimationCacheSize(), afterOne) << "models of other files share frames";
}

TEST_F(ModelContainerTest, ThePlazaLampMirrorsItsSkyLightsWhatIsNearAndHangsItsGarland) {
    Ref<Pivot3D> lamp = load("mesh.props.plaza_lamp")->clone();
    Paint(lamp, 0x4FA3FF, 0xFFD23F);
    Ref<Light3D> bulb = As<Light3D>(lamp->getChildByName("lamp_light"));
    ASSERT_TRUE(bulb);
    EXPECT_EQ(bulb->kind(), Light3D::Kind::Point);
    EXPECT_TRUE(bulb->visible());
    Ref<Shape3D> garland = As<Shape3D>(lamp->getChildByName("lamp_garland"));
    ASSERT_TRUE(garland);
    EXPECT_EQ(garland->splines().size(), 1u);
    Ref<Shader3D> globe;
    Ref<Shader3D> base;
    // Globe and base are found by the start of their material names; if several match, the last
    // one is used.
    for (const Ref<Surface3D>& surface : As<Mesh3D>(lamp->getChildByName("root_mesh"))->surfaces) {
        Ref<Shader3D> material = As<Shader3D>(surface->material);
        ASSERT_TRUE(material) << surface->name;
        if (material->name.starts_with("lamp_globe")) {
            globe = material;
        } else if (material->name.starts_with("lamp_base")) {
            base = material;
        }
    }
    ASSERT_TRUE(globe && base);
    ASSERT_TRUE(globe->filter<ReflectionFilter>());
    EXPECT_EQ(globe->filter<ReflectionFilter>()->blend(), ReflectionBlend::Add);
    ASSERT_TRUE(base->filter<VertexColorFilter>());
    EXPECT_EQ(base->filter<VertexColorFilter>()->blend(), VertexColorFilter::Blend::Overlay);

    // A dark wall just behind the lamp shows the bulb's warm light.
    auto wallMaterial = Shader3D::SolidColor(0x404040);
    auto wall = New<Plane3D>("wall", 200, 200, 1, wallMaterial, PlaneFacing::Front);
    // The camera looks from z -42 towards +Z, so a wall at z 6 stands behind the lamp.
    wall->setPosition(0, 0, 6);
    scene->addChild(wall);
    scene->addChild(lamp);
    camera->setPosition(0, 11, -42);
    camera->lookAt(0, 11, 0);
    // Projects with the camera's current placement, so the same world point gives the same pixel
    // only while the camera stays still.
    const auto pixelOf = [&](double x, double y, double z) {
        Vec3 screen;
        camera->project(Vec3(x, y, z), screen);
        return std::pair<int32_t, int32_t>(static_cast<int32_t>(screen.x), static_cast<int32_t>(screen.y));
    };
    const GpuPixels lit = draw();
    save("plaza_lamp");
    // Red minus blue: a neutral grey such as the wall's 0x404040 gives 0, and 0x604020 gives 96 -
    // 32 = 64. White light leaves the value near 0, so what remains comes from coloured light.
    const auto warmth = [&](const GpuPixels& pixels, std::pair<int32_t, int32_t> at) {
        const uint32_t rgb = Rgb(pixels, at.first, at.second);
        return static_cast<int32_t>(rgb >> 16) - static_cast<int32_t>(rgb & 0xFF);
    };
    EXPECT_GT(warmth(lit, pixelOf(4, 18.6, 6)), warmth(lit, pixelOf(-30, -8, 6)) + 20) << "warm near the bulb";
    // The earlier picture stays in lit as the baseline, so only the bulb differs between the two
    // readings.
    bulb->hide();
    EXPECT_LT(warmth(draw(), pixelOf(4, 18.6, 6)), warmth(lit, pixelOf(4, 18.6, 6)) - 20) << "the bulb lit it";
    // Back on before the next comparison, where the reflection filter must be the only change.
    bulb->show();

    const std::pair<int32_t, int32_t> glass = pixelOf(0, 18.6, -2.4);
    const uint32_t mirrored = Rgb(lit, glass.first, glass.second);
    // The mirrored pixel was taken from lit, drawn with the filter in place. The filter adds to
    // the colour, so without it blue has to drop by more than 10.
    globe->removeFilter(globe->filter<ReflectionFilter>());
    const uint32_t plain = Rgb(draw(), glass.first, glass.second);
    EXPECT_GT(mirrored & 0xFF, (plain & 0xFF) + 10) << std::hex << mirrored << " " << plain;
    lamp->removeFromParent();
    lamp->dispose();
}

// Apart from loading, no picture is checked here; the sheet is saved to be looked at.
TEST_F(ModelContainerTest, AContactSheetOfEveryModel) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MODELS)) {
        // Particle effects have a contact sheet of their own, drawn as effects.
        const bool effect = entry.path().string().find("/particle/") != std::string::npos;
        if (entry.path().extension() == ".3d" && !effect) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting keeps each model's tile in place from run to
    // run.
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    constexpr int32_t COLUMNS = 8;
    // Rounds up so that a part-filled last row gets space: 17 files give (17 + 7) / 8 = 3 rows.
    const int32_t rows = (static_cast<int32_t>(files.size()) + COLUMNS - 1) / COLUMNS;
    camera->setPosition(0, 26, -100);
    camera->lookAt(0, 0, -30);
    auto sheet = New<Bitmap>(VIEW_WIDTH * COLUMNS, VIEW_HEIGHT * rows, false, 0xFF8CCCFF);
    for (size_t index = 0; index < files.size(); ++index) {
        const std::string relative = std::filesystem::relative(files[index], MODELS).replace_extension().string();
        std::string id = relative;
        // The reverse of the replacement in load(), which expects a dotted id.
        std::replace(id.begin(), id.end(), '/', '.');
        Ref<Pivot3D> model = load(id)->clone();
        Paint(model, 0x4FA3FF, 0xFFD23F);
        // Measured before scaling, turning and moving, as the sums below apply the scale
        // themselves.
        Bounds3D bounds;
        model->getBounds(bounds);
        // The lower limit of 1.0 keeps the division below away from zero when a model has empty
        // bounds.
        const double size =
            std::max({bounds.max.x - bounds.min.x, bounds.max.y - bounds.min.y, bounds.max.z - bounds.min.z, 1.0});
        // Brings the longest side to 52 units: a size of 26 gives scale 2.
        const double scale = 52 / size;
        model->setScale(scale, scale, scale);
        model->setRotation(0, 30, 0);
        // Puts the middle of the bounds on the axis: x from 2 to 6 at scale 2 has its middle at 8,
        // so the model moves to -8.
        model->setPosition(-(bounds.min.x + bounds.max.x) / 2 * scale, -(bounds.min.y + bounds.max.y) / 2 * scale, -30);
        model->gotoAndStop(0);
        scene->addChild(model);
        draw();
        Ref<Bitmap> tile = context->drawToBitmap();
        // Index 10 goes to column 2, row 1, which is pixel (320, 120) with tiles of 160 by 120.
        sheet->copyPixels(*tile, tile->rect(), static_cast<int32_t>(index % COLUMNS) * VIEW_WIDTH,
                          static_cast<int32_t>(index / COLUMNS) * VIEW_HEIGHT);
        // Taken out before the next round, or it would show up in the following tiles.
        model->removeFromParent();
        model->dispose();
    }
    SaveScreen("presentation_models_contact_sheet", *sheet);
}

}  // namespace
}  // namespace tl::test
