#pragma once

#include <initializer_list>
#include <string_view>

#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/windows/UIWindow.h"

// The wiring the small dialogs share: each named button calls its handler through a reference to the window
// (a destroyed window is never called back), and the window's finished transitions reach its handler.
namespace kvl::small_dialogs {

template <class W>
struct ButtonBinding {
    Ref<Button>* field;
    std::string_view name;
    void (W::*handler)();
};

template <class W>
struct MessageBinding {
    std::string_view message;
    void (W::*handler)();
};

template <class W>
void Bind(W& window, std::initializer_list<ButtonBinding<W>> buttons) {
    Ref<W> self(&window);
    for (const ButtonBinding<W>& binding : buttons) {
        SceneObjectExtensions::FindOnce(*binding.field, window.gameObject(), binding.name);
        if (!*binding.field) continue;
        (*binding.field)->onClick.RemoveAllListeners();
        (*binding.field)->onClick.AddListener([self, call = binding.handler] {
            if (self) (self.get()->*call)();
        });
    }
    window.onTransitionComplete += [self](UIWindow& shown, UIWindow::VisualState state) {
        if (self) self->WindowTransitionCompleted(shown, state);
    };
}

template <class W>
bool Dispatch(W& window, std::string_view message, std::initializer_list<MessageBinding<W>> messages) {
    for (const MessageBinding<W>& binding : messages)
        if (message == binding.message) {
            (window.*binding.handler)();
            return true;
        }
    return false;
}

}  // namespace kvl::small_dialogs
