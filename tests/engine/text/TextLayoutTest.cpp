/*
 * Checks how marked-up text is decoded, parsed, broken into lines and fitted into a box. Most
 * tests go through the fixture's Make, which parses the markup and lays it out, or through Lines,
 * which turns the result back into one string for each line. Widths are often measured from a
 * sample text instead of written as numbers, so those cases do not depend on the exact size of a
 * glyph.
 */
#include <gmock/gmock.h>

#include "engine/text/GlyphOutline.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "platform/files/Folders.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    TextLayout Make(std::string_view markup, const TextLayout::Request& request) {
        // A layout's lines hold indices into this member, and each call replaces it, so read them
        // before calling Make again.
        text = RichText::Parse(markup, request.fontSize);
        return TextLayout::Make(text, typeface, request);
    }

    std::vector<std::string> Lines(std::string_view markup, float width, bool balance = false) {
        std::vector<std::string> lines;
        const auto at = [&](size_t index) { return text.characters.begin() + static_cast<std::ptrdiff_t>(index); };
        // Make fills text before the lambda reads it. The loop binds a member of the returned
        // layout, which keeps the whole temporary alive until the loop ends.
        for (const TextLayout::Line& line : Make(markup, {.width = width, .balance = balance}).lines) {
            lines.push_back(RichText{{at(line.begin), at(line.end)}}.Words());
        }
        return lines;
    }

    /// A text, what just fits on a line, and the lines it takes.
    struct Case {
        const char* text;
        const char* widest;
        std::vector<std::string> lines;
    };

    Typeface typeface{platform::AssetFolder() / "fonts"};
    RichText text;
};

TEST(Utf8, RoundTripsAndSurvivesBadBytes) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€日😀")), "aé€日😀");
    // A sequence that breaks off, such as E2 82 before y, gives one replacement mark rather than
    // one for each byte, and the letters around it survive.
    EXPECT_EQ(DecodeUtf8("\x80x\xE2\x82y\xC0\xAF\xF0"), U"\uFFFDx\uFFFDy\uFFFD\uFFFD");
}

TEST(RichText, TagsNestAndAnythingElseIsText) {
    // Sizes are relative to the 40 given, so 20 becomes a scale of 0.5. The sprite takes up a
    // character, at index 2, that Words leaves out. The last closing tag has nothing left to close
    // and is dropped.
    const RichText text = RichText::Parse("<color=#102030>a<size=20>b<sprite=ui/coin></size></color>c</color>", 40);
    EXPECT_EQ(text.Words(), "abc");
    EXPECT_EQ(text.characters[1].color, 0x102030FFu);
    EXPECT_EQ(text.characters[1].scale, 0.5f);
    EXPECT_EQ(text.sprites.at(text.characters[2].sprite), "ui/coin");
    EXPECT_EQ(text.characters[3].color, std::nullopt);
    for (const char* plain : {"1 < 2 > 0", "<color=#12>", "<size=big>", "<", "<>"}) {
        EXPECT_EQ(RichText::Parse(plain, 40).Words(), plain);
    }
}

TEST_F(TextLayoutTest, BreaksWhereEachScriptAllows) {
    EXPECT_THAT(Lines("Serve three dishes\n\nnow", 260), ElementsAre("Serve three", "dishes", "", "now"));
    EXPECT_THAT(Lines("Niveau gagné !", 255), ElementsAre("Niveau", "gagné !"));
    // Latin text alone must not open the fallback, so this check stands before the Chinese and
    // Korean lines.
    EXPECT_FALSE(typeface.IsFallbackOpen());
    // Four characters fit, as the second line shows, yet 临 moves down, because the full stop after
    // it may not begin a line.
    EXPECT_THAT(Lines("欢迎光临。请坐", 165), ElementsAre("欢迎光", "临。请坐"));
    EXPECT_THAT(Lines("좋은 아침이에요", 200), ElementsAre("좋은", "아침이에요"));
}

TEST_F(TextLayoutTest, KeepsJapaneseWordsWholeAndMarksWithTheirNeighbours) {
    // Each widest text ends where a break is not allowed, so the layout has to go back to an
    // earlier one. もうちょ fits, but neither っ nor ょ may begin a line, so ちょっと moves down whole.
    const Case cases[] = {
        {"おいしいアイスクリーム", "おいしいアイスク", {"おいしい", "アイスクリーム"}},
        {"金のゴールドパス", "金のゴールド", {"金の", "ゴールドパス"}},
        {"新しいトースター", "新しいトー", {"新しい", "トースター"}},
        {"できた。", "できた", {"でき", "た。"}},
        {"もうちょっと", "もうちょ", {"もう", "ちょっと"}},
        {"はい「メニュー」です", "はい「メニュー", {"はい", "「メニュー」で", "す"}},
        {"スコアは12345点", "スコアは123", {"スコアは", "12345点"}},
        {"今日はＶＩＰの日", "今日はＶ", {"今日は", "ＶＩＰの", "日"}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Lines(test.text, Make(test.widest, {}).width + 1), test.lines) << test.text;
    }
}

TEST_F(TextLayoutTest, BreaksAKatakanaWordOnlyWhenItIsWiderThanALine) {
    const float narrow = Make("アイスク", {}).width + 1;
    EXPECT_FALSE(Make("アイスクリームメーカー", {.width = narrow}).overflows);
    // メ would still fit after リーム, but then the long mark ー would begin the next line.
    EXPECT_THAT(Lines("アイスクリームメーカー", narrow), ElementsAre("アイスク", "リーム", "メーカー"));

    const TextLayout shrunk = Make("アイスクリーム", {.minFontSize = 20, .width = narrow});
    EXPECT_EQ(shrunk.lines.size(), 1u);
    EXPECT_FALSE(shrunk.overflows);
}

TEST_F(TextLayoutTest, CentredJapaneseLinesEndAtPausesAndWordsRatherThanBeEven) {
    const float width = Make("お客さんが待ってるよ。プレイを", {}).width + 1;
    EXPECT_THAT(Lines("お客さんが待ってるよ。プレイをタップ！", width),
                ElementsAre("お客さんが待ってるよ。プレイを", "タップ！"));

    // Even halves would often cut a word: 進行状況はアカウントに保存されます。 has 18 characters, and 9 and 9 would
    // split アカウント, so it breaks into 11 and 7.
    const Case cases[] = {
        {"お客さんが待ってるよ。プレイをタップ！",
         "お客さんが待ってるよ。プレイを",
         {"お客さんが待ってるよ。", "プレイをタップ！"}},
        {"進行状況はアカウントに保存されます。",
         "進行状況はアカウントに",
         {"進行状況はアカウントに", "保存されます。"}},
        {"広告を見ると、ルビーがもらえるよ", "進行状況はアカウントに", {"広告を見ると、", "ルビーがもらえるよ"}},
        {"古い灯台へようこそ", "灯台へようこそ", {"古い灯台へ", "ようこそ"}},
        {"完璧！お皿をタップしてお客さんに出そう。",
         "完璧！お皿をタップしてお",
         {"完璧！お皿をタップして", "お客さんに出そう。"}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Lines(test.text, Make(test.widest, {}).width + 1, true), test.lines) << test.text;
    }
}

TEST_F(TextLayoutTest, ShrinksToTheLargestSizeThatFitsRatherThanCutAWord) {
    const TextLayout fitted = Make("Einstellungen", {.minFontSize = 10, .width = 180, .height = 200});
    EXPECT_EQ(fitted.lines.size(), 1u);
    EXPECT_FALSE(fitted.overflows);
    // One size larger is already too wide without a limit, so the size found is the largest to
    // within one.
    EXPECT_GT(Make("Einstellungen", {.fontSize = fitted.fontSize + 1}).width, 180);

    const TextLayout cut = Make("Einstellungen", {.minFontSize = 38, .width = 180, .height = 200});
    EXPECT_EQ(cut.fontSize, 38);
    EXPECT_TRUE(cut.overflows);
    EXPECT_LE(cut.width, 180);
    // The cut is marked with a hyphen that fits on its line; the last line, and a cut number, have none.
    ASSERT_EQ(cut.lines.size(), 2u);
    EXPECT_GT(cut.lines[0].hyphenPen, 0);
    EXPECT_LT(cut.lines[0].hyphenPen, cut.lines[0].width);
    EXPECT_LT(cut.lines[1].hyphenPen, 0);
    EXPECT_THAT(Lines("Récompense", 120), ElementsAre("Réco", "mpen", "se"));
    for (const TextLayout::Line& line : Make("1234567890123", {.width = 120}).lines) EXPECT_LT(line.hyphenPen, 0);

    EXPECT_TRUE(Make("one two three", {.width = 130, .height = 50}).overflows);
    EXPECT_TRUE(Make("W", {.width = 1}).overflows);
}

TEST_F(TextLayoutTest, BalancingMovesWordsDownButAddsNoLine) {
    const char* title = "Sail with the Puffin Ferry";
    // Index 21 is the F of Ferry and 14 the P of Puffin: filling the first line leaves Ferry
    // alone, and balancing moves Puffin down to it.
    EXPECT_EQ(Make(title, {.width = 400}).lines.at(1).begin, 21u);
    const TextLayout balanced = Make(title, {.width = 400, .balance = true});
    ASSERT_EQ(balanced.lines.size(), 2u);
    EXPECT_EQ(balanced.lines[1].begin, 14u);
}

TEST_F(TextLayoutTest, FitsItsOwnMeasuredSizeAndIsKerned) {
    const TextLayout free = Make("AVA <sprite=x> 12", {.margin = 0.12f});
    EXPECT_FALSE(Make("AVA <sprite=x> 12", {.width = free.width, .height = free.height, .margin = 0.12f}).overflows);
    EXPECT_LT(typeface.Kerning('A', 'V'), 0);
}

TEST_F(TextLayoutTest, ReportsCharactersThatNoFontHas) {
    Make("aỄя日한😀", {});
    EXPECT_THAT(typeface.MissingGlyphs(), ElementsAre(U'😀'));
}

TEST_F(TextLayoutTest, GlyphsStandOnTheBaselineAndOutlinesSurroundThem) {
    for (const char32_t code : {U'E', U'Ễ'}) {
        const platform::GlyphBitmap glyph = typeface.Rasterize(code, 60);
        // With top counted up from the baseline, a top equal to the height puts the lowest row
        // right on it.
        EXPECT_EQ(glyph.top, glyph.height);
    }
    // A radius of 3 around one pixel gives 3 + 1 + 3 = 7 columns. The middle of the top row is 3
    // away and covered; its corner, about 4.2 away, is not.
    const platform::GlyphBitmap disc = GlyphOutline({1, 1, 0, 1, {255}}, 3);
    ASSERT_EQ(disc.width, 7);
    EXPECT_EQ(disc.left, -3);
    EXPECT_EQ(disc.coverage[3], 255);
    EXPECT_EQ(disc.coverage[0], 0);
}

}  // namespace
}  // namespace engine
