// The pet accessory shop as the pets model opens it for a pet that cannot wear accessories yet.
#include <gtest/gtest.h>

#include <optional>

#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/online/models/content/PetsModel.h"
#include "client/popups/PopupsFixture.h"

namespace tl::test {
namespace {

using PetAccessoryShopTest = PopupsFixture;

TEST_F(PetAccessoryShopTest, WithoutAPetHighEnoughTheShopAsksForThePetsThenSaysTheyAreTooLow) {
    auto pets = New<PetsModel>();
    int32_t pages = 0;
    const Callback<void(const std::optional<PetsModel::PetList>&)> countPages(
        [&pages](const std::optional<PetsModel::PetList>&) { ++pages; });
    pets->pDataLoaded->add(countPages);

    pets->OpenAccesoryShop(nullptr, nullptr);
    settle();

    EXPECT_EQ(pages, 1) << "the player's pets were asked for first";
    const Ref<SimpleTextPopup> message = As<SimpleTextPopup>(popups->GetCurrent());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->resourceId(), "jsonsprite.simple_text_popup_json_sprite");
    pets->pDataLoaded->remove(countPages);
    popups->RemoveAll();
    settle();
}

}  // namespace
}  // namespace tl::test
