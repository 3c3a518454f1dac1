#include "platform/text_layout.h"

#include <algorithm>

namespace korvane {

namespace {

// Sums of single-precision sizes and 1.2 x leading land a hair off the exact value; a line that fits
// exactly must not be lost to that.
constexpr double Tolerance = 1e-6;

double widthOfText(std::string_view text, const CharWidth& widthOf) {
    double w = 0;
    for (char c : text)
        w += widthOf(static_cast<unsigned char>(c));
    return w;
}

// The hard lines of a text: split at CR LF, a lone CR or a lone LF.
std::vector<std::string_view> hardLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Appends the lines of one hard line wrapped at the width.
void wrap(std::string_view line, double width, const CharWidth& widthOf, std::vector<std::string_view>& out) {
    if (line.empty()) {
        out.push_back(line);
        return;
    }
    std::size_t start = 0;
    while (start < line.size()) {
        double used = 0;
        bool seenWord = false;
        std::size_t wrapAt = std::string_view::npos; // first blank of the last run of blanks after a word
        std::size_t i = start;
        for (; i < line.size(); ++i) {
            if (line[i] == ' ') {
                if (seenWord && line[i - 1] != ' ') wrapAt = i;
            } else {
                seenWord = true;
            }
            double w = widthOf(static_cast<unsigned char>(line[i]));
            if (used + w > width + Tolerance) break;
            used += w;
        }
        if (i == line.size()) {
            out.push_back(line.substr(start));
            return;
        }
        // Character i overflows: wrap at the last blank after a word, or break the word at i.
        std::size_t end = wrapAt != std::string_view::npos ? wrapAt : std::max(i, start + 1);
        out.push_back(line.substr(start, end - start));
        start = end;
        while (start < line.size() && line[start] == ' ')
            ++start;
    }
}

} // namespace

std::vector<TextLine> layOutText(std::string_view text, const TextBox& box, const CharWidth& widthOf) {
    std::vector<std::string_view> lines;
    for (std::string_view hard : hardLines(text))
        wrap(hard, box.width, widthOf, lines);

    const double leading = 1.2 * box.fontSize;
    std::vector<TextLine> placed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double top = static_cast<double>(i) * leading;
        if (top + box.fontSize > box.height + Tolerance) break;
        double spare = box.width - widthOfText(lines[i], widthOf);
        double x = 0;
        if (box.alignment == TextAlign::Centre) x = spare / 2;
        if (box.alignment == TextAlign::Right) x = spare;
        placed.push_back({std::string(lines[i]), std::max(x, 0.0), top + box.ascent});
    }
    return placed;
}

} // namespace korvane
