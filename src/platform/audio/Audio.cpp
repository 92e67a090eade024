#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/audio/MixLimiter.h"
#include "platform/audio/MusicSynth.h"
#include "platform/audio/SoundSynth.h"

namespace pf {

namespace {

constexpr int MUSIC_CHANNEL = 0;
constexpr int CHANNELS = 32;

struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
struct MusicDeleter {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

bool deviceOpen = false;

struct Sound {
    std::vector<int16_t> pcm;
    ChunkPtr chunk;
    bool chunkMade = false; // with the device open: from the file or the samples
    int channel = -1;       // where it last started
};

std::array<Sound, SoundBank::LAST_ID + 1> bank;
std::bitset<SoundBank::LAST_ID + 1> loadedFromFile;
std::string soundFolder;
bool bankCreated = false;
std::bitset<SoundBank::LAST_ID + 1> playedThisFrame;
int playCount = 0;
double soundVolume = 1;

// Asked for by several players at once, or every frame.
constexpr int HEART_LOST = 8, COUNTING_TICK = 291;

std::map<std::string, std::vector<int16_t>> renderedForTests;
int mixRate = 44100; // of the device, set as it opens
MusicPtr fileMusic; // a track from a file, streamed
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
// Set from other files' start-up code, which may run before this file's objects are made.
std::string& musicFolder() {
    static std::string folder;
    return folder;
}

std::map<std::string, MusicSynth::Style>& trackStyles() {
    static std::map<std::string, MusicSynth::Style> styles;
    return styles;
}

MixLimiter limiter;
int mixChannels = 2; // of the device, set as it opens

ChunkPtr makeChunk(const std::vector<int16_t>& pcm);

// The mixed stream leaves through the limiter (the mixer's device format is 16-bit, see open).
void limitMix(void*, Uint8* stream, int len) {
    const size_t frames = static_cast<size_t>(len) / (2 * static_cast<size_t>(mixChannels));
    limiter.process(reinterpret_cast<int16_t*>(stream), frames, mixChannels);
}

// A sound read from a file gets the same headroom as the synthesised ones.
ChunkPtr attenuated(Mix_Chunk* chunk) {
    if (!chunk) return nullptr;
    Uint16 format = 0;
    Mix_QuerySpec(nullptr, &format, nullptr);
    if (format == AUDIO_S16SYS) {
        auto* samples = reinterpret_cast<int16_t*>(chunk->abuf);
        for (Uint32 i = 0; i < chunk->alen / 2; ++i)
            samples[i] = static_cast<int16_t>(std::lround(samples[i] / MixLimiter::HEADROOM));
    } else {
        Mix_VolumeChunk(chunk, static_cast<int>(MIX_MAX_VOLUME / MixLimiter::HEADROOM));
    }
    return ChunkPtr(chunk);
}

// NAME.ogg or NAME.wav in the folder, or nothing.
std::optional<std::string> fileFor(const std::string& folder, const std::string& name) {
    if (folder.empty()) return std::nullopt;
    for (const char* ext : {".ogg", ".wav"}) {
        const std::string path = folder + "/" + name + ext;
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            SDL_RWclose(rw);
            return path;
        }
    }
    return std::nullopt;
}

// A bank sound is made when it is first needed: its samples when asked for or played, its chunk (a file
// dropped into the sound folder, else the samples) when it first plays with the device open.
const std::vector<int16_t>& bankSamples(int id) {
    Sound& s = bank[static_cast<size_t>(id)];
    if (s.pcm.empty()) s.pcm = SoundSynth::render(id);
    return s.pcm;
}

Sound& bankSound(int id) {
    Sound& s = bank[static_cast<size_t>(id)];
    if (!deviceOpen || s.chunkMade) return s;
    s.chunkMade = true;
    if (auto path = fileFor(soundFolder, std::to_string(id))) {
        s.chunk = attenuated(Mix_LoadWAV(path->c_str()));
        if (s.chunk) {
            loadedFromFile.set(static_cast<size_t>(id));
            return s;
        }
    }
    s.chunk = makeChunk(bankSamples(id));
    return s;
}

// A track's samples as the device takes them (its rate and channels, with the headroom), made here
// rather than by the mixer's converter: a track is long, and this runs beside the game.
std::vector<int16_t> toDevice(const std::vector<int16_t>& pcm, int rate, int channels) {
    if (pcm.empty()) return {};
    const double step = static_cast<double>(Audio::RATE) / rate;
    const size_t frames = static_cast<size_t>(static_cast<double>(pcm.size()) / step);
    std::vector<int16_t> out(frames * static_cast<size_t>(channels));
    for (size_t f = 0; f < frames; ++f) {
        const double at = static_cast<double>(f) * step;
        const size_t i = static_cast<size_t>(at);
        const double t = at - static_cast<double>(i);
        const double next = pcm[(i + 1) % pcm.size()]; // the track loops: its end leads into its start
        const double v = (pcm[i] * (1 - t) + next * t) / MixLimiter::HEADROOM;
        const auto sample = static_cast<int16_t>(std::lround(v));
        for (int c = 0; c < channels; ++c) out[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] = sample;
    }
    return out;
}

// How a key's placeholder sounds; none for the silent one.
std::optional<MusicSynth::Style> styleOf(const std::string& key) {
    if (key == silentKey()) return std::nullopt;
    const auto styled = trackStyles().find(key);
    if (styled != trackStyles().end()) return styled->second;
    // A key without a style of its own gets one from its name.
    uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    MusicSynth::Style style;
    style.root = 45 + static_cast<int>(h % 12);
    style.mode = (h >> 4) & 1 ? MusicSynth::Mode::Minor : MusicSynth::Mode::Major;
    style.bpm = 90 + static_cast<double>((h >> 5) % 60);
    style.seed = h;
    return style;
}

std::vector<int16_t> compose(const std::optional<MusicSynth::Style>& style) {
    return style ? MusicSynth::render(*style) : std::vector<int16_t>(Audio::RATE / 2, 0);
}

// A placeholder track being composed beside the game. It carries everything the worker reads, so the
// worker touches nothing of the game's.
struct Composition {
    std::optional<MusicSynth::Style> style; // none: the silent track
    int rate = 44100, channels = 2;         // the device's
    std::atomic<bool> dropped{false};       // nobody waits for it: its result is thrown away
    std::atomic<bool> done{false};
    std::vector<int16_t> samples;           // the worker's until done, then the game's
};

// Composes placeholder tracks one at a time on a thread of its own, so the game's thread never does; one
// at a time also bounds the memory (a dropped composition still running holds its samples until it ends,
// and while it runs nothing else is composed).
class Composer {
public:
    ~Composer() { stop(); }
    // Queued last, or first when a start waits for it.
    void add(const std::shared_ptr<Composition>& c, bool first) {
        {
            std::lock_guard lock(mutex_);
            if (first)
                queue_.push_front(c);
            else
                queue_.push_back(c);
        }
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
        wake_.notify_one();
    }
    void hurry(const std::shared_ptr<Composition>& c) {
        std::lock_guard lock(mutex_);
        const auto at = std::find(queue_.begin(), queue_.end(), c);
        if (at == queue_.end()) return;
        queue_.erase(at);
        queue_.push_front(c);
    }
    // Taken from the queue, or, while it is composed, left to end and be thrown away: never waited for.
    void drop(const std::shared_ptr<Composition>& c) {
        c->dropped = true;
        std::lock_guard lock(mutex_);
        const auto at = std::find(queue_.begin(), queue_.end(), c);
        if (at != queue_.end()) queue_.erase(at);
    }
    // Drops every queued composition and waits for the one running: nothing runs afterwards.
    void stop() {
        {
            std::lock_guard lock(mutex_);
            for (const auto& c : queue_) c->dropped = true;
            queue_.clear();
            quitting_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
        quitting_ = false;
    }
    bool busy() const { return busy_; }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quitting_ || !queue_.empty(); });
            if (quitting_) return;
            const std::shared_ptr<Composition> c = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            if (!c->dropped) {
                std::vector<int16_t> samples = toDevice(compose(c->style), c->rate, c->channels);
                if (!c->dropped) c->samples = std::move(samples);
            }
            lock.lock();
            // Not busy before done: a count of the tracks held may miss this one for a moment, never
            // count it twice.
            busy_ = false;
            c->done = true;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Composition>> queue_;
    bool quitting_ = false;
    std::atomic<bool> busy_{false};
    std::thread worker_;
};

Composer composer;

// Music tracks by key: the current one and the one prepared to start next, and the ones heard last,
// KEPT_TRACKS in all.
struct Track {
    std::shared_ptr<Composition> composing; // until its samples are taken in
    bool started = false;                   // it was the current track once
    std::vector<int16_t> deviceSamples;
    ChunkPtr chunk; // plays the samples in place: made after them, freed before them
};
std::map<std::string, Track> tracks;
std::vector<std::string> trackUse; // most recent last
std::string upcoming;              // the track prepared to start next
bool waiting = false;              // the current track begins once it is composed
int waitingLoops = 0;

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
    // Made HEADROOM quieter: the limiter at the end of the mix gives the level back.
    for (size_t i = 0; i < pcm.size(); ++i)
        put16(44 + 2 * i, static_cast<uint16_t>(static_cast<int16_t>(std::lround(pcm[i] / MixLimiter::HEADROOM))));
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!rw) return nullptr;
    return ChunkPtr(Mix_LoadWAV_RW(rw, 1));
}

const std::vector<int16_t> none;

void applySoundVolume() {
    if (!deviceOpen) return;
    int v = static_cast<int>(std::lround(std::clamp(soundVolume, 0.0, 1.0) * MIX_MAX_VOLUME));
    for (int c = 0; c < CHANNELS; ++c)
        if (c != MUSIC_CHANNEL) Mix_Volume(c, v);
}

bool wanted(const std::string& key) { return key == currentTrack || key == upcoming; }

// A composition that is done is taken in: the track is composed from then on.
void takeIn(Track& t) {
    if (!t.composing || !t.composing->done) return;
    t.deviceSamples = std::move(t.composing->samples);
    t.composing.reset();
    if (!t.deviceSamples.empty())
        t.chunk = ChunkPtr(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(t.deviceSamples.data()),
                                             static_cast<Uint32>(t.deviceSamples.size() * 2)));
}

void forget(std::map<std::string, Track>::iterator at) {
    trackUse.erase(std::remove(trackUse.begin(), trackUse.end(), at->first), trackUse.end());
    tracks.erase(at);
}

// A track that is still composed, or was never started, is kept only while it is the current one or
// the one prepared next (a preparation replaced is dropped, finished or not); of the others, those heard
// longest ago go first once there are more than the kept number.
void keepWithinBounds() {
    for (auto at = tracks.begin(); at != tracks.end();) {
        const auto next = std::next(at);
        if ((at->second.composing || !at->second.started) && !wanted(at->first)) {
            if (at->second.composing) composer.drop(at->second.composing);
            forget(at);
        }
        at = next;
    }
    for (size_t i = 0; i < trackUse.size() && tracks.size() > static_cast<size_t>(MusicChannel::KEPT_TRACKS);) {
        if (wanted(trackUse[i])) {
            ++i;
            continue;
        }
        forget(tracks.find(trackUse[i]));
    }
}

// The track of a key, its composition queued if it is new (first: a start waits for it); now the most
// recently used.
Track& want(const std::string& key, bool first) {
    trackUse.erase(std::remove(trackUse.begin(), trackUse.end(), key), trackUse.end());
    trackUse.push_back(key);
    auto [at, added] = tracks.try_emplace(key);
    Track& t = at->second;
    if (added) {
        auto c = std::make_shared<Composition>();
        c->style = styleOf(key);
        c->rate = mixRate;
        c->channels = mixChannels;
        t.composing = c;
        composer.add(c, first);
    } else if (first && t.composing) {
        composer.hurry(t.composing);
    }
    return t;
}

void playTrack(const Track& t, int loops) {
    if (!t.chunk) return;
    Mix_Volume(MUSIC_CHANNEL, static_cast<int>(std::lround(musicVolume * MIX_MAX_VOLUME)));
    Mix_PlayChannel(MUSIC_CHANNEL, t.chunk.get(), std::max(0, loops));
}

// Every track dropped, the compositions ended: before the mixer closes, or when the channel starts over.
void dropTracks() {
    composer.stop();
    tracks.clear();
    trackUse.clear();
    upcoming.clear();
    waiting = false;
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
    int rate = 44100, channels = 2;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    limiter.setRate(rate);
    limiter.reset();
    mixChannels = std::max(1, channels);
    mixRate = std::max(1, rate);
    // The limiter works on 16-bit samples, the format asked for (it comes as asked: format changes are
    // not allowed when opening).
    if (format == AUDIO_S16SYS) Mix_SetPostMix(limitMix, nullptr);
    applySoundVolume();
    return true;
}

void Audio::close() {
    if (!deviceOpen) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& s : bank) {
        s.chunk.reset();
        s.chunkMade = false;
    }
    loadedFromFile.reset();
    dropTracks();
    fileMusic.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
    currentTrack.clear();
}

bool Audio::isOpen() { return deviceOpen; }

void SoundBank::create(const std::string& folder) {
    if (bankCreated) return;
    // Nothing is rendered yet: each sound is made when it is first needed (a fraction of a millisecond).
    soundFolder = folder;
    bankCreated = true;
}

bool SoundBank::fromFile(int id) {
    if (!has(id)) return false;
    bankSound(id);
    return loadedFromFile.test(static_cast<size_t>(id));
}

bool SoundBank::has(int id) { return bankCreated && id >= FIRST_ID && id <= LAST_ID; }

bool SoundBank::play(int id) {
    if (!has(id) || playedThisFrame.test(static_cast<size_t>(id))) return false;
    Sound& s = bankSound(id);
    Mix_Chunk* chunk = s.chunk.get();
    const bool stillSounds = chunk && s.channel >= 0 && Mix_Playing(s.channel) && Mix_GetChunk(s.channel) == chunk;
    if (stillSounds && playsToItsEnd(id)) return false;
    playedThisFrame.set(static_cast<size_t>(id));
    ++playCount;
    if (chunk) {
        if (stillSounds && singleVoice(id)) Mix_HaltChannel(s.channel);
        s.channel = Mix_PlayChannel(-1, chunk, 0);
    }
    return true;
}

bool SoundBank::singleVoice(int id) {
    return id == HEART_LOST || SoundSynth::kindOf(id) == SoundSynth::Kind::MenuCursor;
}

bool SoundBank::playsToItsEnd(int id) { return id == COUNTING_TICK; }

int SoundBank::sounding(int id) {
    if (!deviceOpen || !has(id)) return 0;
    const Mix_Chunk* chunk = bank[static_cast<size_t>(id)].chunk.get();
    int n = 0;
    for (int c = 0; chunk && c < CHANNELS; ++c)
        if (c != MUSIC_CHANNEL && Mix_Playing(c) && Mix_GetChunk(c) == chunk) ++n;
    return n;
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

const std::vector<int16_t>& SoundBank::samples(int id) { return has(id) ? bankSamples(id) : none; }

int SoundBank::playsThisFrame() { return playCount; }

void SoundBank::reset() {
    for (auto& s : bank) s = Sound{};
    loadedFromFile.reset();
    soundFolder.clear();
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

void MusicChannel::setStyle(const std::string& key, const MusicSynth::Style& style) { trackStyles()[key] = style; }

void MusicChannel::setFolder(std::string folder) { musicFolder() = std::move(folder); }
const std::string& MusicChannel::folder() { return musicFolder(); }

bool MusicChannel::hasTrack(const std::string& key) {
    const auto& keys = trackKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool MusicChannel::start(const std::string& key, int loops) {
    stop();
    if (!hasTrack(key)) return false;
    currentTrack = key;
    ++trackStarts;
    if (!deviceOpen) return true; // nothing to hear: nothing made
    upcoming.clear(); // started, or replaced by this track
    // A file dropped into the music folder streams in place of the placeholder.
    if (auto path = fileFor(musicFolder(), key)) {
        fileMusic.reset(Mix_LoadMUS(path->c_str()));
        if (fileMusic) {
            keepWithinBounds();
            Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume * MIX_MAX_VOLUME / MixLimiter::HEADROOM)));
            Mix_PlayMusic(fileMusic.get(), loops > 0 ? loops + 1 : 1);
            return true;
        }
    }
    // Composed on first play, so start-up composes no music; the last few heard stay ready.
    Track& t = want(key, true);
    t.started = true;
    takeIn(t);
    keepWithinBounds();
    if (t.composing) {
        waiting = true;
        waitingLoops = loops;
    } else {
        playTrack(t, loops);
    }
    return true;
}

void MusicChannel::prepare(const std::string& key) {
    if (!deviceOpen || !hasTrack(key)) return;
    upcoming = key; // the one prepared before is dropped unless it plays or is kept
    if (!fileFor(musicFolder(), key)) takeIn(want(key, false));
    keepWithinBounds();
}

void MusicChannel::update() {
    if (!deviceOpen) return;
    for (auto& [key, t] : tracks) takeIn(t);
    keepWithinBounds();
    if (!waiting) return;
    const auto at = tracks.find(currentTrack);
    if (at == tracks.end()) {
        waiting = false;
    } else if (!at->second.composing) {
        waiting = false;
        playTrack(at->second, waitingLoops);
    }
}

void MusicChannel::stop() {
    if (deviceOpen) {
        Mix_HaltChannel(MUSIC_CHANNEL);
        Mix_HaltMusic();
    }
    fileMusic.reset();
    currentTrack.clear();
    waiting = false;
}

void MusicChannel::setVolume(double v) {
    musicVolume = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
    if (!deviceOpen) return;
    Mix_Volume(MUSIC_CHANNEL, static_cast<int>(std::lround(musicVolume * MIX_MAX_VOLUME)));
    Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume * MIX_MAX_VOLUME / MixLimiter::HEADROOM)));
}

double MusicChannel::volume() { return musicVolume; }

const std::string& MusicChannel::current() { return currentTrack; }

int MusicChannel::starts() { return trackStarts; }

bool MusicChannel::fromFile() { return fileMusic != nullptr; }

bool MusicChannel::playing() {
    if (!deviceOpen || currentTrack.empty()) return false;
    return fileMusic ? Mix_PlayingMusic() != 0 : Mix_Playing(MUSIC_CHANNEL) != 0;
}

bool MusicChannel::ready(const std::string& key) {
    const auto at = tracks.find(key);
    if (at == tracks.end()) return false;
    takeIn(at->second);
    return !at->second.composing;
}

int MusicChannel::tracksHeld() {
    // The composed ones first, then the worker: a composition that ends in between is missed, not
    // counted twice.
    int held = 0;
    for (const auto& [key, t] : tracks) held += !t.composing || t.composing->done;
    return held + (composer.busy() ? 1 : 0);
}

const std::vector<int16_t>& MusicChannel::samples(const std::string& key) {
    if (!hasTrack(key)) return none;
    auto& pcm = renderedForTests[key];
    if (pcm.empty()) pcm = compose(styleOf(key));
    return pcm;
}

void MusicChannel::reset() {
    stop();
    dropTracks();
    renderedForTests.clear();
    trackStarts = 0;
    musicVolume = 1;
}

} // namespace pf
