// korvane-scenario: runs one scenario script against the program and writes the transcript of what the
// rep would have seen on standard output.
//
//   korvane-scenario [--program-folder DIR] SCRIPT
//
// Exit status 0 when the script ran to its end or the program ended, 2 for a script that cannot be carried
// out (the transcript then ends with "error: ...").

#include "scenario_driver.h"
#include "transcript.h"

#include "platform/docx_word_kit.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "shell/startup.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#ifndef KORVANE_DEFAULT_PROGRAM_FOLDER
#define KORVANE_DEFAULT_PROGRAM_FOLDER "."
#endif

namespace {

int usage() {
    std::cerr << "usage: korvane-scenario [--program-folder DIR] SCRIPT\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace korvane;
    std::filesystem::path programFolder = KORVANE_DEFAULT_PROGRAM_FOLDER;
    std::optional<std::string> scriptName;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--program-folder") {
            if (++i >= argc) return usage();
            programFolder = argv[i];
        } else if (!scriptName && !argument.starts_with("--")) {
            scriptName = std::string(argument);
        } else {
            return usage();
        }
    }
    if (!scriptName) return usage();

    std::ifstream script(*scriptName, std::ios::binary);
    if (!script) {
        std::cout << "error: cannot read the script " << *scriptName << '\n';
        return 2;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(programFolder, error)) {
        std::cout << "error: the program folder " << programFolder.string() << " does not exist\n";
        return 2;
    }

    Transcript transcript(std::cout);
    auto& runtime = Runtime::instance();
    runtime.setProgramFolder(programFolder);
    runtime.setMessageBoxService(&transcript);
    runtime.setShellService(&transcript);
    runtime.addObserver(&transcript);
    // The quotation letters are written into the program folder and opened, as the program does.
    DocxWordKit letters(programFolder, [](const std::string& path) { return ShellOpen(path); });
    setWordKit(&letters);
    RegisterKorvaneForms();

    ScenarioDriver driver(transcript);
    int status = driver.run(script);

    // The forms outlive this function; nothing of theirs may reach the transcript once it is gone.
    runtime.removeObserver(&transcript);
    setWordKit(nullptr);
    runtime.setMessageBoxService(nullptr);
    runtime.setShellService(nullptr);
    return status;
}
