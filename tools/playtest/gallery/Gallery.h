#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/Session.h"
#include "playtest/script/Script.h"

namespace playtest {

/// Pictures of everything the game can show, for people to look through, checked for missing assets, texts that do
/// not fit, and texts and tap areas that are too small. Each page has a session of its own and is photographed as it
/// leaves it.
class Gallery {
public:
    using Staging = std::function<void(Session& session)>;
    /// A further state of a page, with the way there from the one before.
    struct Moment {
        std::string name;
        std::function<void(Session& session)> reach;
    };
    /// The further states worth a picture that a page's staging leads to, which only the running game can tell.
    using Moments = std::function<std::vector<Moment>(Session& session)>;

    /// Adds a file's pages at start-up: `const Gallery::Pages pages([](Gallery& gallery) { gallery.Add(...); });`
    struct Pages {
        explicit Pages(void (*add)(Gallery& gallery));
    };

    struct Report {
        int pictures = 0;
        std::vector<std::string> missing;
        std::vector<std::string> overflows;
        /// Texts that something drawn over them hides in part.
        std::vector<std::string> covered;
        /// Texts and tap areas below the least sizes of the look, on the 1920 canvas.
        std::vector<std::string> small;
        /// Straight lines along which a lesson's shade steps, where it should change only with the distance from its
        /// light.
        std::vector<std::string> shadeSteps;
        std::vector<std::string> failures;

        void Fields(auto& field) {
            field("pictures", pictures);
            field("missing", missing);
            field("overflows", overflows);
            field("covered", covered);
            field("small", small);
            field("shade_steps", shadeSteps);
            field("failures", failures);
        }
    };

    Gallery();

    /// The name becomes the file's: "level/win" is level/win.png.
    void Add(std::string name, Staging staging) { pages.push_back({std::move(name), std::move(staging), {}}); }
    /// A page, and after it each of its moments, which is pictured as "name/moment".
    void Add(std::string name, Staging staging, Moments moments) {
        pages.push_back({std::move(name), std::move(staging), std::move(moments)});
    }
    /// A page staged by a playtest script.
    void AddScript(std::string name, std::string script);

    /// Takes the pages whose names contain `filter`.
    Report Photograph(const SessionOptions& options, const std::filesystem::path& folder,
                      std::string_view filter) const;

private:
    struct Page {
        std::string name;
        Staging staging;
        Moments moments;
    };

    static void Photograph(const Page& page, const SessionOptions& options, const std::filesystem::path& folder,
                           Report& report);
    static void Photograph(Session& session, const std::string& name, const std::filesystem::path& folder,
                           Report& report);

    std::vector<Page> pages;
};

}  // namespace playtest
