#include "engine/log/Log.h"

int main() {
    engine::Log::Info("Tamblin");
    return 0;
}
