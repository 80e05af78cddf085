#pragma once

#include "component/Shake.h"

/// A shake that starts at full strength and dies down.
class FallOffShake : public Shake {
public:
    static FallOffShake* create(float duration, float strength);
    static FallOffShake* createWithStrength(float duration, float strengthX, float strengthY);

    void applyProgress(float progress) override;
};
