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

TEST_F(ResourcesTest, TheAtlasIsMadeOfTheStripsGivenItAndKnowsWhichSlicedMiddlesAreSolid) {
    NextEnvironment.ResourceFolders = {"/dev/null/packaged"};
    Restart();
    // A sliced sprite in each of two strips of 8 x 4; a grey pixel lies in the second one's middle.
    Outside.TheFiles.Write("/dev/null/packaged/Art/atlas.txt",
                           AsBytes("ui/white 0 0 8 4 2 1 2 1\nui/grey 0 4 8 4 2 1 2 1\n"));
    for (const char* strip : {"0", "1"}) {
        Outside.TheFiles.Write(fmt::format("/dev/null/packaged/Art/atlas{}.png", strip), AsBytes(strip));
    }
    const auto decode = [](ByteView file, int /*maxSide*/) {
        Bitmap strip{8, 4, Bytes(8 * 4 * 4, 0xFF)};
        if (AsText(file) == "1") strip.Pixels[(1 * 8 + 3) * 4] = 0x80;
        return std::optional(strip);
    };
    Resources::Instance().LoadAtlasFrom(std::make_unique<AtlasStrips>(Resources::Instance().Reader(), decode));

    EXPECT_EQ(Resources::Instance().Atlas().Size(), Vec2(8, 8));
    EXPECT_TRUE(SpriteNamed("ui/white")->HasSolidMiddle);
    EXPECT_FALSE(SpriteNamed("ui/grey")->HasSolidMiddle);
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
