/*
 * Checks texts as components: when they are laid out, where their corners fall on the screen, and
 * how they follow the language. The first tests paint into a recording renderer and read back the
 * corners and the layout count. The later ones check the text tables themselves, down to the keys,
 * places and glyphs of each language.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Painter.h"
#include "engine/text/Fonts.h"
#include "engine/text/Text.h"
#include "engine/text/TextTable.h"
#include "platform/Preferences.h"
#include "playtest/RecordingRenderer.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public support::EngineFixture {
protected:
    // Members of this class are destroyed before those of the base, so without the reset the app
    // would outlive the painter and the renderer.
    ~TextTest() override { app.reset(); }

    void Paint() {
        Step();
        painter.Paint(renderer);
    }

    playtest::RecordingRenderer renderer;
    Painter painter;
};

TEST_F(TextTest, IsLaidOutOnlyWhenNeededAndChanged) {
    Text& text = root->AddChild("Score").Add<Text>("12", TextStyle{.outlineColor = Color::Hex(0)});
    // Stepping without painting must not even open the typeface.
    Step(3);
    EXPECT_FALSE(Fonts::Get().typeface.IsOpen());

    Paint();
    // The number 12 reads the same as the text already there, and moving or scaling the node
    // leaves its layout alone.
    text.SetText(12).SetFontSize(40).GetNode().SetPosition(Vec2{1, 1}).SetScale(1.1f);
    Paint();
    EXPECT_EQ(Fonts::Get().layoutCount, 1u);
    EXPECT_EQ(painter.BatchCount(), 1u);
    // Two digits, each drawn once as outline and once as fill, with four corners each.
    EXPECT_EQ(renderer.corners.size(), 2u * 2 * 4);

    text.SetText(345);
    Paint();
    EXPECT_EQ(Fonts::Get().layoutCount, 2u);
    EXPECT_EQ(renderer.corners.size(), 3u * 2 * 4);
}

TEST_F(TextTest, AtRestEachTexelLiesOnOneDisplayPixel) {
    root->AddChild("Label").SetPosition(Vec2{0.123, 0.456}).SetScale(0.8f).Add<Text>("Hg");
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{3000, 2000}}) {
        app->SetScreenPixels(screen);
        Paint();
        Paint();
        const auto& corners = renderer.corners;
        // u runs over a texture 1024 texels wide, so this compares the width in pixels with the
        // width in texels.
        EXPECT_NEAR(corners[1].x - corners[0].x, (corners[1].u - corners[0].u) * 1024, 0.01);
        for (const platform::Vertex& corner : corners) {
            EXPECT_NEAR(corner.x, std::round(corner.x), 0.01);
            EXPECT_NEAR(corner.y, std::round(corner.y), 0.01);
        }
    }
}

TEST_F(TextTest, KeyedTextsFollowTheLanguage) {
    // This node is inactive, and its text has to follow the language even so. The other text lost
    // its key when SetText gave it words.
    Text& keyed = root->AddChild("Keyed", false).Add<Text>(Loc("ad.continue"));
    Text& literal = root->AddChild("Literal").Add<Text>(Loc("ad.label")).SetText("Pearl");
    EXPECT_EQ(keyed.Words(), "Continue");

    EXPECT_TRUE(Localization::SetLanguage("Espanol"));
    EXPECT_FALSE(Localization::SetLanguage("Elvish"));
    EXPECT_EQ(Localization::Current().code, "ES");
    EXPECT_EQ(keyed.Words(), "Continuar");
    EXPECT_EQ(literal.Words(), "Pearl");

    Prefs().SetString(Localization::kPreference, "KR");
    Restart();
    EXPECT_EQ(Localization::Current().name, "Korean");
}

TEST_F(TextTest, NumbersTakeTheLanguagesDecimalMark) {
    for (const auto& [language, shown] : {std::pair{"EN", "3.2"}, {"DE", "3,2"}, {"RU", "3,2"}, {"JP", "3.2"}}) {
        Localization::SetLanguage(language);
        EXPECT_EQ(Localization::Decimal(3.2f), shown) << language;
        EXPECT_EQ(Localization::Decimal(12), "12") << language;
    }
}

TEST_F(TextTest, AMissingKeyIsReportedOnce) {
    EXPECT_EQ(Localization::Get("no.such.key"), "no.such.key");
    Localization::Get("no.such.key");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no.such.key")));
}

TEST_F(TextTest, ADamagedTableNamesItsLines) {
    // The value begins after the first equals sign, a written \n becomes a line break, and the
    // carriage return is dropped. The empty line is no error; the third has no equals sign, and
    // the fourth repeats a, whose first value stays.
    const TextTable table = ParseTextTable("a = x = y\\nz\r\n\nbroken\na = again\n", "XX.txt");
    EXPECT_EQ(table, (TextTable{{"a", "x = y\nz"}}));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("XX.txt:3"), HasSubstr("XX.txt:4")));
    // A filled-in value is not searched again, so the {1} that replaces {0} stays. {2} has no
    // value and is left as it is.
    EXPECT_EQ(FillPlaces("{1}{0} {2} {x} {", std::vector<std::string>{"{1}", "b"}), "b{1} {2} {x} {");
}

// Lists the digits in ascending order, once each, so a translation may reorder or repeat its
// places.
std::string Places(const std::string& text) {
    std::string places;
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (text.find(std::string{'{', digit, '}'}) != std::string::npos) places += digit;
    }
    return places;
}

TEST_F(TextTest, EveryLanguageHasEveryTextAndEveryGlyph) {
    const auto read = [](std::string_view code) {
        const std::string file = fmt::format("text/{}.txt", code);
        return ParseTextTable(App().GetAssets().ReadText(file).value(), file);
    };
    const TextTable english = read("EN");
    Typeface& typeface = Fonts::Get().typeface;
    for (const Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.code);
        // Not const, because table[key] below adds an empty text for a key that is lacking, which
        // the comparison of places then sees.
        TextTable table = read(language.code);
        for (const auto& [key, text] : english) {
            EXPECT_TRUE(table.contains(key)) << language.code << " lacks " << key;
            EXPECT_EQ(Places(table[key]), Places(text)) << language.code << " " << key;
        }
        for (const auto& [key, text] : table) {
            EXPECT_TRUE(english.contains(key)) << "EN lacks " << key;
            // The language's own name is appended so that its glyphs are checked too.
            for (const auto& character : RichText::Plain(text + std::string(language.nativeName)).characters) {
                EXPECT_TRUE(character.code == '\n' || typeface.Covers(character.code)) << language.code << " " << key;
            }
        }
    }
}

}  // namespace
}  // namespace engine
