#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/TempFolder.hpp"

namespace orvalin {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The folders of one library, lowest first. Each may include only those before it and itself. "" stands for the files
/// directly in the library's folder, but for the `wiring`, which connects the folders and comes after them all.
struct FolderOrder {
    std::string library;
    std::vector<std::string> folders;
    std::vector<std::string> wiring;
};

const FolderOrder kScreens{
    "screens",
    {"", "kit", "feedback", "shop", "ingame", "hud", "settings", "results", "rewards", "firstrun", "menu"},
    {"ConnectScreens", "ScreensForBoard"},
};

const FolderOrder kBoard{
    "board",
    {"", "effects", "aiming", "balls", "bricks", "world", "game", "view"},
    {},
};

/// Where a file of the library stands: its folder's index, or past them all for the wiring; -1 if it has no place.
int RankOf(const FolderOrder& order, const fs::path& inLibrary) {
    const auto folders = std::ssize(order.folders);
    const bool isDirect = std::distance(inLibrary.begin(), inLibrary.end()) == 1;
    if (isDirect && std::ranges::count(order.wiring, inLibrary.stem().string()) != 0) return static_cast<int>(folders);
    const std::string folder = isDirect ? "" : inLibrary.begin()->string();
    const auto found = std::ranges::find(order.folders, folder);
    return found == order.folders.end() ? -1 : static_cast<int>(found - order.folders.begin());
}

/// Every include of a later folder, and every folder that the order leaves out, as "from -> to" lines.
std::vector<std::string> AgainstOrder(const fs::path& sources, const FolderOrder& order) {
    const fs::path root = sources / order.library;
    const std::regex include("^\\s*#\\s*include\\s*\"" + order.library + "/([^\"]+)\"");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const fs::path from = fs::relative(entry.path(), root);
        const int rank = RankOf(order, from);
        if (rank < 0) {
            found.push_back(order.library + "/" + from.generic_string() + " is in no folder of the order");
            continue;
        }
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const fs::path to = match[1].str();
            if (RankOf(order, to) > rank) {
                found.push_back(order.library + "/" + from.generic_string() + " -> " + order.library + "/" +
                                to.generic_string());
            }
        }
    }
    std::ranges::sort(found);
    return found;
}

TEST(FolderOrderTest, ScreensIncludeNoFolderAfterTheirOwn) {
    EXPECT_THAT(AgainstOrder(ORVALIN_SOURCES, kScreens), IsEmpty());
}

TEST(FolderOrderTest, BoardIncludesNoFolderAfterItsOwn) {
    EXPECT_THAT(AgainstOrder(ORVALIN_SOURCES, kBoard), IsEmpty());
}

TEST(FolderOrderTest, FindsIncludesUpwardAndFoldersLeftOut) {
    const TempFolder sources;
    const auto write = [&](const fs::path& name, const std::string& text) {
        fs::create_directories((sources / name).parent_path());
        std::ofstream(sources / name) << text;
    };
    write("screens/kit/Row.hpp", "#include \"screens/kit/Texts.hpp\"\n#include \"screens/Shared.hpp\"\n");
    write("screens/Shared.hpp", "#include \"screens/hud/Panel.hpp\"\n");
    write("screens/shop/Shop.cpp", "#include \"screens/Shared.hpp\"\n  #  include \"screens/menu/Menu.hpp\"\n");
    write("screens/menu/Menu.cpp", "#include \"screens/shop/Shop.hpp\"\n#include \"screens/ConnectScreens.hpp\"\n");
    write("screens/ConnectScreens.cpp", "#include \"screens/menu/Menu.hpp\"\n");
    write("screens/extras/Extra.cpp", "#include \"screens/kit/Row.hpp\"\n");

    EXPECT_THAT(AgainstOrder(sources.Path(), kScreens),
                ElementsAre("screens/Shared.hpp -> screens/hud/Panel.hpp",
                            "screens/extras/Extra.cpp is in no folder of the order",
                            "screens/menu/Menu.cpp -> screens/ConnectScreens.hpp",
                            "screens/shop/Shop.cpp -> screens/menu/Menu.hpp"));
}

}  // namespace
}  // namespace orvalin
