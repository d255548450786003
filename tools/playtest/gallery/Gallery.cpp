#include "playtest/gallery/Gallery.h"

#include "engine/assets/Assets.h"
#include "engine/text/Fonts.h"
#include "platform/json/Json.h"
#include "playtest/Sight.h"
#include "playtest/bot/Workers.h"

namespace playtest {
namespace {

std::vector<void (*)(Gallery&)>& Sources() {
    static std::vector<void (*)(Gallery&)> sources;
    return sources;
}

void AddNew(std::vector<std::string>& list, const std::vector<std::string>& more) {
    for (const std::string& entry : more) {
        if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
    }
}

void Inspect(const std::string& page, Gallery::Report& report) {
    for (engine::Text* text : ShownTexts()) {
        if (text->Overflows()) report.overflows.push_back(fmt::format("{}: {}", page, text->Words()));
    }
    for (const std::string& asset : engine::App().GetAssets().Missing()) report.missing.push_back(asset);
    for (const char32_t glyph : engine::Fonts::Get().typeface.MissingGlyphs()) {
        report.missing.push_back(fmt::format("glyph U+{:04X}", static_cast<unsigned>(glyph)));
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
    std::vector<const Page*> chosen;
    for (const Page& page : pages) {
        if (page.name.find(filter) != std::string::npos) chosen.push_back(&page);
    }
    const int workers = WorkerCount(0);
    const auto photographShare = [&](int worker) {
        Report share;
        for (size_t i = worker; i < chosen.size(); i += workers) {
            try {
                Photograph(*chosen[i], options, folder, share);
            } catch (const std::exception& failure) {
                share.failures.push_back(fmt::format("{}: {}", chosen[i]->name, failure.what()));
            }
        }
        return platform::ToJsonText(share);
    };
    Report report;
    for (const std::string& text : RunWorkers(workers, photographShare)) {
        const auto share = platform::FromJsonText<Report>(text);
        report.pictures += share.pictures;
        AddNew(report.missing, share.missing);
        AddNew(report.overflows, share.overflows);
        AddNew(report.failures, share.failures);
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
