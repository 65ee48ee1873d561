// The game's music and sound effects: one music player and one effect player, clips
// chosen by name, music and effect switches kept in the preference store, and music
// that falls silent while an effect plays and starts again from the top afterwards.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"

enum class PlayType { None = 0, Order = 1, Repeat = 2, Random = 3 };

class SoundControl : public engine::Component {
 public:
  SoundControl() = default;
  SoundControl(std::vector<engine::AudioClipPtr> music, std::vector<engine::AudioClipPtr> effects)
      : MusicAssets(std::move(music)), EffctAssets(std::move(effects)) {}

  static SoundControl* Instance();

  static constexpr std::string_view MusicKey = "Music";
  static constexpr std::string_view EffctKey = "Effct";
  static constexpr float kMusicVolume = 0.2f;
  static constexpr float kEffctVolume = 0.8f;
  // The clips the game's screens ask for.
  static const std::vector<std::string>& MusicNames();
  static const std::vector<std::string>& EffctNames();
  // Loads the named clips from the installed audio backend, skipping (and logging)
  // those that are missing.
  static std::vector<engine::AudioClipPtr> LoadClips(const std::vector<std::string>& names);

  // Scene values.
  std::vector<engine::AudioClipPtr> MusicAssets;
  std::vector<engine::AudioClipPtr> EffctAssets;

  void PlayMusic(std::string_view name);
  // Plays by the current play type (none: nothing).
  void PlayMusic();
  // Chooses the next clip by `type` and makes it the current play type: Order the
  // next clip (wrapping), Repeat the current one, Random any; None plays nothing.
  void PlayMusic(PlayType type);
  void PlayEffect(std::string_view name);
  void SetMusic(bool on, bool store);
  void SetEffct(bool on, bool store);
  bool CanMusic() const { return _can_music; }
  bool CanEffct() const { return _can_effct; }

  // For tests and the settings screen's display.
  engine::AudioPlayer* MusicAudio() const { return music_audio_.get(); }
  engine::AudioPlayer* EffctAudio() const { return effct_audio_.get(); }
  int MusicIndex() const { return _music_index; }
  PlayType CurrentPlayType() const { return _play_type; }
  bool EffectPlaying() const { return _effct_flag; }

 protected:
  void OnCreate() override;
  void OnFrame(float dt) override;
  void OnDestroy() override;

 private:
  void ReadSetting(std::string_view key, void (SoundControl::*set)(bool, bool));

  std::unique_ptr<engine::AudioPlayer> music_audio_;
  std::unique_ptr<engine::AudioPlayer> effct_audio_;
  bool _can_music = false;
  bool _can_effct = false;
  bool _effct_flag = false;
  int _music_index = -1;
  PlayType _play_type = PlayType::None;
};
