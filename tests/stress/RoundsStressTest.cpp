#include "depends/lqlibrary/spine/SpineUtils.h"
#include "engine/render/TextureCache.h"
#include "stress/Stress.h"
#include "support/TourTest.h"

#include <malloc.h>

using namespace engine;

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// For what the Java VM and the GL driver compile as they go.
constexpr double kHeapAllowanceMegabytes = 4;

/// Resident memory would not do: under the sanitizers it includes all that was freed of late.
double heapMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    const std::size_t bytes = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
    return static_cast<double>(bytes) / (1024 * 1024);
}

struct Holdings {
    int objects = 0;
    double textureMegabytes = 0;
    double heapMegabytes = 0;
};

std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << held.objects << " objects, " << held.textureMegabytes << " MB of textures, "
               << held.heapMegabytes << " MB of heap";
}

class StressRounds : public TourTest {
protected:
    void SetUp() override { keepTemporaryFilesInMemory(); }

    void playRound() {
        giveMakeOver();
        for (const Place& place : places()) {
            if (!place.isSalon()) {
                goTo(place.screen);
                wait(1);
            }
        }
        driver().takeSounds();
        driver().session().services().takeCalls();
    }

    /// Taken on the title screen, which is the same whatever has been played.
    Holdings holdings() {
        goTo("HomeScene");
        textures().removeUnused();
        wait(5);
        const json stats = send("stats");
        return {stats["objects"], stats["texture_mb"], heapMegabytes()};
    }

    /// Every picture that the doll has worn is kept on purpose.
    Holdings holdingsWithoutWornPictures() {
        SpineUtils::clearDisplayTexs();
        return holdings();
    }
};

TEST_F(StressRounds, LeaveNothingBehindButThePicturesThatTheDollHasWorn) {
    playRound();
    playRound();
    const Holdings early = holdingsWithoutWornPictures();

    const int rounds = stressSize(3, 30);
    for (int played = 2; played < rounds; ++played) {
        playRound();
    }
    const Holdings all = holdings();
    const Holdings late = holdingsWithoutWornPictures();
    std::cout << "After 2 rounds: " << early << "\nAfter " << rounds << " rounds: " << late
              << "\nWith the worn pictures: " << all << std::endl;

    EXPECT_LE(late.objects, early.objects);
    EXPECT_LE(late.textureMegabytes, early.textureMegabytes);
    EXPECT_LE(late.heapMegabytes, early.heapMegabytes + kHeapAllowanceMegabytes);
    EXPECT_THAT(takeLoggedErrors(), testing::IsEmpty());
}

} // namespace
