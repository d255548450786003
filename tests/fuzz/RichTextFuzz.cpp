// Any bytes as a text with markup: it is laid out in a small box, and no character lands on two lines.
#include <cstdlib>

#include "engine/text/TextLayout.h"
#include "platform/files/Folders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static engine::Typeface typeface(platform::AssetFolder() / "fonts");
    const auto text = engine::RichText::Parse({reinterpret_cast<const char*>(data), size}, 40);
    const auto layout =
        engine::TextLayout::Make(text, typeface, {.minFontSize = 20, .width = 200, .height = 120, .balance = true});
    size_t next = 0;
    for (const engine::TextLayout::Line& line : layout.lines) {
        if (line.begin < next || line.end < line.begin || line.end > text.characters.size()) std::abort();
        next = line.end;
    }
    return 0;
}
