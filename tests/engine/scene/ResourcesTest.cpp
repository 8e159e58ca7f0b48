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

}  // namespace
}  // namespace orvalin
