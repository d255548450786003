/*
 * Turns each error still held by the capture into a test failure.
 */
#include "support/ExpectNoErrors.h"

#include <gtest/gtest.h>

namespace support {

ExpectNoErrors::~ExpectNoErrors() {
    for (const std::string& error : Take()) ADD_FAILURE() << "logged error: " << error;
}

}  // namespace support
