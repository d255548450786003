/*
 * Offers the script commands that turn on the paint check and resize the display.
 */
#include <charconv>

#include "playtest/script/Command.h"

namespace playtest {
namespace {

void Resize(Session& session, Arguments& arguments) {
    const std::string size = arguments.Word();
    const size_t by = size.find('x');
    int width = 0;
    int height = 0;
    // The x must be found first, as both ranges are measured from it. In 1280x720 it is at 4, so
    // the characters before it give 1280 and those after it 720. Zero and negative sizes are
    // refused below.
    const bool isRead = by != std::string::npos &&
                        std::from_chars(size.data(), size.data() + by, width).ec == std::errc{} &&
                        std::from_chars(size.data() + by + 1, size.data() + size.size(), height).ec == std::errc{};
    if (!isRead || width <= 0 || height <= 0) Fail("expected a size such as 1280x720, not \"{}\"", size);
    session.Resize(width, height);
}

}  // namespace

std::vector<Command> PaintCommands() {
    return {
        {"paint check", [](Session& session, Arguments&) { session.CheckPainting(); }},
        {"resize", Resize},
    };
}

}  // namespace playtest
