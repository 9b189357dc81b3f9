// The locale tables read from locale files in both forms, and the global functions over them.
#include <gtest/gtest.h>

#include "ClientHttpFixture.h"
#include "base/ByteArray.h"
#include "client/managers/localization/ILocaleListener.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationEvent.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/localization/OSLocale.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/storage/LoginHelper.h"
#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"

namespace tl::test {
namespace {

// A binary locale file, as the content compiler writes it.
Bytes LocaleFile(const std::vector<std::pair<std::string, std::string>>& records, size_t cutAtEnd = 0) {
    // A record is the key's length, the key, the text's length and the text, the lengths being
    // four little-endian bytes that count bytes, not letters. "KT_A" with "Main" takes 4 + 4 + 4 +
    // 4 = 16 bytes. Records follow one another without a count or an end mark.
    ByteArray output;
    output.setEndian(Endian::Little);
    for (const auto& [key, text] : records) {
        output.writeInt(static_cast<int32_t>(key.size()));
        output.writeUTFBytes(key);
        output.writeInt(static_cast<int32_t>(text.size()));
        output.writeUTFBytes(text);
    }
    // The cut is made before compressing, so the stream still unpacks and just the last record
    // comes up short. cutAtEnd must not exceed the length, as the subtraction is unsigned.
    output.setLength(output.length() - cutAtEnd);
    output.compress();
    return output.bytes();
}

class CountingLocaleListener final : public ILocaleListener {
public:
    void onLocaleChanged() override { ++pCalls; }
    int pCalls = 0;
};

class RecordingStageListener final : public IStageEventListener {
public:
    // Keeps the event's text, since the event itself is passed by reference.
    void onStageEvent(const StageEvent& event) override { pTexts.push_back(event.text); }
    std::vector<std::string> pTexts;
};

class LocalizationTest : public testing::Test {
protected:
    // The manager is a single instance for the whole process; without the reset a test would begin
    // with the previous one's locale.
    void TearDown() override { mManager.Reset(); }
    LocalizationManager& mManager = *LocalizationManager::GetInstance();
};

TEST_F(LocalizationTest, PiecesInstallInOrderAndTheSecondFileWins) {
    Ref<CountingLocaleListener> listener = New<CountingLocaleListener>();
    mManager.Register(listener);
    Ref<LocaleEntry> english = New<LocaleEntry>("en_US");
    // The form of a piece follows its value: bytes are read as the binary file, a string as JSON.
    // KT_A is in both, and the later piece replaces it.
    mManager.InitMultiple(english, {Value(LocaleFile({{"KT_A", "Main"}, {"KT_B", "Same"}, {"KT_EMPTY", ""}})),
                                    Value(std::string(R"({"KT_A": "Second", "KT_C": "Same"})"))});
    EXPECT_EQ(localize("KT_A"), "Second");
    EXPECT_EQ(localize("KT_EMPTY"), "") << "an empty text is not the key";
    EXPECT_EQ(localize("KT_MISSING"), "KT_MISSING");
    EXPECT_FALSE(hasLocaleKey("KT_MISSING"));
    EXPECT_TRUE(hasLocaleKey("KT_B"));
    EXPECT_EQ(getLocaleKey("Same"), "KT_C") << "the key read last";
    EXPECT_EQ(getLocaleKey("Nothing"), std::nullopt);
    EXPECT_EQ(listener->pCalls, 1);

    // The same entry again, with a different text for KT_A, so that a second reading would show in
    // the lookup as well as in the listener's count.
    mManager.InitMultiple(english, {Value(LocaleFile({{"KT_A", "Other"}}))});
    EXPECT_EQ(localize("KT_A"), "Second") << "the installed record again changes nothing";
    EXPECT_EQ(listener->pCalls, 1);

    // A different entry empties the tables before it fills them, so KT_B falls back to the key
    // itself.
    mManager.InitMultiple(New<LocaleEntry>("de_DE"), {Value(LocaleFile({{"KT_A", "Andere"}}))});
    EXPECT_EQ(localize("KT_A"), "Andere");
    EXPECT_EQ(localize("KT_B"), "KT_B") << "nothing of the previous locale survives";
    EXPECT_EQ(listener->pCalls, 2);
    mManager.Unregister(listener);
}

// A locale's size, with keys and texts read again in a later piece and texts that several keys share.
TEST_F(LocalizationTest, EveryKeyAndTextOfALargeLocaleIsFoundAsItWasReadLast) {
    constexpr int RECORDS = 3000;
    const auto keyOf = [](int index) {
        return "KT_GENERATED_KEY_" + std::to_string(index);
    };
    std::vector<std::pair<std::string, std::string>> main;
    for (int index = 0; index < RECORDS; ++index) {
        // The odd keys of each ten share one text.
        const bool shared = index % 2 == 1;
        // Keys 11, 13, 15, 17 and 19 share "Shared text 1", while key 14 has "Text 14" to itself.
        main.emplace_back(keyOf(index),
                          shared ? "Shared text " + std::to_string(index / 10) : "Text " + std::to_string(index));
    }
    std::string second = "{";
    // Overwrites every seventh key, 0, 7, 14 and so on, which touches shared and unshared texts
    // alike.
    for (int index = 0; index < RECORDS; index += 7) {
        second += (index == 0 ? "\"" : ", \"") + keyOf(index) + "\": \"Second " + std::to_string(index) + "\"";
    }
    second += "}";
    mManager.InitMultiple(New<LocaleEntry>("en_US"), {Value(LocaleFile(main)), Value(second)});
    for (int index = 0; index < RECORDS; ++index) {
        // Key 14 now reads "Second 14"; key 15 is no multiple of 7 and keeps "Shared text 1".
        const std::string expected = index % 7 == 0 ? "Second " + std::to_string(index) : main[index].second;
        // A fatal check, so that a broken table stops at its first wrong index instead of
        // reporting thousands.
        ASSERT_EQ(localize(keyOf(index)), expected) << index;
        ASSERT_TRUE(hasLocaleKey(keyOf(index))) << index;
    }
    EXPECT_EQ(getLocaleKey("Second 14"), keyOf(14));
    EXPECT_EQ(getLocaleKey("Text 2998"), keyOf(2998));
    EXPECT_EQ(getLocaleKey("Shared text 1"), keyOf(19)) << "of the keys of one text, the one read last";
    EXPECT_EQ(getLocaleKey("Text 14"), keyOf(14)) << "the text table keeps what was read, overwritten since or not";
    // The common beginning of the keys and the first index past the end: near misses that a lookup
    // must not take for a match.
    EXPECT_FALSE(hasLocaleKey("KT_GENERATED_KEY_"));
    EXPECT_FALSE(hasLocaleKey(keyOf(RECORDS)));
    EXPECT_EQ(getLocaleKey("Second 1"), std::nullopt);
}

TEST_F(LocalizationTest, DamagedPiecesKeepTheRecordsReadBeforeTheFault) {
    // keepsFirst tells whether KT_A survives. In the first row three of the nine bytes of "Lost
    // text" are gone, so KT_B is dropped whole while the complete record before it stays. The
    // other rows cannot be read from the start.
    const struct {
        const char* what;
        Value piece;
        bool keepsFirst;
    } pieces[] = {
        {"cut in its last record", Value(LocaleFile({{"KT_A", "Kept"}, {"KT_B", "Lost text"}}, 3)), true},
        {"not a zlib stream", Value(Bytes{1, 2, 3, 4}), false},
        {"not JSON", Value(std::string("{not json")), false},
        {"a JSON list", Value(std::string("[1, 2]")), false},
    };
    for (const auto& row : pieces) {
        mManager.Reset();
        // An intact piece follows each damaged one, to show that a fault ends its own piece and
        // not the whole installation.
        mManager.InitMultiple(New<LocaleEntry>("en_US"), {row.piece, Value(std::string(R"({"KT_Z": "After"})"))});
        EXPECT_EQ(hasLocaleKey("KT_A"), row.keepsFirst) << row.what;
        EXPECT_FALSE(hasLocaleKey("KT_B")) << row.what;
        EXPECT_EQ(localize("KT_Z"), "After") << row.what << ": later pieces still install";
    }
}

TEST_F(LocalizationTest, NumbersAreGroupedByTheLanguage) {
    EXPECT_EQ(localizeNumber(10000), "10000") << "no locale installed";
    // The cases sit on the edges of the grouping: three digits take no separator, and a minus sign
    // is not counted as a digit, so -123 stays whole while -1234 is split. Some languages do not
    // group at all.
    const struct {
        const char* locale;
        double value;
        const char* text;
    } rows[] = {
        {"en_US", 10000, "10,000"}, {"en_US", 999, "999"},           {"en_US", -1234, "-1,234"},
        {"en_US", -123, "-123"},    {"en_US", 1234567, "1,234,567"}, {"de_DE", 10000, "10.000"},
        {"es_ES", 10000, "10.000"}, {"pt_BR", 10000, "10.000"},      {"fr_FR", 10000, "10000"},
        {"nb_NO", 10000, "10000"},  {"sv_SE", 1234567, "1234567"},   {"en_US", 5e12, "5,000,000,000,000"},
    };
    for (const auto& row : rows) {
        mManager.Reset();
        // No pieces are needed, since the grouping follows from the locale's name and not from its
        // texts.
        mManager.InitMultiple(New<LocaleEntry>(row.locale), {});
        // The double version, because 5e12 does not fit into 32 bits.
        EXPECT_EQ(localizeDouble(row.value), row.text) << row.locale << " " << row.value;
    }
}

TEST_F(LocalizationTest, AnInstalledLocaleIsAnnouncedOnTheStage) {
    ClientFrames frames;
    Ref<RecordingStageListener> listener = New<RecordingStageListener>();
    const Ref<Stage>& stage = StageController::getInstance()->stage();
    ASSERT_TRUE(stage);
    stage->addEventListener(LocalizationEvent::APPLY_LOCALIZATION, listener);
    mManager.InitMultiple(New<LocaleEntry>("de_DE"), {});
    stage->removeEventListener(LocalizationEvent::APPLY_LOCALIZATION, listener);
    // One event, carrying the language part of "de_DE" and not the whole name.
    EXPECT_EQ(listener->pTexts, std::vector<std::string>{"de"});
}

TEST_F(LocalizationTest, UserNamesFillTheirPlaceholdersAndImagesTakeTheLanguage) {
    // With no locale installed the image falls back to English.
    EXPECT_EQ(mManager.GetLocaledImage("intro_"), "intro_en");
    mManager.InitMultiple(New<LocaleEntry>("de_DE"),
                          {Value(std::string(R"({"KT_HI": "{username}, {Username}, {USERNAME}, {UserName}"})"))});
    // Three spellings are replaced, and the one in capitals gets the name in capitals. A spelling
    // outside those three is left in the text as it stands.
    EXPECT_EQ(localizeWithUsername("KT_HI", "Robo"), "Robo, Robo, ROBO, {UserName}");
    EXPECT_EQ(localizeWithUsername("KT_HI", ""), ", , , {UserName}");
    EXPECT_EQ(mManager.GetLocaledImage("intro_"), "intro_de");
}

TEST(OSLocaleTest, TheStartLocaleFollowsSiteThenLanguage) {
    CatalogsModel::pGameParameters->LoadFromObject(Value::MakeMap({{"availableLanguages", Value("de_DE;fr_FR;en_GB")}}),
                                                   "1");
    // The site is tried first: "FR" wins over the language "de". A site that matches no available
    // locale leaves the choice to the language, and if that matches none either the result is
    // "en_US", although the list set above does not name it.
    const struct {
        std::optional<std::string> site;
        const char* language;
        const char* chosen;
    } rows[] = {
        {"FR", "de", "fr_FR"},
        {"zz", "de", "de_DE"},
        {std::nullopt, "fr", "fr_FR"},
        {std::nullopt, "xx", "en_US"},
    };
    for (const auto& row : rows) {
        LoginHelper::pSite = row.site;
        // Starts from the current description and changes the language alone, so the other fields
        // keep their real values.
        PlatformDescription description = PlatformDescription::Current();
        description.language = row.language;
        PlatformDescription::Set(description);
        OSLocale::CheckLocale();
        ASSERT_TRUE(OSLocale::GetLocale());
        EXPECT_EQ(OSLocale::GetLocale()->pLocale, row.chosen) << row.site.value_or("no site") << " " << row.language;
    }
    // This test has no fixture, so it puts back the process-wide state it changed by hand.
    LoginHelper::pSite = std::nullopt;
    PlatformDescription::Reset();
    CatalogsModel::pGameParameters->MarkToRefresh();
}

}  // namespace
}  // namespace tl::test
