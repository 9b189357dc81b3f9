/*
 * Checks a list of text keys with number values, used here for costs and balances. The content can
 * be read from text such as soft:100;hard:5 or from a binary form, and a binary read adds to the
 * values already present. A flag given at creation decides whether zero values are kept, and that
 * rule also governs later changes. Failed binary reads and writes leave no partial result.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Errors.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {
namespace {

using Pairs = std::vector<std::pair<std::string, double>>;

// The list pointer may be null, which reads as no pairs. The order of entries is kept, so the
// comparisons also check order.
Pairs PairsOf(const Ref<KeyValueCollection>& collection) {
    Pairs pairs;
    if (collection->pValuesList) {
        for (const auto& entry : *collection->pValuesList) {
            pairs.emplace_back(entry->pKey, entry->pValue);
        }
    }
    return pairs;
}

TEST(KeyValueCollectionTest, ParsesTheTextForm) {
    const struct {
        const char* text;
        Pairs withoutZeros;
        Pairs withZeros;
    } cases[] = {
        {"soft:100;hard:5", {{"soft", 100}, {"hard", 5}}, {{"soft", 100}, {"hard", 5}}},
        {"itemA", {{"itemA", 1}}, {{"itemA", 1}}},
        {"a:1;a:2", {{"a", 3}}, {{"a", 3}}},
        {";;a", {{"a", 1}}, {{"a", 1}}},
        {"a:x", {{"a", 1}}, {{"a", 1}}},
        {"a:1:2", {{"a", 1}}, {{"a", 1}}},
        {"a:-3", {{"a", -3}}, {{"a", -3}}},
        {"a: 5", {{"a", 5}}, {{"a", 5}}},
        {"a :5", {{"a ", 5}}, {{"a ", 5}}},
        {"a:0;b:2", {{"b", 2}}, {{"a", 0}, {"b", 2}}},
        {"a:", {}, {{"a", 0}}},
        {"a:0x10;", {{"a", 16}}, {{"a", 16}}},
        {"", {}, {}},
    };
    // Each text is read under both zero rules. A key with no number, or with one that cannot be
    // read, counts as 1, but a bare colon counts as 0: a:x gives 1 and a: gives 0. Repeated keys
    // are added up, and a space stays part of the key but not of the number.
    for (const auto& c : cases) {
        EXPECT_EQ(PairsOf(KeyValueCollection::CreateFromString(c.text)), c.withoutZeros) << c.text;
        EXPECT_EQ(PairsOf(KeyValueCollection::CreateFromString(c.text, true)), c.withZeros) << c.text;
    }
    EXPECT_TRUE(KeyValueCollection::CreateFromString(std::nullopt)->IsEmpty());
    EXPECT_EQ(PairsOf(KeyValueCollection::CreateFromListOfStrings(std::vector<std::string>{"a:1", "b:2;c"})),
              (Pairs{{"a", 1}, {"b", 2}, {"c", 1}}));
}

TEST(KeyValueCollectionTest, TextFormRoundTrips) {
    EXPECT_EQ(KeyValueCollection::CreateFromString("soft:100;hard:5")->ToString(), "soft:100;hard:5");
    EXPECT_EQ(KeyValueCollection::CreateFromString("itemA")->ToString(), "itemA:1");
    EXPECT_EQ(KeyValueCollection::CreateFromString("a:0.1;b:1e21;c:1e-7")->ToString(), "a:0.1;b:1e+21;c:1e-7");
    EXPECT_EQ(New<KeyValueCollection>()->ToString(), "");
}

TEST(KeyValueCollectionTest, ZeroRuleAcrossChanges) {
    auto strict = KeyValueCollection::CreateFromString("soft:100");
    // Reaching zero drops the entry under the strict rule, 100 - 100 = 0, while the loose
    // collection below goes on to 100 - 150 = -50.
    strict->RemoveValue("soft", 100);
    EXPECT_FALSE(strict->HasKey("soft"));
    auto loose = KeyValueCollection::CreateFromString("soft:100", true);
    loose->RemoveValue("soft", 150);
    EXPECT_EQ(loose->GetValue("soft"), -50);

    auto set = KeyValueCollection::CreateFromString("a:2");
    // Setting zero adds no new entry but leaves an existing one in place. A clone applies the zero
    // rule again and loses that entry.
    set->SetKeyValue("b", 0);
    EXPECT_FALSE(set->HasKey("b"));
    set->SetKeyValue("a", 0);
    EXPECT_TRUE(set->HasKey("a"));
    EXPECT_FALSE(set->Clone()->HasKey("a"));
    set->SetKeyValue("a", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(set->GetValue("a"), 0);
}

TEST(KeyValueCollectionTest, QueriesOfCostsAndBalances) {
    auto balance = KeyValueCollection::CreateFromString("soft:100;hard:5");
    EXPECT_TRUE(balance->ContainsKeyValue(KeyValue("hard", 5)));
    EXPECT_FALSE(balance->ContainsKeyValue(KeyValue("hard", 6)));
    // A missing key counts as 0, so a price of nothing is met even by an empty balance.
    EXPECT_TRUE(New<KeyValueCollection>()->ContainsKeyValue(KeyValue("hard", 0)));
    EXPECT_TRUE(balance->ContainsKeyValueCollection(KeyValueCollection::CreateFromString("soft:50;hard:5")));
    EXPECT_FALSE(balance->ContainsKeyValueCollection(KeyValueCollection::CreateFromString("soft:50;gem:1")));
    EXPECT_TRUE(balance->ContainsKeyValueCollection(nullptr));

    auto countries = KeyValueCollection::CreateFromString("us:7;ca:7");
    EXPECT_EQ(countries->GetKeyBasedOnValue(7), "us");
    EXPECT_EQ(countries->GetKeyBasedOnValue(8), std::nullopt);

    auto zeros = KeyValueCollection::CreateFromString("a:0;b:3", true);
    EXPECT_EQ(zeros->GetFirstValue()->pKey, "a");
    EXPECT_EQ(zeros->GetFirstNonEmptyValue()->pKey, "b");
    EXPECT_FALSE(zeros->IsEmpty());

    EXPECT_TRUE(balance->IsEquals(KeyValueCollection::CreateFromString("hard:5;soft:100")));
    EXPECT_FALSE(balance->IsEquals(KeyValueCollection::CreateFromString("hard:5")));
    // Two empty collections do not count as equal, so this cannot serve as a check that both are
    // empty.
    EXPECT_FALSE(New<KeyValueCollection>()->IsEquals(New<KeyValueCollection>()));
}

TEST(KeyValueCollectionTest, BulkChangesNotifyPerEntryAndOnceMore) {
    auto wallet = KeyValueCollection::CreateFromString("soft:10");
    int changes = 0;
    wallet->valuesChanged()->add([&changes] { ++changes; });
    // The factor multiplies each amount: 10 + 5 * 3 = 25 and 1 * 3 = 3. Two entries raise one
    // signal each and the bulk call one more, which makes three.
    wallet->AddKeyValueCollection(KeyValueCollection::CreateFromString("soft:5;hard:1"), 3);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(PairsOf(wallet), (Pairs{{"soft", 25}, {"hard", 3}}));
    wallet->RemoveKey("absent");
    EXPECT_EQ(changes, 4);
    wallet->AddValue("", 3);
    wallet->Clean();
    EXPECT_EQ(changes, 4);
    wallet->SetKeyValue("x", 2);
    // From 4 to 6: setting a new key raises the signal twice.
    EXPECT_EQ(changes, 6);
    EXPECT_TRUE(wallet->hasValuesChangedSignal());
    wallet->Dispose();
    EXPECT_FALSE(wallet->hasValuesChangedSignal());
    EXPECT_TRUE(wallet->IsEmpty());
}

TEST(KeyValueCollectionTest, BinaryForm) {
    ByteArray empty;
    New<KeyValueCollection>()->FillBytes(empty);
    EXPECT_EQ(empty.bytes(), (Bytes{0, 0, 0, 0}));

    ByteArray soft;
    KeyValueCollection::CreateFromString("soft:100")->FillBytes(soft);
    // Four bytes for the count, two for the key's length, the key itself, then four for the value,
    // with the high byte first.
    EXPECT_EQ(soft.bytes(), (Bytes{0, 0, 0, 1, 0, 4, 's', 'o', 'f', 't', 0, 0, 0, 100}));

    ByteArray fractions;
    KeyValueCollection::CreateFromString("a:2.5;b:-2.5")->FillBytes(fractions);
    fractions.setPosition(0);
    auto read = KeyValueCollection::CreateFromString("a:1");
    read->FillWithBytes(fractions);
    // Fractions are cut toward zero, 2.5 to 2 and -2.5 to -2, and then added to what is there: a
    // becomes 1 + 2 = 3.
    EXPECT_EQ(PairsOf(read), (Pairs{{"a", 3}, {"b", -2}}));

    soft.setPosition(0);
    auto fifty = KeyValueCollection::CreateFromString("soft:50");
    fifty->FillWithBytes(soft);
    EXPECT_EQ(fifty->GetValue("soft"), 150);
}

TEST(KeyValueCollectionTest, TruncatedOrUnwritableBinaryChangesNothing) {
    // Announces two entries, but the value of b has one byte of its four. The complete entry a
    // must not be applied either.
    ByteArray truncated(Bytes{0, 0, 0, 2, 0, 1, 'a', 0, 0, 0, 9, 0, 1, 'b', 0});
    auto collection = KeyValueCollection::CreateFromString("z:1");
    EXPECT_THROW(collection->FillWithBytes(truncated), DecodeError);
    EXPECT_EQ(PairsOf(collection), (Pairs{{"z", 1}}));
    EXPECT_EQ(truncated.position(), 0u);

    ByteArray huge(Bytes{0x7F, 0xFF, 0xFF, 0xFF});
    EXPECT_THROW(collection->FillWithBytes(huge), DecodeError);

    auto tooLong = KeyValueCollection::CreateFromString("a:1");
    // The length field has two bytes, so a key can have at most 65535; 70000 does not fit. The
    // entry a comes first and would fit, yet nothing of it may remain in the output.
    tooLong->AddValue(std::string(70000, 'k'), 1);
    ByteArray out;
    EXPECT_THROW(tooLong->FillBytes(out), ProgramError);
    EXPECT_EQ(out.length(), 0u);
}

}  // namespace
}  // namespace tl
