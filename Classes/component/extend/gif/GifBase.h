#pragma once

#include "component/extend/gif/GIFMovie.h"
#include "engine/scene/Sprite.h"

#include <functional>

/// A sprite that plays a GIF file a number of times, then stays on its last frame and calls back.
class GifBase : public engine::Sprite {
public:
    using Callback = std::function<void(GifBase*)>;

    static constexpr int kNoFrame = -1;

    ~GifBase() override;

    /// The key under which that frame's texture is cached.
    virtual std::string getGifFrameName(int index) const = 0;
    virtual int getCurrentFrameIndex() const { return _movie ? _movie->getCurrentIndex() : kNoFrame; }
    virtual int getTotaolFrames() const { return _movie ? _movie->getGifCount() : 0; }
    virtual void updateGif(int milliseconds) = 0;
    /// Puts the bitmap in the texture cache; with `useCache`, only if that frame is not there yet.
    virtual engine::Texture* createTexture(const Bitmap* bitmap, int index, bool useCache);

    virtual GIFMovie* getGifMovie() const { return _movie.get(); }
    virtual void setGifMovie(std::unique_ptr<GIFMovie> movie) { _movie = std::move(movie); }
    /// The passes that are left. From 0 or less it plays for ever.
    virtual int getRepeat() const { return _repeat; }
    virtual void setRepeat(int repeat) { _repeat = repeat; }
    virtual const Callback& getLastFrameCallBack() const { return _lastFrameCallback; }
    virtual void setLastFrameCallBack(Callback callback) { _lastFrameCallback = std::move(callback); }

    bool isLastFrame() const { return getCurrentFrameIndex() == getTotaolFrames() - 1; }
    void excuteCallBack();

    void update(float seconds) override;

protected:
    /// Takes the name and the count, and makes the movie. False when there is nothing to play.
    bool open(const std::string& path, int repeat);
    const std::string& getGifName() const { return _gifName; }
    void startIfAnimated();
    /// To be called whenever another frame has been shown.
    void countPassAtLastFrame();

private:
    std::string _gifName;
    std::unique_ptr<GIFMovie> _movie;
    int _repeat = 1;
    Callback _lastFrameCallback;
};
