/*
 * Opens a level once, then plays each solution in a forked child that starts from its own copy of
 * that opened state, so no play can disturb the next. The parent keeps up to `jobs_` children
 * running and reads one Outcome from each through a pipe. Results are stored by the solution's
 * index, so the order in which children finish does not show in them. Failures to open, fork or
 * finish come back as crashed outcomes rather than exceptions.
 */
#include "Simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "game/economy/UserStrategy.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/LevelUI.h"
#include "game/levels/SolutionPlayer.h"

namespace tamblin::solve {

namespace {

// Frames the ball must lie still, after the last stroke has lifted, for a play to be given up.
constexpr int kStillFrames = 45;
// A ball this far out of the play area is not coming back.
constexpr float kOutside = 9.0f;
// A play that takes longer than this (a normal one takes a few hundredths of a second) is stopped.
constexpr auto kPlayTimeLimit = std::chrono::seconds(20);

// The level's budget, the catalogue's most ink for one star; 0 when the catalogue does not say.
int BudgetOf(int level) {
    // Parsing without exceptions turns a missing or broken file into a discarded value, which is
    // not an object and so gives 0.
    std::ifstream in(engine::Resources::Root() / "Config" / "all_levels.json");
    const nlohmann::json catalogue = nlohmann::json::parse(in, nullptr, false);
    if (!catalogue.is_object() || !catalogue.value("levels", nlohmann::json()).is_array()) return 0;
    for (const nlohmann::json& entry : catalogue["levels"]) {
        const nlohmann::json stars = entry.value("star_config", nlohmann::json());
        if (entry.value("id", 0) == level && stars.is_array() && stars.size() == 3 && stars[2].is_number_integer()) {
            return stars[2].get<int>();
        }
    }
    return 0;
}

// A write may take only part of the data, so it goes on from where the last one stopped. An error
// or no progress ends it with false.
bool WriteAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, bytes, size);
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// If the folder or the session cannot be opened, `error_` says why and `session_` stays empty,
// which Play checks for. The folder is made first because the session is given its path.
Simulator::Simulator(int level, unsigned jobs) : level_(level), jobs_(std::max(1u, jobs)) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamblin-solve-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data())) {
        error_ = "no temporary data directory can be made";
        return;
    }
    dataDir_ = pattern;
    inkBudget_ = BudgetOf(level);
    engine::Log::SetLevel(engine::LogLevel::Error);
    app::AppOptions options;
    options.headless = true;
    options.scene = "Level" + std::to_string(level);
    options.dataDir = dataDir_.string();
    session_ = std::make_unique<app::GameSession>(options);
    if (!session_->Open(error_)) session_.reset();
}

Simulator::~Simulator() {
    // The session goes before its data folder. The removal takes an error code so that a failure
    // cannot throw out of the destructor.
    session_.reset();
    std::error_code ec;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

// Changes the session's world and does not restore it, so Play calls it only in a child process.
// It stops early on a finish, on a ball gone too far or on one at rest, and otherwise runs for the
// solution's frames.
Outcome Simulator::PlayHere(const Solution& solution) {
    engine::World& world = session_->world();
    SolutionPlayer player(world, solution);
    const int lastLift = solution.strokes.empty() ? 0 : solution.strokes.back().liftFrame();
    Outcome outcome;
    int still = 0;
    engine::Ref<engine::GameObject> goal;  // looked up once: a search by tag every frame costs more than the frame
    for (int frame = 0; frame < solution.frames; ++frame) {
        world.Frame(engine::Clock::kFixedDeltaTime);
        outcome.frames = frame + 1;
        Ball* ball = Ball::Instance();
        // Frames without a ball still count towards the length of the play.
        if (!ball) continue;
        const engine::Vec3 at = ball->gameObject().transform().position();
        if (!goal) goal = world.FindWithTag("Finish");
        if (goal) {
            const engine::Vec3 g = goal->transform().position();
            // Keeps the nearest approach over the whole play, not the final distance. The search
            // ranks losing candidates by it.
            outcome.closest = std::min(outcome.closest, engine::Vec2::Distance(at.xy(), g.xy()));
        }
        if (ball->isFinish) {
            // A finished ball ends the play either way; the controller decides whether that was a
            // win.
            const GameController* controller = world.FindObjectOfType<GameController>(true);
            outcome.won = controller && controller->isWin;
            if (outcome.won) outcome.closest = 0.0f;
            break;
        }
        if (std::abs(at.x) > kOutside || std::abs(at.y) > kOutside + 2.0f) break;
        const engine::Rigidbody2D* body = ball->ballRigidbody ? ball->ballRigidbody.get() : nullptr;
        // Anything but a sleeping body resets the count, so the 45 frames must be consecutive.
        // With the last lift at frame 50, counting starts at 51 and can end the play at 95, making
        // 96 frames.
        still = frame > lastLift && body && body->IsSleeping() ? still + 1 : 0;
        if (still >= kStillFrames) break;
    }
    // Reached however the loop ended. The ink comes from the line length the game itself recorded,
    // not from the candidate's geometry.
    if (const GameController* controller = world.FindObjectOfType<GameController>(true); controller && controller->currentRecordItem) {
        outcome.ink = UserStrategy::CalculateInkVolume(controller->currentRecordItem->lineLength);
        if (controller->levelUI) outcome.stars = controller->levelUI->currentStars;
    }
    return outcome;
}

std::vector<Outcome> Simulator::Play(const std::vector<Solution>& solutions) {
    std::vector<Outcome> outcomes(solutions.size());
    if (!session_) {
        for (Outcome& o : outcomes) o.crashed = true;
        return outcomes;
    }
    struct Child {
        size_t index;
        int fd;  // read end of its pipe
        std::chrono::steady_clock::time_point started;
    };
    std::map<pid_t, Child> running;
    size_t next = 0;
    // Collects every child that has ended, stopping those past the time limit; waits a little when none has.
    auto reap = [&] {
        bool any = false;
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            const pid_t child = it->first;
            // Zero means the child is still running, so it is left alone until its time is up.
            if (waitpid(child, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() - it->second.started < kPlayTimeLimit) {
                    ++it;
                    continue;
                }
                kill(child, SIGKILL);
                // The second wait blocks until the killed child is gone, leaving no zombie and a
                // valid status for the test below.
                waitpid(child, &status, 0);
                stopped_.push_back(solutions[it->second.index]);
            }
            Outcome got;
            got.crashed = true;
            // The exit code is checked first: a child returns 0 only after writing its whole
            // Outcome. Raw bytes will do, since both ends are the same program with the same
            // layout. The data waits in the pipe after the child has ended.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                read(it->second.fd, &got, sizeof got) == static_cast<ssize_t>(sizeof got)) {
                got.crashed = false;
            }
            close(it->second.fd);
            outcomes[it->second.index] = got;
            framesPlayed_ += got.frames;
            it = running.erase(it);
            any = true;
        }
        // Sleeping only when nothing ended avoids a busy loop without delaying the refill of free
        // places.
        if (!any) std::this_thread::sleep_for(std::chrono::microseconds(200));
    };
    while (next < solutions.size() || !running.empty()) {
        if (next < solutions.size() && running.size() < jobs_) {
            int ends[2];
            if (pipe(ends) != 0) {
                // The failed solution is marked and passed over, so the loop moves on instead of
                // trying it again.
                outcomes[next++].crashed = true;
                continue;
            }
            const pid_t child = fork();
            if (child == 0) {
                close(ends[0]);
                const int quiet = open("/dev/null", O_WRONLY);
                if (quiet >= 0) {
                    // The game's output goes nowhere; the result travels through the pipe alone.
                    dup2(quiet, STDOUT_FILENO);
                    dup2(quiet, STDERR_FILENO);
                }
                const Outcome outcome = PlayHere(solutions[next]);
                // No clean-up: the process ends here, and its files belong to the parent.
                _exit(WriteAll(ends[1], &outcome, sizeof outcome) ? 0 : 1);
            }
            // The parent drops its write end, so reading from a child that wrote nothing meets the
            // end of the pipe instead of blocking.
            close(ends[1]);
            if (child < 0) {
                close(ends[0]);
                outcomes[next++].crashed = true;
                continue;
            }
            // `next` advances here in the parent; the child used its own copy from before the
            // step.
            running[child] = {next++, ends[0], std::chrono::steady_clock::now()};
        } else {
            reap();
        }
    }
    return outcomes;
}

}  // namespace tamblin::solve
