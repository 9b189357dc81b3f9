/*
 * Passes calls to the hosting page and turns its exceptions into null values, so callers handle
 * one kind of failure. Init must run first: until its probe succeeds, `available` stays false and
 * nothing reaches the page.
 */
#include "client/app/state/JavascriptHandler.h"

#include <exception>
#include <utility>

#include "base/Log.h"

namespace tl {
namespace {

struct BrowserMarker {
    std::string_view marker;
    std::string_view name;
};

// Tested in this order: every Chrome user agent also names Safari.
constexpr BrowserMarker BROWSER_MARKERS[] = {
    {"Chrome", "Chrome"},          {"Safari", "Safari"}, {"Firefox", "Firefox"},
    {"MSIE", "Internet Explorer"}, {"Opera", "Opera"},
};

}  // namespace

void JavascriptHandler::Init() {
    available = false;
    mPage = IHostingPage::Current();
    if (!mPage) {
        return;
    }
    try {
        // Calls the page directly, because `call` returns null while `available` is still false.
        // The probe's result is ignored; returning without an exception is enough.
        mPage->call("jsTest", {});
        available = true;
    } catch (const std::exception& error) {
        LogInfo("the hosting page does not answer: {}", error.what());
    }
}

Value JavascriptHandler::call(std::string_view name, const std::vector<Value>& arguments) {
    if (!available || !mPage || arguments.size() > MAX_ARGUMENTS) {
        return Value();
    }
    try {
        return mPage->call(name, arguments);
    } catch (const std::exception& error) {
        LogWarn("page function {} failed: {}", name, error.what());
        return Value();
    }
}

void JavascriptHandler::addCallback(std::string_view name, IHostingPage::PageCallback f) {
    if (available && mPage) {
        mPage->addCallback(name, std::move(f));
    }
}

std::string JavascriptHandler::GetFingerprint() {
    // An empty text counts as no answer, so a failed call and a page that returns nothing both
    // give the fallback.
    const Value fingerprint = call("getFingerprint");
    return fingerprint.asText().empty() ? std::string("unknown") : fingerprint.asText();
}

std::string JavascriptHandler::GetBrowser() {
    if (!available) {
        return "Unknown";
    }
    const Value browser = call("getBrowser");
    if (!browser.asText().empty()) {
        return browser.asText();
    }
    const std::string agent = call("window.navigator.userAgent.toString").asText();
    // The first marker found wins: an agent that contains both "Chrome" and "Safari" gives
    // "Chrome", while one with only "Safari" gives "Safari".
    for (const BrowserMarker& entry : BROWSER_MARKERS) {
        if (agent.find(entry.marker) != std::string::npos) {
            return std::string(entry.name);
        }
    }
    return "Unknown";
}

}  // namespace tl
