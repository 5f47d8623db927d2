#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class RecipeReader;

// One layer of a synthesised sound: an oscillator with pitch movement, an ADSR envelope and
// effects. Times are seconds, frequencies Hz, levels 0..1.
struct SynthVoice {
    enum class Wave { Sine, Square, Triangle, Saw, Noise, Metal };

    Wave wave = Wave::Square;
    double duty = 0.5;          // square: share of the period spent high
    double dutyEnd = -1;        // square: duty at the end of the voice (< 0: no sweep)
    double freq = 440;          // noise: rate at which the noise generator steps
    double freqEnd = 0;         // end of the pitch slide (0: no slide, or slideSemitones)
    double slideSemitones = 0;  // slide relative to the played pitch (instruments)
    bool expSlide = true;       // exponential (musical) slide, else linear in Hz
    double slideTime = -1;      // < 0: the whole voice
    double slideDelay = 0;
    double vibratoRate = 0, vibratoDepth = 0, vibratoDelay = 0;  // depth in semitones
    std::vector<double> arpeggio;                                // semitone offsets stepped through
    double arpeggioStep = 0.05;
    bool arpeggioLoop = false;
    double attack = 0.002, decay = 0, sustain = 1, release = 0.02;
    double duration = 0.1;  // time from the start to the release
    double volume = 1;
    double start = 0;  // offset of the voice within the sound
    double lowpass = 0, lowpassEnd = 0, highpass = 0, resonance = 0.707;
    int crushBits = 0;     // 0: no bit reduction
    double crushRate = 0;  // Hz of the sample-and-hold; 0: none
    double delayTime = 0, delayFeedback = 0, delayMix = 0;

    // Reads a voice. An instrument takes its pitch and duration from the notes it plays, so
    // those fields are optional there.
    static SynthVoice Parse(const RecipeReader& reader, bool instrument);

    // Seconds of echo after the voice ends (0 without delay).
    double EchoTail() const;
    // Renders the dry voice (without delay) at `freqHz`, held `holdSeconds` before the release;
    // the result is hold + release long, starting at the voice's own start (offset not applied).
    std::vector<float> Render(double freqHz, double holdSeconds, uint32_t noiseSeed) const;
    // Adds the echo to `buffer` in place. `circular`: the buffer is a loop, echoes wrap around.
    void ApplyDelay(std::vector<float>& buffer, bool circular) const;
};

}  // namespace engine
