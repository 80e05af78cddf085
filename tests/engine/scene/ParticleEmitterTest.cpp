/*
 * Checks particle emitters built from small property list files. The helpers write such a file and
 * load it, the emitter runs for a known time, and the tests then probe pixels or count particles.
 * They cover motion and colour, attachment to a moving parent, batching, the end of an emitter's
 * life, repeatable randomness and the refusal of faulty files.
 */
#include "engine/scene/ParticleEmitter.h"

#include "engine/core/RandomSource.h"
#include "engine/render/Renderer.h"
#include "support/StageTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct ParticleEmitterTest : StageTest {
    ParticleEmitter* load(const std::string& keys) {
        return ParticleEmitter::create(
            writeAsset("fx/test.plist", "<plist><dict>" + keys + "</dict></plist>"));
    }

    static std::string key(const std::string& name, const std::string& text) {
        return "<key>" + name + "</key><string>" + text + "</string>";
    }

    /// One solid square that lives for two seconds.
    ParticleEmitter* square(const std::string& keys) {
        // The texture is named without its folder and is found beside the property list in fx.
        writePng("fx/square.png", 4, 4, kOpaqueWhite);
        // The caller's keys come last, so that a repeated key such as speed replaces the default
        // given here.
        return load(key("texture", "square.png") + key("duration", "0") + key("count", "1") +
                    key("life", "2") + key("speed", "0") + key("startSize", "10") + keys);
    }
};

TEST_F(ParticleEmitterTest, AParticleFliesGrowsAndChangesColourAsItsFileSays) {
    show(square(key("angle", "0") + key("speed", "100") + key("gravity", "{0, -200}") + key("endSize", "50") +
                key("startColor", "#FF0000") + key("endColor", "#0000FF")),
         {100, 500});
    // About one second, half the particle's life. It has moved 100 to the right and fallen 200 / 2
    // = 100, to (200, 400). Its size is halfway from 10 to 50, so it reaches 15 from its centre:
    // 13 is inside, 17 outside.
    runFrames(61);

    EXPECT_THAT(pixelAt(200 - 13, 398), isColor({128, 0, 128, 255}));
    EXPECT_THAT(pixelAt(200 + 13, 398), isColor({128, 0, 128, 255}));
    EXPECT_THAT(pixelAt(200 + 17, 398), isColor(kOpaqueBlack));
}

TEST_F(ParticleEmitterTest, ParticlesStayInTheWorldUnlessAttached) {
    Node* carrier = show(Node::create(), {100, 100});
    carrier->addChild(square(key("startColor", "#FF0000")));
    carrier->addChild(square(key("startColor", "#00FF00") + "<key>attached</key><true/>"));
    // This frame lets both particles be born at the first place, before the carrier moves on.
    runFrames();
    carrier->setPosition(300, 100);
    runFrames();

    EXPECT_THAT(pixelAt(100, 100), isColor(kRed));
    EXPECT_THAT(pixelAt(300, 100), isColor(kGreen));
}

TEST_F(ParticleEmitterTest, AdditiveAndCoveringEmittersShareOneDrawCall) {
    for (int index = 0; index < 60; ++index) {
        ParticleEmitter* emitter = square(key("startColor", index < 30 ? "#00FF0080" : "#FF000080"));
        // Emitters index and index + 30 share a place and, 30 being even, the same blend. The
        // blend changes from one emitter to the next, which must not split the batch.
        emitter->settings().additive = index % 2 == 1;
        show(emitter, {10 + 20 * (index % 30), 100});
    }
    runFrames();

    EXPECT_EQ(renderer().getDrawCalls(), 1);
    // Covering red at half strength halves the green below it from 128 to 64. Where both are
    // additive, green keeps its 128.
    EXPECT_THAT(pixelAt(10, 100), isColor({128, 64, 0, 255}));
    EXPECT_THAT(pixelAt(30, 100), isColor({128, 128, 0, 255}));
}

TEST_F(ParticleEmitterTest, RemovesItselfOnceItEmitsNoMoreAndTheLastParticleHasDied) {
    const std::function<void(ParticleEmitter&)> endings[] = {
        [](ParticleEmitter& emitter) { emitter.stop(); },
        [](ParticleEmitter& emitter) { emitter.settings().rate = 0; },
        [](ParticleEmitter& emitter) { emitter.settings().duration = 2; },
    };
    for (const auto& end : endings) {
        // A weak pointer, because the emitter may be freed as soon as it removes itself.
        const Weak<ParticleEmitter> emitter =
            show(load(key("count", "20") + key("rate", "1e30")), {100, 100});
        emitter->setRemoveWhenFinished(true);
        runSeconds(1.5f);
        // The enormous rate is held in check by the count of 20.
        EXPECT_EQ(emitter->getParticleCount(), 20);

        end(*emitter);
        runSeconds(0.3f);
        // Still present in the three cases: living particles hold it after a stop or a zero rate,
        // and a duration of 2 has not run out at 1.8 s.
        ASSERT_NE(emitter.get(), nullptr);
        runSeconds(1.3f);
        EXPECT_EQ(emitter.get(), nullptr);
    }
}

TEST_F(ParticleEmitterTest, EmitsAtItsRateForItsDuration) {
    ParticleEmitter* emitter = show(load(key("count", "500") + key("life", "5")), {100, 100});
    emitter->settings().duration = 0.1f;
    runSeconds(1);
    // With no rate in the file, 500 particles over a life of 5 s make 100 a second, or 10 in 0.1
    // s. None dies within the second that is run.
    EXPECT_NEAR(emitter->getParticleCount(), 10, 1);
}

TEST_F(ParticleEmitterTest, TheSeedDecidesTheExplosion) {
    ParticleEmitter* emitter = show(ParticleEmitter::create(ParticleSettings::explosion()), {320, 480});
    const auto explode = [&](std::uint64_t seed) {
        // Seeding comes before the restart, since the new particles draw their random values from
        // this source.
        randomSource().seed(seed);
        emitter->restart();
        runFrames(10);
        const Image screen = screenshot().cropped(220, 380, 200, 200);
        return std::string(screen.getBytes().begin(), screen.getBytes().end());
    };
    const std::string first = explode(1);
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print the bytes of both pictures on failure.
    EXPECT_TRUE(explode(1) == first);
    EXPECT_FALSE(explode(2) == first);
}

TEST_F(ParticleEmitterTest, RejectsAFaultyFileWithOneLine) {
    EXPECT_EQ(ParticleEmitter::create("gone.plist"), nullptr);
    // A missing file is refused silently, whereas a faulty one below is logged.
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());

    const std::pair<const char*, const char*> faults[] = {
        {"sped", "1"},         {"count", "0"},      {"count", "99999999999"},
        {"life", "1 ~"},       {"speed", "nan"},    {"gravity", "{1}"},
        {"startColor", "red"}, {"additive", "yes"}, {"texture", "gone.png"},
    };
    for (const auto& [name, text] : faults) {
        EXPECT_EQ(load(key(name, text)), nullptr) << name;
        // Exactly one error, which names both the file and the offending key.
        EXPECT_THAT(takeLoggedErrors(), ElementsAre(AllOf(HasSubstr("fx/test.plist"), HasSubstr(name))));
    }
}

} // namespace
