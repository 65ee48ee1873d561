/*
 * Plays music and effects on two separate players and keeps an on/off setting for each in the
 * preference store. OnFrame starts the music again whenever it has ended. An effect stops the
 * music and raises _effct_flag, which holds OnFrame back until the effect is over. Being switched
 * off is expressed as volume 0: the play methods do not check the switches, so a clip started
 * while off runs silently.
 */
#include "shell/SoundControl.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "shell/DecorRandom.h"

namespace {
SoundControl* g_instance = nullptr;

// Gives the first clip of that name, or -1; null clips are passed over.
int IndexOf(const std::vector<engine::AudioClipPtr>& clips, std::string_view name) {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i] && clips[i]->name() == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

SoundControl* SoundControl::Instance() { return g_instance; }

const std::vector<std::string>& SoundControl::MusicNames() {
  static const std::vector<std::string> names{"bg", "talk", "fight"};
  return names;
}

const std::vector<std::string>& SoundControl::EffctNames() {
  static const std::vector<std::string> names{"cheer2", "cheer3", "over"};
  return names;
}

// A clip that fails to load is left out, so positions in the result can differ from those in
// names: without "talk", "fight" moves from 2 to 1. Clips are therefore looked up by name.
std::vector<engine::AudioClipPtr> SoundControl::LoadClips(const std::vector<std::string>& names) {
  std::vector<engine::AudioClipPtr> clips;
  for (const std::string& name : names) {
    if (engine::AudioClipPtr clip = engine::Audio::Current().LoadClip(name)) {
      clips.push_back(std::move(clip));
    } else {
      engine::Log::Warning("SoundControl: no sound clip \"" + name + "\"");
    }
  }
  return clips;
}

void SoundControl::OnCreate() {
  g_instance = this;
  _can_music = false;
  _can_effct = false;
  _effct_flag = false;
  _music_index = -1;
  // With None, PlayMusic() does nothing, so applying the settings below starts no music before a
  // track or play type is chosen.
  _play_type = PlayType::None;
  music_audio_ = engine::Audio::Current().CreatePlayer("music");
  effct_audio_ = engine::Audio::Current().CreatePlayer("effect");
  // The players must exist by now, since the setters skip a missing player and its volume would
  // not be set.
  ReadSetting(EffctKey, &SoundControl::SetEffct);
  ReadSetting(MusicKey, &SoundControl::SetMusic);
}

void SoundControl::OnDestroy() {
  if (g_instance == this) g_instance = nullptr;
}

// A stored 1 means on and other numbers mean off. Without a stored value the setting becomes on
// and is written; a value just read is not written back.
void SoundControl::ReadSetting(std::string_view key, void (SoundControl::*set)(bool, bool)) {
  engine::PrefStore& prefs = engine::Prefs::Store();
  if (prefs.HasKey(key)) {
    (this->*set)(prefs.GetInt(key) == 1, false);
  } else {
    (this->*set)(true, true);
  }
}

void SoundControl::PlayMusic(std::string_view name) {
  const int index = IndexOf(MusicAssets, name);
  if (index < 0) return;
  _music_index = index;
  PlayMusic(PlayType::Repeat);
}

void SoundControl::PlayMusic() { PlayMusic(_play_type); }

void SoundControl::PlayMusic(PlayType type) {
  if (MusicAssets.empty() || !music_audio_) return;
  const int count = static_cast<int>(MusicAssets.size());
  int index = 0;
  switch (type) {
    case PlayType::None:
      return;
    case PlayType::Order:
      // Moves to the next clip and wraps around: with 3 clips, 2 leads to 0, and the initial -1
      // also gives 0.
      index = _music_index + 1 >= count || _music_index + 1 < 0 ? 0 : _music_index + 1;
      break;
    case PlayType::Repeat:
      // A list that shrank since the index was taken plays its first clip.
      index = _music_index < 0 || _music_index >= count ? 0 : _music_index;
      break;
    case PlayType::Random:
      index = DecorRandom::Int(0, count);
      break;
  }
  _music_index = index;
  _play_type = type;
  const engine::AudioClipPtr& clip = MusicAssets[static_cast<std::size_t>(index)];
  if (!clip) return;
  music_audio_->SetClip(clip);
  music_audio_->Play();
}

void SoundControl::PlayEffect(std::string_view name) {
  // Set before the name is looked up, so an unknown name stops the music too. OnFrame then finds
  // no effect playing, clears the flag, and restarts the music one frame later.
  _effct_flag = true;
  if (music_audio_) music_audio_->Stop();
  const int index = IndexOf(EffctAssets, name);
  if (index < 0 || !effct_audio_) return;
  effct_audio_->SetClip(EffctAssets[static_cast<std::size_t>(index)]);
  effct_audio_->Play();
}

void SoundControl::SetMusic(bool on, bool store) {
  if (music_audio_) {
    if (on) {
      music_audio_->SetVolume(kMusicVolume);
      PlayMusic();
    } else {
      // The volume matters as much as the stop: OnFrame restarts music that is not playing unless
      // its volume is 0.
      music_audio_->SetVolume(0.0f);
      music_audio_->Stop();
    }
  }
  _can_music = on;
  if (store) {
    engine::PrefStore& prefs = engine::Prefs::Store();
    prefs.SetInt(MusicKey, on ? 1 : 0);
    if (!prefs.Save()) engine::Log::Error("SoundControl: the music setting could not be saved");
  }
}

void SoundControl::SetEffct(bool on, bool store) {
  if (effct_audio_) {
    if (on) {
      effct_audio_->SetVolume(kEffctVolume);
    } else {
      effct_audio_->SetVolume(0.0f);
      effct_audio_->Stop();
    }
  }
  _can_effct = on;
  if (store) {
    engine::PrefStore& prefs = engine::Prefs::Store();
    prefs.SetInt(EffctKey, on ? 1 : 0);
    if (!prefs.Save()) engine::Log::Error("SoundControl: the effect setting could not be saved");
  }
}

void SoundControl::OnFrame(float) {
  if (!music_audio_ || !effct_audio_) return;
  if (!_effct_flag) {
    // Repeat starts the same clip again, while Order moves on to the next one, even when it was an
    // effect that cut the music short.
    if (music_audio_->Volume() != 0.0f && !music_audio_->IsPlaying()) PlayMusic();
  } else if (!effct_audio_->IsPlaying()) {
    _effct_flag = false;
  }
}
