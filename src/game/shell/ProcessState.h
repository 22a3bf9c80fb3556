#pragma once
// Every class-wide store of the game in one place, so that a test (or a tool that plays many runs
// in one process) can start from the state of a fresh process without knowing the stores.

namespace tamblin {

class ProcessState {
public:
    ProcessState() = delete;

    // The stores a new process builds again on first use: the progress record, the catalogues,
    // the strategy counters, the coin balance, the challenge run, the options, the quit flag and the start-up
    // loader's once-per-process mark. The preference store and the files on disk stay.
    static void RestartStores();
    // RestartStores, and the registry with it: the bus loses every listener, the platform
    // interface and the start-up loader's bridge are dropped, every flag is back to its first
    // value, no dialog stack answers the back key, and the game's chance starts from one seed.
    static void ResetForTests();
};

}  // namespace tamblin
