#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

/// The application's private files: everything below one root folder, reached by relative paths with "/".
///
/// A path that is absolute, holds "..", or leads through a link out of the root is refused: the operation does
/// nothing and reports failure. Writes are atomic: the bytes go to a temporary file beside the target, which then
/// replaces it by rename, so a reader sees the old file or the new one, never half of one.
class PrivateFiles final : public virtual Object {
public:
    explicit PrivateFiles(std::filesystem::path root);

    /// The application's own private folder, as set with `SetApplicationRoot` at start; null before.
    static Ref<PrivateFiles> Application();
    static void SetApplicationRoot(std::filesystem::path root);
    /// Makes `FreeSpace` report a fixed value, for tests of what happens on a full disk; nothing ends it.
    static void OverrideFreeSpace(std::optional<int64_t> bytes);
    /// How many times `FreeSpace` has asked the disk (or the override) since the program started.
    static int64_t FreeSpaceQueries();

    const std::filesystem::path& root() const { return mRoot; }

    /// The native path of a relative path inside the root, or nothing when the path would leave it.
    std::optional<std::filesystem::path> Resolve(std::string_view relativePath) const;

    /// Writes the whole file, creating its folders; false when refused or when the disk would not take it.
    bool Write(std::string_view relativePath, std::span<const uint8_t> bytes) const;
    /// The whole file, or nothing when it is absent, unreadable or refused.
    std::optional<Bytes> Read(std::string_view relativePath) const;
    /// Deletes a file, or a folder with everything in it; true when nothing is left at the path.
    bool Erase(std::string_view relativePath) const;
    bool Exists(std::string_view relativePath) const;
    /// The names of the entries of a folder, sorted; empty for a missing folder.
    std::vector<std::string> List(std::string_view relativeFolder) const;

    /// Bytes free for this user on the disk of the root; -1 when it cannot be told.
    int64_t FreeSpace() const;
    /// Whether the application may write below the root (it is created on the first write when missing).
    bool IsWritable() const;

private:
    std::filesystem::path mRoot;
};

}  // namespace tl
