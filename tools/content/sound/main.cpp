/*
 * Packs the sounds: each .toml recipe under the assets' sounds folder is read, synthesised,
 * encoded and written to Sounds under the same name with .wav. RunPacker supplies both folders and
 * the exit code.
 */
#include "content/common/ContentFiles.hpp"
#include "content/sound/RecipeReader.hpp"
#include "content/sound/Synthesiser.hpp"
#include "content/sound/Wav.hpp"

int main(int argc, char** argv) {
    using namespace orvalin::content;
    return RunPacker(argc, argv, [](const std::filesystem::path& assets, const std::filesystem::path& resources) {
        for (const std::filesystem::path& recipe : ListFiles(assets / "sounds", ".toml")) {
            WriteBytes(resources / "Sounds" / recipe.filename().replace_extension(".wav"),
                       EncodeWav(Synthesise(ReadRecipe(recipe))));
        }
    });
}
