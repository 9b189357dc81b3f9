// Private files: confined to their root, written by rename, and the disk's free space.
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// The root is a subfolder that does not exist yet, so a test can see it being made and can place
// files beside it, outside the root. mFolder is declared before mFiles because the constructor
// takes its path from it.
class PrivateFilesTest : public testing::Test {
protected:
    PrivateFilesTest() : mFiles(New<PrivateFiles>(mFolder.path() / "root")) {}

    test::TempFolder mFolder;
    Ref<PrivateFiles> mFiles;
};

TEST_F(PrivateFilesTest, WritesReadsListsAndErasesInsideTheRoot) {
    EXPECT_FALSE(mFiles->Exists("content/a.png"));
    ASSERT_TRUE(mFiles->Write("content/a.png", BytesOf("first")));
    // The length is spelled out because the text starts with a zero byte: converted from the bare
    // literal, it would be empty.
    ASSERT_TRUE(mFiles->Write("content/b.png", BytesOf(std::string("\0\1\2", 3))));
    EXPECT_TRUE(mFiles->Exists("content/a.png"));
    EXPECT_EQ(mFiles->Read("content/a.png"), BytesOf("first"));
    EXPECT_EQ(mFiles->Read("content/b.png"), BytesOf(std::string("\0\1\2", 3)));
    EXPECT_EQ(mFiles->List("content"), (std::vector<std::string>{"a.png", "b.png"}));

    ASSERT_TRUE(mFiles->Write("content/a.png", BytesOf("second")));
    EXPECT_EQ(mFiles->Read("content/a.png"), BytesOf("second"));
    EXPECT_EQ(mFiles->List("content").size(), 2u) << "a temporary file was left behind";

    // Erasing a folder takes its contents along, so b.png is gone although only the folder was
    // named.
    EXPECT_TRUE(mFiles->Erase("content"));
    EXPECT_FALSE(mFiles->Exists("content/b.png"));
    EXPECT_TRUE(mFiles->Erase("never/was")) << "nothing left at the path is a success";
    EXPECT_EQ(mFiles->Read("content/a.png"), std::nullopt);
    EXPECT_TRUE(mFiles->List("content").empty());
}

TEST_F(PrivateFilesTest, AFileReadKeepsNoSpareRoom) {
    // Sizes about the read's chunk of 64 KiB and its multiples, where room grown by chunks would double.
    for (const size_t size : {size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{378044}}) {
        Bytes written(size);
        for (size_t index = 0; index < size; ++index) {
            // The multiplier 7 is odd, so the pattern runs through all 256 byte values before it
            // repeats, and a byte lost or doubled between chunks shifts the rest and fails the
            // comparison.
            written[index] = static_cast<uint8_t>(index * 7 + size);
        }
        ASSERT_TRUE(mFiles->Write("content/sound.wav", written));
        const std::optional<Bytes> read = mFiles->Read("content/sound.wav");
        ASSERT_TRUE(read.has_value()) << size;
        EXPECT_EQ(*read, written) << size;
        // One spare byte is allowed. For 65537 bytes the capacity may be 65538, whereas doubling a
        // full 65536 would give 131072.
        EXPECT_LE(read->capacity(), size + 1) << size;
    }
}

TEST_F(PrivateFilesTest, RefusesPathsThatLeaveTheRoot) {
    std::filesystem::path outside = mFolder.path() / "outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "not yours";
    std::filesystem::create_directories(mFolder.path() / "root");
    // Both links lie inside the root by name and lead outside it, so a check of the path's text
    // alone would let them through. The root is made by hand first, because the links need a
    // folder to sit in.
    std::filesystem::create_directory_symlink(outside, mFolder.path() / "root" / "link");
    std::filesystem::create_symlink(outside / "secret.txt", mFolder.path() / "root" / "file-link");

    // The last three paths name the root itself: "a/.." cancels out to it. They are refused too,
    // as otherwise Erase could delete the whole root. "a/../../outside/secret.txt" goes one level
    // down and two up, which ends beside the root.
    for (const char* path : {"/etc/passwd", "../outside/secret.txt", "a/../../outside/secret.txt", "link/secret.txt",
                             "file-link", "", ".", "a/.."}) {
        EXPECT_EQ(mFiles->Resolve(path), std::nullopt) << path;
        EXPECT_FALSE(mFiles->Write(path, BytesOf("overwritten"))) << path;
        EXPECT_EQ(mFiles->Read(path), std::nullopt) << path;
        EXPECT_FALSE(mFiles->Exists(path)) << path;
        EXPECT_FALSE(mFiles->Erase(path)) << path;
    }
    // Write and Erase were both tried through the links, so the outside file must still exist and
    // hold its old text.
    EXPECT_TRUE(std::filesystem::exists(outside / "secret.txt"));
    std::ifstream kept(outside / "secret.txt");
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "not yours");
    EXPECT_TRUE(std::filesystem::exists(mFolder.path() / "root"));

    // A "." in the middle changes nothing about where the path leads, so it is accepted.
    EXPECT_TRUE(mFiles->Resolve("inside/./plain.txt").has_value());
}

TEST_F(PrivateFilesTest, ReportsFreeSpaceAndWhetherItMayWrite) {
    EXPECT_GT(mFiles->FreeSpace(), 0) << "asked before the root exists, it answers for the closest folder";
    EXPECT_TRUE(mFiles->IsWritable());

    // The override is static and not tied to mFiles, so it is taken back with nullopt to keep it
    // from reaching later tests.
    PrivateFiles::OverrideFreeSpace(400000000);
    EXPECT_EQ(mFiles->FreeSpace(), 400000000);
    PrivateFiles::OverrideFreeSpace(std::nullopt);

    std::filesystem::create_directories(mFolder.path() / "locked");
    // Without the write permission the folder can still be listed and entered, so only writing is
    // what fails.
    std::filesystem::permissions(mFolder.path() / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto locked = New<PrivateFiles>(mFolder.path() / "locked");
    if (geteuid() != 0) {  // root may write anywhere
        EXPECT_FALSE(locked->IsWritable());
        EXPECT_FALSE(locked->Write("a.txt", BytesOf("x")));
    }
    std::filesystem::permissions(mFolder.path() / "locked", std::filesystem::perms::owner_all);
}

// The application root is shared by the whole process and remains set after this test, so a test
// that relies on it sets its own first.
TEST_F(PrivateFilesTest, TheApplicationsFolderIsSetAtStart) {
    PrivateFiles::SetApplicationRoot(mFolder.path() / "app");
    ASSERT_TRUE(PrivateFiles::Application());
    EXPECT_EQ(PrivateFiles::Application()->root(), mFolder.path() / "app");
}

}  // namespace
}  // namespace tl
