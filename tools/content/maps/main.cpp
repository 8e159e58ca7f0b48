/*
 * Packs the maps: loads the stage folders and the brick table from the assets and passes both to
 * PackMaps.
 */
#include "content/common/ContentFiles.hpp"
#include "content/maps/MapPacker.hpp"
#include "content/tables/BrickTable.hpp"

int main(int argc, char** argv) {
    using namespace orvalin::content;
    return RunPacker(argc, argv, [](const std::filesystem::path& assets, const std::filesystem::path& resources) {
        PackMaps(LoadMapSet(assets / "stages"), ReadBricks(assets / "tables" / "bricks.toml"), resources);
    });
}
