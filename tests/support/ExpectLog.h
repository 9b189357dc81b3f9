#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Log.h"

namespace tl::test {

/// Within its scope, errors are counted instead of failing the test: for tests of error paths.
class ExpectLoggedErrors final {
public:
    ExpectLoggedErrors();
    ~ExpectLoggedErrors();
    ExpectLoggedErrors(const ExpectLoggedErrors&) = delete;
    ExpectLoggedErrors& operator=(const ExpectLoggedErrors&) = delete;

    int count() const;
};

/// Within its scope, the lines logged at any level, by any thread, are kept for the test to read meanwhile; errors
/// still fail the test.
class RecordLoggedLines final {
public:
    RecordLoggedLines();
    ~RecordLoggedLines();
    RecordLoggedLines(const RecordLoggedLines&) = delete;
    RecordLoggedLines& operator=(const RecordLoggedLines&) = delete;

    /// The lines kept so far that contain `text`, in the order logged.
    std::vector<std::string> containing(const std::string& text) const;
    /// From now on, runs `heard` with each line that contains `text` as it is logged, on the thread that logs it:
    /// a state that the game shows with its word may be gone by the test's next turn, but not yet when it speaks.
    void onLine(const std::string& text, std::function<void(const std::string& line)> heard);
};

}  // namespace tl::test
