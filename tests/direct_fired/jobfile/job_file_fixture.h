#pragma once
#include "direct_fired/df_product_line.h"
#include "direct_fired/jobfile/df_job_reader.h"
#include "direct_fired/jobfile/df_job_writer.h"
#include "navigation/frm_main.h"
#include "platform/runtime.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace korvane::testing {

// A direct-fired job on a started program, and a folder of its own for the job files of the test.
class JobFileTest : public KorvaneTest {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        startAndAccept();
        event([] { DirectFiredLine.startButton().userClick(); });
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-jobfile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::string pathOf(const std::string& name) const { return (folder / name).string(); }

    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The lines of a file written with CR LF line ends; a line end anywhere else fails the test.
    static std::vector<std::string> linesOf(const std::string& bytes) {
        std::vector<std::string> lines;
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", pos);
            EXPECT_NE(end, std::string::npos) << "the file does not end with CR LF";
            if (end == std::string::npos) break;
            lines.push_back(bytes.substr(pos, end - pos));
            pos = end + 2;
        }
        return lines;
    }
    static std::string joined(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const auto& line : lines)
            bytes += line + "\r\n";
        return bytes;
    }

    // The job on the screens saved to a file of the test, as its lines.
    std::vector<std::string> save(const std::string& name = "job.KVN") {
        event([&] { SaveDFJob(pathOf(name)); });
        return linesOf(bytesOf(pathOf(name)));
    }
    // Lines (joined by CR LF) read back into the screens.
    void load(const std::vector<std::string>& lines, const std::string& name = "load.KVN") {
        writeBytes(pathOf(name), joined(lines));
        event([&] { LoadDFJob(pathOf(name)); });
    }
    // The screens back at their design, as NEW SELECTION leaves them, on a direct-fired job.
    void freshScreens() {
        Runtime::instance().reset();
        ResetProgramState();
        UnitType = "DF";
    }
};

} // namespace korvane::testing
