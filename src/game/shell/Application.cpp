/*
 * Holds the quit request as a one-way flag: repeats log nothing more, and only the test reset
 * clears it.
 */
#include "game/shell/Application.h"

#include "engine/log/Log.h"

namespace tamblin {

void Application::Quit() {
    if (!quitting_) engine::Log::Info("Quit requested");
    quitting_ = true;
}

void Application::ResetForTests() {
    quitting_ = false;
    targetFrameRate_ = 60;
}

}  // namespace tamblin
