#include "content/art/Atlas.hpp"
#include "content/common/ContentFiles.hpp"

int main(int argc, char** argv) {
    using namespace orvalin::content;
    return RunPacker(argc, argv, [](const std::filesystem::path& assets, const std::filesystem::path& resources) {
        const Atlas atlas = Atlas::Pack(assets / "art");
        // The game takes every strip that it finds, so none may be left over from a taller atlas.
        std::filesystem::remove_all(resources / "Art");
        WriteText(resources / "Art/atlas.txt", atlas.Index());
        for (int strip = 0; strip * Atlas::kStripHeight < atlas.Pixels.Height(); ++strip) {
            const Bitmap rows = atlas.Pixels.Rows(strip * Atlas::kStripHeight, Atlas::kStripHeight);
            rows.SavePng(resources / ("Art/atlas" + std::to_string(strip) + ".png"));
        }
        SvgPicture::Load(assets / "icon.svg", 1).Pixels.SavePng(resources / "Art/icon.png");
    });
}
