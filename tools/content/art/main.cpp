#include "content/art/Atlas.hpp"
#include "content/common/ContentFiles.hpp"

int main(int argc, char** argv) {
    using namespace orvalin::content;
    return RunPacker(argc, argv, [](const std::filesystem::path& assets, const std::filesystem::path& resources) {
        const Atlas atlas = Atlas::Pack(assets / "art");
        WriteText(resources / "Art/atlas.txt", atlas.Index());
        atlas.Pixels.SavePng(resources / "Art/atlas.png");
        SvgPicture::Load(assets / "icon.svg", 1).Pixels.SavePng(resources / "Art/icon.png");
    });
}
