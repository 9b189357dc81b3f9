#pragma once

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

}  // namespace tl::test
