#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

namespace pf {

namespace {

constexpr int MUSIC_CHANNEL = 0;
constexpr int CHANNELS = 32;

struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

bool deviceOpen = false;

struct Sound {
    std::vector<int16_t> pcm;
    ChunkPtr chunk;
};

std::array<Sound, SoundBank::LAST_ID + 1> bank;
bool bankCreated = false;
std::bitset<SoundBank::LAST_ID + 1> playedThisFrame;
int playCount = 0;
double soundVolume = 1;

std::map<std::string, Sound> tracks;
std::string currentTrack;
int trackStarts = 0;
double musicVolume = 1;

// The keys the game hands over (setTracks), and the silent one among them; built on first use, as the game
// may hand them over while the program starts.
std::vector<std::string>& trackKeys() {
    static std::vector<std::string> keys;
    return keys;
}
std::string& silentKey() {
    static std::string key;
    return key;
}

// A mono 16-bit WAV around the samples, so SDL_mixer converts it to the device's format.
ChunkPtr makeChunk(const std::vector<int16_t>& pcm) {
    if (!deviceOpen || pcm.empty()) return nullptr;
    uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::vector<uint8_t> wav(44 + dataBytes);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) wav[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    auto put16 = [&](size_t at, uint16_t v) {
        wav[at] = static_cast<uint8_t>(v);
        wav[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    std::copy_n("RIFF", 4, wav.begin());
    put32(4, 36 + dataBytes);
    std::copy_n("WAVEfmt ", 8, wav.begin() + 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, Audio::RATE);
    put32(28, Audio::RATE * 2);
    put16(32, 2);
    put16(34, 16);
    std::copy_n("data", 4, wav.begin() + 36);
    put32(40, dataBytes);
    for (size_t i = 0; i < pcm.size(); ++i) put16(44 + 2 * i, static_cast<uint16_t>(pcm[i]));
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!rw) return nullptr;
    return ChunkPtr(Mix_LoadWAV_RW(rw, 1));
}

int16_t toSample(double v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000.0)); }

struct Voice {
    double freq;    // Hz at the start
    int shape;      // 0 sine, 1 square, 2 triangle, 3 noisy square
    double sweep;   // octaves over the sound
    double seconds; // length
    int pulses = 1; // repeats of the shape within the length (alarms beep)
};

// The families of the bank, by what the game plays them for: pick-ups (coins, gems, hearts, power-ups),
// foe deaths, foe hits and bombs. Ids outside them are weapon, pattern and menu blips.
constexpr std::array PICKUPS{9, 12, 14, 15, 34, 35, 37, 45};
constexpr std::array FOE_DEATHS{1,   5,   7,   10,  13,  21,  23,  28,  40,  41,  42,  76,  77,
                                82,  88,  91,  92,  93,  95,  96,  117, 118, 143, 147, 159, 161, 174,
                                185, 191, 196, 197, 198, 210, 211, 221, 236, 237};
constexpr std::array FOE_HITS{4, 6, 19, 20, 22, 24, 25, 52, 75, 80, 89, 90, 94, 116, 148, 160, 162};
constexpr std::array BOMBS{59, 102, 103, 107, 267, 268, 275, 276, 278};

// The id's place in a family, or -1.
template <size_t N> int placeIn(const std::array<int, N>& ids, int id) {
    const auto at = std::find(ids.begin(), ids.end(), id);
    return at == ids.end() ? -1 : int(at - ids.begin());
}

// Sounds whose meaning the player must tell at once get a voice shaped by it: a loss falls low and
// long, a pick-up is bright and short, the hit warning is an unmistakable beeping alarm, the gauge
// chimes are soft and high, a bomb is a long low roar, a foe's death a falling crunch and its hit a
// dull tick. Within a family the id still moves the pitch a little, so neighbours stay apart.
Voice voiceOf(int id) {
    switch (id) {
    case 8: return {220, 1, -1.5, 0.5};          // heart lost
    case 9: return {880, 0, 1.0, 0.08};          // item picked up
    case 315: return {1320, 0, 0.1, 0.07};       // sub gauge full
    case 316: return {1560, 0, 0.1, 0.07};       // main gauge full
    case 318: return {620, 1, 0.0, 0.6, 4};      // hit warning
    default: break;
    }
    if (const int k = placeIn(PICKUPS, id); k >= 0) return {900.0 + k * 60, 0, 0.8, 0.09};
    if (const int k = placeIn(BOMBS, id); k >= 0) return {90.0 + k * 6, 3, -1.2, 0.9};
    if (const int k = placeIn(FOE_DEATHS, id); k >= 0) return {260.0 + (k % 13) * 12, 3, -1.0, 0.2 + (k / 13) * 0.02};
    if (const int k = placeIn(FOE_HITS, id); k >= 0) return {150.0 + k * 8, 2, -0.3, 0.05};
    return {180.0 + id * 7.0, id % 4, ((id * 13) % 7 - 3) * 0.25, 0.06 + ((id * 29) % 10) * 0.02};
}

// A blip per id (see voiceOf), with a pitch sweep and a decaying envelope. Integer noise keeps it the
// same on every machine.
std::vector<int16_t> synthesiseSound(int id) {
    const double pi2 = 2 * std::numbers::pi;
    const Voice voice = voiceOf(id);
    double freq = voice.freq;
    int shape = voice.shape;
    double sweep = voice.sweep;
    double seconds = voice.seconds;
    size_t n = static_cast<size_t>(seconds * Audio::RATE);
    std::vector<int16_t> out(n);
    double phase = 0;
    uint32_t noise = 0x9e3779b9u ^ static_cast<uint32_t>(id);
    double held = 0;
    // Pitch sweep and decay as per-sample factors: no exponentials in the loop.
    double f = freq;
    const double sweepStep = std::exp2(sweep / static_cast<double>(n));
    double envelope = 1;
    const size_t pulse = std::max<size_t>(1, n / static_cast<size_t>(voice.pulses));
    const double decayStep = std::exp(-4.0 / static_cast<double>(pulse));
    const double attackSamples = 0.004 * Audio::RATE;
    for (size_t i = 0; i < n; ++i) {
        if (voice.pulses > 1 && i % pulse == 0) envelope = 1;
        phase += f / Audio::RATE;
        phase -= std::floor(phase);
        f *= sweepStep;
        double v;
        switch (shape) {
        case 0: v = std::sin(pi2 * phase); break;
        case 1: v = phase < 0.5 ? 0.6 : -0.6; break;
        case 2: v = 4 * std::abs(phase - 0.5) - 1; break;
        default:
            if (i % 4 == 0) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                held = (noise & 0xffff) / 32768.0 - 1;
            }
            v = 0.5 * held + 0.5 * (phase < 0.5 ? 1 : -1);
            break;
        }
        double attack = std::min(1.0, static_cast<double>(voice.pulses > 1 ? i % pulse : i) / attackSamples);
        out[i] = toSample(0.5 * v * attack * envelope);
        envelope *= decayStep;
    }
    return out;
}

// A short loop per key: a bass note and an arpeggio on a scale that the key picks, at the key's tempo.
std::vector<int16_t> synthesiseTrack(const std::string& key) {
    if (key == silentKey()) return std::vector<int16_t>(Audio::RATE / 2, 0);
    uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    static const int minor[] = {0, 3, 5, 7, 10, 12, 15, 17};
    static const int major[] = {0, 4, 7, 9, 12, 14, 16, 19};
    const int* scale = (h & 1) ? minor : major;
    double root = 110.0 * std::exp2(static_cast<double>((h >> 1) % 12) / 12.0);
    double beat = 0.12 + ((h >> 5) % 6) * 0.02; // seconds per note
    const int notes = 32;
    size_t perNote = static_cast<size_t>(beat * Audio::RATE);
    std::vector<int16_t> out(perNote * notes);
    const double pi2 = 2 * std::numbers::pi;
    double lead = 0, bass = 0;
    for (int k = 0; k < notes; ++k) {
        int degree = static_cast<int>((h >> ((k * 3) % 24)) % 8);
        double leadFreq = root * 2 * std::exp2(scale[degree] / 12.0);
        double bassFreq = root * std::exp2(scale[(k / 8) % 4 * 2 % 8] / 12.0) / 2;
        double pluck = 1;
        const double pluckStep = std::exp(-3.0 / static_cast<double>(perNote));
        for (size_t i = 0; i < perNote; ++i) {
            lead += leadFreq / Audio::RATE;
            bass += bassFreq / Audio::RATE;
            lead -= std::floor(lead);
            bass -= std::floor(bass);
            double v = 0.25 * (lead < 0.5 ? 1 : -1) * pluck + 0.35 * std::sin(pi2 * bass);
            pluck *= pluckStep;
            out[static_cast<size_t>(k) * perNote + i] = toSample(0.6 * v);
        }
    }
    // The loop repeats end to start: both ends ramp to silence over a few milliseconds, so the seam
    // never clicks.
    const size_t ramp = std::min(out.size() / 2, static_cast<size_t>(0.006 * Audio::RATE));
    for (size_t i = 0; i < ramp; ++i) {
        const double g = static_cast<double>(i) / static_cast<double>(ramp);
        out[i] = static_cast<int16_t>(std::lround(out[i] * g));
        out[out.size() - 1 - i] = static_cast<int16_t>(std::lround(out[out.size() - 1 - i] * g));
    }
    return out;
}

const std::vector<int16_t> none;

void applySoundVolume() {
    if (!deviceOpen) return;
    int v = static_cast<int>(std::lround(std::clamp(soundVolume, 0.0, 1.0) * MIX_MAX_VOLUME));
    for (int c = 0; c < CHANNELS; ++c)
        if (c != MUSIC_CHANNEL) Mix_Volume(c, v);
}

} // namespace

bool Audio::open() {
    if (deviceOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    deviceOpen = true;
    Mix_AllocateChannels(CHANNELS);
    Mix_ReserveChannels(1); // channel 0 is the music's
    applySoundVolume();
    // Sounds made before the device opened get their chunks now.
    if (bankCreated)
        for (auto& s : bank) s.chunk = makeChunk(s.pcm);
    return true;
}

void Audio::close() {
    if (!deviceOpen) return;
    Mix_HaltChannel(-1);
    for (auto& s : bank) s.chunk.reset();
    for (auto& [k, t] : tracks) t.chunk.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
    currentTrack.clear();
}

bool Audio::isOpen() { return deviceOpen; }

void SoundBank::create() {
    if (bankCreated) return;
    for (int id = FIRST_ID; id <= LAST_ID; ++id) {
        bank[static_cast<size_t>(id)].pcm = synthesiseSound(id);
        bank[static_cast<size_t>(id)].chunk = makeChunk(bank[static_cast<size_t>(id)].pcm);
    }
    bankCreated = true;
}

bool SoundBank::has(int id) { return bankCreated && id >= FIRST_ID && id <= LAST_ID; }

bool SoundBank::play(int id) {
    if (!has(id) || playedThisFrame.test(static_cast<size_t>(id))) return false;
    playedThisFrame.set(static_cast<size_t>(id));
    ++playCount;
    if (auto* chunk = bank[static_cast<size_t>(id)].chunk.get()) Mix_PlayChannel(-1, chunk, 0);
    return true;
}

void SoundBank::beginFrame() {
    playedThisFrame.reset();
    playCount = 0;
}

void SoundBank::setVolume(double v) {
    soundVolume = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
    applySoundVolume();
}

double SoundBank::volume() { return soundVolume; }

const std::vector<int16_t>& SoundBank::samples(int id) { return has(id) ? bank[static_cast<size_t>(id)].pcm : none; }

int SoundBank::playsThisFrame() { return playCount; }

void SoundBank::reset() {
    for (auto& s : bank) s = Sound{};
    bankCreated = false;
    beginFrame();
    soundVolume = 1;
}

struct ClipSound::Impl {
    std::vector<int16_t> pcm;
    mutable ChunkPtr chunk;
    mutable bool madeWithDevice = false;
};

ClipSound::ClipSound(std::vector<int16_t> pcm) : impl_(std::make_unique<Impl>()) { impl_->pcm = std::move(pcm); }

ClipSound::~ClipSound() = default;

bool ClipSound::play(double volume) const {
    if (impl_->pcm.empty()) return false;
    // The chunk is made on the first play with a device open (it may open after the clip was made).
    if (deviceOpen && !impl_->madeWithDevice) {
        impl_->chunk = makeChunk(impl_->pcm);
        impl_->madeWithDevice = true;
    }
    if (!deviceOpen) impl_->madeWithDevice = false;
    if (Mix_Chunk* chunk = impl_->chunk.get()) {
        const double relative = soundVolume > 0 ? std::clamp(volume / soundVolume, 0.0, 1.0) : 0.0;
        Mix_VolumeChunk(chunk, static_cast<int>(std::lround(relative * MIX_MAX_VOLUME)));
        Mix_PlayChannel(-1, chunk, 0);
    }
    return true;
}

const std::vector<int16_t>& ClipSound::samples() const { return impl_->pcm; }

void MusicChannel::setTracks(std::vector<std::string> keys, std::string silent) {
    trackKeys() = std::move(keys);
    silentKey() = std::move(silent);
}

bool MusicChannel::hasTrack(const std::string& key) {
    const auto& keys = trackKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool MusicChannel::start(const std::string& key, int loops) {
    stop();
    if (!hasTrack(key)) return false;
    Sound& t = tracks[key];
    if (t.pcm.empty()) t.pcm = synthesiseTrack(key); // made on first use: start-up stays quick
    if (!t.chunk) t.chunk = makeChunk(t.pcm);
    currentTrack = key;
    ++trackStarts;
    if (t.chunk) {
        Mix_Volume(MUSIC_CHANNEL, static_cast<int>(std::lround(musicVolume * MIX_MAX_VOLUME)));
        Mix_PlayChannel(MUSIC_CHANNEL, t.chunk.get(), std::max(0, loops));
    }
    return true;
}

void MusicChannel::stop() {
    if (deviceOpen) Mix_HaltChannel(MUSIC_CHANNEL);
    currentTrack.clear();
}

void MusicChannel::setVolume(double v) {
    musicVolume = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
    if (deviceOpen) Mix_Volume(MUSIC_CHANNEL, static_cast<int>(std::lround(musicVolume * MIX_MAX_VOLUME)));
}

double MusicChannel::volume() { return musicVolume; }

const std::string& MusicChannel::current() { return currentTrack; }

int MusicChannel::starts() { return trackStarts; }

const std::vector<int16_t>& MusicChannel::samples(const std::string& key) {
    if (!hasTrack(key)) return none;
    Sound& t = tracks[key];
    if (t.pcm.empty()) t.pcm = synthesiseTrack(key);
    return t.pcm;
}

void MusicChannel::reset() {
    stop();
    tracks.clear();
    trackStarts = 0;
    musicVolume = 1;
}

} // namespace pf
