#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"

namespace support {

/// Fails the running test if an error is logged while it lives and the test does not take it.
class ExpectNoErrors {
public:
    ~ExpectNoErrors();

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> Take() { return capture.Take(); }

private:
    platform::LogCapture capture;
};

}  // namespace support
