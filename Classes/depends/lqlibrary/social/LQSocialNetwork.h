#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "engine/files/Image.h"

#include <functional>

/// Saves a picture to the album and hands it to the device's sharing.
class LQSocialNetwork : public SingleTon<LQSocialNetwork> {
public:
    /// The result code of a share that failed or did not start. Any other code is a success.
    static constexpr int kShareFailed = 0;

    /// `done` runs once the picture is saved or could not be, before the share's own result is known.
    void shareWithImage(engine::Image picture, std::function<void()> done = {});

    /// Hears the result code. The screen that sets it clears it when it leaves.
    std::function<void(int code)> networkResultCallback;
};
