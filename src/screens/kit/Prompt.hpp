#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "screens/kit/Palette.hpp"

/// The pieces of a small popup that tells or asks one thing: below the title an emblem, a message and the answers.
namespace orvalin::screens::kit {

/// The size of a prompt's card with room for that many lines of message.
constexpr Vec2 PromptSize(int lines) {
    return {620, 432 + 42 * static_cast<float>(lines)};
}

/// One of "icons/" on a glowing disc.
SceneObject& AddEmblem(SceneObject& card, std::string_view icon, Color color);

/// Takes the room between the emblem and the answers.
framework::LocalizeTMText& AddMessage(SceneObject& card, std::string name, std::string key);

/// An answer has the card's foot to itself, or shares it with another.
enum class AnswerSide { Whole, Left, Right };
Button& AddAnswer(SceneObject& card, std::string name, std::string key, AnswerSide side, Color color = kGo);

}  // namespace orvalin::screens::kit
