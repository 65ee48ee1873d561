// Sound output: clips loaded by name and players that play one clip at a time. The
// game talks to the installed IAudio only; the window installs the SDL2_mixer backend,
// tests install FakeAudio, and everything else gets NullAudio (silence, no clips).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A loaded sound. Backends derive from it to keep their decoded data.
class AudioClip {
 public:
  AudioClip(std::string name, double length) : name_(std::move(name)), length_(length) {}
  virtual ~AudioClip() = default;
  const std::string& name() const { return name_; }
  // Seconds; 0 when unknown.
  double length() const { return length_; }

 private:
  std::string name_;
  double length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// One voice: a clip set on it, played from its beginning, never looped (a caller
// that wants a loop restarts an idle player itself).
class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  virtual void SetClip(AudioClipPtr clip) = 0;
  const AudioClipPtr& clip() const { return clip_; }
  // Starts the clip from its beginning; nothing happens without a clip.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // 0 (silent) to 1; values outside are clamped.
  virtual void SetVolume(float volume) = 0;
  virtual float Volume() const = 0;

 protected:
  AudioClipPtr clip_;
};

class IAudio {
 public:
  virtual ~IAudio() = default;
  // The clip named like a sound resource ("bg" is Sound/bg.*); null when missing.
  virtual AudioClipPtr LoadClip(std::string_view name) = 0;
  // A new player; `role` names it in logs ("music", "effect").
  virtual std::unique_ptr<AudioPlayer> CreatePlayer(std::string_view role) = 0;
};

// No sound at all: no clip loads, players never play.
class NullAudio : public IAudio {
 public:
  AudioClipPtr LoadClip(std::string_view) override { return nullptr; }
  std::unique_ptr<AudioPlayer> CreatePlayer(std::string_view role) override;
};

// For tests: clips exist once declared with a length; players run on the engine's
// virtual clock (a clip plays until its length has passed) and every play, stop and
// volume call is written to the log as "<role> play <clip>", "<role> stop",
// "<role> volume <v>" (v with two decimals).
class FakeAudio : public IAudio {
 public:
  void DeclareClip(std::string name, double seconds);
  AudioClipPtr LoadClip(std::string_view name) override;
  std::unique_ptr<AudioPlayer> CreatePlayer(std::string_view role) override;

  const std::vector<std::string>& log() const { return *log_; }
  void ClearLog() { log_->clear(); }

 private:
  std::vector<AudioClipPtr> clips_;
  std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
};

class Audio {
 public:
  // The backend in use; NullAudio until one is installed.
  static IAudio& Current();
  static void Install(std::unique_ptr<IAudio> audio);
  // Installs, at the first use of Current(), the backend `pending` yields: a device
  // opened on a worker holds up neither the first frames nor anyone but the first
  // caller needing sound. A later Install replaces it (`pending` still runs, to wait
  // for its worker).
  static void InstallPending(std::function<std::unique_ptr<IAudio>()> pending);
};

}  // namespace engine
