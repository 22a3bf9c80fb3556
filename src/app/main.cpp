#include <CLI/CLI.hpp>
#include <iostream>

#include "app/AppOptions.h"
#include "app/GameSession.h"

int main(int argc, char** argv) {
    CLI::App cli{"Tamblin: draw lines, get the ball to the goal."};
    tamblin::app::AppOptions options;
    tamblin::app::AddAppOptions(cli, options);
    CLI11_PARSE(cli, argc, argv);

    if (options.headless && options.frames < 0) {
        std::cerr << "tamblin: --headless needs --frames N\n";
        return 2;
    }
    tamblin::app::GameSession session(options);
    std::string error;
    if (!session.Open(error)) {
        std::cerr << "tamblin: " << error << "\n";
        return 1;
    }
    return session.RunHeadless();
}
