// The celebration of a bought bundle as the player sees it, from the compiled pack at two screen sizes: the box
// bounced in, the burst, and the entries with the button, saved to build/screens.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "base/Json.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/ui/popups/BundlePurchasedPopup.h"
#include "client/layout/PackFixture.h"
#include "client/managers/particles/Particle2DManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/catalogs/liveops/BundleCatalogItemCollection.h"
#include "client/utils/tween/TweenManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/particles/ParticleSystem.h"

namespace tl::test {
namespace {

constexpr int32_t PARTICLE_POOL = 1024;
constexpr int32_t PARTICLE_BUFFER = 512;

constexpr const char* PARTY_PACK = "bundle_party_pack";

Value SourceCatalogue(const std::string& name) {
    std::ifstream file("content/catalogues/" + name + ".json", std::ios::binary);
    Result<Value> parsed =
        ParseJson(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    return parsed ? parsed.value() : Value::MakeMap();
}

/// The starter pack's party pack, bought: its gadgets and the bundle from the pack's own catalogues.
class BundlePicturesTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        PopupManager::GetInstance()->Init();
        // The bursts draw through the particles' shared buffers, made on this test's GPU context.
        ParticleSystem::init(PARTICLE_POOL, false, PARTICLE_BUFFER, 1);
        CatalogsModel::pZozozaVadmsCatalog->MarkToRefresh();
        CatalogsModel::pZozozaVadmsCatalog->LoadFromObject(SourceCatalogue("zozozaVadms"), std::nullopt);
        CatalogsModel::pBundleCatalog->MarkToRefresh();
        CatalogsModel::pBundleCatalog->LoadFromObject(SourceCatalogue("bundles"), std::nullopt);
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        Particle2DManager::GetInstance()->Clean();
        ParticleSystem::disposeShared();
        PackFixture::TearDown();
    }
    /// Frames of the whole update until `done`, with the shared tweens, the 2D root and the 2D bursts.
    bool runUntil(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
        return stepUntil(
            [&] {
                TweenManager::GetInstance()->Update(sClock, FRAME_MS);
                root->Update(sClock, FRAME_MS);
                Particle2DManager::GetInstance()->Update(sClock, FRAME_MS);
                return done();
            },
            limit);
    }
    void save(const std::string& name) {
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            SaveScreen(name + "_" + PackScreenText(GetParam()), *picture);
        }
    }
};

TEST_P(BundlePicturesTest, TheCelebrationIsPictured) {
    ASSERT_TRUE(CatalogsModel::pBundleCatalog->GetValueObject(PARTY_PACK));
    BundlePurchasedPopup::ShowForBundle(CatalogsModel::pBundleCatalog->GetValueObject(PARTY_PACK));
    Ref<BundlePurchasedPopup> popup;
    ASSERT_TRUE(runUntil([&] {
        popup = As<BundlePurchasedPopup>(Ref<Object>(PopupManager::GetInstance()->GetCurrent()));
        return popup && popup->pIsLoaded && popup->pTransition && popup->pTransition->pIdle;
    }));
    const Ref<DynamicImage> box = popup->GetComponentByName<DynamicImage>("bundle_icon");
    ASSERT_TRUE(box);
    ASSERT_TRUE(runUntil([&] { return box->scaleX() == 1; }, 300));
    runUntil([] { return false; }, 20);
    save("notices-bundle_box");
    ASSERT_TRUE(runUntil([&] { return !box->visible(); }, 300));
    runUntil([] { return false; }, 12);
    EXPECT_EQ(Particle2DManager::GetInstance()->burstCount(), 1);
    save("notices-bundle_burst");
    const Ref<BaseButton> button = popup->GetComponentByName<BaseButton>("action_button");
    ASSERT_TRUE(button);
    const double stageHeight = GetParam().height;
    ASSERT_TRUE(runUntil([&] { return button->y() < stageHeight - 20 && !popup->entering(); }, 600));
    runUntil([] { return false; }, 30);
    save("notices-bundle_entries");
}

INSTANTIATE_TEST_SUITE_P(Screens, BundlePicturesTest, testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         PackScreenName);

}  // namespace
}  // namespace tl::test
