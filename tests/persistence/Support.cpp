/*
 * Gives a test a temporary directory and runs shell commands with their three standard streams
 * redirected to files in another one. TempDataDir builds on ScratchDir: it closes the preference
 * store before pointing the data path at the new directory, and closes it again before the base
 * destructor deletes that directory.
 */
#include "Support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/files/DataPaths.h"
#include "engine/prefs/PlayerPrefs.h"

namespace persistence_test {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    std::string tmpl = (fs::temp_directory_path() / "tamblin-persistence-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the string's writable buffer,
    // and tmpl then holds the real name.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // A test may have taken write permission away, which would stop the removal. The error codes
    // keep the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

TempDataDir::TempDataDir() {
    engine::PlayerPrefs::Close();
    engine::DataPaths::SetPersistentDataPath(Path());
}

TempDataDir::~TempDataDir() { engine::PlayerPrefs::Close(); }

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

fs::path Fixture(const std::string& name) { return fs::path(TAMBLIN_TEST_DATA) / "persistence" / name; }

CommandResult RunCommand(const std::string& command, const std::string& input) {
    ScratchDir scratch;
    fs::path in = scratch.Path() / "stdin", out = scratch.Path() / "stdout", err = scratch.Path() / "stderr";
    WriteBytes(in, input);
    std::string full = command + " <'" + in.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
    int status = std::system(full.c_str());
    // A child ended by a signal has no exit status and gives -1, so it never passes for success.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out), ReadBytes(err)};
}

std::string Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    std::string joined;
    for (const auto& n : names) joined += (joined.empty() ? "" : " ") + n;
    return joined;
}

}  // namespace persistence_test
