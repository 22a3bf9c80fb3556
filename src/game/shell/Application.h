#pragma once
// What the game asks of the running program as a whole: to end. The program's frame loop reads it.

namespace tamblin {

class Application {
public:
    Application() = delete;

    static void Quit();
    static bool IsQuitting() { return quitting_; }
    // Frames a second the program should aim for; the windowed loop reads it.
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }
    static void ResetForTests();

private:
    static inline bool quitting_ = false;
    static inline int targetFrameRate_ = 60;
};

}  // namespace tamblin
