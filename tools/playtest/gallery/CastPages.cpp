/*
 * Registers the gallery's pages of characters: customers in seven moods, the chef in two skins,
 * the pig, and still portraits. Every page starts an empty scene, lays its figures out with LineUp
 * and waits one second before the gallery takes its picture. The animated figures go through
 * Stage, which sets the clip's speed so that this second ends at the wanted moment. The page
 * functions run later than the loops that add them, so they copy the loop's value.
 */
#include "engine/animation/Rig.h"
#include "game/widgets/Widgets.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace game;

/// A clip, and the moment that shows it best.
struct Moment {
    const char* clip;
    // Doubles as the clip's speed in Stage, so 3 plays the clip at three times its normal pace.
    float seconds;
};

constexpr std::array kCustomers{"100", "101", "102", "103", "104", "105",    "106",
                                "107", "108", "109", "110", "111", "310000", "320000"};
constexpr std::array<Moment, 7> kMoods{{{"move", 0.8f},
                                        {"idle", 0.5f},
                                        {"idle_nor", 0.8f},
                                        {"discomfort", 0.5f},
                                        {"frustrating", 0.5f},
                                        {"happy", 0.25f},
                                        {"happy_out", 0.2f}}};
constexpr std::array<Moment, 10> kChefMoments{{{"idle", 0.5f},
                                               {"talk", 0.2f},
                                               {"point", 0.4f},
                                               {"wave", 0.6f},
                                               {"start_lose", 0.5f},
                                               {"start_2card", 0.8f},
                                               {"idle_2card", 0.3f},
                                               {"start_3card", 1.2f},
                                               {"idle_3card", 1.5f},
                                               {"idle_lose", 0.7f}}};
// A clip may come more than once: break is shown at 0.55, 1.5 and 3 seconds, under the same label.
constexpr std::array<Moment, 8> kPigMoments{{{"idle", 0.5f},
                                             {"jumpin", 0.4f},
                                             {"jumpin_x", 0.44f},
                                             {"jumpin_loop", 0.8f},
                                             {"suckindiamond_x", 0.5f},
                                             {"break", 0.55f},
                                             {"break", 1.5f},
                                             {"break", 3}}};

/// Two rows of labelled places on a plain ground.
class LineUp {
public:
    LineUp(Session& session, size_t count) : canvas(session.StartEmpty().AddCanvas("Cast")), columns((count + 1) / 2) {
        canvas.AddChild("Ground").FillScreen().Add<Image>(Color::Hex(0x9fd8d4));
    }

    Node& Next(const std::string& label) {
        // With 8 figures there are 4 columns of 460, so x runs -690, -230, 230, 690, in rows at 90
        // and -440. The count given to the constructor must cover the calls: a ninth figure would
        // start a third row at -970.
        const Vec2 cell{1840 / columns, -530};
        const Vec2 place = Vec2{cell.x / 2 - 920, 90} + cell * Vec2{filled % columns, filled / columns};
        ++filled;
        Node& figure = canvas.AddChild(label).SetPosition(place);
        // After the figure, so that no lean or stumble of it hides its label.
        ui::AddLabel(canvas, label, ui::Outlined(28)).GetNode().SetPosition(place - Vec2{0, 50});
        return figure;
    }

private:
    Node& canvas;
    size_t columns;
    size_t filled = 0;
};

/// Paces the clip so that it reaches its moment after one second.
void Stage(Node& node, std::string_view rig, std::string_view skin, const Moment& moment) {
    node.Add<Rig>(rig, skin).Play(moment.clip).SetTimeScale(moment.seconds);
}

const Gallery::Pages pages([](Gallery& gallery) {
    for (const Moment& mood : kMoods) {
        gallery.Add(fmt::format("cast/customers_{}", mood.clip), [mood](Session& session) {
            LineUp lineUp(session, kCustomers.size());
            for (const char* id : kCustomers)
                Stage(lineUp.Next(id).AddChild("Waist").SetPosition(Vec2{0, 60}), "customer", id, mood);
            // Stage counts on exactly one second here: a wait of 2 would show "move" at 1.6
            // seconds rather than 0.8.
            session.Wait(1);
        });
    }
    for (const char* skin : {"default", "noel"}) {
        gallery.Add(fmt::format("cast/chef_{}", skin), [skin](Session& session) {
            LineUp lineUp(session, kChefMoments.size());
            for (const Moment& moment : kChefMoments)
                Stage(lineUp.Next(moment.clip).SetScale(0.75f), "chef", skin, moment);
            session.Wait(1);
        });
    }
    gallery.Add("cast/pig", [](Session& session) {
        LineUp lineUp(session, kPigMoments.size());
        // Each moment takes the next skin, "1" to "8", so a further moment in the list also needs
        // a skin "9".
        int level = 0;
        for (const Moment& moment : kPigMoments)
            Stage(lineUp.Next(moment.clip).SetScale(0.85f), "pig", std::to_string(++level), moment);
        session.Wait(1);
    });
    gallery.Add("cast/portraits", [](Session& session) {
        std::vector<std::string> names(kCustomers.begin(), kCustomers.end());
        names.emplace_back("chef");
        // Made after the chef joins the list, so that 15 names round up to 8 columns. A count of
        // 14 would give 7, and the chef would fall into a third row.
        LineUp lineUp(session, names.size());
        for (const std::string& name : names) {
            ui::AddIcon(lineUp.Next(name), "cast/portraits/" + name, 224).GetNode().SetPosition(Vec2{0, 100});
        }
        session.Wait(1);
    });
});

}  // namespace
}  // namespace playtest
