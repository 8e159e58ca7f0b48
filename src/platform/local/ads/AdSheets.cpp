/*
 * Builds the banner strip and the ad and consent sheets, and reports what the player does through
 * callbacks. Interstitial and rewarded ads share BuildAdSheet; the rewarded one adds a countdown
 * routine that runs on the sheet itself. Closing a sheet goes through Sheet, which destroys its
 * canvas before it runs the action, so each sheet is built anew for a showing. The banner strip is
 * a bare canvas that its caller switches on and off.
 */
#include "platform/local/ads/AdSheets.hpp"

#include <cmath>

#include "engine/scene/Time.hpp"
#include "platform/local/Sheet.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Prompt.hpp"
#include "services/ads/AdsManager.hpp"

namespace orvalin::platform {
namespace {

using namespace screens::kit;

constexpr float kVideoSeconds = 3;

/// The ring that fills while the video plays, around the seconds left and then a check mark.
struct Countdown {
    Handle<Image> Ring;
    Handle<Label> SecondsLeft;
    Handle<SceneObject> Check;
    Handle<framework::LocalizeTMText> Hint;
};

// The check mark starts hidden and the seconds start blank; CountDown fills in both.
Countdown AddCountdown(SceneObject& page) {
    SceneObject& dial = AddImage(page, "Dial", "ui/ring", Center(0, -270, 132, 132), kRaised).Object();
    Image& ring = AddImage(dial, "Ring", "ui/ring", Fill(), kVideo);
    ring.Fill = Image::FillMethod::Radial;
    SceneObject& check = AddImage(dial, "Check", "icons/check", Fill(34), kGo).Object();
    check.SetActive(false);
    return {ring, AddLabel(dial, "SecondsText", {}, Fill(), {56}), check,
            AddText(page, "HintText", "LOCAL_AD_WAIT", Center(0, -390, 600, 76), kBodyStyle)};
}

// Takes its arguments by value, since a coroutine keeps its own copies of these while the caller's
// locals are gone after the first wait.
Routine CountDown(Countdown countdown, std::function<void()> onWatched) {
    // Uses unscaled time, so the video plays on while the game is paused. After 0.5 s the ring is
    // at 0.17 and the label says 3, from 2.5 rounded up; after 2.9 s they are at 0.97 and 1. The
    // label never shows 0.
    for (float elapsed = 0; elapsed < kVideoSeconds; elapsed += Time::UnscaledDelta()) {
        countdown.Ring->FillAmount = elapsed / kVideoSeconds;
        countdown.SecondsLeft->SetText(std::to_string(std::lround(std::ceil(kVideoSeconds - elapsed))));
        co_await NextFrame();
    }
    // The loop ends without drawing the full ring, so it is completed here.
    countdown.Ring->FillAmount = 1;
    countdown.Ring->Tint = kGo;
    countdown.SecondsLeft->Object().SetActive(false);
    countdown.Check->SetActive(true);
    countdown.Hint->ForceKeyChange("LOCAL_AD_DONE");
    // The sheet is still open at this point; `onClosed` follows when the player closes it.
    onWatched();
}

// The back key and the close button get the same action, so the caller need not tell them apart.
Sheet& BuildAdSheet(const std::function<void()>& onClosed) {
    Sheet& sheet = Sheet::Create("LocalAd", onClosed);
    SceneObject& page = sheet.Page();
    AddBox(page, "Ground", Fill(-400), kBackground, Corner::Square);
    AddRays(page, Center(0, 270, 620, 620), kVideo.WithAlpha(0.35f));
    AddLoop(AddImage(page, "Mark", "ui/title_mark", Center(0, 270, 240, 240)).Object(), Pulse(1.05f, 1.6f));
    AddImage(page, "Wordmark", "ui/logo", Center(0, 80, 360, 60));
    AddText(page, "Title", "LOCAL_AD_TITLE", Center(0, -20, 600, 60), {38, kGold});
    AddText(page, "Note", "LOCAL_AD_NOTE", Center(0, -110, 580, 104), {26, kDim, TextAlign::Center, true});
    sheet.CloseOn(AddIconButton(page, "CloseBtn", "icons/close", TopRight(68, 68, 80, 80)), onClosed);
    return sheet;
}

}  // namespace

SceneObject& BuildBannerStrip() {
    SceneObject& root = Sheet::CreateCanvas("BannerStrip", /*order=*/0);
    // The height is asked of this canvas, so the canvas has to exist before the strip is laid out.
    const auto height = static_cast<float>(services::AdsManager::BannerHeightOn(root));
    SceneObject& strip = AddBox(root, "Strip", TopBand(height), kWell, Corner::Square).Object();
    // Quiet words, not the game's logo, which would stand right above the menu's own title.
    AddText(strip, "PlaceText", "LOCAL_AD_BANNER", Fill(0, height * 0.3f, 0, height * 0.3f), {22, kDim});
    return root;
}

void OpenInterstitialSheet(std::function<void()> onClosed) {
    BuildAdSheet(onClosed).Show();
}

void OpenRewardedSheet(std::function<void()> onWatched, std::function<void()> onClosed) {
    Sheet& sheet = BuildAdSheet(onClosed);
    const Countdown countdown = AddCountdown(sheet.Page());
    sheet.Show();
    // The routine belongs to the sheet, so closing the sheet early ends it before `onWatched` is
    // reached.
    sheet.StartRoutine(CountDown(countdown, std::move(onWatched)));
}

void OpenConsentSheet(std::function<void(std::optional<bool>)> onClosed) {
    // Leaving by the back key gives `nullopt`, which is not a refusal: only the Disagree button
    // gives false.
    Sheet& sheet = Sheet::Create("LocalConsent", [onClosed] { onClosed(std::nullopt); });
    SceneObject& card = AddCard(sheet.Object(), PromptSize(4), "SETTING_PRIVACY");
    AddEmblem(card, "icons/privacy", kTeal);
    AddMessage(card, "Question", "LOCAL_CONSENT_TEXT");
    // Alike, so that the look does not steer the answer.
    sheet.CloseOn(AddAnswer(card, "DisagreeBtn", "CONSENT_DISAGREE", AnswerSide::Left, kBlue),
                  [onClosed] { onClosed(false); });
    sheet.CloseOn(AddAnswer(card, "AgreeBtn", "CONSENT_AGREE", AnswerSide::Right, kBlue),
                  [onClosed] { onClosed(true); });
    sheet.Show();
}

}  // namespace orvalin::platform
