/*
 * Hands the stored path to the audio engine at each call.
 */
#include "engine/ui/AudioComponent.h"

#include "engine/audio/Audio.h"

namespace engine::ui {

void AudioComponent::playEffect() const {
    audio().playEffect(_path);
}

} // namespace engine::ui
