/*
 * Checks a link, starts the desktop's opener on it as a child process and remembers that child.
 * Open does not wait for the child, so CollectFinished has to be called from time to time to reap
 * those that have ended. The list of children is shared without a lock.
 */
#include "platform/system/SystemBrowser.h"

#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"

extern char** environ;

namespace tl {
namespace {

constexpr const char* DESKTOP_OPENER = "xdg-open";

std::vector<pid_t>& RunningOpeners() {
    static auto* running = new std::vector<pid_t>();
    return *running;
}

// The address as the URL parser writes it back, when it is an http or https address with a host.
std::optional<std::string> NormalisedWebAddress(std::string_view url) {
    // Taking the characters as unsigned keeps UTF-8 bytes from 0x80 up from counting as negative
    // and so as control characters.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
        return std::nullopt;
    }
    std::string text(url);
    CURLU* parsed = curl_url();
    std::optional<std::string> result;
    char* scheme = nullptr;
    char* host = nullptr;
    char* full = nullptr;
    // The chain stops at the first failure; strings not reached stay null, which curl_free
    // accepts.
    if (curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_URL, &full, 0) == CURLUE_OK) {
        std::string_view schemeText(scheme);
        if ((schemeText == "http" || schemeText == "https") && host[0] != '\0') {
            result = full;
        }
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(full);
    curl_url_cleanup(parsed);
    return result;
}

}  // namespace

bool SystemBrowser::Open(std::string_view url) {
    std::optional<std::string> address = NormalisedWebAddress(url);
    if (!address) {
        LogWarn("refused to open a link that is not an http or https address");
        return false;
    }
    std::string program = DESKTOP_OPENER;
    // The address begins with its scheme, so the opener cannot take it for an option.
    char* arguments[] = {program.data(), address->data(), nullptr};
    pid_t child = 0;
    int failed = posix_spawnp(&child, DESKTOP_OPENER, nullptr, nullptr, arguments, environ);
    if (failed != 0) {
        LogWarn("cannot start {} to open a link", DESKTOP_OPENER);
        return false;
    }
    RunningOpeners().push_back(child);
    return true;
}

void SystemBrowser::CollectFinished() {
    // With WNOHANG, waitpid returns 0 for a child still running, which stays listed; a finished
    // child or an error drops the entry.
    std::erase_if(RunningOpeners(), [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace tl
