// Sound through SDL2_mixer: each player owns one mixer channel; clips are decoded
// whole (Mix_Chunk) from Sound/<name>.ogg (or .wav) in the resource folder.
// Audio is opened apart from video so that a machine without a sound device still
// gets its window: without a device the mixer runs on SDL's silent "dummy" driver,
// and when even that fails the game gets NullAudio.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace engine::gfx {

class SdlAudio : public IAudio {
 public:
  // Opens the mixer (falling back to the dummy driver); null when no audio at all,
  // with the reason logged once, or added to *warnings instead (off the game's thread,
  // where nothing may log).
  static std::unique_ptr<SdlAudio> Open(std::vector<std::string>* warnings = nullptr);
  ~SdlAudio() override;

  // Decodes the clips now; LoadClip then hands them out. What cannot be decoded is
  // added to *warnings (and LoadClip says so again when it is asked for).
  void Preload(const std::vector<std::string>& names, std::vector<std::string>* warnings);

  AudioClipPtr LoadClip(std::string_view name) override;
  std::unique_ptr<AudioPlayer> CreatePlayer(std::string_view role) override;
  // The SDL driver in use ("alsa", "pulseaudio", "dummy", ...).
  const std::string& driver() const { return driver_; }

 private:
  SdlAudio() = default;
  AudioClipPtr Decode(std::string_view name, std::string* why);
  std::string driver_;
  std::vector<AudioClipPtr> preloaded_;
  int next_channel_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
  unsigned short format_ = 0;
};

// Opens SdlAudio and installs it, or NullAudio when there is no audio.
void InstallSdlAudio();
// The same on a worker thread, with the clips decoded there too: the device and the
// decoding (a tenth of a second each without a sound server) overlap the first frames.
// The first use of the audio waits for the worker.
void InstallSdlAudioInBackground(std::vector<std::string> clips);

}  // namespace engine::gfx
