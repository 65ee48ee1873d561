/*
 * Keeps the one installed sound backend and supplies the silent and the logging one. A backend can
 * be set at once or as a pending function, which Current runs at the first need for sound. A
 * pending function leaves its slot before it is called, so it is not run again when it asks for
 * sound itself; a later install still runs it but drops the result.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/Time.h"

namespace engine {

namespace {

// Remembers clip and volume so that callers read back what they set, though nothing sounds.
class NullPlayer : public AudioPlayer {
 public:
  void SetClip(AudioClipPtr clip) override { clip_ = std::move(clip); }
  void Play() override {}
  void Stop() override {}
  bool IsPlaying() const override { return false; }
  void SetVolume(float volume) override { volume_ = std::clamp(volume, 0.0f, 1.0f); }
  float Volume() const override { return volume_; }

 private:
  float volume_ = 1.0f;
};

class FakePlayer : public AudioPlayer {
 public:
  FakePlayer(std::string role, std::shared_ptr<std::vector<std::string>> log)
      : role_(std::move(role)), log_(std::move(log)) {}
  void SetClip(AudioClipPtr clip) override { clip_ = std::move(clip); }
  void Play() override {
    if (!clip_) return;
    playing_ = true;
    started_ = Time::TimeSinceStart();
    log_->push_back(role_ + " play " + clip_->name());
  }
  // Logged even when nothing was playing.
  void Stop() override {
    playing_ = false;
    log_->push_back(role_ + " stop");
  }
  // playing_ stays true after the clip has run out; the clock decides. Started at 2.0 with a
  // length of 0.5, the clip counts as playing until 2.499999.
  bool IsPlaying() const override {
    // Small slack so that a clip of n frames' length ends after exactly n frames
    // despite the clock's float steps.
    return playing_ && clip_ && Time::TimeSinceStart() < started_ + clip_->length() - 1e-6;
  }
  void SetVolume(float volume) override {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    char buf[48];
    std::snprintf(buf, sizeof buf, " volume %.2f", static_cast<double>(volume_));
    log_->push_back(role_ + buf);
  }
  float Volume() const override { return volume_; }

 private:
  std::string role_;
  // Shared with FakeAudio, so a player that outlives the backend can still write.
  std::shared_ptr<std::vector<std::string>> log_;
  bool playing_ = false;
  double started_ = 0;
  float volume_ = 1.0f;
};

std::unique_ptr<IAudio>& Installed() {
  static std::unique_ptr<IAudio> audio = std::make_unique<NullAudio>();
  return audio;
}

}  // namespace

std::unique_ptr<AudioPlayer> NullAudio::CreatePlayer(std::string_view) { return std::make_unique<NullPlayer>(); }

void FakeAudio::DeclareClip(std::string name, double seconds) {
  clips_.push_back(std::make_shared<AudioClip>(std::move(name), seconds));
}

// Declaring a name twice keeps both clips, and the first one is found.
AudioClipPtr FakeAudio::LoadClip(std::string_view name) {
  for (const auto& c : clips_)
    if (c->name() == name) return c;
  return nullptr;
}

std::unique_ptr<AudioPlayer> FakeAudio::CreatePlayer(std::string_view role) {
  return std::make_unique<FakePlayer>(std::string(role), log_);
}

namespace {
std::function<std::unique_ptr<IAudio>()>& Pending() {
  static std::function<std::unique_ptr<IAudio>()> pending;
  return pending;
}
}  // namespace

IAudio& Audio::Current() {
  if (Pending()) {
    auto pending = std::exchange(Pending(), nullptr);
    Install(pending());
  }
  return *Installed();
}

void Audio::Install(std::unique_ptr<IAudio> audio) {
  if (Pending()) std::exchange(Pending(), nullptr)();
  // Null turns into NullAudio, which lets Current dereference without a check.
  Installed() = audio ? std::move(audio) : std::make_unique<NullAudio>();
}

void Audio::InstallPending(std::function<std::unique_ptr<IAudio>()> pending) {
  if (Pending()) std::exchange(Pending(), nullptr)();
  Pending() = std::move(pending);
}

}  // namespace engine
