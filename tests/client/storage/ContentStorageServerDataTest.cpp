// The versioning data as the content server sends it, written here by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/ByteArray.h"
#include "client/utils/storage/ContentStorageServerData.h"

namespace tl {
namespace {

// Builds versioning bodies byte by byte, compresses them and feeds them to
// ContentStorageServerData::Parse, then checks what that object answers. A body is little-endian:
// the host as length-prefixed text, an entry count, then a path, an etag and a size for each
// entry. VersioningBody writes this layout and Compressed wraps it, so damage to the layout is
// done between the two. Parses into one object merge, which makes the expected values depend on
// the order of the Parse calls.
struct ListedFile {
    std::string path;
    std::string etag;
    int32_t size;
};

void WriteText(ByteArray& body, std::string_view text) {
    body.writeInt(static_cast<int32_t>(text.size()));
    body.writeUTFBytes(text);
}

// A negative count stands for the true number of files. Passing another count makes the header
// disagree with the entries, as 0x7FFFFFFF over a single entry does below.
ByteArray VersioningBody(std::string_view host, const std::vector<ListedFile>& files, int32_t count = -1) {
    ByteArray body;
    // Set before the first write, because the lengths, the count and the sizes all go through
    // writeInt.
    body.setEndian(Endian::Little);
    WriteText(body, host);
    body.writeInt(count < 0 ? static_cast<int32_t>(files.size()) : count);
    for (const ListedFile& file : files) {
        WriteText(body, file.path);
        WriteText(body, file.etag);
        body.writeInt(file.size);
    }
    return body;
}

ByteArray Compressed(ByteArray body) {
    body.compress();
    body.setEndian(Endian::Big);  // the parser must set the order itself
    return body;
}

TEST(ContentStorageServerDataTest, ReadsHostAndEntriesLaterOnesWinning) {
    ByteArray body = VersioningBody("http://cdn/", {{"a.png", "e1", 300}, {"b/c.x", "e2", 7}, {"a.png", "e3", 9}});
    body.writeInt(12345);  // bytes after the last entry are ignored
    ByteArray file = Compressed(std::move(body));
    Ref<ContentStorageServerData> data = New<ContentStorageServerData>();
    ASSERT_TRUE(data->Parse(file));
    EXPECT_EQ(data->host(), "http://cdn/");
    EXPECT_EQ(data->size(), 2u);
    EXPECT_EQ(data->GetETag("a.png"), "e3");
    EXPECT_EQ(data->GetSize("a.png"), 9);
    EXPECT_EQ(data->GetSize("b/c.x"), 7);
    EXPECT_TRUE(data->Haskey("b/c.x"));
    // Paths are matched with their case.
    EXPECT_FALSE(data->Haskey("B/C.X"));
    EXPECT_EQ(data->GetETag("missing"), "MISSING_ETAG");
    // Size 0 alone does not tell an unlisted path from a listed empty file; Haskey does.
    EXPECT_EQ(data->GetSize("missing"), 0);
}

TEST(ContentStorageServerDataTest, ANewerFileAddsAndReplacesButRemovesNothing) {
    Ref<ContentStorageServerData> data = New<ContentStorageServerData>();
    ByteArray first = Compressed(VersioningBody("h1", {{"old", "e1", 1}, {"kept", "e1", 1}}));
    ASSERT_TRUE(data->Parse(first));
    ByteArray second = Compressed(VersioningBody("h2", {{"kept", "e2", 2}, {"new", "e2", 3}}));
    ASSERT_TRUE(data->Parse(second));
    EXPECT_EQ(data->host(), "h2");
    EXPECT_EQ(data->GetETag("old"), "e1");
    EXPECT_EQ(data->GetETag("kept"), "e2");
    EXPECT_EQ(data->GetSize("new"), 3);

    // A listing without entries is still valid: its host is taken over, and old, kept and new all
    // stay, hence 3.
    ByteArray empty = Compressed(VersioningBody("h3", {}));
    ASSERT_TRUE(data->Parse(empty));
    EXPECT_EQ(data->size(), 3u);
}

// A listing of the pack's size, merged with a later one that replaces some of its paths and adds others.
TEST(ContentStorageServerDataTest, EveryPathOfALargeListingIsFoundAfterAMerge) {
    constexpr int FILES = 4000;
    const auto pathOf = [](int index) {
        return "assets/ui/pictures/picture_" + std::to_string(index) + "_hd.imageC";
    };
    std::vector<ListedFile> first;
    std::vector<ListedFile> second;
    // Counting down, with numbers that are not zero-padded, hands the parser paths out of sorted
    // order, so the sorted paths checked at the end cannot come from the input order.
    for (int index = FILES - 1; index >= 0; --index) {
        first.push_back({pathOf(index), "0123456789abcdef", index});
        if (index % 3 == 0) {
            // Every third index moves up by 2000: 1998 replaces picture 3998, while 2001 adds
            // picture 4001. The other etag and the negated size show which listing an answer came
            // from.
            second.push_back({pathOf(index + FILES / 2), "fedcba9876543210", -index});
        }
    }
    Ref<ContentStorageServerData> data = New<ContentStorageServerData>();
    ByteArray firstFile = Compressed(VersioningBody("h", first));
    ByteArray secondFile = Compressed(VersioningBody("h", second));
    ASSERT_TRUE(data->Parse(firstFile));
    ASSERT_TRUE(data->Parse(secondFile));
    // The additions are the multiples of 3 from 2001 to 3999, which is 667, and (2000 + 2) / 3
    // gives the same; the total is 4667.
    EXPECT_EQ(data->size(), static_cast<size_t>(FILES + (FILES / 2 + 2) / 3));
    for (int index = 0; index < FILES + FILES / 2; ++index) {
        // True for the added paths as well as the replaced ones, since both carry the second
        // listing's values.
        const bool replaced = index >= FILES / 2 && (index - FILES / 2) % 3 == 0;
        const bool listed = index < FILES || replaced;
        ASSERT_EQ(data->Haskey(pathOf(index)), listed) << index;
        if (listed) {
            EXPECT_EQ(data->GetETag(pathOf(index)), replaced ? "fedcba9876543210" : "0123456789abcdef") << index;
            EXPECT_EQ(data->GetSize(pathOf(index)), replaced ? -(index - FILES / 2) : index) << index;
        }
    }
    const std::vector<std::string_view> paths = data->paths();
    EXPECT_TRUE(std::is_sorted(paths.begin(), paths.end()));
    EXPECT_EQ(std::adjacent_find(paths.begin(), paths.end()), paths.end()) << "each path once";
}

TEST(ContentStorageServerDataTest, DamagedFilesChangeNothing) {
    ByteArray cut = VersioningBody("h", {{"a", "e", 1}, {"b", "e", 2}});
    // Leaves one byte of the last four-byte size, so the host and the entry for a are readable
    // before the parse fails; none of them may be kept.
    cut.setLength(cut.length() - 3);
    ByteArray negativeText;
    negativeText.setEndian(Endian::Little);
    negativeText.writeInt(-5);
    ByteArray hugeCount = VersioningBody("h", {{"a", "e", 1}}, 0x7FFFFFFF);
    ByteArray hugeText;
    hugeText.setEndian(Endian::Little);
    hugeText.writeInt(0x7FFFFFF0);
    std::vector<ByteArray> files;
    files.push_back(Compressed(std::move(cut)));
    files.push_back(Compressed(std::move(negativeText)));
    files.push_back(Compressed(std::move(hugeCount)));
    files.push_back(Compressed(std::move(hugeText)));
    files.push_back(ByteArray(Bytes{1, 2, 3, 4}));  // not a zlib stream
    files.push_back(ByteArray());

    Ref<ContentStorageServerData> data = New<ContentStorageServerData>();
    ByteArray good = Compressed(VersioningBody("host", {{"kept", "e", 4}}));
    ASSERT_TRUE(data->Parse(good));
    // One object takes all the damaged files in turn, so its single good entry must survive each
    // of them.
    for (size_t index = 0; index < files.size(); ++index) {
        std::string error;
        EXPECT_FALSE(data->Parse(files[index], &error)) << index;
        EXPECT_FALSE(error.empty()) << index;
        EXPECT_EQ(data->host(), "host") << index;
        EXPECT_EQ(data->size(), 1u) << index;
    }
}

}  // namespace
}  // namespace tl
