/*
 * Runs the game on the desktop. `main` hands `Play` to `RunProgram`, and `Play` builds the
 * platform services as locals, gives them to the `Runtime`, starts the game and then stays in the
 * main loop. The order of the locals matters: the runtime is declared after the services it is
 * built from, so it is destroyed before them.
 */
#include "app/Game.hpp"
#include "app/Identity.hpp"
#include "app/Launch.hpp"
#include "app/RunProgram.hpp"
#include "engine/scene/AtlasStrips.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Runtime.hpp"
#include "platform/desktop/SystemClock.hpp"
#include "platform/sdl/DesktopDevice.hpp"
#include "platform/sdl/DrawingEnvironment.hpp"
#include "platform/sdl/GameWindow.hpp"
#include "platform/sdl/MainLoop.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "platform/sdl/PictureFile.hpp"
#include "platform/text/PangoText.hpp"
#include "platform/web/CurlWeb.hpp"

namespace orvalin::app {
namespace {

void Play(const Options& options) {
    platform::PrepareDrawingEnvironment(kAppIdentifier);
    Launch launch(options);
    DiskFiles& files = launch.TheFiles;
    // Bringing up the window and its renderer is most of the start, and the atlas decodes meanwhile.
    auto atlas = std::make_unique<AtlasStrips>(ResourceReader(files, launch.TheEnvironment.ResourceFolders),
                                               platform::DecodePicture);
    platform::GameWindow window(
        {.Title = kAppTitle, .ScreenSize = launch.TheDevice.ScreenSize, .OpensAsLargeAsFits = !options.Size});
    platform::SystemClock clock;
    platform::CurlWeb web;
    platform::MixerAudio audio;
    platform::DesktopDevice device(launch.TheDevice);
    platform::PangoText text;

    Runtime runtime({clock, files, web, audio, device, window, text}, launch.TheEnvironment, launch.TheSettings);
    // The resources take the atlas over here, so `atlas` must not be used after this line.
    Resources::Instance().LoadAtlasFrom(std::move(atlas));
    // An icon that can't be loaded is no error: the window just isn't given one.
    if (const std::optional<Bytes> icon = Resources::Instance().LoadBytes("Art/icon.png")) window.SetIcon(*icon);
    StartGame();
    platform::RunMainLoop(runtime, window, audio);
}

}  // namespace
}  // namespace orvalin::app

int main(int argc, char** argv) {
    using namespace orvalin::app;
    return RunProgram(Program::Game, argc, argv, Play);
}
