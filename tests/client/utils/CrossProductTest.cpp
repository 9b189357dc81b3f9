#include <gtest/gtest.h>

#include "client/constants/CrossProductConstants.h"
#include "client/social/ApplicationId.h"

namespace tl {
namespace {

TEST(CrossProductTest, ProductsByIdAfterInit) {
    CrossProductConstants::Init();
    auto pellowyn = CrossProductConstants::GetAppData("PW");
    ASSERT_TRUE(pellowyn);
    // Without a loaded locale the name key is its own text.
    EXPECT_EQ(pellowyn->GetAppName(), "Pellowyn");
    EXPECT_EQ(CrossProductConstants::GetAppData("Dalvoren")->GetAppName(), "FORUM_DALVOREN");
    EXPECT_EQ(CrossProductConstants::GetAppData("ZZ"), nullptr);
    // This edition has no addresses of the other products: they cannot be opened.
    EXPECT_EQ(pellowyn->GetStoreURL(), std::nullopt);
    EXPECT_EQ(pellowyn->GetAppScheme(), std::nullopt);
    EXPECT_EQ(ApplicationId::GetHumanReadableGameId("DLV_2"), "DLV_2");
    EXPECT_EQ(ApplicationId::GetHumanReadableGameId("Vomara"), "VMR");
    EXPECT_EQ(ApplicationId::GetHumanReadableGameId("vmr"), std::nullopt);
}

TEST(CrossProductTest, HandOverQueryEncodesItsValues) {
    EXPECT_EQ(CrossProductConstants::FormatCrossLoginParams("p-1", "ca", "a+b/c=&d"),
              "?userid=p-1&countrycode=ca&redirecttoken=a%2Bb%2Fc%3D%26d");
    EXPECT_EQ(CrossProductConstants::FormatCrossLoginParams("{1}", "x y", ""),
              "?userid=%7B1%7D&countrycode=x%20y&redirecttoken=");
}

}  // namespace
}  // namespace tl
