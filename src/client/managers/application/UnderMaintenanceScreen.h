#pragma once

namespace tl {

/// The full-screen maintenance notice, with the retry of the download that failed.
class UnderMaintenanceScreen final {
public:
    static void ShowForEndpointFailure();
    static void ShowForAppSettingsFailure();
    static void ShowForContentMissing();
    /// Removes the screen, stops the retry and calls the pending callback once; nothing when none shows.
    static void Hide();
};

}  // namespace tl
