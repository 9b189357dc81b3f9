#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {

/// What the installed program knows of the computer around it: which address schemes another installed app
/// opens, and a device id of its own making.
class NativeApplicationManager final : public virtual Object {
public:
    static constexpr const char* DEVICE_ID_FILE = "device_ids.json";

    /// Reads the desktop entries of the installed apps; the folders are `$XDG_DATA_HOME` and `$XDG_DATA_DIRS`
    /// with "applications" appended unless given.
    void Init(std::vector<std::string> applicationFolders = {});

    /// Whether an installed app declares that it opens addresses of the scheme ("tessaloom", not "tessaloom:").
    bool CheckUrlSchemeSupport(const std::string& scheme) const;

    /// A random id for the vendor, made on first use. With `persistent` it is kept in the application's files and
    /// stays the same across runs; otherwise it lasts for this run. No hardware serial is read.
    std::string GetDeviceUniqueId(const std::string& vendor, bool persistent);

private:
    void readDesktopEntries(const std::string& folder);

    std::vector<std::string> mSchemes;  // of every "x-scheme-handler/..." type found
    std::map<std::string, std::string> mRunIds;
};

}  // namespace tl
