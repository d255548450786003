/*
 * Bakes small SVG sheets, packs rectangles and pastes a bitmap, and checks the results down to
 * single pixels. The sheet tests go through Bake, which writes a palette, a second sheet to borrow
 * from and the sheet under test; the other two build their input in memory.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "bake/Packer.h"
#include "bake/Sprite.h"
#include "platform/files/Folders.h"

namespace bake {
namespace {

using testing::FieldsAre;

// The folder lasts only for this call, so rendering has to be over when it returns. An exception
// from the renderer passes through to the caller, which the test of faults relies on.
std::vector<Sprite> Bake(const std::string& content, const std::string& rootAttributes = {}) {
    const platform::TempFolder folder;
    std::ofstream(folder.Path() / "palette.svg")
        << "<svg><linearGradient id='gold'><stop stop-color='#fc0'/></linearGradient>"
           "<filter id='blur' x='-9' y='-9' width='19' height='19'><feGaussianBlur stdDeviation='15'/></filter></svg>";
    std::ofstream(folder.Path() / "other.svg") << "<svg><g id='lent'><rect width='4' height='6'/></g></svg>";
    std::ofstream(folder.Path() / "sheet.svg") << "<svg " << rootAttributes << ">" << content << "</svg>";
    return RenderSprites(Sheet(folder.Path() / "sheet.svg", folder.Path() / "palette.svg"));
}

TEST(BakeTest, EachSpriteIsDrawnAloneAboutItsOriginAndTrimmedOrBoxed) {
    const std::vector<Sprite> sprites = Bake(R"svg(
        <g id="gold" transform="translate(500 0)"><rect x="-10" y="-30" width="20" height="10" fill="url(#gold)"/></g>
        <g id="boxed" data-box="-20 -40 40 40" data-slice="1 2 3 4" data-density="0.5"><use href="#gold"/></g>
        <g id="borrower"><use href="#lent"/></g>
        <g id="glow"><rect width="40" height="40" filter="url(#blur)"/></g>)svg",
                                             "data-scale='2' data-include='other.svg'");
    // The scale of 2 turns the rectangle -10 -30 20 10 into these bounds, and the group's own
    // shift by 500 leaves no trace in them.
    EXPECT_THAT(sprites[0].bounds, FieldsAre(-20, -60, 40, 20));
    EXPECT_EQ(sprites[0].bitmap.At(0, 0), 0xffffcc00);
    EXPECT_THAT(sprites[1].bounds, FieldsAre(-40, -80, 80, 80));
    // The box is 80 wide after scaling, and a density of 0.5 stores it in 40 pixels; the bounds
    // keep the full size.
    EXPECT_EQ(sprites[1].bitmap.width, 40);
    EXPECT_EQ(sprites[1].slice, (Four{2, 4, 6, 8}));
    EXPECT_THAT(sprites[2].bounds, FieldsAre(0, 0, 8, 12));
    // The square starts at 0, and two deviations of 15 at scale 2 make 60, so the blur has to
    // reach further left than that.
    EXPECT_LT(sprites[3].bounds.x, -60) << "the blur was cut off";
}

TEST(BakeTest, FaultsAreNamed) {
    for (const auto& fault : std::vector<std::pair<std::string, std::string>>{
             {"<g id='a'/>", R"(sprite "a": it has no ink)"},
             {"<g id='a'><use href='#b'/></g>", R"(sprite "a": #b is not defined)"},
             {"<g id='a' data-box='1 2'/>", "data-box needs four numbers"},
             {"<g id='a'/><g id='a'/>", "two sprites"},
             {"\n<g id='a'>", "sheet.svg line 2"}}) {
        EXPECT_THAT([&] { Bake(fault.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault.second)));
    }
}

TEST(BakeTest, ColourIsStraightenedBledAndExtruded) {
    Bitmap sprite(2, 1), page(6, 5);
    // Half-clear red with its colour multiplied by alpha: 0x80 of 0x80 straightens to 0xff. The
    // second pixel stays wholly clear.
    sprite.At(0, 0) = 0x80800000;
    sprite.StraightenAlpha();
    // Two pixels of border around a 2 x 1 sprite fill the 6 x 5 page exactly, so both corners
    // checked below are border. The last one repeats the clear pixel, which took on its
    // neighbour's red but kept an alpha of 0.
    page.Paste(sprite, 2, 2, 2);
    EXPECT_EQ(page.At(0, 0), 0x80ff0000);
    EXPECT_EQ(page.At(5, 4), 0x00ff0000u);
}

TEST(BakeTest, PackingPlacesEverythingOnceWithoutOverlapAndSpillsOntoMorePages) {
    constexpr int kItems = 80;
    std::vector<PackedItem> items;
    items.reserve(kItems);
    // The remainders spread the sizes between 5 and 94 in width and 5 and 74 in height, the same
    // on every run.
    for (int i = 0; i < kItems; ++i) items.push_back({items.size(), {0, 0, 5 + i * 37 % 90, 5 + i * 53 % 70}});
    std::vector<int> placings(items.size());
    const std::vector<PackedPage> pages = Pack(items, 256);
    for (const PackedPage& page : pages) {
        ASSERT_LE(std::max(page.width, page.height), 256);
        Bitmap cover(page.width, page.height);
        for (const auto& [index, rect] : page.items) {
            ++placings[index];
            // Has to hold before the loop below, which would otherwise count outside the cover.
            ASSERT_TRUE(rect.x + rect.width <= page.width && rect.y + rect.height <= page.height);
            for (int i = 0; i < rect.width * rect.height; ++i)
                ++cover.At(rect.x + i % rect.width, rect.y + i / rect.width);
        }
        // Each pixel counts the items lying on it, so a maximum of 1 means that none overlap and
        // that the page is not empty.
        EXPECT_EQ(*std::max_element(cover.pixels.begin(), cover.pixels.end()), 1u);
    }
    EXPECT_THAT(placings, testing::Each(1));
    EXPECT_GT(pages.size(), 1u);
}

}  // namespace
}  // namespace bake
