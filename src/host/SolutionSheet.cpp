/*
 * Turns a level name into the page on show: the id parsed from the name selects the solution and
 * picture resources, and the filled page replaces the one before it.
 */
#include "host/SolutionSheet.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/levels/Solution.h"

namespace tamblin::host {

int SolutionSheet::LevelIdOf(const std::string& levelName) {
    const auto bar = levelName.rfind('_');
    if (bar == std::string::npos) return 0;
    int id = 0;
    const char* end = levelName.data() + levelName.size();
    // The digits must reach the end of the name: "L007_031" gives 31, while "L007_31b" stops at
    // the b and gives 0.
    auto [rest, error] = std::from_chars(levelName.data() + bar + 1, end, id);
    return error == std::errc() && rest == end ? id : 0;
}

void SolutionSheet::Open(Page page) {
    engine::Log::Info("Solution sheet for {0}", page.levelName);
    const int id = LevelIdOf(page.levelName);
    const auto file = id > 0 ? engine::Resources::Find("Solutions/Level" + std::to_string(id)) : std::nullopt;
    if (page.screenshot.empty() && file) {
        std::string error;
        if (auto solution = Solution::Load(*file, error)) {
            // The picture is looked up only once the solution has loaded, so an unreadable
            // solution logs a warning and the page still opens without either.
            for (const SolutionStroke& stroke : solution->strokes) page.strokes.push_back(stroke.points);
            if (auto picture = engine::Resources::Find("Screenshots/" + std::to_string(id))) page.picture = picture->string();
        } else {
            engine::Log::Warning("Solution of level {0} unreadable: {1}", id, error);
        }
    }
    page_ = std::move(page);
}

bool SolutionSheet::HasReplay() const {
    std::error_code ec;
    return page_ && !page_->video.empty() && std::filesystem::is_regular_file(page_->video, ec);
}

void SolutionSheet::PlayReplay() const {
    if (HasReplay() && play) play(page_->video);
}

}  // namespace tamblin::host
