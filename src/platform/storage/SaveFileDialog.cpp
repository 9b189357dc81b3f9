/*
 * Stores bytes in the user's pictures folder under the first free name of a numbered series. Offer
 * checks the suggested name, asks UserFolders for the folder and opens a PrivateFiles on it, which
 * brings atomic writes and the creation of a missing folder. NumberedName makes each name to try.
 * Every way of giving up logs a warning and returns nothing.
 */
#include "platform/storage/SaveFileDialog.h"

#include <string>

#include "base/Log.h"
#include "platform/storage/PrivateFiles.h"
#include "platform/storage/UserFolders.h"

namespace tl {
namespace {

// A name that the folder would read as a path, or that a desktop hides, is not offered.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

std::string SaveFileDialog::NumberedName(std::string_view suggestedName, int32_t number) {
    if (number <= 1) {
        return std::string(suggestedName);
    }
    // Only the last dot starts the extension: "a.tar.gz" with 2 becomes "a.tar-2.gz", and "photo"
    // becomes "photo-2".
    const size_t dot = suggestedName.rfind('.');
    const std::string_view stem = dot == std::string_view::npos ? suggestedName : suggestedName.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : suggestedName.substr(dot);
    return std::string(stem) + "-" + std::to_string(number) + std::string(extension);
}

std::optional<std::filesystem::path> SaveFileDialog::Offer(std::span<const uint8_t> bytes,
                                                           std::string_view suggestedName) {
    if (!IsPlainFileName(suggestedName)) {
        LogWarn("save: \"{}\" is no file name", suggestedName);
        return std::nullopt;
    }
    const std::filesystem::path folder = UserFolders::Pictures();
    if (folder.empty()) {
        LogWarn("save: there is no pictures folder");
        return std::nullopt;
    }
    const Ref<PrivateFiles> files = New<PrivateFiles>(folder);
    for (int32_t number = 1; number <= MAX_NUMBERED_NAMES; ++number) {
        const std::string name = NumberedName(suggestedName, number);
        // A folder of that name counts as taken too.
        if (files->Exists(name)) {
            continue;
        }
        // A failed write ends the search, as trouble with the folder or the disk would meet the
        // next number as well.
        if (!files->Write(name, bytes)) {
            LogWarn("save: {} could not be written in {}", name, folder.string());
            return std::nullopt;
        }
        return folder / name;
    }
    LogWarn("save: every name like {} is taken in {}", suggestedName, folder.string());
    return std::nullopt;
}

}  // namespace tl
