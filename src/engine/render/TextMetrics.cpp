/*
 * Measures text with the font library and keeps the broken lines of each distinct text, size,
 * weight and wrap width. Layout looks in the store first; on a miss it splits at newlines, wraps
 * the lines that are too wide and saves the result. Measure goes through the same store with
 * wrapping off. The whole store is emptied when the fonts' generation changes or it is full, which
 * ends the life of lines returned earlier.
 */
#include "engine/render/TextMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>

#include "engine/render/Fonts.h"

namespace engine {

namespace {
// Layouts found by text, pixel size, weight and width, without building a key to look one up.
struct LayoutKey {
    int size;
    bool bold;
    float maxWidth;
    // Views the caller's string during a lookup, but the entry's own copy once stored.
    std::string_view text;
    auto operator<=>(const LayoutKey&) const = default;
};
struct Layouts {
    struct Entry {
        std::string text;  // what the key's view shows
        std::vector<TextLine> lines;
    };
    // Entries sit on the heap so that moving one into the map leaves its text, and the key's view
    // of it, in place.
    std::map<LayoutKey, std::unique_ptr<Entry>> entries;
    unsigned long fonts = 0;  // the fonts' generation the entries were measured with
};
// Text that keeps changing (a counter, a timer) must not grow the store for ever.
constexpr size_t kMaxLayouts = 4096;

Layouts& Store() {
    static Layouts layouts;
    return layouts;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    // getline yields nothing for an empty text or after a final newline, so the empty last line is
    // added here: "a\n" makes two lines.
    if (text.empty() || text.back() == '\n') lines.emplace_back();
    return lines;
}

// Greedy: words are added until the next would pass maxWidth. Reading by words also turns runs of
// spaces into single ones and drops leading spaces.
void Wrap(const std::string& line, float fontSize, bool bold, float maxWidth, std::vector<TextLine>& out) {
    std::istringstream words(line);
    std::string word;
    std::string current;
    while (words >> word) {
        std::string candidate = current.empty() ? word : current + " " + word;
        if (!current.empty() && TextMetrics::Width(candidate, fontSize, bold) > maxWidth) {
            out.push_back({current, TextMetrics::Width(current, fontSize, bold)});
            current = word;
        } else {
            current = std::move(candidate);
        }
    }
    out.push_back({current, TextMetrics::Width(current, fontSize, bold)});
}
}  // namespace

float TextMetrics::Width(const std::string& line, float fontSize, bool bold) {
    TTF_Font* font = Fonts::Get(fontSize, bold);
    int w = 0;
    int h = 0;
    if (!font || line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

float TextMetrics::LineHeight(float fontSize, bool bold) {
    TTF_Font* font = Fonts::Get(fontSize, bold);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

const std::vector<TextLine>& TextMetrics::Layout(const std::string& text, float fontSize, bool bold, float maxWidth) {
    Layouts& store = Store();
    if (store.fonts != Fonts::generation()) {
        store.entries.clear();
        store.fonts = Fonts::generation();
    }
    // NaN, the one value unequal to itself, must not reach the key: it has no order against other
    // numbers and would upset the map's sorting.
    if (maxWidth < 0.0f || !(maxWidth == maxWidth)) maxWidth = 0.0f;  // no wrapping, one key for all of it
    const int size = Fonts::PixelSize(fontSize);
    if (auto it = store.entries.find(LayoutKey{size, bold, maxWidth, text}); it != store.entries.end()) return it->second->lines;
    if (store.entries.size() >= kMaxLayouts) store.entries.clear();
    auto entry = std::make_unique<Layouts::Entry>();
    entry->text = text;
    std::vector<TextLine>& out = entry->lines;
    for (const std::string& line : SplitLines(text)) {
        if (maxWidth > 0.0f && Width(line, fontSize, bold) > maxWidth) {
            Wrap(line, fontSize, bold, maxWidth, out);
        } else {
            out.push_back({line, Width(line, fontSize, bold)});
        }
    }
    // The view must be taken from entry->text, since `text` belongs to the caller and may be gone
    // by the next lookup.
    LayoutKey key{size, bold, maxWidth, entry->text};
    return store.entries.emplace(key, std::move(entry)).first->second->lines;
}

Vec2 TextMetrics::Measure(const std::string& text, float fontSize, bool bold) {
    if (text.empty()) return {};
    float width = 0.0f;
    const auto& lines = Layout(text, fontSize, bold, 0.0f);
    for (const TextLine& line : lines) width = std::max(width, line.width);
    return {width, LineHeight(fontSize, bold) * static_cast<float>(lines.size())};
}

}  // namespace engine
