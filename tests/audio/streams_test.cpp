// The engine's audio streams, real and on the frame clock, make a stream only of
// a track that the scan finds playable.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/sdl/mixer_streams.h"
#include "platform/simulated/simulated_streams.h"
#include "tests/audio/damaged_tracks.h"
#include "tests/audio/dummy_audio.h"
#include "tests/audio/placeholder_audio.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

namespace fs = std::filesystem;

// Both kinds of stream go through the same checks on one shared folder. Track 067 is rewritten
// with each kind of damage in turn, while track 068 stays a good copy and shows that a refusal
// comes from the damage and not from the folder.
TEST(Streams, AreMadeOnlyOfTracksTheScanFindsPlayable) {
    std::string why;
    if (!testing::dummy_audio_opens(why)) {
        GTEST_SKIP() << "no audio device can be opened, not even SDL's dummy output: " << why;
    }
    testing::TempFolder audio;
    fs::create_directories(audio.file("k"));
    fs::copy_file(testing::placeholder_audio_dir() + "/" + testing::placeholder_track(1),
                  audio.file("k/068.ogg"));
    SimulatedStreams simulated(audio.path());
    MixerStreams mixer(audio.path());
    for (EngineAudio* streams : std::initializer_list<EngineAudio*>{&simulated, &mixer}) {
        for (const testing::DamagedTrack& damaged : testing::damaged_tracks()) {
            // Clearing the path first keeps the bytes of the previous damaged track from reaching
            // the next case.
            fs::remove_all(audio.file("k/067.ogg"));
            damaged.write(audio.file("k/067.ogg"));
            EXPECT_EQ(streams->create_stream("k/067.ogg"), -1) << damaged.name;
        }
        const int stream = streams->create_stream("k/068.ogg");
        // The calls below need a real stream number, so a refusal here ends the test.
        ASSERT_GE(stream, 0);
        // The length may differ from the placeholder's own by up to 0.05.
        EXPECT_NEAR(streams->stream_length(stream), testing::placeholder_seconds(1), 0.05);
        const int instance = streams->play(stream);
        EXPECT_TRUE(streams->is_playing(instance));
        streams->stop_all();
        streams->destroy_stream(stream);
    }
}

}  // namespace
}  // namespace rafilon
