/*
 * Exercises the interface helpers in a running engine and checks what a player would see or touch.
 * The widget tests build on a canvas from the fixture, let frames pass with Run or Step so that
 * layout, counting and effects can settle, and then read back sizes, texts, rectangles or tap
 * counts. The formatting tests need no widgets: they walk tables of language, amount and expected
 * text. The language is set through a static call, so those loops set it anew before they format
 * anything.
 */
#include "game/config/ItemType.h"
#include "game/frame/AudioController.h"
#include "game/widgets/Widgets.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class WidgetsTest : public support::EngineFixture {
protected:
    // This initializer runs before SetUp, so `root` must already exist once the base class is
    // constructed.
    Ref<Node> canvas = root->AddCanvas("Canvas");
};

TEST_F(WidgetsTest, TheTutorialMaskLetsTapsThroughOnlyInItsHole) {
    int below = 0;
    int onMask = 0;
    // The tap area fills the canvas and is added before the mask, so `below` counts just the taps
    // that the mask lets through.
    ui::AddBox(*canvas, kCanvasSize).Add<TapArea>().clicked.Connect(root, [&] { ++below; });
    ui::TutorialMask& mask = ui::AddTutorialMask(*canvas).SetHole({2, 1}, {200, 200});
    mask.clicked.Connect(root, [&] { ++onMask; });

    // The point is 0.9 from the hole's centre on both axes, about 1.27 away in a straight line.
    // The mask keeps this tap although it lets the centre through, which gives one tap below and
    // two on the mask.
    const Vec2 corner{2.9, 1.9};
    for (const Vec2 point : {Vec2{2, 1}, corner, Vec2{-3, 0}}) Tap(point);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(onMask, 2);

    Node& target = ui::AddBox(*canvas, {200, 200});
    mask.Follow(target);
    // The target moves after Follow, so the hole has to keep up with it. The same corner now
    // passes: a followed box opens up to its corners.
    target.SetPosition(Vec2{200, 100});
    Tap(corner);
    EXPECT_EQ(below, 2);

    mask.SetPassesTaps(false);
    Tap(corner);
    EXPECT_EQ(onMask, 3);
}

TEST_F(WidgetsTest, TheLabelsOfARowShareTheSizeOfTheOneThatShrankMost) {
    Node& row = ui::EvenLabelSizes(ui::AddRow(*canvas, 20));
    std::vector<Text*> labels;
    for (const char* words : {"Mail", "Confidentialité et conditions", "News"})
        labels.push_back(&ui::AddButton(row, words, words, {}, {.size = {400, 108}}).Label());
    // Reads the sizes afresh at each call, since they are compared both before and after the text
    // changes.
    const auto sizes = [&labels] {
        std::vector<float> shown;
        shown.reserve(labels.size());
        for (Text* label : labels) shown.push_back(label->ShownSize());
        return shown;
    };
    Run(0.2f);
    // The size that the labels start from: 0.42 of the button's height of 108, or 45.36.
    const float made = 0.42f * 108;
    const std::vector<float> even = sizes();
    // The long label must really have shrunk, to under 41.36; otherwise three untouched labels
    // would pass as even.
    EXPECT_LT(even[1], made - 4);
    EXPECT_NEAR(even[0], even[1], 0.5f);
    EXPECT_NEAR(even[2], even[1], 0.5f);

    // Shorter words fit again at the size that the labels were made with.
    labels[1]->SetText("Privacy");
    Run(0.2f);
    for (const float size : sizes()) EXPECT_NEAR(size, made, 0.5f);
}

TEST_F(WidgetsTest, ACounterEndsExactlyOnItsLatestAmount) {
    ui::Counter& counter = ui::AddCounter(*canvas, "Gold", "icons/gold");
    counter.CountTo(500);
    Run(0.2f);
    // The target changes while the first count may still be running. Near two thousand million a
    // float moves in steps of 128, so a count that ended on a float would lose the final 1.
    counter.CountTo(2'000'000'001);
    Run(1);
    EXPECT_EQ(counter.Label().GetText(), "2000000001");
}

TEST_F(WidgetsTest, DurationsReadAsAClockOrInTheLanguagesDaysAndHours) {
    // Negative time reads as zero and fractions are cut, not rounded: 59.9 gives 00:59. 18420 is 5
    // * 3600 + 7 * 60, hence 05:07:00. The form changes at exactly 86400, so 86399 is still a
    // clock.
    const std::tuple<const char*, double, const char*> cases[] = {{"EN", -5, "00:00"},
                                                                  {"EN", 59.9, "00:59"},
                                                                  {"EN", 3599, "59:59"},
                                                                  {"EN", 18420, "05:07:00"},
                                                                  {"EN", 86399, "23:59:59"},
                                                                  {"EN", 86400, "1d 0h"},
                                                                  {"EN", 2 * 86400 + 18000, "2d 5h"},
                                                                  {"DE", 86400, "1T 0h"},
                                                                  {"RU", 2 * 86400 + 18000, "2д 5ч"},
                                                                  {"JP", 2 * 86400 + 25200, "2日7時間"},
                                                                  {"JP", 86399, "23:59:59"}};
    for (const auto& [language, seconds, text] : cases) {
        Localization::SetLanguage(language);
        EXPECT_EQ(ui::FormatDuration(seconds), text) << language << " " << seconds;
    }
}

TEST_F(WidgetsTest, TimesInWordsHideEmptyHoursAndCountDaysAsTheClocksDo) {
    // 5504442 is 63 days of 86400 and 61242 seconds over, which is 17 hours; the last 42 seconds
    // are dropped. Japanese leaves out the seconds even below a day.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"EN", -5, "0m 0s"},          {"EN", 3599.9, "59m 59s"},    {"EN", 3600, "1h 0m 0s"},
        {"EN", 86399, "23h 59m 59s"}, {"EN", 5504442, "63d 17h"},   {"IT", 5504442, "63g 17h"},
        {"JP", 86399, "23時間59分"},  {"VN", 90000, "1 ngày 1 giờ"}};
    for (const auto& [language, seconds, text] : cases) {
        Localization::SetLanguage(language);
        EXPECT_EQ(ui::FormatTimeLeft(seconds), text) << language << " " << seconds;
        // From one day up, both formatters must give the same text.
        if (seconds >= 86400) EXPECT_EQ(ui::FormatTimeLeft(seconds), ui::FormatDuration(seconds)) << language;
    }
}

TEST_F(WidgetsTest, UnitsAreTheLanguagesAndStayApartWhereItsWordsAre) {
    using enum ui::TimeUnit;
    struct Case {
        const char* language = nullptr;
        // The braces in `cases` make arrays that live as long as `cases` does; a Case copied to
        // outlive it would point at nothing.
        std::initializer_list<ui::UnitAmount> parts;
        const char* gap = nullptr;
        bool padded = false;
        const char* text = nullptr;
    };
    // Padding gives two digits, and -3 reads as 0. Vietnamese, Japanese and Korean show just the
    // first two of three parts. Japanese drops a blank gap but keeps a colon, while Vietnamese
    // keeps its own space even where the gap is empty.
    const Case cases[] = {
        {"EN", {{kHours, 5}, {kMinutes, 7}}, "", true, "05h07m"},
        {"VN", {{kHours, 5}, {kMinutes, 7}}, "", true, "05 giờ 07 phút"},
        {"JP", {{kHours, 5}, {kMinutes, 7}}, "", true, "05時間07分"},
        {"EN", {{kHours, 12}, {kMinutes, 0}, {kSeconds, 22}}, ":", false, "12h:0m:22s"},
        {"VN", {{kDays, 12}, {kHours, 0}, {kMinutes, 22}}, ":", false, "12 ngày: 0 giờ"},
        {"RU", {{kMinutes, -3}, {kSeconds, 0}}, " ", false, "0мин 0с"},
        {"RU", {{kDays, 1}, {kHours, 23}, {kMinutes, 9}}, "", true, "01д23ч09мин"},
        {"DE", {{kHours, 47}, {kMinutes, 59}, {kSeconds, 32}}, " ", false, "47h 59min 32s"},
        {"JP", {{kHours, 47}, {kMinutes, 59}, {kSeconds, 32}}, " ", false, "47時間59分"},
        {"KR", {{kHours, 47}, {kMinutes, 59}, {kSeconds, 32}}, " ", false, "47시간 59분"},
        {"JP", {{kHours, 12}, {kMinutes, 0}, {kSeconds, 22}}, ":", false, "12時間:0分"},
    };
    for (const Case& test : cases) {
        Localization::SetLanguage(test.language);
        EXPECT_EQ(ui::FormatUnits(test.parts, test.gap, test.padded), test.text) << test.language;
    }
}

TEST_F(WidgetsTest, EveryRewardHasAPictureAndTexts) {
    using namespace ItemType;
    using namespace RewardId;
    // An id listed to check that a look without an entry of its own still has a picture and texts.
    constexpr int kUnknown = 7;
    for (const int id :
         {Anti_OverCook, Double_Coin, Instant_Cook, AutoServe, Pudding, IceCream, Add_Customers, Add_Seconds,
          Second_Chance, kGold, kRuby, kUnlimitedEnergy, kEnergyCap, kFirstSkin, kSecondSkin, kUnknown}) {
        const ItemLook look(id);
        // The picture is asked for by amount, so a negative, a single, a middling and a huge one
        // must all find a sprite.
        for (const int amount : {-1, 1, 500, 1'000'000}) EXPECT_TRUE(HasSprite(look.Picture(amount))) << id;
        EXPECT_TRUE(Localization::Has(look.Name().key) && Localization::Has(look.Description().key)) << id;
    }
}

TEST_F(WidgetsTest, ALabelShrinksToFitItsBoxButNeverBelowTheLeastSize) {
    for (const TextStyle& style : {ui::kTitle, ui::kBody, ui::kNote}) {
        // Made without a box, this label gives the unshrunk width and height that the narrowed
        // ones are measured against.
        Text& natural = ui::AddLabel(*canvas, "Watching", style);
        Step();
        const float width = natural.PreferredSize().x;
        // Narrowed to a share of its width, a word must shrink by that share to stay on one line.
        for (const float share : {0.95f, 0.5f}) {
            Text& label = ui::AddLabel(*canvas, "Watching", style, {width * share, 0});
            Step();
            // A style of size 40 at a share of 0.5 would need size 20, so it fits only if the
            // least size is no more than that. Below it the label must overflow instead of
            // shrinking further.
            const bool fits = style.size * share >= ui::kLeastTextSize;
            EXPECT_EQ(label.Overflows(), !fits) << style.size << " at " << share;
            EXPECT_GE(label.PreferredSize().y, ui::kLeastTextSize * style.lineHeight) << style.size << " at " << share;
            if (fits) EXPECT_LT(label.PreferredSize().y, natural.PreferredSize().y) << style.size;
        }
    }
}

TEST_F(WidgetsTest, EffectsClearThemselvesAwayWhileTheGameIsFrozen) {
    // With the scale at zero, only effects that run on unscaled time can finish and remove
    // themselves.
    Time::SetScale(0);
    bool landed = false;
    ui::FlyIn({.sprite = "icons/gold", .to = {5, 4}}, root, [&] { landed = true; });
    ui::ThrowConfetti();
    ui::BurstSparkles({});
    ui::FloatText({}, "+5");
    ui::ShowToast("Saved");
    ui::ShowTooltip(*canvas, "A hint");
    // Five seconds must outlast the longest effect, or its node would still be on one of the two
    // canvases.
    Run(5);
    EXPECT_TRUE(landed);
    EXPECT_THAT(ui::EffectsCanvas().Children(), testing::IsEmpty());
    EXPECT_THAT(ui::FlightsCanvas().Children(), testing::IsEmpty());
}

TEST_F(WidgetsTest, ATooltipStandsAboveItsTargetUnlessItIsAskedToStandBelow) {
    const Node& target = ui::AddBox(*canvas, {200, 100});
    const Rect area = target.WorldRect();
    for (const auto& [place, isAbove] : {std::pair{ui::TipPlace::Auto, true}, std::pair{ui::TipPlace::Below, false}}) {
        const ui::Labelled tip = ui::ShowTooltip(target, "A hint", 480, place);
        Run(0.5f);
        const Rect bubble = tip.node.WorldRect();
        // World y grows upwards. The bubble must lie wholly on one side, so one that overlaps its
        // target fails in either round.
        EXPECT_EQ(bubble.min.y >= area.max.y, isAbove);
        EXPECT_EQ(bubble.max.y <= area.min.y, !isAbove);
    }
}

TEST_F(WidgetsTest, AnAudioSwitchStartsOnAndIsKeptAcrossRuns) {
    ui::AddSwitch(*canvas, "Music", AudioController::Music(), AudioController::SetMusic);
    Tap({});
    Restart();
    // A single tap flips the switch, so finding it off after the restart shows both that it began
    // on and that the change was saved.
    EXPECT_FALSE(AudioController::Music());
    // The other two settings must not change along with the music.
    EXPECT_TRUE(AudioController::SFX() && AudioController::Vibration());
}

}  // namespace
}  // namespace game
