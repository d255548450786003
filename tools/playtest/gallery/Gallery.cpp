#include "playtest/gallery/Gallery.h"

#include "engine/assets/Assets.h"
#include "engine/text/Fonts.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

std::vector<void (*)(Gallery&)>& Sources() {
    static std::vector<void (*)(Gallery&)> sources;
    return sources;
}

void Inspect(const std::string& page, Gallery::Report& report) {
    for (engine::Text* text : ShownTexts()) {
        if (text->Overflows()) report.overflows.insert(fmt::format("{}: {}", page, text->Words()));
    }
    for (const std::string& asset : engine::App().GetAssets().Missing()) report.missing.insert(asset);
    for (const char32_t glyph : engine::Fonts::Get().typeface.MissingGlyphs()) {
        report.missing.insert(fmt::format("glyph U+{:04X}", static_cast<unsigned>(glyph)));
    }
}

}  // namespace

Gallery::Pages::Pages(void (*add)(Gallery&)) {
    Sources().push_back(add);
}

Gallery::Gallery() {
    for (const auto add : Sources()) add(*this);
}

void Gallery::AddScript(std::string name, std::string script) {
    Add(std::move(name), [script = std::move(script)](Session& session) { RunScript(session, script); });
}

Gallery::Report Gallery::Photograph(const SessionOptions& options, const std::filesystem::path& folder,
                                    std::string_view filter) const {
    Report report;
    for (const Page& page : pages) {
        if (page.name.find(filter) == std::string::npos) continue;
        try {
            Photograph(page, options, folder, report);
        } catch (const std::exception& failure) {
            report.failures.insert(fmt::format("{}: {}", page.name, failure.what()));
        }
    }
    return report;
}

void Gallery::Photograph(const Page& page, const SessionOptions& options, const std::filesystem::path& folder,
                         Report& report) {
    Session session(options);
    session.AllowError("Missing ");  // These are listed in the report instead.
    page.staging(session);
    const std::filesystem::path file = folder / (page.name + ".png");
    std::filesystem::create_directories(file.parent_path());
    platform::SavePng(session.Draw(), file);
    ++report.pictures;
    Inspect(page.name, report);
}

}  // namespace playtest
