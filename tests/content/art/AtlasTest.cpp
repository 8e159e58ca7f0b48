/*
 * Writes small SVG files to a temporary folder, packs them with Atlas::Pack and checks the index,
 * the placing and single pixels of the result. Pictures come out at twice their nominal size, with
 * smaller copies of some and a built-in white square added. Bad files have to be refused with
 * their name and a reason.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "content/art/Atlas.hpp"
#include "content/common/ContentError.hpp"

namespace orvalin::content {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AtlasTest : public testing::Test {
protected:
    ~AtlasTest() override { fs::remove_all(_folder); }

    void Draw(const std::string& name, const std::string& attributes, const std::string& body) {
        const fs::path file = _folder / (name + ".svg");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' " << attributes << ">" << body << "</svg>";
    }

    // The name holds the process id, so test processes running at once do not delete each other's
    // files.
    const fs::path _folder = fs::temp_directory_path() / ("orvalin-atlas-" + std::to_string(getpid()));
};

TEST_F(AtlasTest, ListsSpritesByPathAtTwiceTheirSize) {
    Draw("ui/box", "width='20' height='10' data-slice='1 2 3 4'", "");
    const Atlas atlas = Atlas::Pack(_folder);
    // The 20 by 10 box becomes 40 by 20 at (2, 2), its slices 1 2 3 4 become 2 4 6 8, and white
    // follows at 2 + 40 + 4 = 46.
    EXPECT_EQ(atlas.Index(), "ui/box 2 2 40 20 2 4 6 8\nwhite 46 2 8 8 0 0 0 0\n");
    EXPECT_EQ(atlas.Pixels.Height(), 24);
    EXPECT_EQ(atlas.Pixels.At(50, 6), (Pixel{255, 255, 255, 255}));
}

TEST_F(AtlasTest, FilteringFindsThePicturesOwnColourBeyondEveryEdge) {
    Draw("half", "width='10' height='10'", "<rect width='5' height='10' fill='#FF0000' opacity='0.5'/>");
    const Atlas atlas = Atlas::Pack(_folder);
    const AtlasEntry& half = atlas.Entries.front();
    const Pixel inside = atlas.Pixels.At(half.X, half.Y);
    EXPECT_EQ(inside.R, 255) << "alpha must be straight";
    EXPECT_NEAR(inside.A, 128, 1);
    EXPECT_EQ(atlas.Pixels.At(half.X - 1, half.Y - 1), inside);
    // The red half is 5 * 2 = 10 pixels wide, so this is the first clear pixel. It keeps the red
    // at zero alpha, as filtering would otherwise mix another colour into the edge.
    EXPECT_EQ(atlas.Pixels.At(half.X + 10, half.Y), (Pixel{255, 0, 0, 0}));
}

TEST_F(AtlasTest, AddsSmallerCopiesThatKeepTheColourAndTheCoverage) {
    Draw("bar", "width='24' height='25'", "<rect width='0.5' height='25' fill='#FF0000'/>");
    const Atlas atlas = Atlas::Pack(_folder);
    ASSERT_EQ(atlas.Entries.size(), 4);
    const AtlasEntry& quarter = atlas.Entries[2];
    EXPECT_EQ(std::tuple(quarter.Name, quarter.Width, quarter.Height), std::tuple("bar.half.half", 12, 13));
    // The full size is 48 by 50, so a quarter is 12 by 12.5, rounded up to 13 rows. The bar, one
    // pixel wide at full size, covers a quarter of a pixel here, and 255 / 4 rounds to 64. The
    // last row has less picture behind it and must not come out fainter.
    EXPECT_EQ(atlas.Pixels.At(quarter.X, quarter.Y + 12), (Pixel{255, 0, 0, 64}));
}

TEST_F(AtlasTest, RefusesBadPicturesWithTheFileAndTheReason) {
    const struct {
        const char *Name, *Attributes, *Body, *Reason;
    } cases[] = {
        {"broken", "width='8' height='8'", "<g>", "XML"},
        {"sizeless", "viewBox='0 0 8 8'", "", "width and a height"},
        {"huge", "width='4000' height='8'", "", "width and a height"},
        {"worded", "width='8' height='8'", "<text>A</text>", "fonts"},
        {"three", "width='8' height='8' data-slice='1 1 1'", "", "four whole numbers"},
        {"five", "width='8' height='8' data-slice='1 1 1 1 1'", "", "more than four"},
        {"solid", "width='8' height='8' data-slice='4 1 4 1'", "", "no middle"},
        {"two words", "width='8' height='8'", "", "spaces"},
        {"white", "width='8' height='8'", "", "built-in"},
    };
    for (const auto& bad : cases) {
        Draw(bad.Name, bad.Attributes, bad.Body);
        EXPECT_THAT(
            [&] { Atlas::Pack(_folder); },
            ThrowsMessage<ContentError>(AllOf(HasSubstr(std::string(bad.Name) + ".svg"), HasSubstr(bad.Reason))));
        // Without this the next case would find this bad file too, and could be refused for the
        // wrong reason.
        fs::remove_all(_folder);
    }
}

TEST_F(AtlasTest, SpritesOfManyRowsStayInsideAndApart) {
    for (int i = 0; i < 40; ++i) {
        const auto side = [i](int step) { return std::to_string(10 + i * step % 190); };
        Draw("p" + std::to_string(i), "width='" + side(37) + "' height='" + side(53) + "'", "");
    }
    const Atlas atlas = Atlas::Pack(_folder);
    for (const AtlasEntry& a : atlas.Entries) {
        EXPECT_LT(a.X + a.Width, atlas.Pixels.Width());
        EXPECT_LT(a.Y + a.Height, atlas.Pixels.Height());
        // Shared edges count as touching, and a sprite touches itself, so the right count is 1.
        const auto touches = [&a](const AtlasEntry& b) {
            return a.X <= b.X + b.Width && b.X <= a.X + a.Width && a.Y <= b.Y + b.Height && b.Y <= a.Y + a.Height;
        };
        EXPECT_EQ(std::count_if(atlas.Entries.begin(), atlas.Entries.end(), touches), 1) << a.Name;
    }
}

}  // namespace
}  // namespace orvalin::content
