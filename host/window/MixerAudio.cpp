/*
 * Plays the game's music and effects through SDL_mixer. Files are loaded at first use and cached,
 * music by path and effects by path and pitch, since a changed pitch means converted samples.
 * `playEffect` picks a free channel and notes the sound's id and gain in `_channels`, where
 * `stopEffect` and `setEffectsVolume` find them again.
 */
#include "host/window/MixerAudio.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace host {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
/// 23 ms: a tap is heard at once, and a busy machine still keeps up.
constexpr int kBufferSamples = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
constexpr float kLowestPitch = 0.5f;
constexpr float kHighestPitch = 2;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// The cap lets panning weaken one side without boosting the other: a pan of 0.5 gives 127 on the
// left and 255 on the right.
Uint8 speakerLevel(float share) {
    return static_cast<Uint8>(std::min(share, 1.f) * SDL_MAX_UINT8);
}

template <class Sound>
Sound* reportIfNull(Sound* sound, const SoundFile& file) {
    if (!sound) {
        logError("%s: cannot be played: %s", file.path.c_str(), Mix_GetError());
    }
    return sound;
}

/// Samples that are taken to have a higher rate than they do come out shorter and higher.
void changePitch(Mix_Chunk& chunk, float pitch) {
    SDL_AudioCVT conversion;
    // At a pitch of 2 the samples are declared as 88200 Hz and converted to 44100, which halves
    // their number and raises them an octave. A result of 0 means there is nothing to convert, as
    // at a pitch of 1.
    if (SDL_BuildAudioCVT(&conversion, MIX_DEFAULT_FORMAT, kSpeakers, static_cast<int>(kSampleRate * pitch),
                          MIX_DEFAULT_FORMAT, kSpeakers, kSampleRate) <= 0) {
        return;
    }
    conversion.len = static_cast<int>(chunk.alen);
    // The conversion works in place and needs room for `len_mult` times the data. If the memory
    // cannot be had, the chunk keeps its old buffer and pitch.
    conversion.buf =
        static_cast<Uint8*>(SDL_realloc(chunk.abuf, std::size_t{chunk.alen} * conversion.len_mult));
    if (conversion.buf) {
        chunk.abuf = conversion.buf;
        // After a failed conversion the length is 0, so the chunk is silent.
        chunk.alen = SDL_ConvertAudio(&conversion) == 0 ? conversion.len_cvt : 0;
    }
}

} // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    // The last 0 allows no deviation from the requested format, which `changePitch` relies on.
    if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples, nullptr, 0) != 0) {
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    return std::unique_ptr<MixerAudio>(new MixerAudio);
}

MixerAudio::~MixerAudio() {
    // The sounds have to be freed while the mixer is still open; as members they would otherwise
    // outlive this body.
    _tracks.clear();
    _effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Music* MixerAudio::loadMusic(const SoundFile& file) {
    // A file that fails to load leaves a null entry, so it is neither tried nor logged again.
    const auto [track, isNew] = _tracks.try_emplace(file.fullPath);
    if (isNew && !file.fullPath.empty()) {
        track->second.reset(reportIfNull(Mix_LoadMUS(file.fullPath.c_str()), file));
    }
    return track->second.get();
}

void MixerAudio::playMusic(const SoundFile& file, bool loop) {
    if (Mix_Music* track = loadMusic(file)) {
        // Music counts plays, so 1 is once; for a channel in `playEffect` the count is of repeats,
        // so once is 0.
        Mix_PlayMusic(track, loop ? kForever : 1);
    }
}

void MixerAudio::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData) {
        // Null entries stay, and with them the memory of which files failed.
        std::erase_if(_tracks, [](const auto& track) { return track.second != nullptr; });
    }
}

void MixerAudio::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* MixerAudio::loadEffect(const SoundFile& file, float pitch) {
    // Written so that a NaN, which fails the comparison, becomes the lowest pitch. As part of a
    // map key it would upset the order.
    pitch = pitch > kLowestPitch ? std::min(pitch, kHighestPitch) : kLowestPitch;
    const auto [effect, isNew] = _effects.try_emplace({file.fullPath, pitch});
    if (isNew && !file.fullPath.empty()) {
        effect->second.reset(reportIfNull(Mix_LoadWAV(file.fullPath.c_str()), file));
        if (effect->second) {
            changePitch(*effect->second, pitch);
        }
    }
    return effect->second.get();
}

bool MixerAudio::playEffect(SoundId id, const SoundFile& file, const EffectSettings& settings) {
    Mix_Chunk* effect = loadEffect(file, settings.pitch);
    // Negative when all channels are busy. The new sound is then dropped, but its effect stays
    // loaded for the next time.
    const int channel = Mix_GroupAvailable(kEveryChannel);
    if (!effect || channel < 0) {
        return false;
    }
    // Volume and panning are set before the channel starts, so the first samples already have
    // them.
    _channels[channel] = {id, settings.gain};
    applyVolume(channel);
    Mix_SetPanning(channel, speakerLevel(1 - settings.pan), speakerLevel(1 + settings.pan));
    return Mix_PlayChannel(channel, effect, settings.loop ? kForever : 0) == channel;
}

void MixerAudio::stopEffect(SoundId id) {
    // An entry outlives its sound until the channel is used again. A late stop therefore halts an
    // idle channel or finds nothing, and does not cut off a newer sound with another id.
    const auto channel = std::ranges::find(_channels, id, &Channel::sound);
    if (channel != _channels.end()) {
        Mix_HaltChannel(static_cast<int>(channel - _channels.begin()));
    }
}

void MixerAudio::stopAllEffects() {
    Mix_HaltChannel(kEveryChannel);
}

void MixerAudio::setEffectsPaused(bool paused) {
    paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
}

void MixerAudio::setEffectsVolume(float volume) {
    _effectsVolume = volume;
    // Covers idle channels too; `playEffect` sets the volume anew with the next sound's gain.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        applyVolume(channel);
    }
}

void MixerAudio::applyVolume(int channel) {
    Mix_Volume(channel, mixerVolume(_effectsVolume * _channels[channel].gain));
}

} // namespace host
