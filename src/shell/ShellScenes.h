// The game's two scenes, laid out with the screen kit: "load" (the loader and its
// loading line) and "main" (the start view, the main game view with the HUD, every
// registered screen built hidden, the toasts, sound and the debug panel). The window
// and the headless driver tests build the same scenes.
#pragma once

#include <string>

namespace engine {
class Engine;
}

struct SceneValues {
  int FrameRate = 30;
  float DayLength = 1.0f;
  float TalkSpeed = 0.05f;
  // Toasts.
  float MoveTime = 1.5f;
  float ShowInter = 0.5f;
  // The debug endpoint; empty: the one in the channel description ("debug"/"url").
  std::string DebugUrl;
};

namespace ShellScenes {

// Registers the shell's own screens (guide, saving, settings, slot clearing) with the
// screen registry and the scene builders "load" and "main" with the engine.
void Register(engine::Engine& engine, const SceneValues& values = {});
// The debug endpoint named by the channel description, "" when none.
std::string ChannelDebugUrl();

}  // namespace ShellScenes
