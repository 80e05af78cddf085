#pragma once

#include "engine/scene/Sprite.h"
#include "scene/miniGame/CandyGame/Candy.h"

/// The frame of the glow behind a special candy.
inline constexpr const char* bgLightColor = "bg_icon_s.png";

/// A candy on the screen. Its pictures are frames of "candy.plist", which must have been added.
class CandySprite : public engine::Sprite, public Candy {
public:
    /// Of a random colour.
    static CandySprite* create(int row, int col);

    /// The side of a cell.
    static float getContentWidth();

    /// The frame of a plain candy, whose colour counts from 1 as the missions' does. Null for no colour.
    static engine::SpriteFrame* plainFrame(int colour);

    using Candy::Candy;

    void setDisplayMode(DisplayMode mode) override;
    void runLightsAnimation();
};
