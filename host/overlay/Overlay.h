#pragma once

#include "engine/scene/Layer.h"

#include <functional>
#include <string_view>

namespace engine {
class Sprite;
}

namespace host {

/// A card that pops up over the dimmed game, keeps every touch from it, and closes with a yes or a no.
class Overlay : public engine::Layer {
public:
    using Answer = std::function<void(bool)>;

    void setAnswer(Answer answer) { _answer = std::move(answer); }

    /// Only the first call counts.
    void close(bool yes);

    /// Whether a yes has consequences that the player must really mean.
    virtual bool isQuestion() const { return false; }

protected:
    explicit Overlay(engine::Color4 veil);

    /// Its origin is the middle of the screen.
    engine::Node& card() { return *_card; }

    /// A picture that is missing gives an empty sprite, so that the overlay can still be answered.
    engine::Sprite* addPicture(std::string_view path, engine::Vec2 position);
    void addButton(std::string name, std::string_view picture, engine::Vec2 position, bool answer);

private:
    engine::Node* _card = engine::Node::create();
    Answer _answer;
};

} // namespace host
