/*
 * Runs the whole bake on a small project tree in the temporary folder and inspects the report and
 * the files it leaves. Each test draws room sheets, bakes, and may then change sheets or output
 * and bake again. The cache lies beside the output folder, so it outlives the removal of that
 * folder.
 */
#include "Baker.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <random>

#include "Webp.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class Baker : public testing::Test {
protected:
    // The icon set and the font list are inputs besides the sheets, so both exist here, though
    // empty.
    Baker() {
        writeFile(_root / "node_modules/@iconify-json/game-icons/icons.json", R"({"icons": {}})");
        writeFile(_root / "art/fonts.json", "{}");
    }
    ~Baker() override { fs::remove_all(_root); }

    fs::path sheet(int room) const { return _root / "art/rooms" / (std::to_string(room) + ".svg"); }
    void draw(int room, const std::string& pictures) {
        writeFile(sheet(room), "<svg>" + pictures + "</svg>");
    }
    fs::path baked(const std::string& path) const { return _root / "data/roomAssets" / path; }
    Report bake() const { return bakeAll(_root, _root / "data", Cache(_root / "cache")); }

    // The half unit of width shows how sizes are rounded: 20.5 becomes 21 pixels at 1x and exactly
    // 41 at 2x.
    static std::string disc(const std::string& name, int radius) {
        return "<svg id='" + name + "' width='20.5' height='20'><circle cx='10' cy='10' r='" +
               std::to_string(radius) + "' fill='#fc8'/></svg>";
    }

    // The random suffix keeps test processes that run side by side out of each other's trees.
    fs::path _root = fs::temp_directory_path() / ("bake-" + std::to_string(std::random_device{}()));
};

TEST_F(Baker, RedoesOnlyWhatChanged) {
    draw(1, disc("a", 3) + disc("b", 4));
    draw(2, disc("c", 5));
    draw(3, disc("d", 6));
    // Four discs give four, so a picture counts once although it is baked at two scales.
    EXPECT_EQ(bake().picturesRendered, 4);
    const auto date = fs::last_write_time(baked("2x/2/page0.webp"));

    // Only disc b differs now, so one picture is rendered and only room 1 is packed. Room 2 must
    // keep its file untouched, and room 3 must lose its output along with its sheet.
    draw(1, disc("a", 3) + disc("b", 7));
    fs::remove(sheet(3));
    const Report report = bake();
    EXPECT_EQ(report.picturesRendered, 1);
    EXPECT_EQ(report.foldersPacked, 1);
    EXPECT_EQ(fs::last_write_time(baked("2x/2/page0.webp")), date);
    EXPECT_FALSE(fs::exists(baked("1x/3")) || fs::exists(baked("2x/3")));

    // With the output gone but the cache kept, the files come back without any packing.
    fs::remove_all(_root / "data");
    EXPECT_EQ(bake().foldersPacked, 0);
    EXPECT_TRUE(fs::exists(baked("1x/1/page0.webp")));
}

// Sheet 1 is not well formed, sheet 3 reuses the name a from sheet 2, and sheet 4 repeats an
// attribute. Only room 2 gets a folder.
TEST_F(Baker, AFaultFailsItsOwnFolderAlone) {
    draw(1, "<g>");
    draw(2, disc("a", 3));
    draw(3, disc("a", 4));
    draw(4, "<svg id='b' width='4' height='4'><g x='1' x='2'/></svg>");
    EXPECT_THAT(bake().faults, testing::ElementsAre(HasSubstr("1.svg:1: malformed"),
                                                    HasSubstr("3.svg: the picture a is also in"),
                                                    HasSubstr("4.svg: b: ")));
    for (int room = 1; room <= 4; ++room)
        EXPECT_EQ(fs::exists(baked("2x/" + std::to_string(room))), room == 2) << room;
}

TEST_F(Baker, FilteringFindsNoDarkFringeAtEitherScale) {
    draw(1, disc("a", 6));
    ASSERT_THAT(bake().faults, IsEmpty());
    for (const auto& [folder, width] : {std::pair{"1x/1", 21}, {"2x/1", 41}}) {
        const auto index = nlohmann::json::parse(readFile(baked(folder) / "index.json"));
        const auto& entry = index["pictures"]["a"];
        EXPECT_EQ(entry["w"], width);
        EXPECT_EQ(entry["width"], 20.5);

        const Image page = decodeWebp(readFile(baked(folder) / "page0.webp"));
        // The circle spans 4 to 16 of the 20.5 units, so the left edge is fully transparent and
        // the middle fully opaque.
        const int left = entry["x"], middle = int(entry["y"]) + int(entry["h"]) / 2;
        EXPECT_EQ(page.at(left, middle).a, 0);
        EXPECT_EQ(page.at(left + width / 2, middle).a, 255);
        // Goes one pixel past both sides, into the margin. Transparent pixels must carry the
        // disc's green, 0xCC, as well, since filtering would otherwise mix black into the rim.
        for (int x = left - 1; x <= left + width; ++x)
            EXPECT_NEAR(page.at(x, middle).g, 0xCC, 12) << folder << " at " << x;
    }
}

}  // namespace
}  // namespace bake
