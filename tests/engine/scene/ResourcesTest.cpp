#include "engine/scene/Resources.hpp"
#include "support/EngineTest.hpp"

namespace orvalin {
namespace {

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, TheFirstFolderThatHasAFileSuppliesIt) {
    NextEnvironment.ResourceFolders = {"/dev/null/mine", "/dev/null/packaged"};
    Restart();
    Outside.TheFiles.Write("/dev/null/mine/a", AsBytes("mine"));
    Outside.TheFiles.Write("/dev/null/packaged/a", AsBytes("packaged"));
    Outside.TheFiles.Write("/dev/null/packaged/Art/atlas.txt", AsBytes("ui/box 2 4 60 80 1 2 3 4\n"));

    EXPECT_EQ(AsText(Resources::Instance().LoadBytes("a").value()), "mine");
    EXPECT_FALSE(Resources::Instance().LoadBytes("b"));
    EXPECT_EQ(SpriteNamed("ui/box")->NativeSize(), Vec2(30, 40));
    EXPECT_EQ(SpriteNamed("ui/none"), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("ui/none")));
}

TEST_F(ResourcesTest, TheAtlasIsMadeOfTheStripsGivenItAndKnowsWhichSlicedMiddlesAreSolidOrClear) {
    NextEnvironment.ResourceFolders = {"/dev/null/packaged"};
    Restart();
    // A sliced sprite in each of four strips of 8 x 4, whose middle with a pixel's margin is columns 1 to 6 and rows 0
    // to 3. The first two are white, with a grey pixel in the second one's middle; the last two are transparent, with
    // an opaque pixel beside the third one's middle and one in the fourth one's margin, which filtering reads.
    const char* const names[] = {"ui/white", "ui/grey", "ui/outline", "ui/rim"};
    std::string index;
    for (int i = 0; i < 4; ++i) index += fmt::format("{} 0 {} 8 4 2 1 2 1\n", names[i], i * 4);
    Outside.TheFiles.Write("/dev/null/packaged/Art/atlas.txt", AsBytes(index));
    for (const char* strip : {"0", "1", "2", "3"}) {
        Outside.TheFiles.Write(fmt::format("/dev/null/packaged/Art/atlas{}.png", strip), AsBytes(strip));
    }
    const auto decode = [](ByteView file, int /*maxSide*/) {
        const int strip = AsText(file)[0] - '0';
        Bitmap pixels{8, 4, Bytes(8 * 4 * 4, strip < 2 ? 0xFF : 0)};
        if (strip == 1) pixels.Pixels[(1 * 8 + 3) * 4] = 0x80;
        if (strip == 2) pixels.Pixels[(2 * 8 + 0) * 4 + 3] = 0xFF;
        if (strip == 3) pixels.Pixels[(0 * 8 + 1) * 4 + 3] = 0xFF;
        return std::optional(pixels);
    };
    Resources::Instance().LoadAtlasFrom(std::make_unique<AtlasStrips>(Resources::Instance().Reader(), decode));

    EXPECT_EQ(Resources::Instance().Atlas().Size(), Vec2(8, 16));
    const bool solid[] = {true, false, false, false};
    const bool clear[] = {false, false, true, false};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(SpriteNamed(names[i])->HasSolidMiddle, solid[i]);
        EXPECT_EQ(SpriteNamed(names[i])->HasClearMiddle, clear[i]);
    }
}

TEST_F(ResourcesTest, ASlicedSpriteHasASolidMiddleEvenWhereItCrossesFromOneStripIntoTheNext) {
    NextEnvironment.ResourceFolders = {"/dev/null/packaged"};
    Restart();
    // Two strips of 8 x 4 pixels; the sprite covers both, and the middle of its slices, with a pixel's margin, is rows
    // and columns 3 and 4. The byte of a strip's file is the one of its pixels that is transparent, if any.
    Outside.TheFiles.Write("/dev/null/packaged/Art/atlas.txt", AsBytes("ui/box 0 0 8 8 4 4 4 4\n"));
    Outside.TheGraphics.OnDecode = [](ByteView file) {
        Bitmap strip{8, 4, Bytes(8 * 4 * 4, 0xFF)};
        if (file[0] != 0xFF) strip.Pixels.at(file[0] * 4 + 3) = 0;
        return std::optional(strip);
    };
    const struct {
        std::uint8_t GreyInFirst;
        std::uint8_t GreyInSecond;
        bool IsSolid;
    } cases[] = {{0xFF, 0xFF, true}, {0, 0xFF, true}, {0xFF, 4, false}, {8 * 3 + 3, 0xFF, false}};
    for (const auto& [first, second, isSolid] : cases) {
        SCOPED_TRACE(testing::Message() << int(first) << " " << int(second));
        Outside.TheFiles.Write("/dev/null/packaged/Art/atlas0.png", Bytes{first});
        Outside.TheFiles.Write("/dev/null/packaged/Art/atlas1.png", Bytes{second});
        Restart();
        Resources::Instance().Atlas();
        EXPECT_EQ(SpriteNamed("ui/box")->HasSolidMiddle, isSolid);
    }
}

}  // namespace
}  // namespace orvalin
