/*
 * Runs command-line programs and turns their output, or a package's XML, into text and word
 * positions for tests. Both PDF readers go through runProgram, which captures standard output and
 * throws on failure. pdfWords then scans the markup tag by tag, while docxText gets its XML from
 * readPart. TemporaryFolder stands apart and ties a directory's life to an object.
 */
#include "support/pdf_tools.h"

#include "support/package_parts.h"

#include <charconv>
#include <cstdlib>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace korvane::testing {

std::string runProgram(const std::vector<std::string>& argv) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // The child's standard output is now its copy of the write end, so both original descriptors
    // can go.
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string out;
    if (spawned == 0) {
        char buf[4096];
        // The loop ends once no process holds the write end, which is why the parent closes its
        // own copy first. Reading comes before waitpid because a child with more output than the
        // pipe holds would block and never exit.
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
            out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (spawned != 0) throw std::runtime_error("cannot run " + argv[0] + " (install poppler-utils)");
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(argv[0] + " failed");
    return out;
}

std::string pdfText(const std::filesystem::path& pdf) {
    return runProgram({"pdftotext", "-enc", "UTF-8", pdf.string(), "-"});
}

std::string docxText(const std::filesystem::path& docx) {
    const std::string xml = readPart(docx, "word/document.xml");
    if (xml.empty()) throw std::runtime_error("no document in " + docx.string());
    std::string text;
    // Copies characters outside tags and skips each tag whole. Entities stay escaped here, and an
    // unclosed tag ends the scan with the text so far.
    for (std::size_t at = 0; at < xml.size();) {
        if (xml[at] != '<') {
            text += xml[at++];
            continue;
        }
        const std::size_t end = xml.find('>', at);
        if (end == std::string::npos) break;
        const std::string_view tag(xml.data() + at, end - at + 1);
        if (tag == "</w:p>") text += '\n';
        if (tag.starts_with("<w:tab")) text += '\t';
        at = end + 1;
    }
    return text;
}

namespace {

std::string attribute(const std::string& tag, const std::string& name) {
    auto at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return {};
    // Skips the space, the equals sign and the opening quote besides the name: for xMin that is 4
    // + 3 = 7 characters.
    at += name.size() + 3;
    return tag.substr(at, tag.find('"', at) - at);
}

} // namespace

std::string xmlUnescaped(std::string s) {
    // The ampersand comes last: done first, it would turn &amp;lt; into &lt; and then into <,
    // instead of leaving &lt;.
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
            s.replace(at, std::string(from).size(), to);
    return s;
}

namespace {
// A coordinate as pdftotext writes it, with a point whatever the machine's language.
double coordinate(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12.5pt" is refused, as is the empty string that
    // attribute returns for a missing name.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("pdftotext wrote a coordinate that is no number: " + text);
    return value;
}
} // namespace

std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf) {
    const std::string html = runProgram({"pdftotext", "-bbox", "-enc", "UTF-8", pdf.string(), "-"});
    std::vector<PdfWord> words;
    int page = 0;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        // Counting page tags as they open gives each word the number of the page it lies in.
        if (html.compare(at, 6, "<page ") == 0) ++page;
        if (html.compare(at, 6, "<word ") != 0) continue;
        auto close = html.find('>', at);
        auto end = html.find("</word>", close);
        std::string tag = html.substr(at, close - at);
        words.push_back({page, xmlUnescaped(html.substr(close + 1, end - close - 1)),
                         coordinate(attribute(tag, "xMin")), coordinate(attribute(tag, "yMin")),
                         coordinate(attribute(tag, "xMax")), coordinate(attribute(tag, "yMax"))});
    }
    return words;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvane-test-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so pattern holds the real path
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    // The error_code overload reports a failed removal through ec, which is ignored, instead of
    // throwing from a destructor.
    std::filesystem::remove_all(path_, ec);
}

} // namespace korvane::testing
