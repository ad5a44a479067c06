#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Scene.h"

namespace ostrel {

// The back key. It closes the newest open panel; with none open, a second press soon after the first quits.
class BackSystem : public SceneSingleton<BackSystem> {
public:
    // The key pops the newest action and runs it.
    void AddAction(std::function<void()> action);
    void RemoveAction();
    // An action with an owner stays until that owner removes it or is destroyed, so a panel can neither drop another's
    // action nor leave its own behind. Board does this for every board.
    void AddAction(Component& owner, std::function<void()> action);
    void RemoveAction(const Component& owner);
    void RemoveAllAction() { sAction.clear(); }

    void SetBackAvailble(bool available) { isBackAvailble = available; }
    bool IsBackAvailble() const { return isBackAvailble; }

    // The owner of each action, oldest first; null for an action without one.
    std::vector<const Component*> Owners() const;

    // The key was pressed with nothing left to close.
    static inline StaticEvent<> OnExitPrompt;

private:
    struct Entry {
        bool owned;
        Handle<Component> owner;
        std::function<void()> action;
    };

    void Update() override;
    void PressOnEmptyStack();

    std::vector<Entry> sAction;
    bool isBackAvailble = true;
    std::optional<double> lastEscapeTime;  // In game time; none before the first press.
};

}  // namespace ostrel
