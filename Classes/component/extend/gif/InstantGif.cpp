#include "component/extend/gif/InstantGif.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

unsigned instancesMade = 0;

} // namespace

InstantGif* InstantGif::create(const std::string& path, int repeat) {
    return engine::create<InstantGif>(path, repeat);
}

InstantGif::InstantGif() : _instanceNumber(++instancesMade) {}

InstantGif::~InstantGif() {
    textures().remove(getTexture());
}

bool InstantGif::init(const std::string& path, int repeat) {
    if (!open(path, repeat)) {
        return false;
    }
    startIfAnimated();
    getGifMovie()->setTime(0);
    return showCanvas();
}

std::string InstantGif::getGifFrameName(int /*index*/) const {
    return formatText("%s_instant_%u", getGifName().c_str(), _instanceNumber);
}

void InstantGif::updateGif(int milliseconds) {
    if (GIFMovie* movie = getGifMovie(); movie && movie->appendTime(milliseconds)) {
        showCanvas();
        countPassAtLastFrame();
    }
}

bool InstantGif::showCanvas() {
    return initWithTexture(createTexture(getGifMovie()->bitmap(), 0, false));
}
