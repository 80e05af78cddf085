#pragma once

#include "engine/scene/ParticleEmitter.h"
#include "engine/ui/Timeline.h"

#include <functional>
#include <string_view>

/// What the candy game's scene and its pop-ups share.
namespace candy {

inline constexpr const char* kOpeningSound = "audio/menu_come_in.mp3";

struct Layout {
    /// Null when the file did not load.
    engine::Node* root = nullptr;
    /// Running on the root.
    engine::ui::Timeline* timeline = nullptr;
};

/// Adds a layout file to `parent`, at the size of the screen.
Layout addLayout(engine::Node& parent, std::string_view path, int zOrder = 0);

/// Plays an animation once, and then calls `then` once. Without a timeline `then` is called at once.
void playOnce(engine::ui::Timeline* timeline, std::string_view animation, std::function<void()> then = {});

/// Adds a layout that plays one animation, removes itself and calls `then`. Gives its root; null, and `then`
/// is never called, when the file does not load.
engine::Node* flashLayout(engine::Node& parent, std::string_view path, std::string_view animation, int zOrder,
                          std::function<void()> then = {});

/// Adds particles that remove themselves when they have finished. Null when the file does not load.
engine::ParticleEmitter* addParticles(engine::Node& parent, std::string_view path, engine::Vec2 position,
                                      int zOrder = 0);

/// Adds a pop-up to the running scene. Null is passed over.
void showOverScene(engine::Node* popup, int zOrder);

/// Pops the game's scene, and tells the owner of a custom level how it was left.
void leaveGame(bool fromResult);

} // namespace candy
