/*
 * Hands out the engine's storage root as the game's storage path.
 */
#include "framework/StorageTool.h"

#include "engine/Files.h"

std::string StorageTool::DefaultPath() { return engine::Storage::Root(); }
