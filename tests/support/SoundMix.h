#pragma once
// Measuring sound without listening: features of one sound (length, pitch at its start, middle and end,
// how tonal it is), and an offline mix of a played run that does what the mixer does (its channels, the
// sounds' headroom and the limiter at the end), at the synthesis rate, mono.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/MixLimiter.h"

namespace soundmix {

constexpr double RATE = pf::Audio::RATE;

struct Features {
    double seconds = 0;                 // from the onset until the level stays under a twentieth of its peak
    double start = 0, middle = 0, end = 0; // pitch in semitones above 10 Hz, by zero crossings
    double tonal = 0;                   // 0 noise .. 1 a steady tone (autocorrelation past its first dip)
};

inline double rmsOf(const std::vector<int16_t>& pcm, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to && i < pcm.size(); ++i) sum += double(pcm[i]) * pcm[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

inline double pitchOf(const std::vector<int16_t>& pcm, size_t from, size_t to) {
    int crossings = 0;
    for (size_t i = from + 1; i < to && i < pcm.size(); ++i) crossings += (pcm[i - 1] < 0) != (pcm[i] < 0);
    const double hz = crossings / 2.0 / (double(std::max<size_t>(1, to - from)) / RATE);
    return 12 * std::log2(std::max(hz, 10.0) / 10.0);
}

inline double tonalityOf(const std::vector<int16_t>& pcm, size_t from, size_t to) {
    const size_t n = std::min<size_t>(to - from, 1024);
    if (n < 64) return 0;
    auto corr = [&](size_t lag) {
        double s = 0, e = 0;
        for (size_t i = from; i + lag < from + n; ++i) {
            s += double(pcm[i]) * pcm[i + lag];
            e += double(pcm[i]) * pcm[i];
        }
        return e > 0 ? s / e : 0;
    };
    size_t lag = 1;
    while (lag < n / 2 && corr(lag) > 0) ++lag;
    double best = 0;
    for (; lag < n / 2; ++lag) best = std::max(best, corr(lag));
    return std::clamp(best, 0.0, 1.0);
}

inline Features measure(const std::vector<int16_t>& pcm) {
    Features f;
    const size_t w = size_t(0.004 * RATE);
    if (pcm.size() < 2 * w) return f;
    std::vector<double> env;
    for (size_t i = 0; i + w <= pcm.size(); i += w) env.push_back(rmsOf(pcm, i, i + w));
    const double peak = *std::max_element(env.begin(), env.end());
    size_t on = 0, off = env.size();
    while (on < env.size() && env[on] < 0.1 * peak) ++on;
    while (off > on + 1 && env[off - 1] < 0.05 * peak) --off;
    const size_t a = on * w, b = off * w, len = b - a;
    f.seconds = double(len) / RATE;
    const size_t q = std::max<size_t>(len / 4, w);
    f.start = pitchOf(pcm, a, a + q);
    f.middle = pitchOf(pcm, a + len / 2 - q / 2, a + len / 2 + q / 2);
    f.end = pitchOf(pcm, b - q, b);
    f.tonal = tonalityOf(pcm, a, b);
    return f;
}

// How far apart two sounds are: the largest of their differences, each in a step a listener tells
// for sure (half as long again, four semitones at the start, middle or end, a tone against a noise).
// Two sounds at 1 or more are apart.
inline double distance(const Features& x, const Features& y) {
    const double d[] = {std::abs(std::log(x.seconds / y.seconds)) / std::log(1.5), std::abs(x.start - y.start) / 4,
                        std::abs(x.middle - y.middle) / 4, std::abs(x.end - y.end) / 4,
                        std::abs(x.tonal - y.tonal) / 0.35};
    return *std::max_element(std::begin(d), std::end(d));
}

struct Heard {
    double at; // seconds
    int id;
};

struct MixSettings {
    double soundVolume = 1;
    double musicVolume = 1;
    bool limited = true;                   // headroom and the limiter (false: each sound at full level)
    std::function<bool(int)> singleVoice;  // ids that stop their last copy when they start again
    std::function<bool(int)> playsToItsEnd; // of those, ids not started again while their copy sounds
    int channels = 31;                     // the sound channels beside the music's
};

struct Mix {
    std::vector<double> out;   // the mix, full scale at 1
    std::vector<double> music; // the music's part alone, same scale
    int dropped = 0;           // sounds that found no free channel
};

// Mixes the sounds heard over the music, as the mixer does: each channel added in turn and held to the
// 16-bit range, then (limited) the limiter.
inline Mix mixDown(const std::vector<Heard>& heard, double seconds,
                   const std::function<const std::vector<int16_t>&(int)>& samplesOf,
                   const std::vector<int16_t>& music, const MixSettings& s) {
    const size_t n = size_t(seconds * RATE);
    const double headroom = s.limited ? pf::MixLimiter::HEADROOM : 1;
    struct Voice {
        const std::vector<int16_t>* pcm = nullptr;
        size_t start = 0;
        int id = 0;
    };
    std::vector<Voice> voices(size_t(s.channels));
    std::vector<Heard> order = heard;
    std::stable_sort(order.begin(), order.end(), [](const Heard& a, const Heard& b) { return a.at < b.at; });
    Mix m;
    m.out.assign(n, 0);
    m.music.assign(n, 0);
    const int vol = int(std::lround(std::clamp(s.soundVolume, 0.0, 1.0) * 128));
    const int mvol = int(std::lround(std::clamp(s.musicVolume, 0.0, 1.0) * 128));
    size_t next = 0;
    std::vector<int16_t> frame(1);
    pf::MixLimiter limiter;
    limiter.setRate(int(RATE));
    for (size_t i = 0; i < n; ++i) {
        while (next < order.size() && size_t(order[next].at * RATE) <= i) {
            const Heard& h = order[next++];
            const auto& pcm = samplesOf(h.id);
            if (pcm.empty()) continue;
            if (s.singleVoice && s.singleVoice(h.id)) {
                const bool sounds = std::any_of(voices.begin(), voices.end(), [&](const Voice& v) {
                    return v.pcm && v.id == h.id && i - v.start < v.pcm->size();
                });
                if (sounds && s.playsToItsEnd && s.playsToItsEnd(h.id)) continue;
                for (Voice& v : voices)
                    if (v.pcm && v.id == h.id) v.pcm = nullptr;
            }
            auto freeVoice = std::find_if(voices.begin(), voices.end(), [&](const Voice& v) {
                return !v.pcm || i - v.start >= v.pcm->size();
            });
            if (freeVoice == voices.end()) {
                ++m.dropped;
                continue;
            }
            *freeVoice = {&pcm, i, h.id};
        }
        int acc = 0;
        if (!music.empty()) {
            const int sample = int(std::lround(music[i % music.size()] / headroom));
            acc = std::clamp(sample * mvol / 128, -32768, 32767);
            m.music[i] = acc * headroom / 32768.0;
        }
        for (const Voice& v : voices) {
            if (!v.pcm || i - v.start >= v.pcm->size()) continue;
            const int sample = int(std::lround((*v.pcm)[i - v.start] / headroom));
            acc = std::clamp(acc + sample * vol / 128, -32768, 32767);
        }
        if (s.limited) {
            frame[0] = int16_t(std::clamp(acc, -32767, 32767));
            limiter.process(frame.data(), 1, 1);
            m.out[i] = frame[0] / 32768.0;
        } else {
            m.out[i] = acc / 32768.0;
        }
    }
    return m;
}

inline double db(double x) { return 20 * std::log10(std::max(x, 1e-9)); }

inline double rms(const std::vector<double>& x, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, x.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += x[i] * x[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

inline double peak(const std::vector<double>& x) {
    double p = 0;
    for (double v : x) p = std::max(p, std::abs(v));
    return p;
}

// Seconds of the mix in which some sample reaches full scale.
inline double clippedShare(const std::vector<double>& x) {
    const size_t sec = size_t(RATE);
    int clipped = 0, total = 0;
    for (size_t i = 0; i + sec <= x.size(); i += sec, ++total) {
        bool hit = false;
        for (size_t j = i; j < i + sec && !hit; ++j) hit = std::abs(x[j]) >= 32767.0 / 32768.0;
        clipped += hit;
    }
    return total ? double(clipped) / total : 0;
}

} // namespace soundmix
