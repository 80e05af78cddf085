#pragma once

#include "engine/scene/Sprite.h"

/// A pearl on its way to the counter, carrying coins that are owed to the wallet. It pays them exactly once:
/// when told to, or as soon as it is in danger of never arriving.
class FlyingCoin : public engine::Sprite {
public:
    explicit FlyingCoin(int owed);

    void pay();

    void onExitStage() override;

private:
    int _owed;
};
