// Renders a sound or music recipe to a 16-bit WAV file: synth assets/sounds/coin.json out.wav
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"
#include "platform/audio/synth_error.h"

// Exit status is 2 for a wrong argument count, 1 when rendering or writing fails, and 0 on
// success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: synth RECIPE.json OUT.wav\n");
        return 2;
    }
    try {
        const auto clip = engine::Synth::RenderFile(argv[1]);
        const std::vector<uint8_t> wav = clip->EncodeWav();
        // Opening truncates an existing file, so it waits until rendering and encoding are done: a
        // recipe that throws SynthError leaves the old output intact. Binary mode stops Windows
        // from expanding 0x0A bytes in the samples.
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        // A failed open also lands here, because its failbit stays set through the write.
        if (!out) {
            std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
            return 1;
        }
        std::printf("%s: %.3f s, %d channel(s)\n", clip->name().c_str(), clip->length(), clip->channels());
    } catch (const engine::SynthError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
