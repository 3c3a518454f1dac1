#include "transcript.h"

#include "platform/form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <regex>

namespace korvane {

namespace {
struct AnswerName {
    int answer;
    std::string_view name;
};
constexpr std::array<AnswerName, 7> AnswerNames{{
    {vbOK, "OK"},
    {vbCancel, "Cancel"},
    {vbAbort, "Abort"},
    {vbRetry, "Retry"},
    {vbIgnore, "Ignore"},
    {vbYes, "Yes"},
    {vbNo, "No"},
}};
// The program folder lies elsewhere on every machine: a text names it as {program folder}.
std::string withoutProgramFolder(std::string text) {
    const std::string folder = ProgramFolder().lexically_normal().string();
    if (folder.size() < 2 || folder.front() != '/') return text;
    const std::string_view trimmed = folder.back() == '/'
                                         ? std::string_view(folder).substr(0, folder.size() - 1)
                                         : std::string_view(folder);
    for (std::size_t at = text.find(trimmed); at != std::string::npos; at = text.find(trimmed, at))
        text.replace(at, trimmed.size(), "{program folder}");
    return text;
}

// A quotation letter is named for the moment it is written: a text names that moment as {time}.
std::string withoutLetterTime(const std::string& text) {
    static const std::regex stamp("KorvaneQuote-[0-9]{8}-[0-9]{6}");
    return std::regex_replace(text, stamp, "KorvaneQuote-{time}");
}
} // namespace

std::string escapeText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '\r')
            escaped += "\\r";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

std::string numberText(double value) {
    if (value == 0) return "0"; // a negative zero reads as plain 0
    // The fixed form of the largest double has 309 digits before the point.
    std::array<char, 400> buffer{};
    auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc()) return "?";
    return std::string(buffer.data(), end);
}

std::string valueText(const PropertyValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (const auto* d = std::get_if<double>(&value)) return numberText(*d);
    return escapeText(std::get<std::string>(value));
}

std::optional<int> answerByName(std::string_view name) {
    for (const auto& a : AnswerNames)
        if (a.name == name) return a.answer;
    return std::nullopt;
}

std::string answerName(int answer) {
    for (const auto& a : AnswerNames)
        if (a.answer == answer) return std::string(a.name);
    return std::to_string(answer);
}

void Transcript::line(const std::string& text) { out_ << text << '\n' << std::flush; }

int Transcript::show(const MessageBoxRequest& request) {
    line("message " + escapeText(request.title) + ": " + escapeText(withoutProgramFolder(request.text)));
    if (answers_.empty()) return request.defaultAnswer();
    int answer = answers_.front();
    answers_.pop_front();
    auto offered = request.answers();
    // A box without the queued button means the script expected another box here.
    if (std::find(offered.begin(), offered.end(), answer) == offered.end())
        throw ScriptError{"the message box has no " + answerName(answer) + " button"};
    return answer;
}

bool Transcript::open(const std::string& target) {
    line("opened " + escapeText(withoutLetterTime(withoutProgramFolder(target))));
    return true;
}

void Transcript::formShown(Form& form) {
    line("shown " + form.Name() + " \"" + escapeText(form.Caption()) + "\"");
}

void Transcript::programEnded() { line("end"); }

} // namespace korvane
