// What drawing costs, with GL finished after every frame. Software GL works on threads of its own, so the
// CPU column is the whole process's, and is the one to trust on a busy machine.

#include "Measuring.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RenderTexture.h"
#include "support/OffscreenGl.h"

#include <SDL.h>

#include <cmath>

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kSprites = 2'000;
constexpr int kSpriteSide = 32;
constexpr int kStamps = 100;
constexpr int kEmitters = 60;

constexpr std::string_view kRevealShader = R"(
precision highp float;
uniform sampler2D u_texture;
uniform sampler2D picture;
uniform vec2 corner;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(picture, corner + v_texCoord / 8.0) * texture2D(u_texture, v_texCoord).a;
})";

/// Always wholly on screen, and hardly ever on a whole pixel.
Vec2 placeOf(int sprite, int frame) {
    return {kSpriteSide + std::fmod(sprite * 37.3f + frame * 1.7f, kWidth - 2.f * kSpriteSide),
            kSpriteSide + std::fmod(sprite * 91.7f + frame * 2.3f, kHeight - 2.f * kSpriteSide)};
}

/// The engine on a context of its own, with a running scene.
class Stage {
public:
    Stage() { director().replaceScene(_scene); }
    ~Stage() { director().shutDown(); }

    Sprite* addSprite(Texture* texture) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(kWidth / 2.f, kHeight / 2.f);
        _scene->addChild(sprite);
        return sprite;
    }

    static void runFrame() { director().runFrame(1.f / 60); }

private:
    OffscreenGl _gl{kWidth, kHeight};
    Scene* _scene = Scene::create();
};

void movingSprites(benchmark::State& state) {
    Stage stage;
    Texture* texture = Texture::create(disc(kSpriteSide));
    std::vector<Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        sprites.push_back(stage.addSprite(texture));
    }
    measureFrames(state, [&](int frame) {
        for (int i = 0; i < kSprites; ++i) {
            sprites[i]->setPosition(placeOf(i, frame));
        }
        stage.runFrame();
    });
    state.counters["draw calls"] = renderer().getDrawCalls();
}

SDL_Texture* createSdlTexture(SDL_Renderer* sdl, const Image& image) {
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.getWidth(), image.getHeight());
    SDL_UpdateTexture(texture, nullptr, image.getBytes().data(), image.getWidth() * Image::kBytesPerPixel);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

/// The yardstick: the same sprites with the same filtering, and no scene graph.
void movingSpritesWithSdlRenderer(benchmark::State& state) {
    const OffscreenGl videoSubsystem(1, 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (sdl) {
        SDL_Texture* texture = createSdlTexture(sdl, disc(kSpriteSide));
        measureFrames(state, [&](int frame) {
            SDL_RenderClear(sdl);
            for (int i = 0; i < kSprites; ++i) {
                const Vec2 corner = placeOf(i, frame) - kSpriteSide / 2.f;
                const SDL_FRect place{corner.x, corner.y, kSpriteSide, kSpriteSide};
                SDL_RenderCopyF(sdl, texture, nullptr, &place);
            }
            SDL_RenderFlush(sdl);
        });
        SDL_DestroyRenderer(sdl);
    } else {
        state.SkipWithError(SDL_GetError());
    }
    SDL_DestroyWindow(window);
}

/// An opaque background under as many blended pictures of the screen's size as the argument says.
void fullScreenLayers(benchmark::State& state) {
    Stage stage;
    stage.addSprite(Texture::create(Image(kWidth, kHeight, {90, 160, 220, 255})));
    for (int i = 0; i < state.range(0); ++i) {
        stage.addSprite(Texture::create(Image(kWidth, kHeight, {60, 20, 40, 60})));
    }
    measureFrames(state, [&](int) { stage.runFrame(); });
}

/// A stroke of a brush whose uniform changes with every stamp, in as many passes as the argument says.
void brushStamps(benchmark::State& state) {
    const Stage stage;
    RenderTexture* canvas = RenderTexture::create(kWidth, kHeight);
    Program* program = Program::create(kStandardVertexShader, kRevealShader);
    program->setTexture("picture", Texture::create(disc(512)));
    Sprite* brush = Sprite::createWithTexture(Texture::create(disc(64)));
    brush->setProgram(program);

    const auto stampsPerPass = static_cast<int>(kStamps / state.range(0));
    measureFrames(state, [&](int frame) {
        for (int stamp = 0; stamp < kStamps;) {
            canvas->begin();
            for (const int end = stamp + stampsPerPass; stamp < end; ++stamp) {
                brush->setPosition(placeOf(stamp, frame));
                program->setVec2("corner", brush->getPosition() / static_cast<float>(kHeight));
                canvas->drawNode(*brush);
            }
            canvas->end();
        }
    });
}

/// Emitters that are all full, with 30 particles of 32 points each.
void particleEmitters(benchmark::State& state) {
    const Stage stage;
    stage.runFrame();
    ParticleSettings settings;
    settings.rate = 10'000;
    settings.life = {1, 0.5f};
    for (int i = 0; i < kEmitters; ++i) {
        settings.additive = i % 2 == 0;
        ParticleEmitter* emitter = ParticleEmitter::create(settings);
        emitter->setPosition(placeOf(i, 0));
        director().getRunningScene()->addChild(emitter);
    }
    measureFrames(state, [&](int) { stage.runFrame(); });
    state.counters["draw calls"] = renderer().getDrawCalls();
}

BENCHMARK(movingSprites)->Apply(wholeProcess);
BENCHMARK(movingSpritesWithSdlRenderer)->Apply(wholeProcess);
BENCHMARK(particleEmitters)->Apply(wholeProcess);
BENCHMARK(fullScreenLayers)->ArgName("blended")->Arg(0)->Arg(4)->Apply(wholeProcess);
BENCHMARK(brushStamps)->ArgName("passes")->Arg(1)->Arg(kStamps)->Apply(wholeProcess);

} // namespace
