// The compiled starter pack has a decodable sound for every named sound of the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "base/Json.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/config/OSConfig.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/sound/SoundConfig.h"
#include "platform/audio/SoundData.h"
#include "support/StarterPack.h"

namespace tl::test {
namespace {

// Compiles the starter pack once into a temporary folder, loads its manifest into the
// ResourceManager and follows each named sound from its path through its resource to the file,
// which must decode to audible samples below the peak limit. The folder and the compile result are
// shared by the suite, while the manager and the screen state are set up and cleared around each
// test.
constexpr int16_t STARTER_PEAK_LIMIT = 32767 * 3 / 4;  // the compiler keeps every sound well below full scale

// A file that cannot be opened gives an empty string, so a missing file shows up only in the
// caller's parse or decode check.
std::string ReadStarterFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class StarterSoundsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        sOut = std::filesystem::temp_directory_path() / ("tl-starter-sounds-" + std::to_string(getpid()));
        // The result is only stored here; the test asserts it before it reads any output.
        sCompiled = CompileStarterPack(sOut).succeeded();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(sOut); }
    void SetUp() override {
        OSConfig::Initialize();
        ApplicationStateHandler::screen = New<ScreenState>();
    }
    void TearDown() override {
        ResourceManager::GetInstance()->Reset();
        ApplicationStateHandler::screen = nullptr;
    }

    static inline std::filesystem::path sOut;
    static inline bool sCompiled = false;
};

TEST_F(StarterSoundsTest, EveryNamedSoundResolvesAndDecodes) {
    ASSERT_TRUE(sCompiled) << "run from the source tree";
    Result<Value> manifest = ParseJson(ReadStarterFile(sOut / "manifest/resources.json"));
    ASSERT_TRUE(manifest);
    ResourceManager::GetInstance()->Init(manifest.value(), "1");

    std::set<std::string> checked;
    // Pointers avoid copying the Refs; they rely on the accessors returning references to configs
    // that outlive the loop.
    std::vector<const Ref<SoundConfig>*> named = {
#define TL_SOUND(name, path, group, priority, maxInstances) &SoundConfig::name(),
#include "client/managers/sound/SoundTable.inc"
#undef TL_SOUND
    };
    for (const Ref<SoundConfig>* config : named) {
        const std::string& id = (*config)->pPath;
        // Names that share a path are decoded once.
        if (!checked.insert(id).second) {
            continue;
        }
        Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(id, "sound");
        ASSERT_TRUE(resource && resource->pReferencePath) << id;
        std::string file = ReadStarterFile(sOut / *resource->pReferencePath);
        Result<Ref<SoundData>> sound = SoundData::Decode({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
        ASSERT_TRUE(sound) << id;
        EXPECT_GT(sound.value()->durationMs(), 20) << id;
        int16_t peak = 0;
        for (int16_t sample : sound.value()->samples()) {
            // The peak is the largest distance from zero, so negative half-waves count too.
            peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(sample)));
        }
        EXPECT_GT(peak, 1000) << id << " is audible";
        // The limit is 32767 * 3 / 4 in whole numbers, 24575.
        EXPECT_LT(peak, STARTER_PEAK_LIMIT) << id << " does not clip";
    }
    EXPECT_EQ(checked.size(), 261u);
}

}  // namespace
}  // namespace tl::test
