#include "EffectsTestSupport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/ByteArray.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/models/ZKM3Loader.h"
#include "client/managers/particles/IParticleHandler.h"
#include "client/managers/particles/IParticleRenderer.h"
#include "engine3d/Light3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/particles/Particles3D.h"
#include "engine3d/primitives/Primitives3D.h"
#include "platform/image/Bitmap.h"
#include "platform/image/BitmapCanvas.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

const std::filesystem::path SHEET_SOURCE = TL_SOURCE_DIR;
const std::filesystem::path SHEET_MODELS = SHEET_SOURCE / "build" / "content" / "assets" / "models";
constexpr int32_t SHEET_COLUMNS = 5;
constexpr double SHEET_LOOPING_TIME = 0.9;
constexpr double SHEET_TIMED_FRACTION = 0.3;
constexpr double SHEET_MIN_DISTANCE = 20;
constexpr double SHEET_DISTANCE_PER_BOUND = 0.45;
// A trimmed quad is other triangles than the whole one: where a star's or a ring's edge falls steeply between two
// texels, the rasteriser's rounding of the coordinates can read the other side of it, a few steps in 255 in a few
// pixels (up to 20 of 76,800 in every effect, at most 3 steps). The trimming itself leaves out only what moves a
// pixel by less than half a step, which rounds away.
constexpr int32_t SHEET_TRIM_LARGEST_STEP = 4;
constexpr int32_t SHEET_TRIM_PIXELS_APART = 1000;

std::string SheetReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

Bytes SheetReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

/// Pixels of a picture that differ clearly from the sky and the ground behind the effects.
int32_t SheetCoveredPixels(const Bitmap& before, const Bitmap& after) {
    int32_t covered = 0;
    for (int32_t y = 0; y < after.height(); ++y) {
        for (int32_t x = 0; x < after.width(); ++x) {
            const uint32_t a = before.getPixel32(x, y);
            const uint32_t b = after.getPixel32(x, y);
            int32_t difference = 0;
            for (int shift : {0, 8, 16}) {
                difference +=
                    std::abs(static_cast<int32_t>((a >> shift) & 0xFF) - static_cast<int32_t>((b >> shift) & 0xFF));
            }
            covered += difference > 40 ? 1 : 0;
        }
    }
    return covered;
}

/// How far apart two pictures are: the largest difference of a channel, in steps of 255, and the pixels that differ.
struct PictureDifference {
    int32_t largestStep = 0;
    int32_t pixelsApart = 0;
};

PictureDifference ComparePictures(const Bitmap& a, const Bitmap& b) {
    PictureDifference difference;
    for (int32_t y = 0; y < a.height(); ++y) {
        for (int32_t x = 0; x < a.width(); ++x) {
            const uint32_t first = a.getPixel32(x, y);
            const uint32_t second = b.getPixel32(x, y);
            int32_t largest = 0;
            for (int shift : {0, 8, 16, 24}) {
                largest = std::max(largest, std::abs(static_cast<int32_t>((first >> shift) & 0xFF) -
                                                     static_cast<int32_t>((second >> shift) & 0xFF)));
            }
            difference.largestStep = std::max(difference.largestStep, largest);
            difference.pixelsApart += largest > 0 ? 1 : 0;
        }
    }
    return difference;
}

class EffectsContactSheetTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.hasGpu()) << world.gpuError();
        if (!std::filesystem::exists(SHEET_MODELS / "particle")) {
            GTEST_SKIP() << "compile the pack first: tools/compile-content";
        }
        test::EffectsWorld::Catalogue(SheetReadText(SHEET_SOURCE / "content" / "catalogues" / "particle.json"));
        auto ground = New<Plane3D>("ground", 400, 400, 1, Shader3D::SolidColor(0x7CCB5A), PlaneFacing::Up);
        world.scene()->addChild(ground);
        auto light = New<Light3D>("sun", 0xFFFFFF);
        light->setPosition(0, 100, -100);
        light->lookAt(0, 0, 0);
        world.scene()->addChild(light);
        world.scene()->setAmbientColor(0.6, 0.6, 0.6);
    }

    /// The catalogue's effects, by id.
    std::vector<Ref<ParticleCatalogItemValueObject>> entries() {
        const Value data = ParseJson(SheetReadText(SHEET_SOURCE / "content" / "catalogues" / "particle.json")).value();
        std::vector<Ref<ParticleCatalogItemValueObject>> found;
        for (const auto& [key, item] : data.asMap()) {
            found.push_back(CatalogsModel::pParticlesCatalog->GetValueObject(key));
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
        return found;
    }

    /// Loads the effect's model, spawns it before the camera at a moment of its run where it shows, and frames it.
    Ref<IParticleRenderer> spawn(const Ref<ParticleCatalogItemValueObject>& entry, double& at) {
        std::string relative = entry->ViewId();
        std::replace(relative.begin(), relative.end(), '.', '/');
        const std::filesystem::path file = SHEET_MODELS / (relative + ".3d");
        EXPECT_TRUE(std::filesystem::exists(file)) << entry->Id << " has no model at " << file;
        auto loader = New<ZKM3Loader>("assets/models/" + relative + ".3d", nullptr, world.scene());
        ByteArray bytes(SheetReadBytes(file));
        loader->loadBytesFrom3DFormat(bytes);
        test::EffectsWorld::LoadedModel(entry->ViewId(), loader);

        Ref<IParticleRenderer> handle = ParticleManager::GetInstance()->SpawnParticleAt(0, 4, 0, entry->Id, false);
        if (!handle) {
            return nullptr;
        }
        if (entry->WorldPositions) {
            // Streams run across the picture rather than away from the camera.
            handle->ChangeOrientation(1, 0, 0);
        }
        // The camera stands back by the effect's size, as the catalogue's bounds give it.
        const double distance = std::max(SHEET_MIN_DISTANCE, entry->Bounds * SHEET_DISTANCE_PER_BOUND);
        world.camera()->setPosition(0, 8 + distance * 0.3, -distance);
        world.camera()->lookAt(0, 10, 0);
        at = std::isnan(entry->Duration) ? SHEET_LOOPING_TIME : entry->Duration * SHEET_TIMED_FRACTION;
        handle->handler()->setTime(at);
        return handle;
    }

    /// The emitters of a spawned effect.
    static std::vector<Ref<Particles3D>> emittersOf(const Ref<IParticleRenderer>& handle) {
        std::vector<Ref<Particles3D>> emitters;
        std::vector<Ref<Pivot3D>> open = {handle->handler()->particlePivot()};
        while (!open.empty()) {
            const Ref<Pivot3D> node = open.back();
            open.pop_back();
            if (const auto emitter = As<Particles3D>(node)) {
                emitters.push_back(emitter);
            }
            open.insert(open.end(), node->children().begin(), node->children().end());
        }
        return emitters;
    }

    Ref<Bitmap> picture() {
        world.context()->clear(0.55, 0.8, 1.0, 1);
        world.scene()->render(world.camera());
        KorvaneRendererAlphaList::GetInstance()->Render();
        return world.context()->drawToBitmap();
    }

    test::EffectsWorld world;
};

TEST_F(EffectsContactSheetTest, EveryCatalogueEffectDrawsThroughTheEngine) {
    const std::vector<Ref<ParticleCatalogItemValueObject>> entries = this->entries();
    ASSERT_FALSE(entries.empty());
    const int32_t width = test::EffectsWorld::VIEW_WIDTH;
    const int32_t height = test::EffectsWorld::VIEW_HEIGHT;
    const int32_t rows = (static_cast<int32_t>(entries.size()) + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
    auto sheet = New<Bitmap>(width * SHEET_COLUMNS, height * rows, false, 0xFF202020);
    BitmapCanvas canvas(*sheet);
    for (size_t index = 0; index < entries.size(); ++index) {
        const Ref<ParticleCatalogItemValueObject>& entry = entries[index];
        double at = 0;
        Ref<IParticleRenderer> handle = spawn(entry, at);
        ASSERT_TRUE(handle) << entry->Id;
        handle->setVisible(false);
        const Ref<Bitmap> empty = picture();
        handle->setVisible(true);
        handle->handler()->setTime(at);
        const Ref<Bitmap> shot = picture();
        EXPECT_GT(SheetCoveredPixels(*empty, *shot), 150) << entry->Id << " shows too little";
        const auto column = static_cast<int32_t>(index) % SHEET_COLUMNS;
        const auto row = static_cast<int32_t>(index) / SHEET_COLUMNS;
        canvas.drawBitmap(*shot, BitmapTransform::Translation(column * width, row * height), false);
        ParticleManager::GetInstance()->Clean();
    }
    test::SaveScreen("effects_contact_sheet", *sheet);
}

// Blended effects are drawn over the parts of their quads that their pictures show, as much as can move a pixel by
// half a step at the particle's opacity; drawn over their whole quads instead they look the same, each effect at
// three moments of its run, from where the contact sheet sees it and from close by, where quads are cut to octagons.
TEST_F(EffectsContactSheetTest, EffectsTrimmedToTheirPicturesLookAsTheirWholeQuads) {
    const std::vector<Ref<ParticleCatalogItemValueObject>> entries = this->entries();
    ASSERT_FALSE(entries.empty());
    int32_t pictures = 0;
    int32_t shownPixels = 0;
    for (const Ref<ParticleCatalogItemValueObject>& entry : entries) {
        double at = 0;
        Ref<IParticleRenderer> handle = spawn(entry, at);
        ASSERT_TRUE(handle) << entry->Id;
        Vec3 far;
        world.camera()->getPosition(far);
        for (const Vec3& from : {far, Vec3(far.x * 0.3, far.y * 0.3 + 7, far.z * 0.3)}) {
            world.camera()->setPosition(from.x, from.y, from.z);
            world.camera()->lookAt(0, 10, 0);
            for (double moment : {at * 0.5, at, at * 1.5}) {
                handle->setVisible(false);
                const Ref<Bitmap> empty = picture();
                handle->setVisible(true);
                Particles3D::SetTrimsToPictures(false);
                handle->handler()->setTime(moment);
                const Ref<Bitmap> whole = picture();
                Particles3D::SetTrimsToPictures(true);
                handle->handler()->setTime(moment);
                const Ref<Bitmap> trimmed = picture();
                const PictureDifference difference = ComparePictures(*whole, *trimmed);
                EXPECT_LE(difference.largestStep, SHEET_TRIM_LARGEST_STEP) << entry->Id << " at " << moment;
                EXPECT_LE(difference.pixelsApart, whole->width() * whole->height() / SHEET_TRIM_PIXELS_APART)
                    << entry->Id << " at " << moment;
                shownPixels += SheetCoveredPixels(*empty, *whole);
                ++pictures;
            }
        }
        ParticleManager::GetInstance()->Clean();
    }
    EXPECT_GT(shownPixels, pictures * 150) << "the effects show";
}

// The jetpack burns its thrust all the time, on the ground too, where the camera behind the robot sees it: a short
// jet straight down under each nozzle, whichever way the robot faces. A stream shot along the world's forward axis
// and grown to a robot's size hid the robot's lower half in a pale blob.
TEST_F(EffectsContactSheetTest, TheJetpacksThrustIsAShortJetStraightDownFromItsNozzle) {
    constexpr double REACH_ASIDE = 3;
    constexpr double REACH_DOWN = 10;
    constexpr double RISE = 1;
    constexpr double LARGEST_SIZE = 4;
    const Ref<ParticleCatalogItemValueObject> entry = CatalogsModel::pParticlesCatalog->GetValueObject("jet_thrust");
    ASSERT_TRUE(entry);
    double at = 0;
    const Ref<IParticleRenderer> handle = spawn(entry, at);
    ASSERT_TRUE(handle);
    Vec3 nozzle;
    handle->handler()->particlePivot()->getPosition(nozzle, false);
    const std::vector<Ref<Particles3D>> emitters = emittersOf(handle);
    ASSERT_FALSE(emitters.empty());
    int32_t alive = 0;
    for (const double moment : {0.3, 0.9, 1.7}) {
        handle->handler()->setTime(moment);
        for (const Ref<Particles3D>& emitter : emitters) {
            for (int32_t index = 0; index < emitter->settings.numParticles; ++index) {
                ParticleState state;
                if (!emitter->particleAt(index, state).alive) {
                    continue;
                }
                ++alive;
                Vec3 where;
                emitter->localToGlobal(state.position, where);
                const double aside = std::hypot(where.x - nozzle.x, where.z - nozzle.z);
                EXPECT_LE(aside, REACH_ASIDE) << "at " << moment << " s";
                EXPECT_LE(where.y - nozzle.y, RISE) << "at " << moment << " s";
                EXPECT_GE(where.y - nozzle.y, -REACH_DOWN) << "at " << moment << " s";
                EXPECT_LE(state.size, LARGEST_SIZE) << "at " << moment << " s";
            }
        }
    }
    EXPECT_GT(alive, 0) << "the jet burns";
}

// Wheels of some skins trail smoke from their pipes for as long as the robot lives, standing too, where the camera
// behind the robot sees it: thin faint wisps. Puffs grown to 13 units at 0.8 opacity pooled behind a standing robot
// as two white blobs that read as lamps.
TEST_F(EffectsContactSheetTest, TheTrailsSmokeIsThinFaintWisps) {
    constexpr double LARGEST_SIZE = 10;
    constexpr double MOST_OPAQUE = 0.5;
    const Ref<ParticleCatalogItemValueObject> entry = CatalogsModel::pParticlesCatalog->GetValueObject("trail_smoke");
    ASSERT_TRUE(entry);
    double at = 0;
    const Ref<IParticleRenderer> handle = spawn(entry, at);
    ASSERT_TRUE(handle);
    const std::vector<Ref<Particles3D>> emitters = emittersOf(handle);
    ASSERT_FALSE(emitters.empty());
    int32_t alive = 0;
    for (const double moment : {0.3, 0.9, 1.7}) {
        handle->handler()->setTime(moment);
        for (const Ref<Particles3D>& emitter : emitters) {
            for (int32_t index = 0; index < emitter->settings.numParticles; ++index) {
                ParticleState state;
                if (!emitter->particleAt(index, state).alive) {
                    continue;
                }
                ++alive;
                EXPECT_LE(state.size, LARGEST_SIZE) << "at " << moment << " s";
                EXPECT_LE(state.alpha, MOST_OPAQUE) << "at " << moment << " s";
            }
        }
    }
    EXPECT_GT(alive, 0) << "the smoke trails";
}

}  // namespace
}  // namespace tl
