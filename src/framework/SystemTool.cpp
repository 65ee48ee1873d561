/*
 * Forwards a quit request to the current engine, or logs a warning when there is none.
 */
#include "framework/SystemTool.h"

#include "engine/Engine.h"
#include "engine/Log.h"

int SystemTool::CheckApp(std::string_view /*package*/) { return 0; }

void SystemTool::ExitApp() {
  if (engine::Engine* engine = engine::Engine::Current()) {
    engine->RequestQuit();
  } else {
    engine::Log::Warning("SystemTool: no running engine to quit");
  }
}
