/*
 * Fills the registries and connects the parts of the program before it loads the title scene.
 * Loading comes last because the scene's builder runs against whatever has been registered and
 * connected by then. The name in kTitleScene has to match one of the names given to Register, so
 * change them together.
 */
#include "app/Game.hpp"

#include "app/Fonts.hpp"
#include "app/MainScene.hpp"
#include "app/TitleScene.hpp"
#include "board/view/BoardView.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Scenes.hpp"
#include "framework/sound/BuildSoundManager.hpp"
#include "framework/sound/SoundManager.hpp"
#include "platform/local/LocalProviders.hpp"
#include "screens/ConnectScreens.hpp"
#include "services/ConnectUserData.hpp"
#include "shell/ConnectShell.hpp"
#include "shell/TitleSceneEntry.hpp"

namespace orvalin::app {

void StartGame() {
    RegisterFonts();
    Resources::Instance().AddTemplate(std::string(framework::SoundManager::kTemplateName),
                                      framework::BuildSoundManager);
    board::RegisterTemplates();

    platform::InstallLocalProviders();
    shell::ConnectShell();
    services::ConnectUserData();
    screens::ConnectScreens();

    Scenes& scenes = Scenes::Instance();
    scenes.Register("Title", BuildTitleScene);
    scenes.Register("Main", BuildMainScene);
    scenes.Load(shell::kTitleScene);
}

}  // namespace orvalin::app
