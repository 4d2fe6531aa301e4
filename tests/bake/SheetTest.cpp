/*
 * Tests how a picture in a sheet gathers what it refers to: paints, styles, parts of the sheet or
 * the kit, and icons. Some tests render the picture and read a pixel, others compare its raster
 * key, and the rest expect an error with a precise message. Most build on the same kit, so its ids
 * and colours matter to several tests.
 */
#include "Sheet.h"

#include <gmock/gmock.h>

#include "Render.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The wall leads through slab to the red paint, and niche refers to a part inside itself. The
// broken part is harmless until a picture uses it. The style holds a comment that looks like a
// rule, a list of selectors and a quoted url, which the parser has to cope with.
constexpr const char* KIT = R"svg(
    <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
    <linearGradient id="blue"><stop stop-color="#00f"/></linearGradient>
    <rect id="slab" width="4" height="4" fill="url(#paint)"/>
    <g id="wall"><use href="#slab"/></g>
    <g id="niche"><rect id="back" width="4" height="4" fill="#f00"/><use href="#back"/></g>
    <use id="broken" href="#lost"/>
    <style>/* .a { } */ .other, .cold { fill: url('#blue') }</style>)svg";

// The icon fills its whole 512 square with currentColor, so the colour seen is the one asked for
// where it is used.
Kit kitOf(const std::string& defs) {
    Kit kit;
    kit.add("kit.svg", "<svg><defs>" + defs + "</defs></svg>");
    kit.addIcons("icons.json", R"({"icons": {"block":
        {"body": "<path fill=\"currentColor\" d=\"M0 0h512v512H0z\"/>"}}})");
    return kit;
}

// Lies away from the sheet's origin, so a picture drawn without shifting it to its own origin
// would miss the sampled pixel.
std::string box(const std::string& name, const std::string& content) {
    return "<svg id='" + name + "' x='40' y='8' width='4' height='4'>" + content + "</svg>";
}

// The picture whose name comes first.
Picture pictureOf(const std::string& sheet, const std::string& kit = KIT) {
    return Sheet("room.svg", "<svg>" + sheet + "</svg>", kitOf(kit)).pictures().at(0);
}

TEST(Sheet, APictureIsDrawnWithWhatItRefersTo) {
    const std::string greenPaint =
        "<defs><linearGradient id='paint'><stop stop-color='#0f0'/></linearGradient></defs>";
    const std::string greenBack = "<rect id='back' width='4' height='4' fill='#0f0'/>";
    // The colours tell which definition won. The kit is red, so green proves that the sheet's own
    // paint or back took precedence. The picture named wall must still come out red: its #wall
    // means the kit's part and not the picture itself.
    const struct {
        const char* what;
        std::string sheet;
        int colour;
    } cases[] = {
        {"a chain through the kit", box("a", "<use href='#wall'/>"), 0xFF0000},
        {"the sheet before the kit", greenPaint + box("a", "<use href='#wall'/>"), 0x00FF00},
        {"the sheet before an id inside a kit part", box("a", greenBack + "<use href='#niche'/>"),
         0x00FF00},
        {"a part of another picture", box("a", "<use href='#back'/>") + box("b", greenBack),
         0x00FF00},
        {"the kit before a picture's name", box("wall", "<use href='#wall'/>"), 0xFF0000},
        {"a style's paint", box("a", "<rect class='big cold' width='4' height='4'/>"), 0x0000FF},
        {"an icon", box("a", "<use href='#icon-block' width='4' height='4' fill='#0ff'/>"),
         0x00FFFF},
    };
    for (const auto& [what, sheet, colour] : cases) {
        const Pixel pixel = render(pictureOf(sheet)).at(4, 4);
        // Packs the channels as 0xRRGGBB, so red 255 alone gives 0xFF0000.
        EXPECT_EQ(pixel.r << 16 | pixel.g << 8 | pixel.b, colour) << what;
    }
}

TEST(Sheet, OnlyWhatAPictureUsesDecidesWhetherItIsRenderedAgain) {
    const std::string sheet = box("a", "<use href='#wall'/>"), kit = KIT;
    const std::string key = rasterKey(pictureOf(sheet));
    // Neither another picture with its kit part, nor a new part and a rule that match nothing in
    // a, may alter the key.
    EXPECT_EQ(rasterKey(pictureOf(sheet + box("b", "<use href='#niche'/>"))), key);
    EXPECT_EQ(rasterKey(pictureOf(sheet, "<g id='new'/><style>.new{fill:red}</style>" + kit)), key);
    // The rect rule does reach a, through wall and slab.
    EXPECT_NE(rasterKey(pictureOf(sheet, kit + "<style>rect{opacity:.5}</style>")), key);
    // The first "f00" is the stop of the red paint, three references away from the picture.
    EXPECT_NE(rasterKey(pictureOf(sheet, std::string(kit).replace(kit.find("f00"), 3, "e00"))),
              key);
}

TEST(Sheet, AFaultNamesItsFileAndId) {
    const std::pair<std::string, const char*> cases[] = {
        {"\n<g>\n</path>", "room.svg:3: malformed XML"},
        {box("a", "<g filter='url(#haze)'/>"), "room.svg: unknown #haze in a"},
        {box("a", "<use href='#icon-yeti'/>"), "room.svg: unknown icon #icon-yeti in a"},
        {box("a", "<use href='#broken'/>"), "room.svg: unknown #lost in broken of kit.svg"},
        {box("a", "") + box("a", ""), "room.svg: #a is defined twice"},
        {"<svg id='a' width='4.2' height='4'/>", "room.svg: a: width and height"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { pictureOf(fault.first); }, ThrowsMessage<Error>(HasSubstr(fault.second)));
    // An id must be unique across all files of a kit.
    EXPECT_THAT([] { kitOf(KIT).add("more.svg", "<svg><g id='wall'/></svg>"); },
                ThrowsMessage<Error>(HasSubstr("more.svg: #wall is already defined in kit.svg")));
}

}  // namespace
}  // namespace bake
