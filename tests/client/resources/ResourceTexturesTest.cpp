// The bitmap fonts of the starter content, built from their textures and descriptions with the 2D layer up.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ClientHttpFixture.h"
#include "base/ByteArray.h"
#include "base/ClassOf.h"
#include "base/Json.h"
#include "client/app/DeltaTime.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/app/state/StorageHandler.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/managers/resources/MultipleResourcesLoader.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/loader/GenericFileLoader.h"
#include "client/managers/resources/types/SharedTexture.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "client/utils/voxel/VoxelTextureConfig.h"
#include "client/utils/voxel/VoxelTileOpaqueAreas.h"
#include "engine3d/Material3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/SkinModifierCache.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/skin/SkinModifier.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuResources.h"
#include "platform/gpu/QuadRenderer.h"
#include "platform/image/Bitmap.h"
#include "platform/storage/PrivateFiles.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/display/particles/ParticleSystemOptions.h"
#include "plovettecustom/text/BitmapFont.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/SharedTextureAtlas.h"
#include "plovettecustom/textures/Texture.h"
#include "support/AtfFixture.h"
#include "support/ExpectLog.h"
#include "support/StarterPack.h"

namespace tl::test {
namespace {

constexpr const char* FONT_ID = "titan_bitmap_font";
constexpr const char* PARTICLE_PATH = "assets/particles/spark.pex";
constexpr const char* COMPRESSED_TILES_PATH = "assets/tiles/compressed_tiles.atf";
constexpr std::string_view PARTICLE_XML = R"(<particleEmitterConfig>
  <sourcePosition x="40" y="30"/><sourcePositionVariance x="10" y="5"/><speed value="100"/>
  <gravity x="0" y="-20"/><startParticleSize value="8"/><lifespan value="2"/><maxParticles value="50"/>
</particleEmitterConfig>)";

// Serves one more file: written beside the compiled content and added to its versioning data.
void ServeExtraFile(const std::filesystem::path& contentDir, const std::string& path, std::string_view content) {
    std::filesystem::create_directories((contentDir / path).parent_path());
    std::ofstream(contentDir / path, std::ios::binary) << content;
    std::ifstream in(contentDir / "versioning.bin", std::ios::binary);
    ByteArray index(Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    index.uncompress();
    index.setEndian(Endian::Little);
    const std::string host = index.readUTFBytes(static_cast<size_t>(index.readInt()));
    const int32_t count = index.readInt();
    const size_t entriesStart = index.position();
    ByteArray rewritten;
    rewritten.setEndian(Endian::Little);
    rewritten.writeInt(static_cast<int32_t>(host.size()));
    rewritten.writeUTFBytes(host);
    rewritten.writeInt(count + 1);
    rewritten.writeBytes(index, entriesStart, index.length() - entriesStart);
    for (std::string_view text : {std::string_view(path), std::string_view("extra")}) {
        rewritten.writeInt(static_cast<int32_t>(text.size()));
        rewritten.writeUTFBytes(text);
    }
    rewritten.writeInt(static_cast<int32_t>(content.size()));
    rewritten.compress();
    std::ofstream(contentDir / "versioning.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(rewritten.data()), static_cast<std::streamsize>(rewritten.length()));
}

class ReloadCounter final : public IResourceListener {
public:
    void onResourceLoaded(const Ref<Resource>&) override { ++pLoaded; }
    void onResourceError(const Ref<Resource>&) override {}
    int pLoaded = 0;
};

class ResourceTexturesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        sRoot = std::filesystem::temp_directory_path() / ("tl-resource-textures-" + std::to_string(getpid()));
        std::filesystem::remove_all(sRoot);
        sBackend = new RealBackend(sRoot);
        const CompilerRun compiled = CompileStarterPack(sBackend->contentDir());
        ASSERT_TRUE(compiled.succeeded()) << "run from the source tree: " << compiled.output;
        ServeExtraFile(sBackend->contentDir(), PARTICLE_PATH, PARTICLE_XML);
        // A 4 x 4 texture of compressed colour, red but for its first pixel, which is blue.
        const Bytes tiles = AtfFile(2, 2, 2, {{ColorBlock(0xF800, 0x001F, 1), {}, {}}});
        ServeExtraFile(sBackend->contentDir(), COMPRESSED_TILES_PATH,
                       std::string_view(reinterpret_cast<const char*>(tiles.data()), tiles.size()));
    }
    static void TearDownTestSuite() {
        delete sBackend;
        sBackend = nullptr;
        std::filesystem::remove_all(sRoot);
    }

    void SetUp() override {
        std::string error;
        mContext = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(mContext) << error;
        mStage = New<Stage>(128, 96);
        mStage->setGpuContext(mContext);
        mLayer = New<Plovette>(ClassOf<Object>::Of<Sprite>(), mStage);
        mLayer->initialize();
        mLayer->start();
        ApplicationStateHandler::context = New<Context3DHandler>();

        PrivateFiles::SetApplicationRoot(mFolder.path() / "private");
        ApplicationStateHandler::storage = New<StorageHandler>();
        ApplicationStateHandler::storage->permissions = New<StoragePermissions>();
        ApplicationStateHandler::storage->permissions->granted = true;
        ApplicationStateHandler::storage->space = New<StorageSpace>();
        ApplicationStateHandler::storage->space->Init();
        ServiceManager::pConfigService = New<ConfigService>();
        ASSERT_TRUE(ServiceManager::pConfigService->ApplyConfigData(
            R"({"configs": {"content_server_host": ")" + sBackend->base() + R"(/cdn"}, "configscountry": {}})"));
        ContentStorage::Initialize();
        bool installed = false;
        ContentStorage::RequestContentDataFromServer([&] { installed = true; });
        ASSERT_TRUE(mFrames.StepUntil([&] { return installed; }));
        GenericFileLoader::GlobalInit();
        GenericFileLoader::InitializeLoaderSet();

        std::ifstream file(sBackend->contentDir() / "manifest/resources.json", std::ios::binary);
        Result<Value> manifest =
            ParseJson(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
        ASSERT_TRUE(manifest) << manifest.error();
        ResourceManager::GetInstance()->Reset();
        ResourceManager::GetInstance()->Init(manifest.value(), "compiled");
    }
    void TearDown() override {
        if (mLoader) {
            mLoader->DisposeLoadedResources();
        }
        ResourceManager::GetInstance()->Reset();
        TextField::unregisterBitmapFont(FONT_ID, false);
        StorageActionHandler::Clean();
        ContentStorage::Reset();
        ServiceManager::pConfigService = nullptr;
        ApplicationStateHandler::storage = nullptr;
        ApplicationStateHandler::context = nullptr;
        if (mLayer) {
            mLayer->dispose();
        }
        Texture::GLOBAL_EMPTY_TEXTURE = nullptr;
        if (mContext) {
            mContext->dispose();
        }
        DeltaTime::pLastTime = mStartTime;
    }

    Ref<Resource> Get(const std::string& id) { return ResourceManager::GetInstance()->GetResource(id); }

    /// The stage drawn with the texture stretched over it.
    Ref<Bitmap> DrawnOnStage(const Ref<Texture>& texture) {
        auto image = New<Image>(texture);
        image->setWidth(mStage->stageWidth());
        image->setHeight(mStage->stageHeight());
        Ref<Sprite> root = As<Sprite>(mLayer->root());
        root->addChild(image);
        Ref<Bitmap> picture = mLayer->stage()->drawToBitmapData(nullptr, true);
        root->removeChild(image);
        image->dispose();
        return picture;
    }

    TemporaryFolder mFolder;
    ClientFrames mFrames;
    static inline std::filesystem::path sRoot;
    static inline RealBackend* sBackend = nullptr;
    Ref<GpuContext> mContext;
    Ref<Stage> mStage;
    Ref<Plovette> mLayer;
    Ref<MultipleResourcesLoader> mLoader;
    double mStartTime = DeltaTime::pLastTime;
};

TEST_F(ResourceTexturesTest, AFontLoadsAfterItsTextureAndDescriptionAndLetsTheDescriptionGo) {
    mLoader = New<MultipleResourcesLoader>();
    mLoader->AddId(FONT_ID);
    bool done = false;
    mLoader->Load([&] { done = true; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return done; }));

    Ref<BitmapFont> font = Get(FONT_ID)->content().asObjectOf<BitmapFont>();
    ASSERT_TRUE(font);
    EXPECT_EQ(TextField::getBitmapFont(FONT_ID), font) << "registered for the text fields";
    Ref<Texture> glyphs = Get("titan_bitmap_font_texture")->content().asObjectOf<Texture>();
    ASSERT_TRUE(glyphs);
    EXPECT_GT(glyphs->nativeWidth(), 1);
    EXPECT_FALSE(Get("titan_bitmap_font_xml")->isLoaded()) << "the description is released once read";
    ASSERT_EQ(Get(FONT_ID)->dependencies()->size(), 1u);

    // After a lost context the loaded 2D textures read their files again into the same textures, so what shows
    // them needs no update, and their holders hear of it.
    Ref<Resource> texture = Get("titan_bitmap_font_texture");
    Ref<Resource> unloaded = Get("verdana_bitmap_font_texture");
    Ref<ReloadCounter> holder = New<ReloadCounter>();
    texture->Suscribe(holder);
    ResourceManager::GetInstance()->onContextRestored(mContext);
    ASSERT_TRUE(mFrames.StepUntil([&] { return holder->pLoaded == 1; }));
    EXPECT_EQ(texture->content().asObjectOf<Texture>(), glyphs);
    EXPECT_FALSE(unloaded->isLoading()) << "a texture that was not loaded is left alone";
    texture->Unsuscribe(holder);

    ResourceManager::GetInstance()->DisposeLoadedResources();
    EXPECT_TRUE(Get(FONT_ID)->isLoaded()) << "an always-loaded font stays";
}

TEST_F(ResourceTexturesTest, SmallLayoutPicturesShareTheAtlasAndLargeOnesKeepTheirOwnTextures) {
    mLoader = New<MultipleResourcesLoader>();
    mLoader->AddId("flat_background_18");
    mLoader->AddId("big_asset.loading_screen_logo");
    bool done = false;
    mLoader->Load([&] { done = true; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return done; }));
    Ref<Texture> art = Get("flat_background_18")->content().asObjectOf<Texture>();
    ASSERT_TRUE(As<SharedAtlasRegion>(art));
    EXPECT_EQ(art->name, "flat_background_18");
    EXPECT_GT(art->nativeWidth(), 1);
    Ref<Texture> logo = Get("big_asset.loading_screen_logo")->content().asObjectOf<Texture>();
    ASSERT_TRUE(logo);
    EXPECT_FALSE(As<SharedAtlasRegion>(logo));
    const int32_t placed = mLayer->sharedAtlas()->regionCount();

    // After a lost context the atlas's page comes back clear and the picture is read again into its own place: the
    // same texture, the same room, the same pixels.
    const Ref<Bitmap> before = DrawnOnStage(art);
    ASSERT_TRUE(before);
    ASSERT_TRUE(std::ranges::any_of(before->words(), [](uint32_t word) { return word != 0; }));
    Ref<ReloadCounter> holder = New<ReloadCounter>();
    Get("flat_background_18")->Suscribe(holder);
    mContext->forceLoss();
    ASSERT_TRUE(mContext->restore());
    ResourceManager::GetInstance()->onContextRestored(mContext);
    ASSERT_TRUE(mFrames.StepUntil([&] { return holder->pLoaded == 1; }));
    EXPECT_EQ(Get("flat_background_18")->content().asObjectOf<Texture>(), art);
    EXPECT_EQ(mLayer->sharedAtlas()->regionCount(), placed);
    const Ref<Bitmap> restored = DrawnOnStage(art);
    ASSERT_TRUE(restored);
    EXPECT_TRUE(std::ranges::equal(restored->words(), before->words())) << "the picture shows as before the loss";
    Get("flat_background_18")->Unsuscribe(holder);

    mLoader->DisposeLoadedResources();
    mLoader = nullptr;
    EXPECT_EQ(mLayer->sharedAtlas()->regionCount(), placed - 1) << "an unloaded picture gives its room back";
}

TEST_F(ResourceTexturesTest, ASharedTextureServesOneViewUntilTheContextIsRestored) {
    Ref<Resource> tiles = ResourceManager::GetInstance()->AddDynamicResource(
        "voxel_texture", "assets/ui/fonts/titan_bitmap_font_sd.imageC", "shared-texture");
    mLoader = New<MultipleResourcesLoader>();
    mLoader->AddId("voxel_texture");
    bool done = false;
    mLoader->Load([&] { done = true; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return done; }));
    Ref<SharedTexture> shared = tiles->content().asObjectOf<SharedTexture>();
    ASSERT_TRUE(shared);
    EXPECT_GT(shared->korvaneTexture()->width(), 1);
    EXPECT_EQ(shared->korvaneTexture()->sampling.filter, TextureSampling::Filter::Nearest);
    EXPECT_TRUE(shared->holdsPixels()) << "the pixels stay until the GPU has them";
    Ref<Texture> view = shared->plovetteTexture();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->nativeWidth(), shared->korvaneTexture()->width());
    EXPECT_EQ(shared->plovetteTexture(), view);
    EXPECT_FALSE(shared->holdsPixels()) << "once uploaded, the pixels live on the GPU alone";
    const Ref<Bitmap> before = DrawnOnStage(view);
    ASSERT_TRUE(before);
    ASSERT_TRUE(std::ranges::any_of(before->words(), [](uint32_t word) { return word != 0; }));

    // After a lost context the file is read again into the same shared texture, whose view is made anew around the
    // new GPU object and shows the same pixels.
    Ref<ReloadCounter> holder = New<ReloadCounter>();
    tiles->Suscribe(holder);
    mContext->forceLoss();
    ASSERT_TRUE(mContext->restore());
    ResourceManager::GetInstance()->onContextRestored(mContext);
    ASSERT_TRUE(mFrames.StepUntil([&] { return holder->pLoaded == 1; }));
    EXPECT_EQ(tiles->content().asObjectOf<SharedTexture>(), shared);
    Ref<Texture> after = shared->plovetteTexture();
    ASSERT_TRUE(after);
    EXPECT_NE(after, view) << "the view is made again around the restored GPU object";
    EXPECT_EQ(after->nativeWidth(), shared->korvaneTexture()->width());
    EXPECT_FALSE(shared->holdsPixels());
    const Ref<Bitmap> restored = DrawnOnStage(after);
    ASSERT_TRUE(restored);
    EXPECT_TRUE(std::ranges::equal(restored->words(), before->words())) << "the restored texture shows the file";
    tiles->Unsuscribe(holder);
}

// A picture shorter than its width goes to the GPU as its rows: up to half the square's in one texture a power of two
// tall, past that the upper half's and the rest in a second one, a power of two tall; each lies in the square of the
// picture's width as the coordinates of its tiles address it.
TEST_F(ResourceTexturesTest, ASharedTextureShorterThanItsWidthGoesToTheGpuAsItsRows) {
    constexpr int32_t WIDTH = 64;
    struct Case {
        int32_t height;
        int32_t upper, lower;
        SharedTexture::RowsInSquare rows;
    };
    const Case cases[] = {{64, 64, 0, {2, 1, 1}}, {32, 32, 0, {2, 2, 1}},   {20, 32, 0, {2, 2, 1}},
                          {3, 4, 0, {2, 16, 1}},  {40, 32, 8, {0.5, 2, 8}}, {44, 32, 16, {0.5, 2, 4}}};
    for (const Case& c : cases) {
        const auto shared = New<SharedTexture>(New<Bitmap>(WIDTH, c.height, true, 0), "voxel_texture");
        const std::string what = std::to_string(c.height) + " rows";
        EXPECT_EQ(shared->korvaneTexture()->width(), WIDTH) << what;
        EXPECT_EQ(shared->korvaneTexture()->height(), c.upper) << what;
        ASSERT_EQ(shared->lowerRowsTexture() != nullptr, c.lower > 0) << what;
        EXPECT_EQ(shared->rowsInSquare().lowerStart, c.rows.lowerStart) << what;
        EXPECT_EQ(shared->rowsInSquare().upperScale, c.rows.upperScale) << what;
        EXPECT_EQ(shared->rowsInSquare().lowerScale, c.rows.lowerScale) << what;
        if (c.lower == 0) {
            continue;
        }
        EXPECT_EQ(shared->lowerRowsTexture()->height(), c.lower) << what;
        EXPECT_TRUE(shared->plovetteLowerTexture()) << what << ": the 2D layer's view of the lower rows";
    }
}

// Each of a shared texture's two textures draws, at every mip level, the texels that the square of its width, with
// nothing below the picture's rows, draws at the same places: nearest, as the tiles are sampled.
TEST_F(ResourceTexturesTest, TheTexturesOfASharedTexturesRowsDrawAsTheSquareAtEveryLevel) {
    constexpr int32_t SIDE = 64;
    const Ref<GpuTexture> target = mContext->createRectangleTexture(SIDE, SIDE);
    const auto quads = New<QuadRenderer>(mContext);
    const TextureSampling nearest{TextureSampling::Filter::Nearest, TextureSampling::Mip::Nearest,
                                  TextureSampling::Wrap::Clamp};
    // Draws a texture of `rows` rows minified `level` times, at least a pixel tall, and reads it back.
    const auto DrawnRows = [&](const Ref<GpuTexture>& texture, int32_t level, int32_t rows) {
        mContext->setRenderToTexture(target);
        mContext->clear(0, 0, 0, 0);
        quads->drawTexture(texture, 0, 0, SIDE >> level, std::max(1, rows >> level), 1, nearest);
        GpuPixels pixels = mContext->drawToPixels();
        mContext->setRenderToBackBuffer();
        return pixels;
    };
    for (const int32_t height : {40, 44, 20}) {
        auto picture = New<Bitmap>(SIDE, height, true, 0);
        uint32_t noise = 99;
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < SIDE; ++x) {
                noise = noise * 1103515245u + 12345u;
                picture->setPixel32(x, y, 0xFF000000u | (noise >> 8));
            }
        }
        auto square = New<Bitmap>(SIDE, SIDE, true, 0);
        square->copyPixels(*picture, picture->rect(), 0, 0);
        const auto squareTexture = New<Texture3D>(square, "square");
        squareTexture->sampling = nearest;
        const auto shared = New<SharedTexture>(picture, "voxel_texture");
        shared->writeLevelsOfBoth(mContext);
        const Ref<GpuTexture> whole = squareTexture->upload(mContext);
        const Ref<GpuTexture> upper = shared->korvaneTexture()->upload(mContext);
        const Ref<GpuTexture> lower =
            shared->lowerRowsTexture() ? shared->lowerRowsTexture()->upload(mContext) : nullptr;
        ASSERT_TRUE(whole && upper) << height;
        const int32_t upperRows = upper->height();
        for (int32_t level = 0; (SIDE >> level) > 0; ++level) {
            const std::string what = std::to_string(height) + " rows, level " + std::to_string(level);
            // The square minified as a whole: its rows from the upper texture's first and the lower's.
            const GpuPixels fromSquare = DrawnRows(whole, level, SIDE);
            const GpuPixels fromUpper = DrawnRows(upper, level, upperRows);
            for (int32_t y = 0; y < std::max(1, upperRows >> level); ++y) {
                for (int32_t x = 0; x < std::max(1, SIDE >> level); ++x) {
                    ASSERT_EQ(fromUpper.at(x, y), fromSquare.at(x, y)) << what << " upper, " << x << ", " << y;
                }
            }
            if (!lower) {
                continue;
            }
            // Once the upper texture is a texel tall, both hold the square's rows at and below it as one.
            const GpuPixels fromLower = DrawnRows(lower, level, lower->height());
            for (int32_t y = 0; y < std::max(1, lower->height() >> level); ++y) {
                for (int32_t x = 0; x < std::max(1, SIDE >> level); ++x) {
                    ASSERT_EQ(fromLower.at(x, y), fromSquare.at(x, (upperRows >> level) + y))
                        << what << " lower, " << x << ", " << y;
                }
            }
        }
    }
    quads->dispose();
}

// The block atlas's pixels go to the GPU alone: what its tiles show is measured as it loads, by the tiles of the
// game parameters. The compiled atlas's flower shows in the middle of its tile.
TEST_F(ResourceTexturesTest, TheBlockAtlasIsMeasuredAsItLoads) {
    constexpr int32_t TILES_A_ROW = 16;
    constexpr int32_t FLOWER_TILE = 14;
    VoxelTextureConfig& tiles = *CatalogsModel::pGameParameters->pVoxelsTextureConfig;
    const int32_t tileSize = std::exchange(tiles.pTilesTextureTileSize, 128);
    VoxelTileOpaqueAreas::Forget();
    mLoader = New<MultipleResourcesLoader>();
    mLoader->AddId("voxel_texture");
    bool done = false;
    mLoader->Load([&] { done = true; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return done; }));
    const double edge = 1.0 / TILES_A_ROW;
    const VoxelTileOpaqueAreas::Area flowerTile{FLOWER_TILE * edge, 0, (FLOWER_TILE + 1) * edge, edge};
    const auto flower = VoxelTileOpaqueAreas::AreaWithin(flowerTile);
    ASSERT_TRUE(flower);
    EXPECT_GT(flower->uMin, flowerTile.uMin);
    EXPECT_LT(flower->uMax, flowerTile.uMax);
    tiles.pTilesTextureTileSize = tileSize;
    VoxelTileOpaqueAreas::Forget();
}

TEST_F(ResourceTexturesTest, ACompressedSharedTextureIsDecodedIntoItsPicture) {
    Ref<Resource> tiles =
        ResourceManager::GetInstance()->AddDynamicResource("compressed_tiles", COMPRESSED_TILES_PATH, "shared-texture");
    mLoader = New<MultipleResourcesLoader>();
    mLoader->AddId("compressed_tiles");
    bool done = false;
    mLoader->Load([&] { done = true; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return done; }));
    Ref<SharedTexture> shared = tiles->content().asObjectOf<SharedTexture>();
    ASSERT_TRUE(shared) << "a compressed picture is shared like any other";
    const Ref<Bitmap>& picture = shared->korvaneTexture()->bitmap();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 4);
    EXPECT_EQ(picture->getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(picture->getPixel32(3, 3), 0xFFFF0000u);
    EXPECT_EQ(shared->plovetteTexture()->nativeWidth(), 4);
}

TEST_F(ResourceTexturesTest, ParticleSettingsFollowTheScreenAndOutliveTheirHolders) {
    ApplicationStateHandler::screen = New<ScreenState>();
    ApplicationStateHandler::screen->scale.min = 2;
    Ref<Resource> particle = ResourceManager::GetInstance()->AddDynamicResource("spark", PARTICLE_PATH, "particle-2d");
    mLoader = New<MultipleResourcesLoader>();
    mLoader->AddId("spark");
    bool done = false;
    mLoader->Load([&] { done = true; });
    ASSERT_TRUE(mFrames.StepUntil([&] { return done; }));
    Ref<ParticleSystemOptions> options = particle->content().asObjectOf<ParticleSystemOptions>();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->sourceX, 0);
    EXPECT_EQ(options->sourceY, 0);
    EXPECT_EQ(options->sourceVarianceX, 20);
    EXPECT_EQ(options->speed, 200);
    EXPECT_EQ(options->gravityY, -40);
    EXPECT_EQ(options->startParticleSize, 16);
    EXPECT_EQ(options->maxParticles, 50u) << "fields that are no lengths keep the file's values";
    mLoader->DisposeLoadedResources();
    mLoader = nullptr;
    EXPECT_TRUE(particle->isLoaded()) << "particle settings are never disposed";
    ApplicationStateHandler::screen = nullptr;
}

// While the application is in the background the GPU context is not ready, so a picture's last holder leaving only
// marks it for disposal. A layout asked for meanwhile finds the picture loaded and takes it as it is: the picture
// must keep its content for the layout, once the context is ready again.
TEST_F(ResourceTexturesTest, APictureTakenByALayoutWhileItsDisposalWaitsForTheContextKeepsItsContent) {
    const std::vector<std::string> needed = {"themes_item_renderer_json_sprite", "flat_background_19",
                                             "arrow_left_icon"};
    Ref<ReloadCounter> scene = New<ReloadCounter>();
    for (const std::string& id : needed) {
        Get(id)->LoadAndPointee(scene);
    }
    // What waits for the context hears of it at the handler's next look, on the game's clock.
    auto stepUntil = [this](const std::function<bool()>& done, int timeoutMs = 10000) {
        return mFrames.StepUntil(
            [&] {
                DeltaTime::Update();
                return done();
            },
            timeoutMs);
    };
    ASSERT_TRUE(stepUntil(
        [&] { return std::ranges::all_of(needed, [&](const std::string& id) { return Get(id)->IsFullyLoaded(); }); }));

    ApplicationStateHandler::app = New<AppState>();
    ApplicationStateHandler::app->isActivated = false;
    Ref<Resource> picture = Get("arrow_left_icon");  // of the picker alone
    picture->Unload(scene);
    ASSERT_EQ(picture->pointerCount(), 0);
    ASSERT_TRUE(picture->isLoaded()) << "its disposal waits for the context";
    Ref<Resource> picker = Get("themes_list_json_sprite");
    Ref<ReloadCounter> popup = New<ReloadCounter>();
    picker->LoadAndPointee(popup);
    stepUntil([] { return false; }, 300);

    ApplicationStateHandler::app->isActivated = true;
    EXPECT_TRUE(stepUntil([&] { return popup->pLoaded > 0; })) << "the picker's layout never loaded";
    stepUntil([] { return false; }, 1200);  // past the handler's next looks
    EXPECT_TRUE(picture->isLoaded()) << "the picture was disposed under the layout that holds it";
    EXPECT_EQ(picture->pointerCount(), 1);
    EXPECT_TRUE(picker->IsFullyLoaded());
    EXPECT_EQ(popup->pLoaded, 1);
    picker->Unload(popup);
    for (const std::string& id : needed) {
        Get(id)->Unload(scene);
    }
    ApplicationStateHandler::app = nullptr;
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

/// A model node that loads a compiled model resource through the resource layer, as the game's scenes do.
class ModelResourcesTest : public ResourceTexturesTest {
protected:
    /// Loads the model into a new node and steps frames until it reports; the node's outcome.
    Ref<DynamicMesh> LoadModel(const std::string& id, const std::string& skeleton, bool& loaded, bool& failed) {
        Ref<DynamicMesh> node = New<DynamicMesh>("model", 900);
        node->loaded()->add([&loaded] { loaded = true; });
        node->error()->add([&failed](Ref<DynamicMesh>) { failed = true; });
        if (skeleton.empty()) {
            node->Load(id);
        } else {
            node->LoadWithSkeleton(id, skeleton);
        }
        EXPECT_TRUE(mFrames.StepUntil([&] { return loaded || failed; })) << id;
        return node;
    }
};

TEST_F(ModelResourcesTest, ACompiledModelLoadsWithItsSkeletonAndSharesTheSkeletonsSkin) {
    bool loaded = false;
    bool failed = false;
    Ref<DynamicMesh> node = LoadModel("body.legs_red", "skeleton.legs", loaded, failed);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(failed);
    EXPECT_EQ(node->pSubMeshesAmount, 1);
    EXPECT_EQ(node->mesh()->layer(), 900) << "the model's layer is offset by the node's";
    Ref<SkinModifier> shared = SkinModifierCache::Get("skeleton.legs");
    ASSERT_TRUE(shared);
    EXPECT_EQ(node->pSubMeshes.front()->skin(), shared);
    node->Dispose();
    SkinModifierCache::CleanAll();
}

TEST_F(ModelResourcesTest, AMalformedModelSignalsAnError) {
    Ref<Resource> resource = Get("body.wheels_gold");
    ASSERT_TRUE(resource);
    const std::filesystem::path file = sBackend->contentDir() / *resource->pReferencePath;
    const std::string original = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    // The same length, so that only the model's reader can tell: its second half is zeros.
    std::string broken = original;
    std::fill(broken.begin() + static_cast<std::ptrdiff_t>(broken.size() / 2), broken.end(), '\0');
    std::ofstream(file, std::ios::binary) << broken;
    bool loaded = false;
    bool failed = false;
    Ref<DynamicMesh> node;
    {
        ExpectLoggedErrors allowed;
        node = LoadModel("body.wheels_gold", "", loaded, failed);
    }
    EXPECT_TRUE(failed);
    EXPECT_FALSE(loaded);
    node->Dispose();
    std::ofstream(file, std::ios::binary) << original;
}

// A model node loads only the last id that it was asked for, once, and the same id again only after a clean; a
// model already in arrives within the call.
TEST_F(ModelResourcesTest, AModelNodeAttachesOnlyTheLastIdAskedAndAnIdAgainOnlyAfterAClean) {
    Ref<DynamicMesh> node = New<DynamicMesh>("model", 900);
    int32_t loads = 0;
    node->loaded()->add([&loads] { ++loads; });
    node->Load("mesh.arrow");
    node->Load("mesh.arrow");
    node->Load("mesh.arrow_marker");
    ASSERT_TRUE(mFrames.StepUntil([&] { return loads > 0; }));
    for (int32_t frame = 0; frame < 10; ++frame) {
        mFrames.Step();
    }
    EXPECT_EQ(loads, 1) << "the abandoned model was attached too";
    EXPECT_EQ(node->resourceId(), "mesh.arrow_marker");
    EXPECT_EQ(node->mesh()->parent(), Ref<Pivot3D>(node));

    node->Load("mesh.arrow_marker");
    EXPECT_EQ(loads, 1) << "the same id loaded again";
    Ref<DynamicMesh> copy = New<DynamicMesh>("copy", 900);
    int32_t copyLoads = 0;
    copy->loaded()->add([&copyLoads] { ++copyLoads; });
    copy->Load("mesh.arrow_marker");
    EXPECT_EQ(copyLoads, 1) << "a model already in did not arrive within the call";
    copy->Dispose();

    node->Clean();
    EXPECT_FALSE(node->mesh());
    EXPECT_FALSE(node->pIsLoaded);
    node->Load("mesh.arrow_marker");
    EXPECT_TRUE(mFrames.StepUntil([&] { return loads == 2; })) << "the id just cleaned was not loaded again";
    EXPECT_TRUE(node->pIsLoaded);
    node->Dispose();
}

// Mirroring turns a copy's faces round without touching the materials that other copies of the model share.
TEST_F(ModelResourcesTest, MirroringCopiesTheSharedMaterialsOnceAndLeavesOtherCopiesAsTheyWere) {
    const auto load = [this](bool allowMirroring) {
        Ref<DynamicMesh> node = New<DynamicMesh>("model", 900, false, allowMirroring);
        bool loaded = false;
        node->loaded()->add([&loaded] { loaded = true; });
        node->Load("mesh.arrow");
        EXPECT_TRUE(mFrames.StepUntil([&] { return loaded; }));
        return node;
    };
    const auto materialsOf = [](const Ref<DynamicMesh>& node) {
        std::vector<Ref<Material3D>> materials;
        for (const Ref<Mesh3D>& mesh : node->pSubMeshes) {
            for (const Ref<Surface3D>& surface : mesh->surfaces) {
                materials.push_back(surface->material);
            }
        }
        return materials;
    };
    const auto facesOf = [&materialsOf](const Ref<DynamicMesh>& node) {
        std::vector<TriangleFace> faces;
        for (const Ref<Material3D>& material : materialsOf(node)) {
            faces.push_back(material->cullFace());
        }
        return faces;
    };
    Ref<DynamicMesh> mirrored = load(true);
    Ref<DynamicMesh> other = load(true);
    Ref<DynamicMesh> unmirrorable = load(false);
    ASSERT_FALSE(materialsOf(mirrored).empty());
    const std::vector<Ref<Material3D>> shared = materialsOf(mirrored);
    const std::vector<TriangleFace> back(shared.size(), TriangleFace::Back);
    const std::vector<TriangleFace> front(shared.size(), TriangleFace::Front);

    mirrored->FlipMaterials(false);
    EXPECT_EQ(materialsOf(mirrored), shared) << "unmirroring before any mirroring copied the materials";
    mirrored->FlipMaterials(true);
    const std::vector<Ref<Material3D>> copies = materialsOf(mirrored);
    EXPECT_EQ(facesOf(mirrored), front);
    mirrored->FlipMaterials(true);
    EXPECT_EQ(materialsOf(mirrored), copies) << "a second mirroring copied the materials again";
    EXPECT_EQ(facesOf(other), back) << "another copy of the model was mirrored with it";
    mirrored->FlipMaterials(false);
    EXPECT_EQ(facesOf(mirrored), back);
    EXPECT_EQ(materialsOf(mirrored), copies);
    unmirrorable->FlipMaterials(true);
    EXPECT_EQ(facesOf(unmirrorable), back) << "a node made without mirroring was mirrored";
    for (const Ref<DynamicMesh>& node : {mirrored, other, unmirrorable}) {
        node->Dispose();
    }
}

// After a lost context the loaded pictures are read again, so a loaded layout that holds them is for a moment not
// fully loaded. A layout that needs it, asked for in that moment, waits for it; the pictures' news reaches the
// loaded layout alone, which had nothing to pass on: the waiting one never loaded. In the game the world editor's
// themes picker waited so for its item layout, and its blocker held every tap.
TEST_F(ResourceTexturesTest, ALayoutWaitingForALoadedLayoutWhosePicturesAreReadAgainLoadsOnceTheyAre) {
    const std::vector<std::string> loadedFirst = {"themes_item_renderer_json_sprite", "flat_background_19",
                                                  "arrow_left_icon"};
    Ref<ReloadCounter> scene = New<ReloadCounter>();
    for (const std::string& id : loadedFirst) {
        Get(id)->LoadAndPointee(scene);
    }
    // What waits for the context hears of it at the handler's next look, on the game's clock.
    auto stepUntil = [this](const std::function<bool()>& done) {
        return mFrames.StepUntil([&] {
            DeltaTime::Update();
            return done();
        });
    };
    ASSERT_TRUE(stepUntil([&] {
        return std::ranges::all_of(loadedFirst, [&](const std::string& id) { return Get(id)->IsFullyLoaded(); });
    }));

    Ref<Resource> picture = Get("flat_background_18");
    ASSERT_TRUE(picture->isLoaded());
    picture->Reload();
    ASSERT_FALSE(Get(loadedFirst.front())->IsFullyLoaded());
    Ref<Resource> picker = Get("themes_list_json_sprite");
    Ref<ReloadCounter> popup = New<ReloadCounter>();
    picker->LoadAndPointee(popup);

    EXPECT_TRUE(stepUntil([&] { return popup->pLoaded > 0; })) << "the picker's layout never loaded";
    EXPECT_TRUE(picker->IsFullyLoaded());
    EXPECT_EQ(scene->pLoaded, static_cast<int>(loadedFirst.size())) << "the loaded layout's holders heard it again";
    picker->Unload(popup);
    for (const std::string& id : loadedFirst) {
        Get(id)->Unload(scene);
    }
}

}  // namespace
}  // namespace tl::test
