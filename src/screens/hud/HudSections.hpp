#pragma once

#include "screens/hud/UIGameMainPanel.hpp"

/// The sections of the HUD's layout. Each fills in its fields of the panel.
namespace orvalin::screens {

/// Pause, stage, score and gold.
void BuildHudHeader(UIGameMainPanel& hud, SceneObject& parent);
/// The controls below the board.
void BuildHudTray(UIGameMainPanel& hud, SceneObject& tray);
void BuildManaGauge(UIGameMainPanel& hud, SceneObject& tray);
/// What plays over the board: the speed-up banner, the undo and the flying item.
void BuildHudOverlays(UIGameMainPanel& hud, SceneObject& boardArea);

}  // namespace orvalin::screens
