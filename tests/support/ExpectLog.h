#pragma once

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
};

}  // namespace tl::test
