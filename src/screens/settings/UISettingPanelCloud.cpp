/*
 * Connects the save and load buttons to the cloud service and to the progress popup. Both clicks
 * keep one order: open the popup, which numbers the request, then set the handlers through
 * ForRequest, then start the work. A load comes back twice, first with the game that was found
 * and, once the player confirms, with its bytes, which go to Restore.
 */
#include "data/save/UserData.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/settings/UISaveLoadPanel.hpp"
#include "screens/settings/UISettingPanel.hpp"
#include "services/cloud/GpgsManager.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::screens {

using services::GpgsManager;

void UISettingPanel::OnClickSaveBtn() const {
    const Handle<UISaveLoadPanel> progress = TheUISaveLoadPanel;
    ShowPopup(progress, "SETTING_08");
    GpgsManager::OnSaveWorkSuccess() =
        progress->ForRequest([progress](const auto&, const auto&) { progress->OnSaveComplete(); });
    // Save and load share this slot and the success slot, so each click must set both again before
    // it starts.
    GpgsManager::OnSaveWorkFail() = progress->ForRequest([progress] { progress->OnSaveFailure(); });
    GpgsManager::SaveGame();
}

void UISettingPanel::OnClickLoadBtn() const {
    const Handle<UISaveLoadPanel> progress = TheUISaveLoadPanel;
    ShowPopup(progress, "SETTING_10");
    GpgsManager::OnLoadCheck() = progress->ForRequest([progress](const auto& game) { progress->OnLoadCheck(game); });
    // A failed load takes the same path as a load that finds no game.
    GpgsManager::OnSaveWorkFail() = progress->ForRequest([progress] { progress->OnLoadCheck(std::nullopt); });
    GpgsManager::OnSaveWorkSuccess() =
        progress->ForRequest([self = Handle(this)](const auto& bytes, const auto&) { self->Restore(bytes); });
    GpgsManager::LoadGame();
}

void UISettingPanel::Restore(const std::optional<Bytes>& savedGame) const {
    // Only the read that the player has confirmed replaces the save.
    if (!TheUISaveLoadPanel->IsAwaitingSavedGame()) return;
    data::UserData& user = data::UserData::Instance();
    // The bytes are checked before anything is replaced, so a missing, empty or unreadable save
    // leaves the player's present one as it was.
    if (!savedGame || savedGame->empty() || !user.CheckRawCompressDataExternal(*savedGame)) {
        return TheUISaveLoadPanel->OnLoadCheck(std::nullopt);
    }

    // First, so that the popup can be closed whatever becomes of the rest.
    TheUISaveLoadPanel->OnLoadComplete();
    user.LoadRawDataExternal(*savedGame);
    ShowIdentity();

    shell::SceneChangeStateMessage message(shell::SceneState::Main);
    message.StringValue = shell::SceneChangeStateMessage::kNoInterstitialAds;
    shell::SceneStateManager::Instance().SendMessage(message);
}

}  // namespace orvalin::screens
