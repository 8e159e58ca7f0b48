#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace orvalin {

/// A node of a behaviour tree and everything below it. A tree keeps no state of its own, so one serves every owner.
template <class Owner>
class BehaviourTree {
public:
    using Node = std::function<bool(Owner&, float delta)>;
    using Step = void (Owner::*)(float delta);

    /// A leaf that reports what its function returns.
    static BehaviourTree Action(Node action) { return BehaviourTree(std::move(action)); }

    template <class Test>
    static BehaviourTree Condition(Test test) {
        return Action([test](Owner& owner, float) { return test(owner); });
    }

    /// Ticks its children until one fails.
    static BehaviourTree Sequence(std::vector<BehaviourTree> children) { return Until(false, std::move(children)); }

    /// Ticks its children until one succeeds.
    static BehaviourTree Selector(std::vector<BehaviourTree> children) { return Until(true, std::move(children)); }

    /// A state machine over `Owner::TheState`: an optional root step, then one branch a state. Every step reports
    /// failure, so a step that moves to a state listed later lets that one run in the same tick.
    template <class State>
    static BehaviourTree OfStates(std::initializer_list<std::pair<State, Step>> states, Step root = nullptr) {
        std::vector<BehaviourTree> branches;
        for (const auto& entry : states) {
            const auto isCurrent = [state = entry.first](const Owner& owner) { return owner.TheState == state; };
            branches.push_back(Sequence({Condition(isCurrent), Run(entry.second, false)}));
        }
        return Sequence({Run(root, true), Selector(std::move(branches))});
    }

    bool Tick(Owner& owner, float delta) const { return _node(owner, delta); }

private:
    explicit BehaviourTree(Node node) : _node(std::move(node)) {}

    static BehaviourTree Run(Step step, bool result) {
        return Action([step, result](Owner& owner, float delta) {
            if (step) (owner.*step)(delta);
            return result;
        });
    }

    static BehaviourTree Until(bool decisive, std::vector<BehaviourTree> children) {
        return Action([decisive, children = std::move(children)](Owner& owner, float delta) {
            for (const BehaviourTree& child : children) {
                if (child.Tick(owner, delta) == decisive) return decisive;
            }
            return !decisive;
        });
    }

    Node _node;
};

}  // namespace orvalin
