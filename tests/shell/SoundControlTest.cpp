#include "shell/SoundControl.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "framework/GameToolRandom.h"
#include "shell/DecorRandom.h"

namespace {

// A main scene with a SoundControl on fake audio: music clips of 1 s ("bg"), 2 s
// ("talk"), 0.5 s ("fight"); effects of 0.3 s ("cheer2") and 0.6 s ("over").
class SoundScene : public ::testing::Test {
 protected:
  SoundScene() {
    auto fake = std::make_unique<engine::FakeAudio>();
    audio = fake.get();
    audio->DeclareClip("bg", 1.0);
    audio->DeclareClip("talk", 2.0);
    audio->DeclareClip("fight", 0.5);
    audio->DeclareClip("cheer2", 0.3);
    audio->DeclareClip("over", 0.6);
    engine::Audio::Install(std::move(fake));
    auto store = std::make_unique<engine::MemoryPrefStore>();
    prefs = store.get();
    engine::Prefs::Install(std::move(store));
  }
  ~SoundScene() override {
    engine::Audio::Install(nullptr);
    engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
  }

  SoundControl* Create() {
    engine::Object* obj = engine::Object::Create("SoundControl");
    return obj->AddComponent<SoundControl>(SoundControl::LoadClips(SoundControl::MusicNames()),
                                           SoundControl::LoadClips({"cheer2", "over"}));
  }
  void Frames(int n) { eng.Steps(n, 0.1f); }
  bool MusicOn(const SoundControl* s) const { return s->MusicAudio()->IsPlaying(); }
  std::string MusicClip(const SoundControl* s) const {
    return s->MusicAudio()->clip() ? s->MusicAudio()->clip()->name() : "";
  }

  engine::Engine eng;
  engine::FakeAudio* audio = nullptr;
  engine::MemoryPrefStore* prefs = nullptr;
};

TEST_F(SoundScene, FreshStartWritesBothSwitchesOnAndStoredValuesAreRead) {
  SoundControl* s = Create();
  EXPECT_EQ(SoundControl::Instance(), s);
  EXPECT_TRUE(s->CanMusic());
  EXPECT_TRUE(s->CanEffct());
  EXPECT_EQ(prefs->GetInt("Music", -1), 1);
  EXPECT_EQ(prefs->GetInt("Effct", -1), 1);
  EXPECT_EQ(prefs->save_count(), 2);
  EXPECT_FLOAT_EQ(s->MusicAudio()->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(s->EffctAudio()->Volume(), 0.8f);
  EXPECT_FALSE(MusicOn(s));  // nothing chosen yet
  EXPECT_EQ(s->MusicIndex(), -1);

  s->SetMusic(false, true);
  s->SetEffct(false, true);
  s->object()->Destroy();
  Frames(1);
  EXPECT_EQ(SoundControl::Instance(), nullptr);

  const int saves = prefs->save_count();
  SoundControl* again = Create();
  EXPECT_FALSE(again->CanMusic());
  EXPECT_FALSE(again->CanEffct());
  EXPECT_FLOAT_EQ(again->MusicAudio()->Volume(), 0.0f);
  EXPECT_EQ(prefs->save_count(), saves);  // reading writes nothing
}

TEST_F(SoundScene, NamedMusicRepeatsAndAnUnknownNameKeepsTheCurrentOne) {
  SoundControl* s = Create();
  s->PlayMusic("talk");
  EXPECT_EQ(s->CurrentPlayType(), PlayType::Repeat);
  EXPECT_EQ(MusicClip(s), "talk");
  s->PlayMusic("nothing");
  EXPECT_EQ(MusicClip(s), "talk");
  EXPECT_TRUE(MusicOn(s));
  audio->ClearLog();
  Frames(25);  // past the 2 s clip: it starts again from the top
  EXPECT_TRUE(MusicOn(s));
  EXPECT_EQ(audio->log(), std::vector<std::string>{"music play talk"});
}

TEST_F(SoundScene, AnEffectSilencesTheMusicForItsLengthEvenWhenEffectsAreOff) {
  for (bool effects_on : {true, false}) {
    SCOPED_TRACE(effects_on);
    SoundControl* s = Create();
    s->SetEffct(effects_on, false);
    s->PlayMusic("bg");
    Frames(1);
    s->PlayEffect("over");
    EXPECT_FALSE(MusicOn(s));
    EXPECT_TRUE(s->EffectPlaying());
    EXPECT_FLOAT_EQ(s->EffctAudio()->Volume(), effects_on ? 0.8f : 0.0f);
    Frames(5);  // 0.5 s of the 0.6 s effect
    EXPECT_FALSE(MusicOn(s));
    audio->ClearLog();
    Frames(3);  // the mark clears once the effect ended, the music starts a frame later
    EXPECT_FALSE(s->EffectPlaying());
    EXPECT_TRUE(MusicOn(s));
    EXPECT_EQ(audio->log(), std::vector<std::string>{"music play bg"});
    s->object()->Destroy();
    Frames(1);
  }
}

TEST_F(SoundScene, MusicSwitchedOffStaysSilentThroughAnEffectAndResumesAtOnce) {
  SoundControl* s = Create();
  s->PlayMusic("fight");
  s->SetMusic(false, true);
  EXPECT_FALSE(MusicOn(s));
  s->PlayEffect("cheer2");
  Frames(20);
  EXPECT_FALSE(MusicOn(s));
  EXPECT_EQ(prefs->GetInt("Music"), 0);
  s->SetMusic(true, true);
  EXPECT_TRUE(MusicOn(s));
  EXPECT_EQ(MusicClip(s), "fight");
  EXPECT_EQ(prefs->GetInt("Music"), 1);
}

TEST_F(SoundScene, MusicChoiceByPlayType) {
  struct Case {
    const char* first;  // clip named before, or null for none
    PlayType type;
    const char* expect;  // clip on the player afterwards, "" for none
    bool playing;
    PlayType type_after;
  };
  const Case cases[] = {
      {nullptr, PlayType::Order, "bg", true, PlayType::Order},
      {"talk", PlayType::Order, "fight", true, PlayType::Order},
      {"fight", PlayType::Order, "bg", true, PlayType::Order},  // wraps after the last
      {nullptr, PlayType::Repeat, "bg", true, PlayType::Repeat},
      {"fight", PlayType::Repeat, "fight", true, PlayType::Repeat},
      {"talk", PlayType::None, "talk", false, PlayType::Repeat},  // None plays nothing, changes nothing
      {nullptr, PlayType::None, "", false, PlayType::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first ? c.first : "-") + " then " + std::to_string(static_cast<int>(c.type)));
    SoundControl* s = Create();
    if (c.first) s->PlayMusic(c.first);
    s->MusicAudio()->Stop();
    s->PlayMusic(c.type);
    EXPECT_EQ(MusicClip(s), c.expect);
    EXPECT_EQ(MusicOn(s), c.playing);
    EXPECT_EQ(s->CurrentPlayType(), c.type_after);
    s->object()->Destroy();
    Frames(1);
  }

  // Random draws over every clip; Order through an idle player walks the list.
  SoundControl* s = Create();
  DecorRandom::Seed(11);
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 60; ++i) {
    s->PlayMusic(PlayType::Random);
    ++seen[static_cast<std::size_t>(s->MusicIndex())];
  }
  EXPECT_EQ(s->CurrentPlayType(), PlayType::Random);
  for (int n : seen) EXPECT_GT(n, 5);
  // In Order mode an idle player goes on to the next clip, wrapping to the first.
  s->PlayMusic("talk");
  audio->ClearLog();
  s->PlayMusic(PlayType::Order);  // "fight", 0.5 s
  Frames(6);
  EXPECT_EQ(audio->log(), (std::vector<std::string>{"music play fight", "music play bg"}));
  EXPECT_EQ(s->MusicIndex(), 0);

  // No music clips at all: nothing plays and nothing changes.
  s->MusicAssets.clear();
  s->MusicAudio()->Stop();
  const int index = s->MusicIndex();
  s->PlayMusic(PlayType::Order);
  EXPECT_FALSE(MusicOn(s));
  EXPECT_EQ(s->MusicIndex(), index);
}

}  // namespace
