#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include "engine/audio/AudioSource.h"

#include "engine/object/Ref.h"
#include "engine/ui/windows/UIWindow.h"

namespace kvl {

class AudioSource;
class Component;
class GameObject;
class Sprite;
class Text;

// The base of the game's own dialogs: a window with its own sound source and small text operations.
class BaseUIWindow : public UIWindow {
public:
    /// The window's own sound-effect source.
    Ref<AudioSource> sfx;

    /// Plays "Sounds/Sfx/" + name when sound is on.
    virtual void PlaySfx(const std::string& name);
    /// The sprite at a resource path, or null.
    std::shared_ptr<const Sprite> GetSprite(const std::string& path) const;
    /// Sets the text when the component exists.
    void SetText(Text* text, const std::string& value) const;
    /// A non-empty text is set and shown; an empty one hides the object.
    void SetTextAndActive(Text* text, const std::string& value) const;
    /// Shows or hides the component's object when it exists.
    void SetActive(Component* component, bool active) const;
    /// Shows or hides the object when it exists.
    void SetActive(GameObject* object, bool active) const;

    /// Shows the window; its next hide reports a close once.
    void Show(bool instant = false) override;
    void Awake() override;

    /// Closes a window bound with BindCloseAndTransition on the "ButtonCloseClicked" message descriptions send.
    bool HandleMessage(std::string_view message, const std::any& argument) override;

protected:
    /// The usual wiring of a game window: its "btnClose" button below it and the "ButtonCloseClicked" message
    /// hide it, and its finished transitions reach onTransition. The bindings hold a reference to the window, so
    /// a destroyed window is never called back.
    template <class W>
    void BindCloseAndTransition(void (W::*onTransition)(UIWindow&, VisualState));

    /// True once per showing: a window hidden twice reports its close once, so a handler that pays or
    /// disassembles never runs twice.
    bool TakeCloseReport();

private:
    /// Binds the close button to Hide and lets HandleMessage close on the close message.
    void BindCloseButton();

    bool closeReported_ = false;
    bool closesOnMessage_ = false;
};

template <class W>
void BaseUIWindow::BindCloseAndTransition(void (W::*onTransition)(UIWindow&, VisualState)) {
    BindCloseButton();
    Ref<W> self(static_cast<W*>(this));
    onTransitionComplete += [self, onTransition](UIWindow& window, VisualState state) {
        if (self) (self.get()->*onTransition)(window, state);
    };
}

}  // namespace kvl
