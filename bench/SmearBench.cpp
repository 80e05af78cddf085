// What a stroke of 100 stamps costs on a canvas, beside the same stamps made with bare GL calls in one pass.

#include "Measuring.h"
#include "depends/component/smearnode/SmearNode.h"
#include "depends/component/smearnode/support/SmearShaders.h"
#include "engine/render/Renderer.h"
#include "support/OffscreenGl.h"

using namespace engine;

namespace {

constexpr int kCanvasSide = 512;
constexpr int kBrushSide = 72;
constexpr int kStamps = 100;

/// Two turns around the canvas's middle, with the stamps about a quarter of the brush apart.
std::vector<Vec2> strokePoints() {
    std::vector<Vec2> points;
    for (int stamp = 0; stamp < kStamps; ++stamp) {
        // Stamp 25 is at half a turn and stamp 50 is back at the start. Neighbours are 144 * 4 pi
        // / 100, about 18, apart. The brush reaches out to 256 + 144 + 36 = 436 at most, inside
        // the canvas.
        const float angle = 4 * kPi * static_cast<float>(stamp) / kStamps;
        points.push_back(kCanvasSide / 2.f + 2.f * kBrushSide * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

/// A context with the two pictures in it.
struct Easel {
    // The body runs before the members are destroyed, so the renderer shuts down while its context
    // still exists.
    ~Easel() { renderer().shutDown(); }

    // Has to stay the first member: members are built in order, and the textures need a context.
    OffscreenGl gl{1, 1};
    Texture* target = Texture::create(disc(kCanvasSide));
    Texture* brush = Texture::create(disc(kBrushSide));
};

/// The argument is the number of finger moves that the stamps are spread over.
void strokeOnCanvas(benchmark::State& state) {
    const Easel easel;
    SmearNode* canvas =
        SmearNode::create(Sprite::createWithTexture(easel.target), Sprite::createWithTexture(easel.brush));
    canvas->setPosition(canvas->getCanvaSize().center());

    const std::vector<Vec2> points = strokePoints();
    const auto stampsPerMove = kStamps / state.range(0);
    std::vector<std::vector<Vec2>> moves;
    // The argument has to divide 100, or the iterator jumps over the end: 3 would make steps of 33
    // and go from 99 to 132. Splitting beforehand keeps these vectors out of the allocation count.
    for (auto first = points.begin(); first != points.end(); first += stampsPerMove) {
        moves.emplace_back(first, first + stampsPerMove);
    }
    measureFrames(state, [&](int) {
        for (const auto& move : moves) {
            canvas->draw(move);
        }
    });
}

GLuint linkCanvasShader() {
    const GLuint program = glCreateProgram();
    const std::pair<GLenum, std::string_view> stages[] = {
        {GL_VERTEX_SHADER, kStandardVertexShader}, {GL_FRAGMENT_SHADER, smearPositonTextureColor_frag}};
    for (const auto& [kind, source] : stages) {
        const GLuint shader = glCreateShader(kind);
        const char* text = source.data();
        const auto length = static_cast<GLint>(source.size());
        glShaderSource(shader, 1, &text, &length);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Attribute locations take effect at linking, so they are bound before `glLinkProgram`.
    // `strokeWithBareGl` sets its arrays by the same ones.
    glBindAttribLocation(program, Shader::Position, "a_position");
    glBindAttribLocation(program, Shader::TexCoord, "a_texCoord");
    glBindAttribLocation(program, Shader::Color, "a_color");
    glLinkProgram(program);
    return program;
}

void setUpUniforms(GLuint program, const Easel& easel) {
    constexpr float kScale = 2.f / kCanvasSide;
    // Stored column by column. It takes x = 0 to -1, 256 to 0 and 512 to 1, and y likewise.
    constexpr float kProjection[] = {kScale, 0, 0, 0, 0, kScale, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    const auto uniform = [program](const char* name) { return glGetUniformLocation(program, name); };
    glUseProgram(program);
    glUniformMatrix4fv(uniform("u_projection"), 1, GL_FALSE, kProjection);
    glUniform2f(uniform("v_texSize_paint"), kBrushSide, kBrushSide);
    glUniform2f(uniform("v_texSize_target"), kCanvasSide, kCanvasSide);
    glUniform1i(uniform("b_solid_enable"), 1);
    // The target is on unit 1. A sampler that is never set reads unit 0, where the brush is bound
    // below.
    glUniform1i(uniform("s_texture_target"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, easel.target->getGlName());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, easel.brush->getGlName());
}

/// The yardstick: the canvas's own shader, with all that can be set once set beforehand.
void strokeWithBareGl(benchmark::State& state) {
    const Easel easel;
    RenderTarget::create(kCanvasSide, kCanvasSide)->bind(false);
    glViewport(0, 0, kCanvasSide, kCanvasSide);
    const GLuint program = linkCanvasShader();
    setUpUniforms(program, easel);
    const GLint cornerUniform = glGetUniformLocation(program, "v_texCoord_target");

    const std::array<Vec2, 4> texCoords{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
    std::array<Vec2, 4> corners;
    // With no array buffer bound, GL reads from this address at each draw, so refilling `corners`
    // in place is enough for the next stamp. The array must outlive the draws.
    glVertexAttribPointer(Shader::Position, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
    glVertexAttribPointer(Shader::TexCoord, 2, GL_FLOAT, GL_FALSE, 0, texCoords.data());
    glEnableVertexAttribArray(Shader::Position);
    glEnableVertexAttribArray(Shader::TexCoord);
    // No array is enabled for the colour, so every vertex takes this constant white.
    glVertexAttrib4f(Shader::Color, 1, 1, 1, 1);

    const std::vector<Vec2> points = strokePoints();
    measureFrames(state, [&](int) {
        for (const Vec2& point : points) {
            const Vec2 low = point - kBrushSide / 2.f;
            const Vec2 high = point + kBrushSide / 2.f;
            corners = {low, {high.x, low.y}, {low.x, high.y}, high};
            // This y counts down from the canvas's top: a stamp centred at 300 reaches up to 336
            // and gives 512 - 336 = 176.
            glUniform2f(cornerUniform, low.x, kCanvasSide - high.y);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, corners.size());
        }
    });
    // GL keeps an error until it is asked for, so one check covers the setup and all frames.
    if (glGetError() != GL_NO_ERROR) {
        state.SkipWithError("GL refused a call");
    }
}

BENCHMARK(strokeOnCanvas)->ArgName("moves")->Arg(1)->Arg(kStamps)->Apply(wholeProcess);
BENCHMARK(strokeWithBareGl)->Apply(wholeProcess);

} // namespace
