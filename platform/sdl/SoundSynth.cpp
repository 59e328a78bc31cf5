#include "platform/sdl/SoundSynth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace rt {
namespace {

constexpr double ATTACK_MS = 4, RELEASE_MS = 8;
constexpr double BAND_Q = 1.4;                    // centre over bandwidth of the noise band
constexpr double NOISE_PEAK = 1.0;                // the soft limit of a noise before its gain, a tone's peak
constexpr std::size_t STOP_CHECK_EVERY = 1 << 16; // samples between two looks at the stop request

// Whether to give up at sample i: looked at now and then, so the check costs nothing in the loops.
bool giveUp(std::size_t i, const std::stop_token& stop) {
    return i % STOP_CHECK_EVERY == 0 && stop.stop_requested();
}

// Noise from its own generator, seeded by the sound's name: the same sound always sounds the same, and
// synthesizing never draws on the game's random source.
class NoiseSource {
public:
    explicit NoiseSource(const std::string& seed) {
        for (unsigned char c : seed)
            state_ = (state_ ^ c) * 1099511628211ull;
        if (state_ == 0) state_ = 1;
    }
    double next() { // [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 52) - 1.0;
    }

private:
    std::uint64_t state_ = 14695981039346656037ull;
};

// Fade of one note of n samples at sample i: a raised-cosine ramp in and out.
double envelope(std::size_t i, std::size_t n, int sampleRate) {
    double attack = std::min(ATTACK_MS * sampleRate / 1000, n / 4.0);
    double release = std::min(RELEASE_MS * sampleRate / 1000, n / 4.0);
    double t = static_cast<double>(i);
    double fromEnd = static_cast<double>(n - 1 - i);
    double g = 1;
    if (attack > 0 && t < attack) g = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    if (release > 0 && fromEnd < release)
        g = std::min(g, 0.5 - 0.5 * std::cos(std::numbers::pi * fromEnd / release));
    return g;
}

// Fills out[from, from + n) with one enveloped voice whose frequency at fraction u of the note is freq(u).
template <class Freq>
void voice(std::vector<double>& out, std::size_t from, std::size_t n, int sampleRate,
           const std::stop_token& stop, Freq freq) {
    double phase = 0;
    for (std::size_t i = 0; i < n && !giveUp(i, stop); ++i) {
        out[from + i] = std::sin(phase) * envelope(i, n, sampleRate);
        phase += 2 * std::numbers::pi * freq(static_cast<double>(i) / n) / sampleRate;
    }
}

// One resonant band-pass stage around centre Hz (peak gain 1).
class BandPass {
public:
    BandPass(double centre, int sampleRate) {
        double w = 2 * std::numbers::pi * std::clamp(centre, 20.0, 0.45 * sampleRate) / sampleRate;
        double alpha = std::sin(w) / (2 * BAND_Q), a0 = 1 + alpha;
        b0_ = alpha / a0, a1_ = -2 * std::cos(w) / a0, a2_ = (1 - alpha) / a0;
    }
    double next(double x) {
        double y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    double b0_, a1_, a2_, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Noise in a band around centre Hz (two band-pass stages, so the band's skirts fall steeply), enveloped:
// a low rumble and a high hiss sound as different as their frequencies say. Noise peaks far above its
// mean, so brought to full scale by its peak it sounds some 12 dB quieter than a tone; brought to unit
// mean power and rounded off softly at full scale instead, it is about as loud as a tone of its gain.
void bandNoise(std::vector<double>& out, const std::string& seed, double centre, int sampleRate,
               const std::stop_token& stop) {
    NoiseSource noise(seed);
    BandPass first(centre, sampleRate), second(centre, sampleRate);
    double power = 0;
    for (std::size_t i = 0; i < out.size() && !giveUp(i, stop); ++i) {
        double& v = out[i];
        v = second.next(first.next(noise.next()));
        power += v * v;
    }
    const double rms = out.empty() ? 0 : std::sqrt(power / out.size());
    for (std::size_t i = 0; i < out.size() && !giveUp(i, stop); ++i)
        out[i] = rms > 0 ? NOISE_PEAK * std::tanh(out[i] / rms) * envelope(i, out.size(), sampleRate) : 0;
}

} // namespace

std::size_t soundFrames(const SoundDef& sound, int sampleRate) {
    double ms = std::isfinite(sound.durationMs) ? std::max(0.0, sound.durationMs) : 0.0;
    return static_cast<std::size_t>(std::llround(ms * sampleRate / 1000));
}

std::vector<std::int16_t> synthesizeSound(const SoundDef& sound, int sampleRate, std::stop_token stop) {
    const std::size_t n = soundFrames(sound, sampleRate);
    std::vector<double> wave(n, 0.0);
    double f0 = sound.frequency > 0 ? sound.frequency : 440;
    double f1 = sound.frequencyEnd > 0 ? sound.frequencyEnd : f0;

    switch (sound.kind) {
    case SoundKind::Tone:
        voice(wave, 0, n, sampleRate, stop, [&](double) { return f0; });
        break;
    case SoundKind::Chirp: // exponential sweep: equal musical steps in equal times
        voice(wave, 0, n, sampleRate, stop, [&](double u) { return f0 * std::pow(f1 / f0, u); });
        break;
    case SoundKind::Noise:
        bandNoise(wave, sound.name, f0, sampleRate, stop);
        break;
    case SoundKind::Melody: {
        std::vector<double> notes = sound.notes.empty() ? std::vector<double>{f0} : sound.notes;
        for (std::size_t k = 0; k < notes.size(); ++k) {
            std::size_t from = n * k / notes.size(), to = n * (k + 1) / notes.size();
            double f = notes[k] > 0 ? notes[k] : f0;
            voice(wave, from, to - from, sampleRate, stop, [&](double) { return f; });
        }
        break;
    }
    }

    if (stop.stop_requested()) return {};

    double gain = std::isfinite(sound.gain) ? std::clamp(sound.gain, 0.0, 1.0) : 0.0;
    std::vector<std::int16_t> pcm(n);
    for (std::size_t i = 0; i < n; ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(wave[i] * gain * 32767));
    return pcm;
}

} // namespace rt
