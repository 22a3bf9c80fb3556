/*
 * Reads a solution's JSON text into a Solution under strict checks and writes one back as text.
 * Load hands the file's text to Parse, which reads the top-level numbers first, then takes each
 * stroke through ReadStroke and checks it against the one kept before it. The first failure stops
 * the reading and leaves its reason in `error`, so a parsed solution has no empty stroke, no
 * overlap in time and its last lift inside the play.
 */
#include "game/levels/Solution.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/files/FileContent.h"

namespace tamblin {

using nlohmann::json;

namespace {

// Refuses misspelt entries instead of ignoring them. `j` must be an object, since key() throws on
// an array's iterator; both callers check that first.
bool OnlyKeys(const json& j, std::initializer_list<const char*> keys, std::string& error, const std::string& where) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : keys) known = known || it.key() == k;
        if (!known) {
            error = where + " has an unknown entry \"" + it.key() + "\"";
            return false;
        }
    }
    return true;
}

bool ReadInt(const json& j, const char* key, int min, int& out, std::string& error, const std::string& where) {
    // The contains check is needed because operator[] on a const json requires the key to exist. A
    // missing key becomes null, which the integer test refuses.
    const json& v = j.contains(key) ? j[key] : json();
    // A number written 30.0 is a float and is refused. Comparing as long long before the int
    // conversion matters: 5000000000 cut to an int would be 705032704 and would pass.
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > 1'000'000'000) {
        error = where + " needs an integer \"" + key + "\" of at least " + std::to_string(min);
        return false;
    }
    out = v.get<int>();
    return true;
}

std::optional<SolutionStroke> ReadStroke(const json& j, size_t index, std::string& error) {
    const std::string where = "stroke " + std::to_string(index + 1);
    if (!j.is_object()) {
        error = where + " is not a JSON object";
        return std::nullopt;
    }
    SolutionStroke stroke;
    if (!OnlyKeys(j, {"frame", "points"}, error, where) || !ReadInt(j, "frame", 0, stroke.frame, error, where)) {
        return std::nullopt;
    }
    // A missing list reads as null and is refused. An empty one is refused too, because the player
    // takes a stroke's first and last point.
    const json points = j.value("points", json());
    if (!points.is_array() || points.empty()) {
        error = where + " needs a list of \"points\"";
        return std::nullopt;
    }
    for (const json& p : points) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number() ||
            !std::isfinite(p[0].get<double>()) || !std::isfinite(p[1].get<double>())) {
            error = where + " has a point that is not [x, y]";
            return std::nullopt;
        }
        stroke.points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    return stroke;
}

}  // namespace

std::string Solution::SceneName() const { return (challenge ? "Challenge" : "Level") + std::to_string(level); }

std::optional<Solution> Solution::Load(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    auto text = engine::FileContent::Read(path, ec);
    if (!text) {
        error = "cannot read solution file '" + path.string() + "': " + ec.message();
        return std::nullopt;
    }
    auto solution = Parse(*text, error);
    if (!solution) error = "solution file '" + path.string() + "': " + error;
    return solution;
}

std::optional<Solution> Solution::Parse(const std::string& text, std::string& error) {
    // With exceptions turned off, bad syntax comes back as a discarded value.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Solution s;
    // The key alone picks the kind, whatever its value. A file with both "challenge" and "level"
    // is refused, since the challenge list does not allow "level". A challenge keeps 0 stars and
    // so passes the limit of 3 below.
    s.challenge = j.contains("challenge");
    const bool read = s.challenge ? OnlyKeys(j, {"challenge", "frames", "strokes"}, error, "a challenge solution") &&
                                        ReadInt(j, "challenge", 1, s.level, error, "the solution")
                                  : OnlyKeys(j, {"level", "stars", "frames", "strokes"}, error, "the solution") &&
                                        ReadInt(j, "level", 1, s.level, error, "the solution") &&
                                        ReadInt(j, "stars", 1, s.stars, error, "the solution");
    if (!read || !ReadInt(j, "frames", 1, s.frames, error, "the solution")) return std::nullopt;
    if (s.stars > 3) {
        error = "the solution's \"stars\" must be 1, 2 or 3";
        return std::nullopt;
    }
    const json strokes = j.value("strokes", json());
    if (!strokes.is_array()) {
        error = "the solution needs a list of \"strokes\"";
        return std::nullopt;
    }
    for (size_t i = 0; i < strokes.size(); ++i) {
        auto stroke = ReadStroke(strokes[i], i, error);
        if (!stroke) return std::nullopt;
        // A stroke of 3 points on frame 30 lifts on frame 33, so the next may start on 34 at the
        // earliest. On 33 the player is still lifting and would miss the new stroke's first touch.
        if (!s.strokes.empty() && stroke->frame <= s.strokes.back().liftFrame()) {
            error = "stroke " + std::to_string(i + 1) + " starts before the one before it has lifted";
            return std::nullopt;
        }
        s.strokes.push_back(std::move(*stroke));
    }
    // Played frames run from 0 to frames - 1, so a lift on frame 33 needs at least 34 frames.
    if (!s.strokes.empty() && s.strokes.back().liftFrame() >= s.frames) {
        error = "the last stroke lifts after the solution's " + std::to_string(s.frames) + " frames";
        return std::nullopt;
    }
    return s;
}

std::string Solution::Dump() const {
    // "%g" of a rounded value: 0.32 stays 0.32, 1.0 becomes 1, -0.0 becomes 0.
    auto number = [](float v) {
        // The float 0.32 widens to about 0.31999999; times 1000 it rounds to 320, which divides
        // back to 0.32.
        double rounded = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
        return fmt::format("{:g}", rounded == 0.0 ? 0.0 : rounded);
    };
    std::string out = challenge ? fmt::format("{{\"challenge\": {0}, \"frames\": {1},\n \"strokes\": [", level, frames)
                                : fmt::format("{{\"level\": {0}, \"stars\": {1}, \"frames\": {2},\n \"strokes\": [", level,
                                              stars, frames);
    for (size_t i = 0; i < strokes.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        out += fmt::format("  {{\"frame\": {0}, \"points\": [", strokes[i].frame);
        for (size_t p = 0; p < strokes[i].points.size(); ++p) {
            if (p > 0) out += ", ";
            out += "[" + number(strokes[i].points[p].x) + ", " + number(strokes[i].points[p].y) + "]";
        }
        out += "]}";
    }
    return out + "]}\n";
}

}  // namespace tamblin
