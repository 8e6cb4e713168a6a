// SDL's audio device: opened and fed through SDL's dummy driver, closed and
// silent without a device, and never a word on stderr either way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "qt/sound/audio_output.h"

namespace pek {
namespace {

// SDL_AUDIODRIVER for one test; XDG_RUNTIME_DIR an empty folder of its own,
// so that no sound server of the machine is found.
class AudioOutputTest : public ::testing::Test {
protected:
    std::string runtimeDir;

    void SetUp() override {
        runtimeDir = ::testing::TempDir() + "pek_audio_runtime";
        std::filesystem::create_directories(runtimeDir);
        std::filesystem::permissions(runtimeDir, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    static void UseDriver(const char* driver) {
        if (driver) {
            setenv("SDL_AUDIODRIVER", driver, 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
};

TEST_F(AudioOutputTest, PlaysThroughTheDummyDriver) {
    UseDriver("dummy");
    AudioOutput output;
    ASSERT_TRUE(output.Available());
    EXPECT_GT(output.CallbackSamples(), 0);
    const std::vector<std::int16_t> tick(1584, 1000);
    const std::int64_t start = AudioClockUs();
    for (int t = 0; t < 15; ++t) {
        output.QueueTick(tick);
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::microseconds(start + 33000 * (t + 1))));
    }
    EXPECT_GT(output.Stats().Measured, 5u) << "the device's callback took no tick";
}

TEST_F(AudioOutputTest, IsSilentAndSaysNothingWithoutADevice) {
    struct Case {
        const char* Driver;  // null: SDL's own choice
        bool MayOpen;
    };
    // SDL's own choice may find a real device (a machine with a sound card);
    // a driver that does not exist never opens.
    const Case cases[] = {{"no-such-driver", false}, {"alsa", true}, {nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Driver ? c.Driver : "SDL's choice");
        UseDriver(c.Driver);
        ::testing::internal::CaptureStderr();
        {
            AudioOutput output;
            if (!c.MayOpen) {
                EXPECT_FALSE(output.Available());
            }
            const std::vector<std::int16_t> tick(1584, 1000);
            output.QueueTick(tick);
            EXPECT_EQ(output.Stats().Overflowed, 0u);
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }
}

}  // namespace
}  // namespace pek
