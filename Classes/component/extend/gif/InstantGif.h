#pragma once

#include "component/extend/gif/GifBase.h"

/// Composes each frame when its time comes, and so keeps one texture only.
class InstantGif : public GifBase {
public:
    /// Null when the file cannot be played.
    [[nodiscard]] static InstantGif* create(const std::string& path, int repeat = 1);

    InstantGif();
    ~InstantGif() override;

    using GifBase::init;
    [[nodiscard]] virtual bool init(const std::string& path, int repeat);

    std::string getGifFrameName(int index) const override;
    void updateGif(int milliseconds) override;

private:
    bool showCanvas();

    unsigned _instanceNumber; ///< Keeps two sprites of one file from sharing a texture.
};
