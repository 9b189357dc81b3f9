#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "client/game/arena/renderers/SkyCloudMap.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/playscene/PlaySceneWorld.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/ShaderMaterial3D.h"
#include "platform/TimingLog.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuResources.h"
#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

constexpr int32_t SKY_PICTURE_WIDTH = 800;
constexpr int32_t SKY_PICTURE_HEIGHT = 600;

// The sky as it was shaded before it had a cloud map: ten octaves of noise for every pixel. Drawn over the whole
// picture, each pixel looking along its ray from the camera, which stands at the dome's centre.
constexpr std::string_view SKY_SHADED_PIXEL_BY_PIXEL = R"(
#ifdef TL_VERTEX
layout(location = 0) in vec2 aPosition;
uniform mat4 uViewProjection;
out vec3 vDirection;

void main() {
    mat4 clipToWorld = inverse(uViewProjection);
    vec4 nearPoint = clipToWorld * vec4(aPosition, 0.0, 1.0);
    vec4 farPoint = clipToWorld * vec4(aPosition, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = tl_ToClip(vec4(aPosition, 0.5, 1.0));
}
#endif

#ifdef TL_FRAGMENT
in vec3 vDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec2 uClouds;
out vec4 fragColor;

float skyHash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

float skyNoise(vec2 point) {
    vec2 cell = floor(point);
    vec2 f = fract(point);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(skyHash(cell), skyHash(cell + vec2(1.0, 0.0)), u.x),
               mix(skyHash(cell + vec2(0.0, 1.0)), skyHash(cell + vec2(1.0, 1.0)), u.x), u.y);
}

float skyClouds(vec2 point) {
    float sum = 0.0;
    float weight = 0.5;
    for (int octave = 0; octave < 5; ++octave) {
        sum += skyNoise(point) * weight;
        point = point * 2.03 + vec2(17.0, 9.0);
        weight *= 0.5;
    }
    return sum;
}

void main() {
    vec3 direction = normalize(vDirection);
    float height = direction.y;
    vec3 color = mix(uHorizon, uZenith, smoothstep(0.0, 0.55, height));
    color = mix(color, uHorizon * 0.9, smoothstep(0.0, -0.35, height));
    vec3 sun = normalize(vec3(0.45, 0.55, 0.7));
    float towardsSun = max(dot(direction, sun), 0.0);
    color += vec3(1.0, 0.95, 0.8) * (pow(towardsSun, 400.0) * 1.2 + pow(towardsSun, 12.0) * 0.18);
    if (height > 0.0) {
        float turn = uClouds.x;
        vec2 plane = direction.xz / (height + 0.12);
        plane = vec2(plane.x * cos(turn) - plane.y * sin(turn), plane.x * sin(turn) + plane.y * cos(turn));
        float density = skyClouds(plane * 1.6);
        float cover = smoothstep(0.62 - uClouds.y * 0.25, 0.78 - uClouds.y * 0.2, density);
        float shade = smoothstep(0.55, 0.85, skyClouds(plane * 1.6 + vec2(0.06, 0.04)));
        vec3 cloud = mix(vec3(1.0), vec3(0.86, 0.9, 0.97), shade * 0.6);
        color = mix(color, cloud, cover * smoothstep(0.02, 0.18, height) * 0.95);
    }
    fragColor = vec4(color, 1.0);
}
#endif
)";

constexpr float SKY_SHADED_CLOUD_COVER = 0.5F;

std::array<float, 16> ColumnMajor(const Mat44& m) {
    return {static_cast<float>(m.e00), static_cast<float>(m.e10), static_cast<float>(m.e20), static_cast<float>(m.e30),
            static_cast<float>(m.e01), static_cast<float>(m.e11), static_cast<float>(m.e21), static_cast<float>(m.e31),
            static_cast<float>(m.e02), static_cast<float>(m.e12), static_cast<float>(m.e22), static_cast<float>(m.e32),
            static_cast<float>(m.e03), static_cast<float>(m.e13), static_cast<float>(m.e23), static_cast<float>(m.e33)};
}

constexpr std::string_view NIGHT_SKY = "world.skydome.night.skydome_night";
// The night sky's moon stands at (600, 640, -950) from the dome's centre, which follows the camera.
constexpr double MOON_X = 600;
constexpr double MOON_Y = 640;
constexpr double MOON_Z = -950;
constexpr uint32_t MOON_COLOR = 0xF4F1DC;
// The content's models carry their light in their vertex colours: an upright face, as the moon's, is this dimmer.
constexpr double MODEL_SIDE_SHADE = 0.86;

constexpr std::string_view SPACE_SKY = "world.skydome.space.skydome_space";
// The space sky's ringed planet stands at (-520, 560, -1000) from the dome's centre.
constexpr double PLANET_X = -520;
constexpr double PLANET_Y = 560;
constexpr double PLANET_Z = -1000;

/// The red, green and blue of a pixel of a picture, counted from its middle.
std::array<int32_t, 3> ColorFromTheMiddle(const GpuPixels& pixels, int32_t right, int32_t down) {
    const size_t at =
        (static_cast<size_t>(SKY_PICTURE_HEIGHT / 2 + down) * SKY_PICTURE_WIDTH + SKY_PICTURE_WIDTH / 2 + right) * 4;
    return {pixels.rgba[at], pixels.rgba[at + 1], pixels.rgba[at + 2]};
}

/// How far one picture lies from another: the largest step in any channel and the share of pixels off by more
/// than two steps in 255.
struct PictureDifference {
    int32_t largest = 0;
    double shareAboveTwo = 0;
};

PictureDifference Compare(const GpuPixels& a, const GpuPixels& b) {
    PictureDifference difference;
    int64_t above = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int32_t step = 0;
        for (size_t channel = 0; channel < 3; ++channel) {
            step = std::max(step, std::abs(int32_t(a.rgba[i + channel]) - int32_t(b.rgba[i + channel])));
        }
        difference.largest = std::max(difference.largest, step);
        above += step > 2 ? 1 : 0;
    }
    difference.shareAboveTwo = static_cast<double>(above) / static_cast<double>(a.rgba.size() / 4);
    return difference;
}

class SkyPictureTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        mContext = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(mContext) << error;
        mContext->configureBackBuffer(SKY_PICTURE_WIDTH, SKY_PICTURE_HEIGHT);
        mScene = New<Scene3D>();
        mScene->setContext(mContext);
        mScene->setFrameDispatcher(nullptr);
        const Ref<CustomCamera3D> camera = mScene->camera();
        camera->setAspectRatio(static_cast<double>(SKY_PICTURE_WIDTH) / SKY_PICTURE_HEIGHT);
        camera->setFieldOfView(60);
        camera->setFarClip(2800);
        camera->setPosition(40, 30, -20);
    }

    void TearDown() override {
        if (mScene) {
            mScene->dispose();
        }
        if (mContext) {
            mContext->dispose();
        }
    }

    GpuPixels DrawDome(SkyDome& sky) {
        sky.Update(0, 0);
        mContext->clear(0, 0, 0, 1);
        mScene->render();
        mScene->endFrame();
        return mContext->drawToPixels();
    }

    /// The view that the dome was drawn in last, shaded pixel by pixel in the dome's colours and turn.
    GpuPixels DrawShadedPixelByPixel(SkyDome& sky) {
        const auto dome = Ref<Mesh3D>(dynamic_cast<Mesh3D*>(sky.getChildByName("sky_dome").get()));
        const auto material = Ref<ShaderMaterial3D>(dynamic_cast<ShaderMaterial3D*>(dome->surfaces[0]->material.get()));
        const Ref<GpuProgram> program =
            mContext->createProgramFromSource("sky_pixel_by_pixel", SKY_SHADED_PIXEL_BY_PIXEL, {});
        const Ref<GpuVertexBuffer> corners = mContext->createVertexBuffer(4, 2);
        const Ref<GpuIndexBuffer> indices = mContext->createIndexBuffer(6);
        const std::array<float, 8> quad = {-1, -1, 1, -1, 1, 1, -1, 1};
        const std::array<uint16_t, 6> triangles = {0, 1, 2, 0, 2, 3};
        corners->uploadFromFloats(quad, 0, 4);
        indices->uploadFromIndices(triangles, 0, 6);
        mContext->clear(0, 0, 0, 1);
        mContext->setProgram(program);
        mContext->setProgramConstants(GpuUniformName("uViewProjection"),
                                      ColumnMajor(mScene->camera()->viewProjection()));
        mContext->setProgramConstants(GpuUniformName("uZenith"), material->param("uZenith"));
        mContext->setProgramConstants(GpuUniformName("uHorizon"), material->param("uHorizon"));
        mContext->setProgramConstants(
            GpuUniformName("uClouds"),
            std::array<float, 2>{std::atan2(material->param("uClouds")[1], material->param("uClouds")[0]),
                                 SKY_SHADED_CLOUD_COVER});
        mContext->setVertexBufferAt(0, corners, 0, VertexFormat::Float2);
        mContext->setDepthTest(false, CompareMode::Always);
        mContext->setCulling(TriangleFace::None);
        mContext->setBlendFactors(BlendFactor::One, BlendFactor::Zero);
        mContext->drawTriangles(indices);
        mContext->setVertexBufferAt(0, nullptr);
        GpuPixels pixels = mContext->drawToPixels();
        program->dispose();
        corners->dispose();
        indices->dispose();
        return pixels;
    }

    Ref<GpuContext> mContext;
    Ref<Scene3D> mScene;
};

TEST_F(SkyPictureTest, TheSkyReadFromItsCloudMapLooksAsTheSkyShadedPixelByPixel) {
    auto sky = New<SkyDome>();
    sky->setColors({0x7CC8FF, 0xFFFFFF});
    mScene->addChild(sky);
    // The clouds turn by turning the look-up into the map: a turned sky must match too.
    sky->setRotationSpeed(2.5);
    sky->Update(0, 13000);
    struct View {
        const char* name;
        double yawDegrees;
        double pitchDegrees;
    };
    // Overhead, where the map is magnified most; half way up; over the horizon, where the plane lies far and narrow
    // and the map is spread thinnest; towards the sun.
    for (const View& view :
         {View{"overhead", 20, 88}, View{"half_way", 140, 40}, View{"horizon", 250, 14}, View{"sun", 33, 30}}) {
        SCOPED_TRACE(view.name);
        const double yaw = view.yawDegrees * std::numbers::pi / 180;
        const double pitch = view.pitchDegrees * std::numbers::pi / 180;
        const Ref<CustomCamera3D> camera = mScene->camera();
        camera->lookAt(40 + std::cos(pitch) * std::sin(yaw) * 100, 30 + std::sin(pitch) * 100,
                       -20 + std::cos(pitch) * std::cos(yaw) * 100);
        const GpuPixels fromMap = DrawDome(*sky);
        test::SaveShownScreen(std::string("sky_from_cloud_map_") + view.name, *mContext->drawToBitmap());
        const GpuPixels pixelByPixel = DrawShadedPixelByPixel(*sky);
        test::SaveShownScreen(std::string("sky_shaded_pixel_by_pixel_") + view.name, *mContext->drawToBitmap());
        // The map's texels are the noise at their centres; between them it is filtered, a few steps in 255 apart.
        const PictureDifference difference = Compare(fromMap, pixelByPixel);
        EXPECT_LE(difference.largest, 8);
        EXPECT_LT(difference.shareAboveTwo, 0.002);
    }
}

TEST_F(SkyPictureTest, TheCloudMapWaitsWhileAPreviewDrawsIntoATexture) {
    auto sky = New<SkyDome>();
    mScene->addChild(sky);
    mScene->camera()->lookAt(140, 90, 40);
    auto preview = Texture3D::CreateRenderTarget(128, 128, "preview");
    mContext->setRenderToTexture(preview->upload(mContext), true);
    sky->Update(0, 16);
    EXPECT_TRUE(mContext->drawsIntoTexture()) << "the preview lost its target";
    EXPECT_EQ(mContext->renderTargetWidth(), 128);
    mContext->setRenderToBackBuffer();
    const GpuPixels fromMap = DrawDome(*sky);
    EXPECT_LE(Compare(fromMap, DrawShadedPixelByPixel(*sky)).largest, 8) << "no clouds once the preview is done";
    preview->releaseGpu();
}

// Every sky has the same clouds: the domes share one map, which a change draws ahead a band a frame before the
// scene that shows it is made, and which stays drawn for the next scene's sky once the last dome has gone.
TEST_F(SkyPictureTest, TheDomesShareOneCloudMapDrawnABandAtATimeAheadAndKeptForTheNextSky) {
    const std::string timing =
        (std::filesystem::temp_directory_path() / ("tl-sky-" + std::to_string(getpid()) + ".timing")).string();
    std::string error;
    ASSERT_TRUE(TimingLog::Open(timing, error)) << error;
    const Ref<SkyCloudMap>& shared = SkyDome::SharedCloudMap();
    shared->Dispose();
    const int32_t texturesBefore = mContext->liveObjects().textures;
    for (int32_t band = 1; band < SkyCloudMap::BANDS; ++band) {
        EXPECT_FALSE(shared->BakeBand(mContext)) << band;
    }
    EXPECT_TRUE(shared->BakeBand(mContext));
    EXPECT_TRUE(shared->BakeBand(mContext)) << "whole, with nothing left to draw";
    EXPECT_EQ(mContext->liveObjects().textures, texturesBefore + 1);

    auto sky = New<SkyDome>();
    mScene->addChild(sky);
    mScene->camera()->lookAt(140, 90, 40);
    const GpuPixels fromBands = DrawDome(*sky);
    EXPECT_LE(Compare(fromBands, DrawShadedPixelByPixel(*sky)).largest, 8) << "a band of the clouds is missing";
    auto preview = New<SkyDome>(true);
    preview->Update(0, 16);
    EXPECT_EQ(mContext->liveObjects().textures, texturesBefore + 1) << "a second dome made a map of its own";
    preview->Dispose();
    EXPECT_EQ(Compare(fromBands, DrawDome(*sky)).largest, 0) << "the other dome's going took the clouds";
    mScene->removeChild(sky);
    sky->Dispose();
    EXPECT_EQ(mContext->liveObjects().textures, texturesBefore + 1) << "the clouds went with the last sky";
    auto next = New<SkyDome>();
    mScene->addChild(next);
    EXPECT_EQ(Compare(fromBands, DrawDome(*next)).largest, 0);

    TimingLog::Close();
    const std::vector<TimingLogRecord::Span> steps = TimingLog::Read(timing).steps();
    std::filesystem::remove(timing);
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(),
                            [](const TimingLogRecord::Span& step) { return step.name == "sky-cloud-map"; }),
              SkyCloudMap::BANDS)
        << "the clouds were drawn again";
    mScene->removeChild(next);
    next->Dispose();
}

TEST_F(SkyPictureTest, ALostContextDrawsTheCloudMapAgain) {
    auto sky = New<SkyDome>();
    mScene->addChild(sky);
    mScene->camera()->lookAt(140, 90, 40);
    const GpuPixels before = DrawDome(*sky);
    mContext->forceLoss();
    ASSERT_TRUE(mContext->restore());
    const GpuPixels after = DrawDome(*sky);
    EXPECT_EQ(Compare(before, after).largest, 0) << "the clouds were not drawn into the new context's map";
}

TEST_F(SkyPictureTest, TheCloudsLeftOutOfViewAreOnlyThoseThatWouldNotShow) {
    test::RegisterCompiledModels("world");
    auto sky = New<SkyDome>();
    sky->setColors({0x7CC8FF, 0xFFFFFF});
    mScene->addChild(sky);
    sky->Load("world.skydome.day.skydome_day");
    ASSERT_TRUE(sky->model());
    sky->Update(0, 16);
    const Ref<CustomCamera3D> camera = mScene->camera();
    int32_t cloudMeshes = 0;
    int32_t leftOut = 0;
    // All round the horizon, where the clouds float, and up into them.
    for (int32_t heading = 0; heading < 360; heading += 45) {
        for (const double pitchDegrees : {6.0, 30.0}) {
            SCOPED_TRACE(testing::Message() << "heading " << heading << ", pitch " << pitchDegrees);
            const double yaw = heading * std::numbers::pi / 180;
            const double pitch = pitchDegrees * std::numbers::pi / 180;
            camera->lookAt(40 + std::cos(pitch) * std::sin(yaw) * 100, 30 + std::sin(pitch) * 100,
                           -20 + std::cos(pitch) * std::cos(yaw) * 100);
            const GpuPixels culled = DrawDome(*sky);
            const int32_t drawn = mScene->drawnMeshes();
            leftOut += mScene->culledMeshes();
            cloudMeshes = drawn + mScene->culledMeshes() - 1;
            // The same view with every cloud drawn, in the model's order, whatever the view.
            mContext->clear(0, 0, 0, 1);
            mScene->drawNode(sky->getChildByName("sky_dome"), false);
            mScene->drawNode(sky->model(), true);
            mScene->endFrame();
            const GpuPixels whole = mContext->drawToPixels();
            EXPECT_EQ(Compare(culled, whole).largest, 0) << "a cloud in view was left out";
        }
    }
    test::SaveShownScreen("sky_clouds_in_slices", *mContext->drawToBitmap());
    EXPECT_GT(cloudMeshes, 4) << "the clouds are not in slices";
    EXPECT_GT(leftOut, cloudMeshes * 16 / 2) << "most slices are drawn from everywhere";
}

TEST_F(SkyPictureTest, TheNightSkysMoonShinesThroughTheWorldsFog) {
    test::RegisterCompiledModels("world");
    // The densest fog of a world, in grey: everything farther than 120 units away takes the fog's colour.
    mScene->setFog(true, 110, 120, 0.5, 0.5, 0.5);
    auto sky = New<SkyDome>();
    sky->setColors({0x1B2450, 0x3A4A8C});
    mScene->addChild(sky);
    sky->Load(std::string(NIGHT_SKY));
    ASSERT_TRUE(sky->model() && sky->model()->pIsLoaded);
    mScene->camera()->lookAt(40 + MOON_X, 30 + MOON_Y, -20 + MOON_Z);
    const auto middleOf = [](const GpuPixels& pixels) {
        return ColorFromTheMiddle(pixels, 0, 0);
    };
    const std::array<int32_t, 3> moonInFog = middleOf(DrawDome(*sky));
    test::SaveShownScreen("sky_night_moon_in_fog", *mContext->drawToBitmap());
    mScene->setFog(false, 110, 120, 0.5, 0.5, 0.5);
    const std::array<int32_t, 3> moonInClearAir = middleOf(DrawDome(*sky));
    EXPECT_EQ(moonInFog, moonInClearAir) << "the fog reaches the sky";
    // The sky is its own light: the moon, under its glow, is brighter than the fog's grey and the night around it.
    for (const int32_t channel : moonInClearAir) {
        EXPECT_GT(channel, 150) << "the moon is dull";
    }

    // Another model of the same sky keeps the materials it shares: the fog still reaches it.
    mScene->setFog(true, 110, 120, 0.5, 0.5, 0.5);
    sky->removeFromParent();
    auto other = New<DynamicMesh>("other_night", SkyDome::MODEL_LAYER);
    mScene->addChild(other);
    other->setPosition(40, 30, -20);
    other->Load(std::string(NIGHT_SKY));
    ASSERT_TRUE(other->pIsLoaded);
    mContext->clear(0, 0, 0, 1);
    mScene->render();
    mScene->endFrame();
    const std::array<int32_t, 3> fogged = middleOf(mContext->drawToPixels());
    for (const int32_t channel : fogged) {
        EXPECT_NEAR(channel, 0x80, 3) << "the fog does not reach the other model";
    }
    other->Dispose();
    sky->Dispose();
}

// Nothing of the sky writes depth, so the order of its draws decides what shows: the moon's glow, a see-through
// square a little behind it, is drawn first, the moon over it.
TEST_F(SkyPictureTest, TheNightSkysMoonShinesOverItsGlow) {
    test::RegisterCompiledModels("world");
    auto sky = New<SkyDome>();
    sky->setColors({0x1B2450, 0x3A4A8C});
    mScene->addChild(sky);
    sky->Load(std::string(NIGHT_SKY));
    ASSERT_TRUE(sky->model() && sky->model()->pIsLoaded);
    mScene->camera()->lookAt(40 + MOON_X, 30 + MOON_Y, -20 + MOON_Z);
    const GpuPixels pixels = DrawDome(*sky);
    test::SaveShownScreen("sky_night_moon", *mContext->drawToBitmap());
    // The moon, 58 units across its middle at ~1,290 units, spans ~23 pixels each side of it at a field of view of
    // 60 degrees over 600 pixels; its glow ~37.
    constexpr int32_t IN_THE_GLOW = 30;
    const std::array<int32_t, 3> moon = ColorFromTheMiddle(pixels, 0, 0);
    for (size_t channel = 0; channel < 3; ++channel) {
        const double own = static_cast<double>((MOON_COLOR >> (16 - 8 * channel)) & 0xFF) * MODEL_SIDE_SHADE;
        EXPECT_NEAR(moon[channel], own, 2) << "the glow lies over the moon, channel " << channel;
    }
    for (const int32_t side : {-IN_THE_GLOW, IN_THE_GLOW}) {
        const std::array<int32_t, 3> glow = ColorFromTheMiddle(pixels, side, 0);
        EXPECT_GT(glow[2], glow[0] + 40) << "no blue glow beside the moon at " << side;
        EXPECT_LT(glow[0], moon[0] - 60) << "the moon reaches " << side;
    }
    sky->Dispose();
}

/// The middle of every small triangle of a model's meshes that lies farther from the model's origin than `beyond`:
/// the night sky's stars behind its moon, seen from the dome's centre (the moon's faces are larger, the clouds
/// nearer).
std::vector<Vec3> SmallTrianglesBeyond(const DynamicMesh& model, double beyond) {
    constexpr double SMALL = 16;
    std::vector<Vec3> middles;
    for (const Ref<Mesh3D>& mesh : model.pSubMeshes) {
        for (const Ref<Surface3D>& surface : mesh->surfaces) {
            const std::shared_ptr<std::vector<float>>& vertices = surface->vertexData(0);
            const std::shared_ptr<std::vector<uint16_t>>& indices = surface->indexData();
            const auto position = std::find_if(surface->format().begin(), surface->format().end(), [](const auto& e) {
                return e.attribute == VertexAttribute::Position && e.stream == 0;
            });
            if (!vertices || !indices || position == surface->format().end()) {
                continue;
            }
            const auto corner = [&](size_t index) {
                const size_t at = static_cast<size_t>((*indices)[index]) * surface->sizePerVertex(0) + position->offset;
                return Vec3((*vertices)[at], (*vertices)[at + 1], (*vertices)[at + 2]);
            };
            for (size_t first = 0; first + 2 < indices->size(); first += 3) {
                const Vec3 a = corner(first);
                const Vec3 b = corner(first + 1);
                const Vec3 c = corner(first + 2);
                const Vec3 middle((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3);
                const auto near = [](const Vec3& from, const Vec3& to) {
                    return Vec3(to.x - from.x, to.y - from.y, to.z - from.z).length() < SMALL;
                };
                const bool small = near(a, b) && near(b, c) && near(c, a);
                if (small && middle.length() > beyond) {
                    middles.push_back(middle);
                }
            }
        }
    }
    return middles;
}

// The stars share the moon's fixed-colour surface, and nothing of the sky writes depth: a star behind the moon is
// hidden only when its triangles come before the moon's. Seen from where the moon stands between the camera and a
// star, the moon's colour shows where the star lies.
TEST_F(SkyPictureTest, TheNightSkysMoonHidesTheStarsBehindIt) {
    test::RegisterCompiledModels("world");
    auto night = New<DynamicMesh>("night_sky", SkyDome::MODEL_LAYER);
    mScene->addChild(night);
    night->Load(std::string(NIGHT_SKY));
    ASSERT_TRUE(night->pIsLoaded);
    const Vec3 moon(MOON_X, MOON_Y, MOON_Z);
    constexpr double BEYOND_THE_MOON = 40;
    const std::vector<Vec3> stars = SmallTrianglesBeyond(*night, moon.length() + BEYOND_THE_MOON);
    ASSERT_FALSE(stars.empty()) << "no star lies beyond the moon";
    // From a little before the moon, on the line from a star through the moon's middle; the star nearest the moon's
    // direction, so that the view is as near face-on as the stars allow.
    const auto offTheMoon = [&](const Vec3& star) {
        return -star.dot(moon) / star.length();
    };
    const Vec3 star = *std::min_element(stars.begin(), stars.end(),
                                        [&](const Vec3& a, const Vec3& b) { return offTheMoon(a) < offTheMoon(b); });
    constexpr double BEFORE_THE_MOON = 200;
    Vec3 away(moon.x - star.x, moon.y - star.y, moon.z - star.z);
    away.normalize(away);
    mScene->camera()->setPosition(moon.x + away.x * BEFORE_THE_MOON, moon.y + away.y * BEFORE_THE_MOON,
                                  moon.z + away.z * BEFORE_THE_MOON);
    mScene->camera()->lookAt(moon.x, moon.y, moon.z);
    mContext->clear(0, 0, 0, 1);
    mScene->render();
    mScene->endFrame();
    const GpuPixels pixels = mContext->drawToPixels();
    test::SaveShownScreen("sky_night_star_behind_the_moon", *mContext->drawToBitmap());
    // The moon's faces are shaded alike in every channel: its colour keeps the moon's proportions, which none of
    // the stars' white, yellow and blue has.
    const std::array<int32_t, 3> middle = ColorFromTheMiddle(pixels, 0, 0);
    ASSERT_GT(middle[0], 0) << "nothing is drawn at the moon's middle";
    constexpr double PROPORTION_NEAR = 0.03;
    const double red = middle[0];
    EXPECT_NEAR(middle[1] / red, static_cast<double>((MOON_COLOR >> 8) & 0xFF) / (MOON_COLOR >> 16), PROPORTION_NEAR)
        << "a star shows over the moon";
    EXPECT_NEAR(middle[2] / red, static_cast<double>(MOON_COLOR & 0xFF) / (MOON_COLOR >> 16), PROPORTION_NEAR)
        << "a star shows over the moon";
    night->Dispose();
}

// The ring is tipped towards the camera, its far half above the planet's middle in the picture and its near half
// below. Nothing of the sky writes depth: the ball hides the far half and the near half lies over the ball.
TEST_F(SkyPictureTest, TheSpaceSkysRingPassesBehindItsPlanet) {
    test::RegisterCompiledModels("world");
    auto sky = New<SkyDome>();
    sky->setColors({0x0B1030, 0x30206A});
    mScene->addChild(sky);
    sky->Load(std::string(SPACE_SKY));
    ASSERT_TRUE(sky->model() && sky->model()->pIsLoaded);
    mScene->camera()->lookAt(40 + PLANET_X, 30 + PLANET_Y, -20 + PLANET_Z);
    const GpuPixels pixels = DrawDome(*sky);
    test::SaveShownScreen("sky_space_planet", *mContext->drawToBitmap());
    // The ball, 120 units across its middle at ~1,260 units, spans ~49 pixels each side of it at a field of view of
    // 60 degrees over 600 pixels. The ring's sand colour holds much more blue against its red than the ball's orange.
    constexpr int32_t WITHIN_THE_BALL = 40;
    constexpr int32_t CLEAR_OF_THE_MIDDLE = 5;
    const auto showsTheRing = [&pixels](int32_t down) {
        const std::array<int32_t, 3> color = ColorFromTheMiddle(pixels, 0, down);
        return color[2] * 2 > color[0];
    };
    EXPECT_FALSE(showsTheRing(0)) << "the planet's middle";
    int32_t ringAbove = 0;
    int32_t ringBelow = 0;
    for (int32_t down = CLEAR_OF_THE_MIDDLE; down <= WITHIN_THE_BALL; ++down) {
        ringAbove += showsTheRing(-down) ? 1 : 0;
        ringBelow += showsTheRing(down) ? 1 : 0;
    }
    EXPECT_EQ(ringAbove, 0) << "the ring's far half shows over the ball";
    EXPECT_GT(ringBelow, 0) << "the ring's near half does not cross the ball";
    sky->Dispose();
}

}  // namespace
}  // namespace tl
