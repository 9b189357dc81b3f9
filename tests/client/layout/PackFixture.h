#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>

#include "base/Json.h"
#include "client/app/state/StorageHandler.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/Scale9Grids.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/http/ClientHttpFixture.h"
#include "client/layout/LayoutFixture.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/localization/ProcessLocaleLoadingSplitted.h"
#include "client/managers/resources/MultipleResourcesLoader.h"
#include "client/managers/resources/loader/GenericFileLoader.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "platform/PlatformIo.h"
#include "platform/image/BitmapCanvas.h"
#include "platform/storage/PrivateFiles.h"
#include "plovettecustom/text/TextField.h"
#include "support/StarterPack.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tl::test {

struct PackScreen {
    int32_t width;
    int32_t height;
};

// The keys through which layout nodes name resources.
inline constexpr std::array<std::string_view, 5> PACK_TEXTURE_KEYS = {"texture", "upTexture", "downTexture",
                                                                      "iconUpState", "iconDownState"};
// A wait for loads (the pack's files, pictures over HTTP from the backend) runs frames for as long as this on the
// machine's clock, however slowly a busy machine loads.
inline constexpr int32_t PACK_LOAD_MS = 120000;

/// Runs `step`, a frame, until `done`: at most `frameLimit` times, or without one for up to `PACK_LOAD_MS`.
inline bool StepUntil(const std::function<bool()>& done, std::optional<int32_t> frameLimit,
                      const std::function<void()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PACK_LOAD_MS);
    for (int32_t index = 0; !done(); ++index) {
        if (frameLimit ? index >= *frameLimit : std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        step();
        usleep(1000);
    }
    return true;
}
inline constexpr int32_t PACK_SHEET_COLUMNS = 2;

/// A contact sheet: pictures of the stage shrunk side by side.
class ContactSheet {
public:
    ContactSheet(int32_t count, int32_t stageWidth, int32_t stageHeight)
        : mTileWidth(stageWidth / 2), mTileHeight(stageHeight / 2) {
        const int32_t rows = std::max(1, (count + PACK_SHEET_COLUMNS - 1) / PACK_SHEET_COLUMNS);
        mSheet = New<Bitmap>(mTileWidth * PACK_SHEET_COLUMNS, mTileHeight * rows, false, 0xFF202830);
    }
    void add(const Bitmap& picture) {
        BitmapCanvas canvas(*mSheet);
        const BitmapTransform transform{0.5,
                                        0,
                                        0,
                                        0.5,
                                        static_cast<double>((mCount % PACK_SHEET_COLUMNS) * mTileWidth),
                                        static_cast<double>((mCount / PACK_SHEET_COLUMNS) * mTileHeight)};
        canvas.drawBitmap(picture, transform);
        ++mCount;
    }
    const Bitmap& bitmap() const { return *mSheet; }

private:
    int32_t mTileWidth;
    int32_t mTileHeight;
    int32_t mCount = 0;
    Ref<Bitmap> mSheet;
};

/// The starter pack compiled and served by the real backend program, read through the client's own loaders at the
/// screen size of the test's parameter, with the locale and the always-loaded resources in.
class PackFixture : public LayoutFixture, public testing::WithParamInterface<PackScreen> {
public:
    PackFixture() : LayoutFixture(GetParam().width, GetParam().height) {}

protected:
    /// The pack is compiled and served once for the whole test program: that is most of a suite's time on a busy
    /// machine, and every suite reads the same pack. Each suite's client starts with empty private files.
    static void SetUpTestSuite() {
        if (sBackend) {
            return;
        }
        sRoot = std::filesystem::temp_directory_path() / ("tl-layout-pack-" + std::to_string(getpid()));
        std::filesystem::remove_all(sRoot);
        sBackend = new RealBackend(sRoot);
        std::atexit(&ReleasePack);
        const CompilerRun compiled = CompileStarterPack(sBackend->contentDir());
        ASSERT_TRUE(compiled.succeeded()) << "run from the source tree: " << compiled.output;
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(sRoot, ignored)) {
            if (entry.path().filename().string().starts_with(PRIVATE_PREFIX)) {
                std::filesystem::remove_all(entry.path(), ignored);
            }
        }
    }
    static void ReleasePack() {
        delete sBackend;
        sBackend = nullptr;
        std::filesystem::remove_all(sRoot);
    }
    static std::filesystem::path PrivateRoot(int32_t width) {
        return sRoot / (std::string(PRIVATE_PREFIX) + std::to_string(width));
    }
    static constexpr std::string_view PRIVATE_PREFIX = "private-";

    void SetUp() override {
        LayoutFixture::SetUp();
        PrivateFiles::SetApplicationRoot(PrivateRoot(GetParam().width));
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
        ASSERT_TRUE(stepUntil([&] { return installed; }));
        GenericFileLoader::GlobalInit();
        GenericFileLoader::InitializeLoaderSet();
        std::ifstream file(sBackend->contentDir() / "manifest/resources.json", std::ios::binary);
        Result<Value> manifest =
            ParseJson(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
        ASSERT_TRUE(manifest) << manifest.error();
        mManifest = manifest.value();
        ResourceManager::GetInstance()->Init(mManifest, "compiled");
        loadLocale();
        loadAlwaysLoaded();
    }

    void TearDown() override {
        if (mLoader) {
            mLoader->DisposeLoadedResources();
        }
        for (const char* font : {"titan_bitmap_font", "verdana_bitmap_font", "verdana_bold_bitmap_font"}) {
            TextField::unregisterBitmapFont(font, false);
        }
        StorageActionHandler::Clean();
        ContentStorage::Reset();
        ServiceManager::pConfigService = nullptr;
        ApplicationStateHandler::storage = nullptr;
        LocalizationManager::GetInstance()->Reset();
        LayoutFixture::TearDown();
    }

    bool stepUntil(const std::function<bool()>& done, std::optional<int32_t> frameLimit = std::nullopt) {
        return waitUntil(done, frameLimit, [this] { ioFrame(); });
    }
    /// The same for a wait whose frames are looked at: by a picture taken as soon as `done`, or by the game itself,
    /// which takes a picture of its own screen meanwhile. Each of its frames is rasterised.
    bool stepUntilShown(const std::function<bool()>& done, std::optional<int32_t> frameLimit = std::nullopt) {
        return StepUntil(done, frameLimit, [this] { ioFrame(); });
    }
    /// A frame after the loads in progress have been served.
    void ioFrame() {
        PollPlatformIo();
        frame();
    }

    /// Runs `step`, a frame, until `done`, as `StepUntil` does. Nobody looks at a wait's frames, so their draws into
    /// the back buffer are not rasterised, but for the last one that a limit allows, after which a picture may be
    /// taken. A wait bounded by time that runs out steps one rasterised frame more, so that the picture taken after
    /// it shows why. A picture taken after a wait that `done` ended is refused.
    bool waitUntil(const std::function<bool()>& done, std::optional<int32_t> frameLimit,
                   const std::function<void()>& step) {
        int32_t index = 0;
        const bool arrived = StepUntil(done, frameLimit, [&] {
            ++index;
            context->setRasterisesBackBuffer(frameLimit && index == *frameLimit);
            step();
            context->setRasterisesBackBuffer(true);
        });
        if (!arrived && !frameLimit) {
            step();
        }
        return arrived;
    }

    void loadLocale(const std::string& locale = "en_US") {
        Ref<ProcessQueue> queue = New<ProcessQueue>();
        queue->Register(New<ProcessLocaleLoadingSplitted>(New<LocaleEntry>(locale)));
        bool finished = false;
        queue->Start([&] { finished = true; });
        ASSERT_TRUE(stepUntil([&] { return finished; }));
    }

    void loadAlwaysLoaded() {
        mLoader = New<MultipleResourcesLoader>();
        for (const Ref<Resource>& resource : *ResourceManager::GetInstance()->alwaysLoaded()) {
            mLoader->AddId(resource->pId);
        }
        bool done = false;
        mLoader->Load([&] { done = true; });
        ASSERT_TRUE(stepUntil([&] { return done; }));
    }

    /// Every layout document of the pack, by resource id.
    std::vector<std::string> layoutIds() const {
        std::vector<std::string> ids;
        for (const Value& entry : mManifest.asList()) {
            if (entry["Type"].asText() == "json" && entry["Path"].asText().find("/jsonsprite/") != std::string::npos) {
                ids.push_back(entry["Id"].asText());
            }
        }
        return ids;
    }

    /// Loads resources by id and waits for all of them.
    void preload(const std::set<std::string>& ids) {
        auto loader = New<MultipleResourcesLoader>();
        for (const std::string& id : ids) {
            loader->AddId(id);
        }
        bool done = false;
        loader->Load([&] { done = true; });
        ASSERT_TRUE(stepUntil([&] { return done; }));
        mHeld.push_back(loader);
    }

    /// What a document names, checked node by node: every node has a type that builds, every text is a key with a
    /// text, every resource is in the pack.
    void collectNames(const Value& node, const std::string& where, std::set<std::string>& textures) {
        for (std::string_view key : PACK_TEXTURE_KEYS) {
            if (node.get(key).isText()) {
                textures.insert(node.get(key).asText());
            }
        }
        for (const Value& id : node.get("composedTextures").asList()) {
            textures.insert(id.asText());
        }
        if (node.get("style").isText()) {
            for (const std::string& id : ComposedButton::StyleLayers(node.get("style").asText())) {
                textures.insert(id);
            }
        }
        for (const char* key : {"text", "htmlText"}) {
            if (node.get(key).isText() && !node.get(key).asText().empty()) {
                const std::string& text = node.get(key).asText();
                // The pack's texts are keyed KT_, the shared messages of the account and the shop QT_, and the
                // claim button's NC_.
                EXPECT_TRUE(text.starts_with("KT_") || text.starts_with("QT_") || text.starts_with("NC_"))
                    << where << ": \"" << text << "\" is no localisation key";
                EXPECT_TRUE(hasLocaleKey(text)) << where << ": " << text << " has no text";
            }
        }
        for (const Value& child : node.get("children").asList()) {
            const std::string name = child.get("name").asText();
            EXPECT_FALSE(child.get("type").asText().empty()) << where << ": a node without type";
            collectNames(child, where + "/" + name, textures);
        }
        for (const char* sub : {"mask", "inputText", "defaultText", "image"}) {
            if (node.get(sub).isMap()) {
                collectNames(node.get(sub), where + "/" + sub, textures);
            }
        }
    }

    /// Every named node of the document became a component of the reader.
    void expectComponents(const Ref<PlovetteJSONSprite>& reader, const Value& node, const std::string& where) {
        for (const Value& child : node.get("children").asList()) {
            if (child.get("name").isText()) {
                EXPECT_TRUE(reader->GetComponentByName(child.get("name").asText()))
                    << where << ": no component \"" << child.get("name").asText() << "\" of type "
                    << child.get("type").asText();
            }
            expectComponents(reader, child, where);
        }
    }

    static inline std::filesystem::path sRoot;
    static inline RealBackend* sBackend = nullptr;
    Value mManifest;
    Ref<MultipleResourcesLoader> mLoader;
    std::vector<Ref<MultipleResourcesLoader>> mHeld;
};

inline std::string PackScreenText(const PackScreen& screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

inline std::string PackScreenName(const testing::TestParamInfo<PackScreen>& info) {
    return PackScreenText(info.param);
}

}  // namespace tl::test
