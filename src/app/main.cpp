#include "app/Game.hpp"
#include "app/Identity.hpp"
#include "app/Launch.hpp"
#include "app/RunProgram.hpp"
#include "engine/io/DiskFiles.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Runtime.hpp"
#include "platform/desktop/SystemClock.hpp"
#include "platform/sdl/DesktopDevice.hpp"
#include "platform/sdl/GameWindow.hpp"
#include "platform/sdl/MainLoop.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "platform/text/PangoText.hpp"
#include "platform/web/CurlWeb.hpp"

namespace orvalin::app {
namespace {

void Play(const Options& options) {
    const Launch launch(options);
    platform::GameWindow window({.Title = kAppTitle,
                                 .Identifier = kAppIdentifier,
                                 .ScreenSize = launch.TheDevice.ScreenSize,
                                 .OpensAsLargeAsFits = !options.Size});
    platform::SystemClock clock;
    DiskFiles files;
    platform::CurlWeb web;
    platform::MixerAudio audio;
    platform::DesktopDevice device(launch.TheDevice);
    platform::PangoText text;

    Runtime runtime({clock, files, web, audio, device, window, text}, launch.TheEnvironment, launch.TheSettings);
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
