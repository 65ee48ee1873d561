// Every operation of GameTool: random draws, the save tree and the encrypted files.
// GameTool is a namespace that each of these headers reopens.
#pragma once

#include "framework/GameToolFiles.h"
#include "framework/GameToolRandom.h"
#include "framework/GameToolSave.h"
