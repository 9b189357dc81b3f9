// The desktop's save of a file offered under a suggested name: it lands in the pictures folder, a taken name is
// numbered so that nothing earlier is overwritten, and a name that would reach elsewhere is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/storage/SaveFileDialog.h"

namespace tl::test {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A file that cannot be opened reads as empty text, so a missing file fails the comparisons below.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Points the pictures folder into a temporary one through the environment, so that no test writes
// to the real one. The folder itself is not made, which lets the tests see when Offer makes it.
// The variable belongs to the whole process, hence its removal after each test.
class SaveFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("XDG_PICTURES_DIR", (mHome.path() / "Pictures").c_str(), 1); }
    void TearDown() override { unsetenv("XDG_PICTURES_DIR"); }

    std::filesystem::path pictures() const { return mHome.path() / "Pictures"; }

    TempFolder mHome;
};

TEST_F(SaveFileDialogTest, ATakenNameIsNumberedAndTheEarlierFileKeepsItsBytes) {
    EXPECT_EQ(SaveFileDialog::Offer(Bytes("first"), "snapshot.png"), pictures() / "snapshot.png")
        << "the folder is made when it is missing";
    // Numbers start at 2 and go before the extension, and the next offer moves on to 3 because 2
    // is taken by then.
    EXPECT_EQ(SaveFileDialog::Offer(Bytes("second"), "snapshot.png"), pictures() / "snapshot-2.png");
    EXPECT_EQ(SaveFileDialog::Offer(Bytes("third"), "snapshot.png"), pictures() / "snapshot-3.png");
    EXPECT_EQ(ReadFile(pictures() / "snapshot.png"), "first");
    EXPECT_EQ(ReadFile(pictures() / "snapshot-2.png"), "second");
    EXPECT_EQ(ReadFile(pictures() / "snapshot-3.png"), "third");
    EXPECT_EQ(SaveFileDialog::NumberedName("notes", 4), "notes-4") << "a name without extension";
}

TEST_F(SaveFileDialogTest, ANameThatIsNoPlainFileNameIsRefusedAndNothingIsWritten) {
    for (const char* name :
         {"", "../snapshot.png", "sub/snapshot.png", "/tmp/snapshot.png", "..", ".hidden.png", "back\\slash.png"}) {
        EXPECT_FALSE(SaveFileDialog::Offer(Bytes("picture"), name)) << name;
    }
    // Even the folder is missing, so a refused name leaves no trace. The second path is where
    // "../snapshot.png" would have landed, one level above the pictures folder.
    EXPECT_FALSE(std::filesystem::exists(pictures()));
    EXPECT_FALSE(std::filesystem::exists(mHome.path() / "snapshot.png"));
}

TEST_F(SaveFileDialogTest, AFolderThatCannotBeMadeIsAFailure) {
    // A plain file at the folder's path blocks its creation for every user, root included, which
    // permissions would not.
    std::ofstream(pictures()) << "a file where the folder should be";
    EXPECT_FALSE(SaveFileDialog::Offer(Bytes("picture"), "snapshot.png"));
}

}  // namespace
}  // namespace tl::test
