#include "measure/MemoryHolders.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <utility>

namespace tl::measure {

namespace {

constexpr double KB_PER_MB = 1024;
/// The line of a mapping that counts the pages it wrote.
constexpr std::string_view WRITTEN_FIELD = "Private_Dirty:";
/// Anonymous mappings at least this large are the allocator's own blocks or a driver's buffers, and shown apart.
constexpr double LARGE_ANONYMOUS_MB = 8;

/// A mapping's heading line: its addresses, permissions, offset, device, inode and, for a file, its path.
bool IsMappingHeading(const std::string& line) {
    const size_t dash = line.find('-');
    return dash != std::string::npos && dash > 0 && line.find(' ') > dash &&
           line.find_first_not_of("0123456789abcdef") == dash;
}

std::string HolderNameOf(const std::string& heading) {
    std::istringstream words(heading);
    std::string addresses, permissions, offset, device, inode, path;
    words >> addresses >> permissions >> offset >> device >> inode;
    std::getline(words >> std::ws, path);
    if (path.empty()) {
        return "anonymous";
    }
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<MemoryHolder> MemoryHolders::Of(pid_t pid) {
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    std::map<std::string, MemoryHolder> byName;
    std::string current;
    // The holder that the mapping's resident pages went to; its written pages, listed after them, go there too.
    std::string currentName;
    for (std::string line; std::getline(smaps, line);) {
        if (IsMappingHeading(line)) {
            current = HolderNameOf(line);
            currentName.clear();
            continue;
        }
        if (current.empty()) {
            continue;
        }
        if (line.rfind(WRITTEN_FIELD, 0) == 0 && !currentName.empty()) {
            byName[currentName].writtenMb += std::stod(line.substr(WRITTEN_FIELD.size())) / KB_PER_MB;
            continue;
        }
        if (line.rfind("Rss:", 0) != 0) {
            continue;
        }
        const double residentMb = std::stod(line.substr(4)) / KB_PER_MB;
        const std::string name = current == "anonymous" && residentMb >= LARGE_ANONYMOUS_MB
                                     ? "anonymous, a mapping of " + std::to_string(static_cast<int>(residentMb)) + " MB"
                                     : current;
        currentName = name;
        MemoryHolder& holder = byName[name];
        holder.name = name;
        holder.residentMb += residentMb;
        ++holder.mappings;
    }
    std::vector<MemoryHolder> holders;
    for (auto& [name, holder] : byName) {
        holders.push_back(std::move(holder));
    }
    std::sort(holders.begin(), holders.end(),
              [](const MemoryHolder& a, const MemoryHolder& b) { return a.residentMb > b.residentMb; });
    return holders;
}

ResidentKinds MemoryHolders::KindsOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    ResidentKinds kinds;
    const std::pair<std::string_view, double ResidentKinds::*> fields[] = {
        {"RssAnon:", &ResidentKinds::anonymousMb},
        {"RssFile:", &ResidentKinds::fileMb},
        {"RssShmem:", &ResidentKinds::sharedMemoryMb},
    };
    for (std::string line; std::getline(status, line);) {
        for (const auto& [field, member] : fields) {
            if (line.rfind(field, 0) == 0) {
                kinds.*member = std::stod(line.substr(field.size())) / KB_PER_MB;
            }
        }
    }
    return kinds;
}

}  // namespace tl::measure
