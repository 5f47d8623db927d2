/*
 * Reads one voice from a recipe and renders it sample by sample: slide, arpeggio and vibrato set
 * the pitch of an oscillator, whose output passes through bit crush, envelope, filters and volume
 * in that order. Parse does the range checks, and Render relies on them. Render takes pitch and
 * hold time as arguments and leaves the voice unchanged, so one instrument can play many notes.
 * Echo is a separate step: the caller either lengthens the buffer by EchoTail and then calls
 * ApplyDelay, or applies it in circular form to a whole loop.
 */
#include "platform/audio/synth_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"
#include "platform/audio/recipe_reader.h"

namespace engine {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Shortest attack and release: anything quicker clicks.
constexpr double kMinAttack = 0.001;
// MixFrames in synth.cpp uses the same 0.003 to size a mix. If the two differ, voices with a very
// short release are cut off or followed by silence.
constexpr double kMinRelease = 0.003;

SynthVoice::Wave ParseWave(const RecipeReader& r) {
    const std::string name = r.String("wave", "square");
    if (name == "sine") return SynthVoice::Wave::Sine;
    if (name == "square") return SynthVoice::Wave::Square;
    if (name == "triangle") return SynthVoice::Wave::Triangle;
    if (name == "saw") return SynthVoice::Wave::Saw;
    if (name == "noise") return SynthVoice::Wave::Noise;
    if (name == "metal") return SynthVoice::Wave::Metal;
    // Relies on Fail throwing, as there is no wave to return after it.
    r.Fail("wave", "\"" + name + "\" is not a wave (sine, square, triangle, saw, noise, metal)");
}

// For these waves the frequency is the rate at which new random values are drawn, not a pitch,
// which is why Parse gives them another default and limit.
bool IsNoise(SynthVoice::Wave w) {
    return w == SynthVoice::Wave::Noise || w == SynthVoice::Wave::Metal;
}

// Band-limited step correction (polyBLEP) around a discontinuity at phase 0; t and dt in periods.
double Blep(double t, double dt) {
    // Just after the jump this is -1 and just before it +1, fading to 0 one sample step away.
    // Added to a wave jumping from -1 to 1, it makes both sides meet at 0. The two ranges must not
    // overlap, so dt has to stay below 0.5.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Second-order low-pass or high-pass section (RBJ cookbook), direct form I.
struct Biquad {
    // These defaults pass the input through unchanged.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    // Changes the coefficients but leaves the past samples alone, so Render can move the cutoff in
    // the middle of a sound without restarting the filter. The clamp keeps the cutoff below half
    // the sample rate, where the formulas stop working.
    void Set(bool highPass, double cutoff, double q) {
        const double fc = std::clamp(cutoff, 10.0, kRate * 0.45);
        const double w0 = kTwoPi * fc / kRate;
        const double c = std::cos(w0);
        const double alpha = std::sin(w0) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        if (highPass) {
            b0 = (1.0 + c) / 2.0 / a0;
            b1 = -(1.0 + c) / a0;
        } else {
            b0 = (1.0 - c) / 2.0 / a0;
            b1 = (1.0 - c) / a0;
        }
        b2 = b0;
        a1 = -2.0 * c / a0;
        a2 = (1.0 - alpha) / a0;
    }
    double Run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// A state of 0 would stay 0 for good, so the caller must start with another value.
uint32_t XorShift(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

}  // namespace

SynthVoice SynthVoice::Parse(const RecipeReader& r, bool instrument) {
    // An instrument gets pitch and length from the notes, so freq, freqEnd, duration and start are
    // refused for it.
    if (instrument) {
        r.AllowOnly({"wave", "duty", "dutyEnd", "slideSemitones", "slide", "slideTime", "slideDelay",
                     "vibrato", "arp", "env", "volume", "lowpass", "lowpassEnd", "highpass", "resonance",
                     "crush", "delay"});
    } else {
        r.AllowOnly({"wave",      "duty",      "dutyEnd",    "freq",    "freqEnd",    "slideSemitones",
                     "slide",     "slideTime", "slideDelay", "vibrato", "arp",        "env",
                     "duration",  "volume",    "start",      "lowpass", "lowpassEnd", "highpass",
                     "resonance", "crush",     "delay"});
    }
    SynthVoice v;
    v.wave = ParseWave(r);
    v.duty = r.Number("duty", 0.5, 0.01, 0.99);
    // The default lies outside the allowed range on purpose: it marks the field as not given, and
    // Render tests for a value above 0. slideTime, lowpass, highpass and the crush settings use
    // the same trick.
    v.dutyEnd = r.Number("dutyEnd", -1, 0.01, 0.99);
    if (!instrument) {
        const double maxHz = IsNoise(v.wave) ? kRate : 20000.0;
        // Noise defaults to a new value each sample. For a tone the default of 0 stands for a
        // missing freq and is reported on the next line.
        v.freq = IsNoise(v.wave) ? r.Frequency("freq", kRate, maxHz) : r.Frequency("freq", 0, maxHz);
        if (v.freq <= 0) r.Fail("freq", "is missing");
        v.freqEnd = r.Frequency("freqEnd", 0, maxHz);
        v.duration = r.RequiredNumber("duration", 0.001, 30);
        v.start = r.Number("start", 0, 0, 30);
    }
    v.slideSemitones = r.Number("slideSemitones", 0, -96, 96);
    // Both set the end of the slide, and Render would let slideSemitones win without a word.
    if (r.Has("freqEnd") && r.Has("slideSemitones")) r.Fail("slideSemitones", "cannot be given with freqEnd");
    const std::string slide = r.String("slide", "exp");
    if (slide != "exp" && slide != "linear")
        r.Fail("slide", "\"" + slide + "\" is not a slide (exp, linear)");
    v.expSlide = slide == "exp";
    v.slideTime = r.Number("slideTime", -1, 0.001, 30);
    v.slideDelay = r.Number("slideDelay", 0, 0, 30);
    if (r.Has("vibrato")) {
        const RecipeReader vib = r.Child("vibrato");
        vib.AllowOnly({"rate", "depth", "delay"});
        v.vibratoRate = vib.RequiredNumber("rate", 0.1, 50);
        v.vibratoDepth = vib.RequiredNumber("depth", 0, 12);
        v.vibratoDelay = vib.Number("delay", 0, 0, 30);
    }
    if (r.Has("arp")) {
        const RecipeReader arp = r.Child("arp");
        arp.AllowOnly({"semitones", "step", "loop"});
        if (!arp.Has("semitones")) arp.Fail("semitones", "is missing");
        const auto& list = arp.Raw("semitones");
        if (!list.is_array() || list.empty()) arp.Fail("semitones", "must be a non-empty list of numbers");
        for (const auto& s : list) {
            // The type is tested first because get would throw the JSON library's own error on a
            // text.
            if (!s.is_number() || std::abs(s.get<double>()) > 48) {
                arp.Fail("semitones", "must hold numbers from -48 to 48, not " + s.dump());
            }
            v.arpeggio.push_back(s.get<double>());
        }
        v.arpeggioStep = arp.Number("step", 0.05, 0.005, 5);
        v.arpeggioLoop = arp.Bool("loop", false);
    }
    if (r.Has("env")) {
        const RecipeReader env = r.Child("env");
        env.AllowOnly({"attack", "decay", "sustain", "release"});
        v.attack = env.Number("attack", v.attack, 0, 10);
        v.decay = env.Number("decay", v.decay, 0, 10);
        v.sustain = env.Number("sustain", v.sustain, 0, 1);
        v.release = env.Number("release", v.release, 0, 10);
    }
    v.volume = r.Number("volume", 1, 0, 4);
    v.lowpass = r.Number("lowpass", 0, 20, 20000);
    v.lowpassEnd = r.Number("lowpassEnd", 0, 20, 20000);
    if (v.lowpassEnd > 0 && v.lowpass <= 0) r.Fail("lowpassEnd", "needs lowpass");
    v.highpass = r.Number("highpass", 0, 20, 20000);
    v.resonance = r.Number("resonance", 0.707, 0.3, 20);
    if (r.Has("crush")) {
        const RecipeReader crush = r.Child("crush");
        crush.AllowOnly({"bits", "rate"});
        v.crushBits = static_cast<int>(crush.Number("bits", 0, 1, 16));
        v.crushRate = crush.Number("rate", 0, 100, kRate);
    }
    if (r.Has("delay")) {
        const RecipeReader delay = r.Child("delay");
        delay.AllowOnly({"time", "feedback", "mix"});
        v.delayTime = delay.RequiredNumber("time", 0.01, 2);
        // Feedback stays below 1 so that echoes die away; EchoTail also divides by its logarithm,
        // which is 0 at 1.
        v.delayFeedback = delay.Number("feedback", 0.3, 0, 0.95);
        v.delayMix = delay.Number("mix", 0.4, 0, 1);
    }
    return v;
}

double SynthVoice::EchoTail() const {
    if (delayTime <= 0 || delayMix <= 0) return 0;
    // Echo k sounds at mix * feedback^(k-1); stop once it is below -60 dB.
    int echoes = 1;
    if (delayFeedback > 0 && delayMix > 0.001) {
        // With mix 0.4 and feedback 0.3 the quotient is 4.98, rounded up to 5, so 6 echoes count;
        // at 0.25 s apart the tail is 1.5 s. The guard above avoids the logarithm of a zero
        // feedback. Long feedback is cut at 4 s: 0.95 would ask for 118 echoes.
        echoes += static_cast<int>(std::ceil(std::log(0.001 / delayMix) / std::log(delayFeedback)));
    }
    return std::min(echoes * delayTime, 4.0);
}

// freqHz must be above 0, since the slide takes its logarithm. The result covers the hold and the
// release but no echo.
std::vector<float> SynthVoice::Render(double freqHz, double holdSeconds, uint32_t noiseSeed) const {
    const double rel = std::max(release, kMinRelease);
    const double att = std::max(attack, kMinAttack);
    const auto frames = static_cast<size_t>(std::ceil((holdSeconds + rel) * kRate));
    std::vector<float> out(frames);
    const double total = static_cast<double>(frames) / kRate;

    // Pitch slide end points.
    double endHz = freqHz;
    if (freqEnd > 0) endHz = freqEnd;
    if (slideSemitones != 0) endHz = freqHz * std::exp2(slideSemitones / 12.0);
    const bool sliding = endHz != freqHz;
    // Without a slideTime the slide fills what remains after its delay, release included. The
    // floor avoids a zero or negative length when the delay outlasts the sound.
    const double slideLen = slideTime > 0 ? slideTime : std::max(total - slideDelay, 1e-3);
    const double logStart = std::log(freqHz), logRatio = std::log(endHz / freqHz);

    // Envelope level reached when the release begins.
    auto held = [&](double t) {
        if (t < att) return t / att;
        // A decay of 0 never enters this branch, so the division is not reached. Squaring makes
        // the level drop fast at first and then ease into the sustain.
        if (t < att + decay) {
            const double x = 1.0 - (t - att) / decay;
            return sustain + (1.0 - sustain) * x * x;
        }
        return sustain;
    };
    // A note may end before attack and decay are over: with an attack of 0.1 s and a hold of 0.05
    // s the release starts from 0.5, not from the sustain level, which would click.
    const double releaseFrom = held(holdSeconds);

    Biquad low, high;
    const bool useLow = lowpass > 0, useHigh = highpass > 0;
    const bool lowSweep = useLow && lowpassEnd > 0 && lowpassEnd != lowpass;
    if (useLow) low.Set(false, lowpass, resonance);
    // The resonance setting shapes just the low-pass; the high-pass keeps a flat response.
    if (useHigh) high.Set(true, highpass, 0.707);

    // crushPhase starts at 1 so that the very first sample is captured. From 0, a crushed voice
    // would begin with silence until its first hold was due.
    double phase = 0, noisePhase = 0, crushPhase = 1, crushHeld = 0, noiseValue = 0;
    // The multiplication spreads neighbouring seeds far apart, and zero is replaced because
    // XorShift cannot leave it. The shift register below has its lowest bit set for the same
    // reason.
    uint32_t rng = noiseSeed * 2654435761u + 12345u;
    if (rng == 0) rng = 1;
    uint32_t lfsr = (noiseSeed & 0x7FFF) | 1;

    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;

        // Pitch: slide, arpeggio, vibrato.
        double f = freqHz;
        if (sliding) {
            const double u = std::clamp((t - slideDelay) / slideLen, 0.0, 1.0);
            // From 440 to 880 Hz, halfway is 622 Hz on the exponential slide, an even step to the
            // ear, and 660 Hz on the linear one.
            f = expSlide ? std::exp(logStart + logRatio * u) : freqHz + (endHz - freqHz) * u;
        }
        if (!arpeggio.empty()) {
            auto step = static_cast<size_t>(t / arpeggioStep);
            // For semitones 0, 4, 7 with a step of 0.05 s, t = 0.12 gives step 2, so +7. After
            // 0.15 s a loop starts again at 0, and otherwise the last entry is held.
            step = arpeggioLoop ? step % arpeggio.size() : std::min(step, arpeggio.size() - 1);
            f *= std::exp2(arpeggio[step] / 12.0);
        }
        if (vibratoDepth > 0 && t >= vibratoDelay) {
            // Time counts from the end of the delay, so the sine starts at 0 and the pitch does
            // not jump when vibrato sets in.
            f *= std::exp2(vibratoDepth * std::sin(kTwoPi * vibratoRate * (t - vibratoDelay)) / 12.0);
        }

        // Oscillator.
        const double dt = std::min(f / kRate, 0.49);
        double s = 0;
        switch (wave) {
            case Wave::Sine:
                s = std::sin(kTwoPi * phase);
                break;
            case Wave::Square: {
                const double d = dutyEnd > 0 ? duty + (dutyEnd - duty) * (t / total) : duty;
                // The wave jumps up at phase 0 and down at phase d. The second correction shifts
                // the phase so that d falls on 0, and is subtracted because that jump goes the
                // other way.
                s = (phase < d ? 1.0 : -1.0) + Blep(phase, dt) - Blep(std::fmod(phase + 1.0 - d, 1.0), dt);
                break;
            }
            case Wave::Triangle:
                // Has corners but no jump in value, so it needs no step correction.
                s = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
                break;
            case Wave::Saw:
                s = 2.0 * phase - 1.0 - Blep(phase, dt);
                break;
            case Wave::Noise:
            case Wave::Metal: {
                // Uses the uncapped frequency, which slide, arpeggio or vibrato can push above the
                // sample rate; the loop then draws several values for one sample. At a quarter of
                // the rate, a value is held for four samples.
                noisePhase += f / kRate;
                while (noisePhase >= 1.0) {
                    noisePhase -= 1.0;
                    if (wave == Wave::Noise) {
                        noiseValue = static_cast<double>(XorShift(rng)) / 2147483648.0 - 1.0;
                    } else {
                        // 15-bit shift register in its short (93-step) mode: a metallic buzz.
                        const uint32_t bit = (lfsr ^ (lfsr >> 6)) & 1u;
                        lfsr = (lfsr >> 1) | (bit << 14);
                        noiseValue = (lfsr & 1u) ? 1.0 : -1.0;
                    }
                }
                s = noiseValue;
                break;
            }
        }
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;

        // Bit crush: sample-and-hold, then fewer levels.
        if (crushRate > 0) {
            crushPhase += crushRate / kRate;
            if (crushPhase >= 1.0) {
                crushPhase -= std::floor(crushPhase);
                crushHeld = s;
            }
            s = crushHeld;
        }
        if (crushBits > 0) {
            // With 4 bits there are 8 levels on either side of zero, so 0.3 becomes 2.4, then 2,
            // then 0.25. Crushing comes before the envelope, so the fade itself stays smooth.
            const double levels = std::exp2(crushBits - 1);
            s = std::round(s * levels) / levels;
        }

        // Envelope.
        double env;
        if (t < holdSeconds) {
            env = held(t);
        } else {
            // The square falls quickly and then flattens: halfway through the release a quarter of
            // the starting level is left. The limit of 1 keeps x from turning negative and the
            // level from rising again.
            const double x = 1.0 - std::min((t - holdSeconds) / rel, 1.0);
            env = releaseFrom * x * x;
        }
        s *= env;

        // Filters.
        if (lowSweep && (i & 31u) == 0) {
            // New coefficients cost several maths calls, so they are worked out once per 32
            // samples. The cutoff moves by equal ratios: from 8000 to 500 Hz it passes 2000
            // halfway.
            low.Set(false, lowpass * std::pow(lowpassEnd / lowpass, t / total), resonance);
        }
        if (useLow) s = low.Run(s);
        if (useHigh) s = high.Run(s);

        // The volume may be as high as 4, so samples can leave the range -1 to 1; synth.cpp scales
        // the finished mix.
        out[i] = static_cast<float>(s * volume);
    }
    return out;
}

void SynthVoice::ApplyDelay(std::vector<float>& buffer, bool circular) const {
    const auto d = static_cast<size_t>(std::lround(delayTime * kRate));
    const size_t n = buffer.size();
    // A delay as long as the buffer or longer has nowhere to sound, and the buffer stays as it is.
    if (delayMix <= 0 || d == 0 || d >= n) return;
    const std::vector<float> dry = buffer;
    // line holds what the delay line returns d samples later: the input plus its fed-back echo.
    std::vector<float> line(n, 0.0f);
    // In a loop, the first pass starts with an empty line and serves to fill its end. The second
    // finds echoes of the last notes there and carries them over to the start.
    const int passes = circular ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            float wet = 0;
            if (i >= d) {
                wet = line[i - d];
            } else if (circular) {
                // With 1000 samples and a delay of 300, sample 0 reads position 700, the sound
                // from 300 samples earlier in the loop.
                wet = line[n - d + i];
            }
            // The fed-back part goes into the line at feedback strength, while the output takes
            // the line at mix strength. A single 1 with mix 0.4 and feedback 0.3 therefore returns
            // as 0.4, 0.12, 0.036.
            line[i] = dry[i] + static_cast<float>(delayFeedback) * wet;
            if (pass == passes - 1) buffer[i] = dry[i] + static_cast<float>(delayMix) * wet;
        }
    }
}

}  // namespace engine
