#include "engine/gfx/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine::gfx {

namespace {

constexpr int kMaxChannels = 16;
// Players and clips may outlive the mixer (the game's sound component can be torn
// down after the window); once it is closed they must not touch its channels.
int g_mixer_open = 0;  // mixers open (SDL_mixer counts its opens too)

class MixClip : public AudioClip {
 public:
  MixClip(std::string name, double length, Mix_Chunk* chunk) : AudioClip(std::move(name), length), chunk_(chunk) {}
  // Safe after the mixer closed too: it then only frees the samples.
  ~MixClip() override { Mix_FreeChunk(chunk_); }
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
};

class MixPlayer : public AudioPlayer {
 public:
  explicit MixPlayer(int channel) : channel_(channel) { Mix_Volume(channel_, MIX_MAX_VOLUME); }
  ~MixPlayer() override {
    if (g_mixer_open > 0) Mix_HaltChannel(channel_);
  }
  void SetClip(AudioClipPtr clip) override {
    // The channel may still be mixing the old chunk: halt before letting it go.
    if (clip_ != clip && g_mixer_open > 0) Mix_HaltChannel(channel_);
    clip_ = std::move(clip);
  }
  void Play() override {
    const auto* c = dynamic_cast<const MixClip*>(clip_.get());
    if (!c || g_mixer_open <= 0) return;
    if (Mix_PlayChannel(channel_, c->chunk(), 0) < 0) Log::Warning(std::string("audio: ") + Mix_GetError());
  }
  void Stop() override {
    if (g_mixer_open > 0) Mix_HaltChannel(channel_);
  }
  bool IsPlaying() const override { return g_mixer_open > 0 && Mix_Playing(channel_) != 0; }
  void SetVolume(float volume) override {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (g_mixer_open > 0) Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
  }
  float Volume() const override { return volume_; }

 private:
  int channel_;
  float volume_ = 1.0f;
};

bool OpenMixer(std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *why = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    *why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::vector<std::string>* warnings) {
  auto warn = [warnings](const std::string& text) {
    if (warnings) {
      warnings->push_back(text);
    } else {
      Log::Warning(text);
    }
  };
  std::string why;
  if (!OpenMixer(&why)) {
    // No device: keep the mixer's timing (players finish on time) with no output.
    warn("audio: no sound device (" + why + "); playing silently");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!OpenMixer(&why)) {
      warn("audio: the silent driver failed too (" + why + "); no sound");
      return nullptr;
    }
  }
  ++g_mixer_open;
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kMaxChannels);
  std::unique_ptr<SdlAudio> audio(new SdlAudio());
  const char* drv = SDL_GetCurrentAudioDriver();
  audio->driver_ = drv ? drv : "";
  int channels = 0;
  Mix_QuerySpec(&audio->frequency_, &audio->format_, &channels);
  audio->channels_ = channels;
  return audio;
}

SdlAudio::~SdlAudio() {
  preloaded_.clear();  // their chunks go before the mixer closes
  Mix_HaltChannel(-1);
  --g_mixer_open;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr SdlAudio::LoadClip(std::string_view name) {
  for (const AudioClipPtr& clip : preloaded_) {
    if (clip->name() == name) return clip;
  }
  std::string why;
  AudioClipPtr clip = Decode(name, &why);
  if (!why.empty()) Log::Warning(why);
  return clip;
}

void SdlAudio::Preload(const std::vector<std::string>& names, std::vector<std::string>* warnings) {
  for (const std::string& name : names) {
    std::string why;
    if (AudioClipPtr clip = Decode(name, &why)) {
      preloaded_.push_back(std::move(clip));
    } else if (!why.empty() && warnings) {
      warnings->push_back(why);
    }
  }
}

AudioClipPtr SdlAudio::Decode(std::string_view name, std::string* why) {
  if (name.empty() || name.find("..") != std::string_view::npos) return nullptr;
  for (const char* ext : {".ogg", ".wav"}) {
    const std::string path = Resources::PathOf("Sound/" + std::string(name) + ext);
    if (!Files::Exists(path)) continue;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      *why = "audio: cannot decode " + path + ": " + Mix_GetError();
      return nullptr;
    }
    const int sample_bytes = (format_ & 0xFF) / 8;
    const double frame_bytes = static_cast<double>(std::max(1, sample_bytes * channels_));
    const double length = frequency_ > 0 ? chunk->alen / frame_bytes / frequency_ : 0.0;
    // The shared pointer may outlive this object only until the mixer closes; the
    // game drops its clips before the window goes away.
    return std::make_shared<MixClip>(std::string(name), length, chunk);
  }
  return nullptr;
}

std::unique_ptr<AudioPlayer> SdlAudio::CreatePlayer(std::string_view role) {
  if (next_channel_ >= kMaxChannels) {
    Log::Warning("audio: no free mixer channel for " + std::string(role));
    return NullAudio().CreatePlayer(role);
  }
  return std::make_unique<MixPlayer>(next_channel_++);
}

void InstallSdlAudio() {
  if (auto audio = SdlAudio::Open()) {
    Audio::Install(std::move(audio));
  } else {
    Audio::Install(std::make_unique<NullAudio>());
  }
}

void InstallSdlAudioInBackground(std::vector<std::string> clips) {
  // Joined by whoever takes the audio, or when the pending install is dropped.
  struct Start {
    std::thread worker;
    std::unique_ptr<SdlAudio> audio;
    std::vector<std::string> warnings;
    ~Start() {
      if (worker.joinable()) worker.join();
    }
  };
  auto start = std::make_shared<Start>();
  start->worker = std::thread([s = start.get(), clips = std::move(clips)] {
    s->audio = SdlAudio::Open(&s->warnings);
    if (s->audio) s->audio->Preload(clips, &s->warnings);
  });
  Audio::InstallPending([start]() -> std::unique_ptr<IAudio> {
    if (start->worker.joinable()) start->worker.join();
    for (const std::string& w : start->warnings) Log::Warning(w);
    if (start->audio) return std::move(start->audio);
    return std::make_unique<NullAudio>();
  });
}

}  // namespace engine::gfx
