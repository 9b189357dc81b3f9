/*
 * Turns relative paths into native ones below one root and does the disk work there. Write, Read,
 * Erase and Exists first pass their path through Resolve and go on only with what it returns; List
 * does the same except for the empty name, which means the root. An object holds just its root,
 * fixed at construction. The application's shared object, the free-space override and the query
 * count live in one process-wide state that no lock guards, and SetApplicationRoot has to run
 * before Application returns anything but null.
 */
#include "platform/storage/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "base/Log.h"

namespace tl {
namespace {

struct PrivateFilesState {
    Ref<PrivateFiles> application;
    std::optional<int64_t> freeSpaceOverride;
    int64_t freeSpaceQueries = 0;
};

// The state is allocated once and never freed, so code that runs during program exit can still use
// it.
PrivateFilesState& FilesState() {
    static auto* state = new PrivateFilesState();
    return *state;
}

// The walk goes name by name and not by characters: "/a/bc" is not within "/a/b", because "bc" and
// "b" differ as whole names. A path equal to the root counts as within.
bool IsPathWithin(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

// The root itself, or its closest folder that exists: what free space and permissions are asked of.
std::filesystem::path ExistingFolderOf(std::filesystem::path path) {
    std::error_code ignored;
    // The last test ends the climb at "/", which is its own parent. With a root of
    // /home/u/game/files where only /home/u exists, two steps lead to /home/u.
    while (!path.empty() && !std::filesystem::exists(path, ignored) && path != path.parent_path()) {
        path = path.parent_path();
    }
    return path;
}

// One write may take fewer bytes than asked, so the loop goes on from where the last one stopped.
// Empty input succeeds without a write, which lets Write make an empty file.
bool WriteAllToFile(int descriptor, std::span<const uint8_t> bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t count = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A count of zero is a failure too, since repeating a write that makes no progress could
        // loop forever.
        if (count <= 0) {
            return false;
        }
        written += static_cast<size_t>(count);
    }
    return true;
}

}  // namespace

// The root is made absolute here, so a later change of the working folder does not move it.
PrivateFiles::PrivateFiles(std::filesystem::path root) : mRoot(std::filesystem::absolute(root).lexically_normal()) {
    if (!mRoot.has_filename() && mRoot.has_parent_path()) {
        mRoot = mRoot.parent_path();  // no trailing separator, so that prefix tests compare whole names
    }
}

Ref<PrivateFiles> PrivateFiles::Application() {
    return FilesState().application;
}

// Puts a new object in place; one handed out earlier keeps its old root.
void PrivateFiles::SetApplicationRoot(std::filesystem::path root) {
    FilesState().application = New<PrivateFiles>(std::move(root));
}

int64_t PrivateFiles::FreeSpaceQueries() {
    return FilesState().freeSpaceQueries;
}

void PrivateFiles::OverrideFreeSpace(std::optional<int64_t> bytes) {
    FilesState().freeSpaceOverride = bytes;
}

std::optional<std::filesystem::path> PrivateFiles::Resolve(std::string_view relativePath) const {
    // The system calls take C strings, which end at the first zero byte: "a\0b" would be checked
    // as one name and opened as "a".
    if (relativePath.empty() || relativePath.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::filesystem::path relative(relativePath);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        return std::nullopt;
    }
    for (const std::filesystem::path& part : relative) {
        // Parts are compared whole, so "a..b" passes, while "a/../b" is refused even though it
        // would end inside the root.
        if (part == "..") {
            return std::nullopt;
        }
    }
    std::filesystem::path joined = (mRoot / relative).lexically_normal();
    std::error_code failure;
    // Links are followed as far as the path exists: where they lead must still be inside the root.
    std::filesystem::path realRoot = std::filesystem::weakly_canonical(mRoot, failure);
    std::filesystem::path real = std::filesystem::weakly_canonical(joined, failure);
    // Equality with the root is refused as well, so that "." cannot make Erase delete the root
    // folder itself.
    if (failure || !IsPathWithin(real, realRoot) || real == realRoot) {
        return std::nullopt;
    }
    // The result is the joined path and not the one with links followed, so Erase removes a link
    // itself and Write replaces the link, leaving what it points to alone.
    return joined;
}

bool PrivateFiles::Write(std::string_view relativePath, std::span<const uint8_t> bytes) const {
    std::optional<std::filesystem::path> target = Resolve(relativePath);
    if (!target) {
        LogWarn("refused to write the private file {}", relativePath);
        return false;
    }
    std::error_code failure;
    std::filesystem::create_directories(target->parent_path(), failure);
    // The folders just made may not have moved the target out of the root through a link.
    if (failure || !Resolve(relativePath)) {
        return false;
    }
    // For "a/b.txt" this gives "a/.b.txt.XXXXXX", whose last six letters mkstemp replaces in the
    // string itself. Being in the target's folder keeps the rename on one file system, where it
    // can replace the target in a single step.
    std::string temporary = (target->parent_path() / ("." + target->filename().string() + ".XXXXXX")).string();
    int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return false;
    }
    // The bytes are flushed before the rename, so that the new name does not come to stand for
    // contents that have not reached the disk.
    bool written = WriteAllToFile(descriptor, bytes) && fsync(descriptor) == 0;
    // The close comes first in the condition so that it runs even after a failed write; its own
    // error also counts as a failed write.
    written = close(descriptor) == 0 && written;
    if (!written || std::rename(temporary.c_str(), target->c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::optional<Bytes> PrivateFiles::Read(std::string_view relativePath) const {
    std::optional<std::filesystem::path> source = Resolve(relativePath);
    if (!source) {
        return std::nullopt;
    }
    int descriptor = open(source->c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    Bytes bytes;
    // Room for the file as large as it says it is, and one byte more for the read that finds its end, so that what
    // is read keeps no spare room for as long as it is held; a file that grows meanwhile is read on in chunks.
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
        bytes.reserve(static_cast<size_t>(status.st_size) + 1);
    }
    constexpr size_t chunkBytes = 64 * 1024;
    bool failed = false;
    while (true) {
        size_t start = bytes.size();
        // A file of 1000 bytes gets room for 1001: the first read brings 1000, the second asks for
        // the one byte left and gets 0, the end. Once the room is used up, or when no size was
        // known, reading goes on by 64 KiB.
        const size_t room = bytes.capacity() > start ? bytes.capacity() - start : chunkBytes;
        bytes.resize(start + room);
        ssize_t count = read(descriptor, bytes.data() + start, room);
        if (count < 0 && errno == EINTR) {
            // Drops the room added for the interrupted read, so that the next turn starts at the
            // same place.
            bytes.resize(start);
            continue;
        }
        bytes.resize(start + static_cast<size_t>(std::max<ssize_t>(count, 0)));
        if (count <= 0) {
            failed = count < 0;
            break;
        }
    }
    close(descriptor);
    // A read error gives up the part already read, so a caller never takes it for the whole file;
    // an empty file gives empty bytes, not nothing.
    if (failed) {
        return std::nullopt;
    }
    return bytes;
}

bool PrivateFiles::Erase(std::string_view relativePath) const {
    std::optional<std::filesystem::path> target = Resolve(relativePath);
    if (!target) {
        return false;
    }
    std::error_code failure;
    // Removing a path that is already absent is no error, so Erase reports true for it.
    std::filesystem::remove_all(*target, failure);
    return !failure && !std::filesystem::exists(std::filesystem::symlink_status(*target, failure));
}

bool PrivateFiles::Exists(std::string_view relativePath) const {
    std::optional<std::filesystem::path> target = Resolve(relativePath);
    std::error_code ignored;
    return target && std::filesystem::exists(*target, ignored);
}

std::vector<std::string> PrivateFiles::List(std::string_view relativeFolder) const {
    std::vector<std::string> names;
    std::optional<std::filesystem::path> folder = relativeFolder.empty() ? mRoot : Resolve(relativeFolder);
    std::error_code failure;
    if (!folder || !std::filesystem::is_directory(*folder, failure)) {
        return names;
    }
    for (const auto& entry : std::filesystem::directory_iterator(*folder, failure)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

int64_t PrivateFiles::FreeSpace() const {
    // The count goes up before the override is looked at, so overridden answers count too.
    ++FilesState().freeSpaceQueries;
    if (FilesState().freeSpaceOverride) {
        return *FilesState().freeSpaceOverride;
    }
    struct statvfs disk {};
    if (statvfs(ExistingFolderOf(mRoot).c_str(), &disk) != 0) {
        return -1;
    }
    // The free blocks are counted in units of f_frsize: 1000 blocks of 4096 bytes give 4096000.
    return static_cast<int64_t>(disk.f_bavail) * static_cast<int64_t>(disk.f_frsize);
}

bool PrivateFiles::IsWritable() const {
    return access(ExistingFolderOf(mRoot).c_str(), W_OK) == 0;
}

}  // namespace tl
