#include "platform/text_layout.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

// Sums of single-precision sizes and 1.2 x leading land a hair off the exact value; a line that fits
// exactly must not be lost to that.
constexpr double Tolerance = 1e-6;
constexpr double Leading = 1.2;
constexpr std::string_view Ellipsis = "...";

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

std::vector<std::string_view> wrapAll(const std::vector<std::string_view>& hard, double width,
                                      const CharWidth& widthOf) {
    std::vector<std::string_view> lines;
    for (std::string_view line : hard)
        wrap(line, width, widthOf, lines);
    return lines;
}

// How many lines of a size the height holds: a line fits when its top plus the size is within it.
std::size_t linesHeld(double height, double size) {
    if (size > height + Tolerance) return 0;
    return static_cast<std::size_t>(std::floor((height - size) / (Leading * size) + Tolerance)) + 1;
}

// The line cut so that it and the ellipsis fit the width, blanks before the ellipsis dropped.
std::string shortened(std::string_view line, double width, const CharWidth& widthOf) {
    const double room = width - widthOfText(Ellipsis, widthOf);
    std::size_t end = 0;
    double used = 0;
    while (end < line.size()) {
        const double w = widthOf(static_cast<unsigned char>(line[end]));
        if (used + w > room + Tolerance) break;
        used += w;
        ++end;
    }
    while (end > 0 && line[end - 1] == ' ')
        --end;
    return std::string(line.substr(0, end)) + std::string(Ellipsis);
}

} // namespace

TextLayout layOutText(std::string_view text, const LayoutBox& box, const CharWidth& widthOf) {
    const double nominal = box.fontSize;
    const std::vector<std::string_view> hard = hardLines(text);
    // Widths at another size, in the box's own size's terms: the box grows as the size shrinks.
    const auto scaledWidth = [&](double size) { return box.width * nominal / size; };

    // The lines placed at a size; a one-line text drawn smaller keeps the box's own baseline.
    const auto placed = [&](const std::vector<std::string>& lines, double size, bool keepBaseline) {
        TextLayout layout{size, {}};
        const double scale = size / nominal;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double spare = box.width - widthOfText(lines[i], widthOf) * scale;
            double x = 0;
            if (box.alignment == TextAlign::Centre) x = spare / 2;
            if (box.alignment == TextAlign::Right) x = spare;
            const double baseline =
                keepBaseline ? box.ascent : static_cast<double>(i) * Leading * size + box.ascent * scale;
            layout.lines.push_back({lines[i], std::max(x, 0.0), baseline});
        }
        return layout;
    };
    const auto strings = [](const std::vector<std::string_view>& views) {
        return std::vector<std::string>(views.begin(), views.end());
    };

    std::vector<std::string_view> lines = wrapAll(hard, box.width, widthOf);
    if (lines.size() <= linesHeld(box.height, nominal)) return placed(strings(lines), nominal, false);

    // The smaller sizes, a tenth of a point apart.
    const double smallest = std::min(nominal, SmallestFittedFontSize);
    std::vector<double> sizes;
    for (long tenths = std::lround(std::ceil(nominal * 10 - Tolerance)) - 1;
         tenths >= std::lround(smallest * 10); --tenths)
        sizes.push_back(static_cast<double>(tenths) / 10);

    const bool oneLine = hard.size() == 1 && linesHeld(box.height, nominal) == 1;
    if (oneLine) {
        const double width = widthOfText(hard.front(), widthOf);
        for (double size : sizes)
            if (width * size / nominal <= box.width + Tolerance && linesHeld(box.height, size) >= 1)
                return placed({std::string(hard.front())}, size, true);
    }
    for (double size : sizes) {
        lines = wrapAll(hard, scaledWidth(size), widthOf);
        if (lines.size() <= linesHeld(box.height, size)) return placed(strings(lines), size, false);
    }

    // Even the smallest size does not hold it all: what fits, and "..." where it stops.
    const double scaled = scaledWidth(smallest);
    if (oneLine) return placed({shortened(hard.front(), scaled, widthOf)}, smallest, true);
    lines = wrapAll(hard, scaled, widthOf);
    std::vector<std::string> kept = strings(lines);
    kept.resize(std::max<std::size_t>(1, std::min(kept.size(), linesHeld(box.height, smallest))));
    kept.back() = shortened(kept.back(), scaled, widthOf);
    return placed(kept, smallest, false);
}

TextSplit splitTextAtBox(std::string_view text, const LayoutBox& box, const CharWidth& widthOf) {
    const std::vector<std::string_view> lines = wrapAll(hardLines(text), box.width, widthOf);
    const std::size_t held = linesHeld(box.height, box.fontSize);
    TextSplit split;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& part = i < held ? split.fitting : split.rest;
        if (i != 0 && i != held) part += "\r\n";
        part += lines[i];
    }
    return split;
}

std::vector<std::string> rowsOfText(std::string_view text, double width, double fontSize,
                                    const CharWidth& widthOf, std::string_view continuation) {
    const double smallest = std::min(fontSize, SmallestFittedFontSize);
    if (widthOfText(text, widthOf) * smallest / fontSize <= width + Tolerance) return {std::string(text)};
    std::vector<std::string_view> first;
    wrap(text, width, widthOf, first);
    std::vector<std::string> rows{std::string(first.front())};
    // The rest starts after the first row and the blanks at its wrap.
    std::size_t rest = static_cast<std::size_t>(first.front().data() + first.front().size() - text.data());
    while (rest < text.size() && text[rest] == ' ')
        ++rest;
    if (rest == text.size()) return rows;
    std::vector<std::string_view> further;
    wrap(text.substr(rest), width - widthOfText(continuation, widthOf), widthOf, further);
    for (std::string_view row : further)
        rows.push_back(std::string(continuation) + std::string(row));
    return rows;
}

} // namespace korvane
