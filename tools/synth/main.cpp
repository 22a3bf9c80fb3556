// tamblin-synth: writes every sound effect of the game as a WAV file into a directory.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "Cues.h"
#include "Synth.h"
#include "Wav.h"

// Renders the cues and writes each to a file named after it, making the output directory first
// because WriteWav does not. The first failure ends the run with exit code 1: clips written before
// it stay in place, later ones are not written.
int main(int argc, char** argv) {
    CLI::App cli{"Synthesizes the game's sound effects (mono, 22050 Hz, 16-bit WAV)."};
    std::string output;
    cli.add_option("--output", output, "Directory to write the clips into")->required();
    CLI11_PARSE(cli, argc, argv);

    std::error_code ec;
    std::filesystem::create_directories(output, ec);
    // A directory that already exists sets no error, so repeated runs pass here.
    if (ec) {
        std::cerr << "tamblin-synth: cannot create '" << output << "': " << ec.message() << "\n";
        return 1;
    }
    for (const synth::Cue& cue : synth::AllCues()) {
        std::filesystem::path file = std::filesystem::path(output) / (cue.name + ".wav");
        if (!synth::WriteWav(file, cue.samples, synth::SampleRate)) {
            std::cerr << "tamblin-synth: cannot write '" << file.string() << "'\n";
            return 1;
        }
        std::cout << file.string() << ": " << cue.samples.size() << " samples\n";
    }
    return 0;
}
