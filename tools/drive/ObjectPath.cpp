/*
 * Finds objects in the scene tree by path, and tells where an object lies in it. `FindActive` has
 * the path split into steps, then carries a list of matches from step to step, beginning with the
 * root alone. Each step replaces the list with the matching active objects below it.
 */
#include "drive/ObjectPath.hpp"

#include <fmt/core.h>

#include <utility>

#include "drive/DriveError.hpp"
#include "engine/core/ParseNumber.hpp"
#include "engine/scene/Scenes.hpp"

namespace orvalin::drive {
namespace {

using Objects = std::vector<SceneObject*>;

// `Name` is a view into the path, so a step must not outlive the text it was read from.
struct Step {
    std::string_view Name;
    bool IsPrefix = false;
    std::optional<std::size_t> Index;

    bool Matches(const SceneObject& object) const {
        return IsPrefix ? object.Name.starts_with(Name) : object.Name == Name;
    }
};

std::vector<Step> ParsePath(std::string_view path) {
    std::vector<Step> steps;
    // The `<=` gives an empty path, or one that ends in a slash, a last empty step, which is then
    // refused: "A/" reads "A", goes on at 2, its size, and throws.
    for (std::size_t begin = 0; begin <= path.size();) {
        const std::string_view text = path.substr(begin, path.find('/', begin) - begin);
        const std::size_t hash = text.find('#');
        Step step{text.substr(0, hash), steps.empty()};
        if (hash != text.npos) step.Index = ParseNumber<std::size_t>(text.substr(hash + 1));
        if (step.Name.empty() || (hash != text.npos && !step.Index)) {
            throw DriveError(fmt::format("'{}' is not a path such as Panel/Button or Panel/Cell#2", path));
        }
        steps.push_back(step);
        begin += text.size() + 1;
    }
    return steps;
}

void CollectBelow(const SceneObject& parent, const Step& step, Objects& matches) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        // An inactive object hides its whole subtree. A match, in contrast, is still searched
        // below.
        if (!child.IsActiveInHierarchy()) continue;
        // A child is reached twice when one of the earlier matches lies below another.
        if (step.Matches(child) && std::find(matches.begin(), matches.end(), &child) == matches.end()) {
            matches.push_back(&child);
        }
        CollectBelow(child, step, matches);
    }
}

}  // namespace

SceneObject* FindActive(std::string_view path) {
    Objects matches{&Scenes::Instance().Root()};
    for (const Step& step : ParsePath(path)) {
        // `exchange` empties the list for the new matches while the loop walks the old ones.
        for (const SceneObject* parent : std::exchange(matches, {})) CollectBelow(*parent, step, matches);
        // Without an index this asks for at least one match, so `front` below has something to
        // give. With two cells, "Cell#2" gives null and "Cell#1" the second.
        if (step.Index.value_or(0) >= matches.size()) return nullptr;
        if (step.Index) matches = {matches[*step.Index]};
    }
    return matches.front();
}

std::string PathOf(const SceneObject& object) {
    const SceneObject* const parent = object.Parent();
    // The root has no parent and is left out, so the path begins with the object just below it.
    return parent && parent->Parent() ? PathOf(*parent) + '/' + object.Name : object.Name;
}

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    return &object == &ancestor || (object.Parent() && IsWithin(*object.Parent(), ancestor));
}

}  // namespace orvalin::drive
