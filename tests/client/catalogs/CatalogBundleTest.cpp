/*
 * Packs catalogue records into a compressed bundle, parses it back, and hands the records over to
 * the catalogues they name. Parsing only splits the bundle; the data of a record is decoded later,
 * during the hand-over, and only damage inside that data shows up there. The hand-over tests work
 * on the catalogues in CatalogsModel, which outlive a single test, so each test marks the ones it
 * uses before it starts.
 */
#include <gtest/gtest.h>

#include "CatalogTestSupport.h"
#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/Zlib.h"
#include "client/online/catalogs/CatalogBundle.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/content/BulletCatalogItemCollection.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

struct BundleRecord {
    std::string name;
    double updateTime;
    Bytes data;
};

/// The bundle as the content compiler writes it.
ByteArray BundleOf(const std::vector<BundleRecord>& records) {
    // A record is the name length, the name, the update time as a double, the data length and the
    // data. Nothing separates two records, so the reader finds the next one through the lengths
    // alone. The name length has to count bytes, as size() does, and not characters.
    ByteArray plain;
    for (const BundleRecord& record : records) {
        plain.writeInt(static_cast<int32_t>(record.name.size()));
        plain.writeUTFBytes(record.name);
        plain.writeDouble(record.updateTime);
        plain.writeInt(static_cast<int32_t>(record.data.size()));
        plain.writeBytes(record.data);
    }
    // The records are compressed together as one stream, not one by one.
    return ByteArray(ZlibDeflate(plain.bytes()));
}

Value DeathmatchModes() {
    return test::CatalogObject({{"0", test::CatalogObject({{"Id", "0"}, {"Name", "KT_MODE_DEATHMATCH"}})}});
}

TEST(CatalogBundleTest, OneRecordKeepsItsDataEncoded) {
    const Bytes empty = EncodeAmf3(Value::MakeMap());
    ByteArray bundle = BundleOf({{"gifts", 0, empty}});
    Result<CatalogRecordMap> records = CatalogBundle::ParseCatalogBytearray(bundle);
    ASSERT_TRUE(records) << records.error();
    ASSERT_EQ(records.value().size(), 1u);
    const auto& gifts = records.value().at("gifts");
    EXPECT_EQ(gifts->updateTime, 0);
    EXPECT_EQ(gifts->catalogBytes, empty);
    // The data stays encoded at this stage and there is no decoded value yet.
    EXPECT_FALSE(gifts->catalogData.has_value());
    // Parsing uses up its input, so the same ByteArray cannot be parsed a second time.
    EXPECT_EQ(bundle.length(), 0u);
}

TEST(CatalogBundleTest, ALaterRecordOfANameReplacesTheEarlierAndAnEmptyReplyHasNone) {
    ByteArray bundle = BundleOf({{"bullets", 1, EncodeAmf3(1)}, {"bullets", 2, EncodeAmf3(2)}});
    Result<CatalogRecordMap> records = CatalogBundle::ParseCatalogBytearray(bundle);
    ASSERT_TRUE(records);
    EXPECT_EQ(records.value().at("bullets")->updateTime, 2);
    // Zero bytes are a valid reply without records, not a failure.
    ByteArray nothing;
    EXPECT_TRUE(CatalogBundle::ParseCatalogBytearray(nothing).value().empty());
}

TEST(CatalogBundleTest, EveryCutOfTheBundleFailsInsteadOfReadingPartOfIt) {
    ByteArray plain;
    plain.writeInt(5);
    plain.writeUTFBytes("gifts");
    plain.writeDouble(3);
    const Bytes data = EncodeAmf3(Value::MakeMap());
    plain.writeInt(static_cast<int32_t>(data.size()));
    plain.writeBytes(data);
    // The cut is made before compressing, so the stream itself unpacks well and the failure has to
    // come from reading the record. Starting at 1 and stopping short of the full length leaves out
    // the two inputs that are not a broken record.
    for (std::size_t cut = 1; cut < plain.length(); ++cut) {
        ByteArray shortened(ZlibDeflate(std::span(plain.bytes()).first(cut)));
        EXPECT_FALSE(CatalogBundle::ParseCatalogBytearray(shortened)) << "cut at " << cut;
    }
    ByteArray notZlib(Bytes{1, 2, 3, 4});
    EXPECT_FALSE(CatalogBundle::ParseCatalogBytearray(notZlib));
    ByteArray negativeLength;
    // The stream is intact here too; it is the negative name length that has to be refused before
    // it is used as a size.
    negativeLength.writeInt(-4);
    ByteArray packed(ZlibDeflate(negativeLength.bytes()));
    EXPECT_FALSE(CatalogBundle::ParseCatalogBytearray(packed));
}

TEST(CatalogBundleTest, HandOverLoadsDueCataloguesAndSkipsStrangers) {
    CatalogsModel::pGameModeCatalog->MarkToRefresh();
    CatalogsModel::pBulletsCatalog->MarkToRefresh();
    ByteArray bundle =
        BundleOf({{"noSuchCatalogue", 5, EncodeAmf3("x")}, {"gameModes", 7, EncodeAmf3(DeathmatchModes())}});
    CatalogRecordMap records = CatalogBundle::ParseCatalogBytearray(bundle).value();
    bool answered = false;
    New<ProcessAllCatalogDelayed>(
        records, [&answered] { answered = true; }, nullptr)
        ->Run();
    EXPECT_TRUE(answered);
    ASSERT_NE(CatalogsModel::pGameModeCatalog->GetValueObject(0), nullptr);
    EXPECT_EQ(CatalogsModel::pGameModeCatalog->GetValueObject(0)->Name, "KT_MODE_DEATHMATCH");
    EXPECT_TRUE(CatalogsModel::pGameModeCatalog->IsUpdated("7"));
    // The decoded value is stored in the record object that this map also refers to, so the caller
    // can see it after the run.
    EXPECT_TRUE(records.at("gameModes")->catalogData.has_value());
    EXPECT_TRUE(records.at("noSuchCatalogue")->catalogBytes.has_value());
    // A due catalogue that the bundle lacks stays due for the next fetch.
    EXPECT_FALSE(CatalogsModel::pBulletsCatalog->isLoaded());
}

TEST(CatalogBundleTest, ALoadedCatalogueIgnoresTheRecordAndTheResultSeesEveryRecord) {
    CatalogsModel::pGameModeCatalog->MarkToRefresh();
    CatalogsModel::pGameModeCatalog->LoadFromObject(DeathmatchModes(), "1");
    // The empty map with time 9 would wipe the catalogue if it were taken. The catalogue is
    // loaded, so its item and version "1" stay, yet the result callback still receives the record.
    ByteArray bundle = BundleOf({{"gameModes", 9, EncodeAmf3(Value::MakeMap())}});
    std::size_t seen = 0;
    New<ProcessAllCatalogDelayed>(CatalogBundle::ParseCatalogBytearray(bundle).value(), nullptr,
                                  [&seen](const CatalogRecordMap& records) { seen = records.size(); })
        ->Run();
    EXPECT_EQ(seen, 1u);
    EXPECT_NE(CatalogsModel::pGameModeCatalog->GetValueObject(0), nullptr);
    EXPECT_TRUE(CatalogsModel::pGameModeCatalog->IsUpdated("1"));
}

TEST(CatalogBundleTest, AnUnreadableRecordIsReportedAndItsCatalogueStaysDue) {
    CatalogsModel::pGameModeCatalog->MarkToRefresh();
    // The framing is correct and only the data is broken, so parsing succeeds and the error arises
    // in Run.
    ByteArray bundle = BundleOf({{"gameModes", 1, Bytes{0x0A, 0xFF}}});
    // The error counter has to exist before Run, or it would miss the report.
    test::ExpectLoggedErrors errors;
    New<ProcessAllCatalogDelayed>(CatalogBundle::ParseCatalogBytearray(bundle).value(), nullptr, nullptr)->Run();
    EXPECT_EQ(errors.count(), 1);
    EXPECT_FALSE(CatalogsModel::pGameModeCatalog->isLoaded());
}

}  // namespace
}  // namespace tl
