// The game in its window: the loading scene, then the start view and the game. The
// window options are those the backend parses; the settings are kept in the file
// preference store under the user's configuration folder.
#pragma once

// Runs the game in a window until it is closed; the exit code. Without a display it
// says so in one line naming --headless and returns 1.
int RunWindowGame(int argc, char** argv);
