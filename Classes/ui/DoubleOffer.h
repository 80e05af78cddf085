#pragma once

#include "engine/ui/Button.h"

/// The three buttons of a prize card, and the offer to double its prize for a video.
class DoubleOffer {
public:
    static constexpr const char* kPlacement = "freeDouble";

    static bool isVideoReady();
    /// Whether a video is ready, and this build and the remote switch allow the offer.
    static bool stands();
    /// Pauses the music if the video starts, and tells whether it did.
    static bool startVideo();

    /// Whether the name is that of one of the two buttons that take the plain prize.
    static bool isTakeButton(std::string_view name) { return name == "btn_get" || name == "btn_get_0"; }
    static bool isVideoButton(std::string_view name) { return name == "btn_getfree"; }

    /// False when the layout lacks a button.
    [[nodiscard]] bool findButtons(engine::Node* root);
    void showButtons(bool offered) const;

    /// The one that goes with the offer.
    engine::ui::Button& takeButton() const { return *_take; }
    engine::ui::Button& videoButton() const { return *_video; }

private:
    engine::Handle<engine::ui::Button> _take;
    engine::Handle<engine::ui::Button> _takeAlone;
    engine::Handle<engine::ui::Button> _video;
};
