/*
 * Adds a `SoundManager` to the template's root and gives it the paths of its sounds. An effect's
 * number is its position in `kEffectNames`: number 3 is `brick_hit`, played from
 * `Sounds/brick_hit.wav`. Inserting or removing a name therefore shifts the number of every later
 * effect.
 */
#include "framework/sound/BuildSoundManager.hpp"

#include <fmt/core.h>

#include <array>

#include "framework/sound/SoundManager.hpp"

namespace orvalin::framework {
namespace {

/// In the order of the `Constant::AudEffID_` numbers.
constexpr std::array kEffectNames{
    "ui_default",      "ui_cancel",       "brick_drop_down",
    "brick_hit",       "item_laser",      "block_warning",
    "block_bomb",      "ui_game_fail",    "ui_game_success",
    "ui_reward_get",   "item_ball_plus",  "game_item_all_block_hp_half",
    "brick_destroy",   "brick_iron",      "ui_result_get_star",
    "gather_balls",    "blank",           "ui_game_get_star_short",
    "user_reward_get", "ui_buy",          "title_ci",
    "undo_anim_clock", "item_iron_block", "thunder",
    "get_mana",        "available_skill",
};

}  // namespace

void BuildSoundManager(SceneObject& root) {
    auto& manager = root.Add<SoundManager>();
    // `SoundManager::Created` loads from both lists, so they have to be filled before it runs.
    for (const char* name : kEffectNames) manager.ADR_AudiosPath.push_back(fmt::format("Sounds/{}.wav", name));
    manager.BGMAudioDatas = {"Sounds/music.wav"};
}

}  // namespace orvalin::framework
