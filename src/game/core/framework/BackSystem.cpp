/*
 * Keeps a stack of actions and, on a press of the back key, runs the newest. Actions with an owner
 * are tied to it by a handle, while those without one are used up by the press. With the stack
 * empty, presses go to PressOnEmptyStack, which prompts or quits.
 */
#include "game/core/framework/BackSystem.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Pointer.h"

namespace ostrel {

OSTREL_COMPONENT(BackSystem);

namespace {
constexpr float EXIT_WINDOW_SECONDS = 1.2f;
}

void BackSystem::AddAction(std::function<void()> action) { sAction.push_back({false, {}, std::move(action)}); }

void BackSystem::RemoveAction() {
    if (!sAction.empty()) sAction.pop_back();
}

void BackSystem::AddAction(Component& owner, std::function<void()> action) {
    // An owner has one action at most; adding again moves it to the top.
    RemoveAction(owner);
    sAction.push_back({true, owner, std::move(action)});
}

void BackSystem::RemoveAction(const Component& owner) {
    std::erase_if(sAction, [&](const Entry& entry) { return entry.owner.Get() == &owner; });
}

std::vector<const Component*> BackSystem::Owners() const {
    std::vector<const Component*> owners;
    for (const Entry& entry : sAction) owners.push_back(entry.owner.Get());
    return owners;
}

void BackSystem::Update() {
    if (!isBackAvailble || !Keyboard::instance().BackPressed) return;
    // Actions of destroyed owners go first, or a press would be spent on a panel that is gone.
    std::erase_if(sAction, [](const Entry& entry) { return entry.owned && !entry.owner; });
    if (sAction.empty()) return PressOnEmptyStack();

    // A copy, because the action may remove its own entry from the stack while it runs.
    const Entry newest = sAction.back();
    if (!newest.owned) sAction.pop_back();
    newest.action();
}

void BackSystem::PressOnEmptyStack() {
    // After a press at 10.0 seconds, one at 11.0 quits; one at 11.5 prompts again and starts a new
    // window.
    if (lastEscapeTime && Time::Elapsed() - *lastEscapeTime < EXIT_WINDOW_SECONDS) return Application::Quit();
    lastEscapeTime = Time::Elapsed();
    OnExitPrompt();
}

}  // namespace ostrel
