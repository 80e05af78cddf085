#pragma once

#include "engine/input/Touch.h"
#include "engine/ui/Placement.h"

#include <functional>
#include <optional>

namespace engine::ui {

class ScrollView;

/// The base of the controls: a node, anchored at its centre, that can follow one finger and swallow its
/// touch. A widget draws its own pictures, so its children are only those that it is given; they fade with
/// it.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Object* sender, TouchPhase phase)>;
    using ClickCallback = std::function<void(Object* sender)>;

    Widget();

    /// Told every phase of a touch. One that is lifted outside, or that a scroll view takes over, ends as
    /// `Cancelled`. Replaces the previous callback.
    void setTouchCallback(TouchCallback callback) { _touchCallback = std::move(callback); }

    /// Told of a touch that ends inside, after the touch callback.
    void setClickCallback(ClickCallback callback) { _clickCallback = std::move(callback); }

    /// A disabled widget lets touches through, and so do the widgets below it in the tree.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    /// Whether it takes touches at all. Unlike `setEnabled`, this does not change its look.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }

    /// Whether a finger rests on it.
    bool isPressed() const { return _pressed; }

    /// Whether the point is on the widget and not cut off by a clipping panel.
    bool hitTest(Vec2 worldPoint) const;

    void setMargin(Margin margin) { Placement::of(*this).setMargin(margin); }
    Margin getMargin() const;

    /// From now on the picture or text is fitted to the size, and not the other way round.
    void setContentSize(Size size) override;

    /// Whether the content size follows the picture or text. On until a size is set.
    virtual void setAdaptsToContent(bool adapts);
    bool adaptsToContent() const { return _adaptsToContent; }

    /// The picture that it shows now; empty when there is none.
    virtual std::string getImageName() const { return {}; }

    void onEnterStage() override;
    void onExitStage() override;
    void pause() override;

protected:
    /// The size that the picture or text asks for.
    virtual Size getNaturalSize() const { return getContentSize(); }

    /// To be called when the natural size may have changed.
    void adaptToContent();

    /// Draws a node that is not in the tree as a piece of this widget, with the widget's colour and opacity.
    void renderPiece(Node& piece, Renderer& renderer, const Affine& toWorld) const;

    /// In the widget's own space.
    virtual Rect getTouchArea() const { return {{}, getContentSize()}; }

    virtual void onPressedChanged() {}

    /// Comes before the callbacks.
    virtual void onTouch(TouchPhase /*phase*/, Vec2 /*worldPoint*/) {}

    /// The scroll view that a drag which starts on this widget moves.
    virtual ScrollView* findScrollView();

private:
    struct Finger {
        int id = 0;
        Weak<ScrollView> scrollView;
        bool lostToScrollView = false;
    };

    void listenForTouches();
    bool acceptsTouches() const;
    bool holds(const Touch& touch) const;
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch);
    void letGoOfFinger();
    void setPressed(bool pressed);
    void report(TouchPhase phase, Vec2 worldPoint);

    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
    Weak<Listener> _listener;
    std::optional<Finger> _finger;
    bool _enabled = true;
    bool _touchEnabled = false;
    bool _pressed = false;
    bool _adaptsToContent = true;
};

} // namespace engine::ui
