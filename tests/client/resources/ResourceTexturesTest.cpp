// The bitmap fonts of the starter content, built from their textures and descriptions with the 2D layer up.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ClientHttpFixture.h"
#include "base/ClassOf.h"
#include "base/Json.h"
#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/StorageHandler.h"
#include "client/managers/resources/MultipleResourcesLoader.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/loader/GenericFileLoader.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "platform/gpu/GpuContext.h"
#include "platform/storage/PrivateFiles.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/BitmapFont.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {
namespace {

constexpr const char* FONT_ID = "titan_bitmap_font";

class ResourceTexturesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        sRoot = std::filesystem::temp_directory_path() / ("tl-resource-textures-" + std::to_string(getpid()));
        std::filesystem::remove_all(sRoot);
        sBackend = new RealBackend(sRoot);
        const std::string command = "PYTHONPATH=content /usr/bin/python3 -m compiler --source content --out " +
                                    sBackend->contentDir().string() + " > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << "run from the source tree: " << command;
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

    // A reload after a lost context fills the same texture, so what shows it needs no update.
    Ref<Resource> texture = Get("titan_bitmap_font_texture");
    texture->Reload();
    ASSERT_TRUE(mFrames.StepUntil([&] { return texture->isLoaded(); }));
    EXPECT_EQ(texture->content().asObjectOf<Texture>(), glyphs);

    ResourceManager::GetInstance()->DisposeLoadedResources();
    EXPECT_TRUE(Get(FONT_ID)->isLoaded()) << "an always-loaded font stays";
}

}  // namespace
}  // namespace tl::test
