#include <gtest/gtest.h>

#include <memory>

#include "engine/Audio.h"

using namespace engine;

// The audio a worker opens is taken at its first use, once; an audio installed
// meanwhile wins, and the pending one is still waited for.
TEST(Audio, PendingAudioIsTakenAtFirstUseOrReplacedByAnInstall) {
  int opened = 0;
  auto pending = [&opened]() -> std::unique_ptr<IAudio> {
    ++opened;
    auto fake = std::make_unique<FakeAudio>();
    fake->DeclareClip("bg", 8.0);
    return fake;
  };
  Audio::InstallPending(pending);
  EXPECT_EQ(opened, 0);
  EXPECT_NE(Audio::Current().LoadClip("bg"), nullptr);
  EXPECT_NE(Audio::Current().LoadClip("bg"), nullptr);
  EXPECT_EQ(opened, 1);

  Audio::InstallPending(pending);
  Audio::Install(nullptr);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(Audio::Current().LoadClip("bg"), nullptr);
  EXPECT_EQ(opened, 2);
}
