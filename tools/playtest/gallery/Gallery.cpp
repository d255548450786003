/*
 * Collects the pages that other files register, photographs the chosen ones across several workers
 * and reports what looks wrong in them. Pages objects leave their functions in Sources during
 * static initialisation, and the Gallery constructor calls these to fill its list. Each worker
 * stages its pages in fresh sessions, saves the pictures and inspects the state that was just
 * drawn. The workers' reports come back as JSON text and are merged without duplicates.
 */
#include "playtest/gallery/Gallery.h"

#include "engine/assets/Assets.h"
#include "engine/text/Fonts.h"
#include "game/widgets/Style.h"
#include "platform/json/Json.h"
#include "playtest/Sight.h"
#include "playtest/SightCover.h"
#include "playtest/SightShade.h"
#include "playtest/bot/Workers.h"

namespace playtest {
namespace {

// A static inside a function is built on first use. The Pages objects of different files are
// initialised in no set order, so a plain global list might not exist yet when the first of them
// adds to it.
std::vector<void (*)(Gallery&)>& Sources() {
    static std::vector<void (*)(Gallery&)> sources;
    return sources;
}

// Keeps the order of first appearance. Missing assets and glyphs carry no page name, so one that
// many pages lack is listed once.
template <class Entries>
void AddNew(std::vector<std::string>& list, const Entries& more) {
    for (const std::string& entry : more) {
        if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
    }
}

/// How many pixels of the 1920 canvas one pixel of the node's rectangle covers on the screen.
float CanvasScale(const engine::Node& node) {
    const engine::Screen& screen = engine::App().GetScreen();
    const engine::Affine toScreen = screen.WorldToPixels() * node.PixelTransform();
    // The determinant is the scale of areas, so its root is that of lengths: a node stretched by 2
    // and squeezed by 0.5 counts as 1. The absolute value is for mirrored nodes, whose determinant
    // is negative.
    return std::sqrt(std::abs(toScreen.Determinant())) / screen.Scale();
}

void InspectSizes(const std::string& page, Gallery::Report& report) {
    // A little under the least sizes, for the rounding of transforms.
    constexpr float kSlack = 0.5f;
    for (engine::Text* text : ShownTexts()) {
        const float size = text->ShownSize() * CanvasScale(text->GetNode());
        if (size >= game::ui::kLeastTextSize - kSlack) continue;
        report.small.push_back(fmt::format("{}: {:.0f} px text {}", page, size, text->GetNode().Path()));
    }
    const engine::Screen& screen = engine::App().GetScreen();
    for (engine::TapArea* area : Tappable()) {
        const engine::Vec2 size = screen.WorldToPixels().Bounds(area->WorldBounds()).Size() / screen.Scale();
        // The shorter side decides, so a wide but flat area is reported too.
        if (std::min(size.x, size.y) >= game::ui::kLeastTapSize - kSlack) continue;
        report.small.push_back(
            fmt::format("{}: {:.0f} x {:.0f} px tap area {}", page, size.x, size.y, area->GetNode().Path()));
    }
}

// Reads the running app, so it has to be called while the page's session is alive and still in the
// state that was pictured.
void Inspect(const std::string& page, Gallery::Report& report) {
    for (engine::Text* text : ShownTexts()) {
        if (text->Overflows()) report.overflows.push_back(fmt::format("{}: {}", page, text->Words()));
    }
    InspectSizes(page, report);
    // A page's moments share a session, and with it what is missing.
    AddNew(report.missing, engine::App().GetAssets().Missing());
    for (const char32_t glyph : engine::Fonts::Get().typeface.MissingGlyphs()) {
        // At least four hex digits: 0xE9 becomes U+00E9, while 0x1F600 keeps its five.
        AddNew(report.missing, std::array{fmt::format("glyph U+{:04X}", static_cast<unsigned>(glyph))});
    }
}

/// Names the longest of the straight steps in a lesson's shade, and how many there are.
void InspectShade(const engine::Painter& painter, Session& session, const std::string& page, Gallery::Report& report) {
    const std::vector<ShadeStep> steps = FindShadeSteps(painter, session.Renderer());
    if (steps.empty()) return;
    // Needs the check for an empty list above, as there would be no element to refer to. Among
    // equally long steps the first is named.
    const ShadeStep& longest = *std::ranges::max_element(steps, {}, &ShadeStep::length);
    report.shadeSteps.push_back(fmt::format(
        "{}: {} straight steps in the lesson's shade, the longest by {:.2f} along {} "
        "pixels of the {} from ({}, {})",
        page, steps.size(), longest.jump, longest.length, longest.isAlongRow ? "row" : "column", longest.x, longest.y));
}

}  // namespace

Gallery::Pages::Pages(void (*add)(Gallery&)) {
    Sources().push_back(add);
}

Gallery::Gallery() {
    // Runs what has been registered so far, so a Gallery is to be built after static
    // initialisation, once the Pages objects of all files exist.
    for (const auto add : Sources()) add(*this);
}

void Gallery::AddScript(std::string name, std::string script) {
    Add(std::move(name), [script = std::move(script)](Session& session) { RunScript(session, script); });
}

Gallery::Report Gallery::Photograph(const SessionOptions& options, const std::filesystem::path& folder,
                                    std::string_view filter) const {
    std::vector<const Page*> chosen;
    for (const Page& page : pages) {
        // An empty filter is found in every name and so takes all pages. "level/win" also takes
        // "level/win_piggy".
        if (page.name.find(filter) != std::string::npos) chosen.push_back(&page);
    }
    const int workers = WorkerCount(0);
    const auto photographShare = [&](int worker) {
        Report share;
        // Deals the pages out in turn: of 10 pages and 4 workers, worker 1 takes 1, 5 and 9. A
        // worker whose number is beyond the last page returns an empty report.
        for (size_t i = worker; i < chosen.size(); i += workers) {
            // A page that throws costs only itself: the worker notes it and goes on, and pictures
            // already counted for that page stay counted.
            try {
                Photograph(*chosen[i], options, folder, share);
            } catch (const std::exception& failure) {
                share.failures.push_back(fmt::format("{}: {}", chosen[i]->name, failure.what()));
            }
        }
        return platform::ToJsonText(share);
    };
    Report report;
    // A new field of Report has to be added to this merge as well as to Fields, or it is lost on
    // the way back from the workers.
    for (const std::string& text : RunWorkers(workers, photographShare)) {
        const auto share = platform::FromJsonText<Report>(text);
        report.pictures += share.pictures;
        AddNew(report.missing, share.missing);
        AddNew(report.overflows, share.overflows);
        AddNew(report.covered, share.covered);
        AddNew(report.small, share.small);
        AddNew(report.shadeSteps, share.shadeSteps);
        AddNew(report.failures, share.failures);
    }
    return report;
}

void Gallery::Photograph(const Page& page, const SessionOptions& options, const std::filesystem::path& folder,
                         Report& report) {
    Session session(options);
    session.AllowError("Missing ");  // These are listed in the report instead.
    page.staging(session);
    // An empty function means that the page was added without moments, and its name is the file's.
    // Otherwise the name becomes a folder for the moments, which are reached one after another in
    // the same session.
    if (!page.moments) return Photograph(session, page.name, folder, report);
    for (const Moment& moment : page.moments(session)) {
        moment.reach(session);
        Photograph(session, page.name + "/" + moment.name, folder, report);
    }
}

void Gallery::Photograph(Session& session, const std::string& name, const std::filesystem::path& folder,
                         Report& report) {
    const std::filesystem::path file = folder / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    engine::Painter painter;
    // Drawing fills the painter, which the searches for covered texts and shade steps below then
    // read, so it has to come first.
    platform::SavePng(session.Draw(painter), file);
    ++report.pictures;
    Inspect(name, report);
    for (const CoveredText& text : FindCoveredTexts(painter, session.Renderer())) {
        report.covered.push_back(
            fmt::format("{}: {} under {} ({:.0f}%)", name, text.words, text.coveredBy, 100 * text.share));
    }
    InspectShade(painter, session, name, report);
}

}  // namespace playtest
