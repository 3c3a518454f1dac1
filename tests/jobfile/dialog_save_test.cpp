#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/jobfile/df_job_reader.h"
#include "direct_fired/jobfile/job_file_fixture.h"
#include "jobfile/dialog_save.h"
#include "navigation/frm_main.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/system_errors.h"

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {
namespace {

using testing::JobFileTest;
using Lines = std::vector<std::string>;

class JobFileDialog : public JobFileTest {
protected:
    static DialogSave& dialog() { return form<DialogSave>(); }
    // The rep chooses OPEN or SAVE from the engineering screen's menu, is in the test's folder, types the
    // name and presses the OK button.
    void use(JobDialogMode mode, const std::string& name) {
        event([&] {
            auto& eng = form<frmDFEngineering>();
            (mode == JobDialogMode::Open ? eng.lblMenuOpen : eng.lblMenuSave).userClick();
            dialog().Dir1.setPath(folder.string());
            dialog().txtFileName.setText(name);
            dialog().OKButton.userClick();
        });
    }
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void expectOneMessage(const std::string& text) {
        ASSERT_EQ(services.messages.texts(), Lines{text});
        EXPECT_EQ(services.messages.shown[0].style, vbCritical);
        EXPECT_EQ(services.messages.shown[0].title, "Korvane Message");
        services.messages.shown.clear();
    }
};

// The file states a quantity as its whole number, however the box holds it; the documents print the same.
TEST_F(JobFileDialog, TheQuantityIsSavedAsItsWholeNumber) {
    struct Case {
        const char* held;
        const char* saved;
    };
    for (const Case c : {Case{"1D3", "1000"}, Case{"1 0", "10"}, Case{"1000.0", "1000"}, Case{"999.", "999"},
                         Case{"1,000", "1000"}}) {
        SCOPED_TRACE(c.held);
        event([&] { form<frmMain>().txtQty.setText(c.held); });
        use(JobDialogMode::Save, "job.KVN");
        const Lines lines = linesOf(bytesOf(pathOf("job.KVN")));
        ASSERT_GT(lines.size(), 4u);
        EXPECT_EQ(lines[4 - 1], "\"" + std::string(c.saved) + "\"");
        EXPECT_EQ(form<frmMain>().txtQty.Text(), c.saved);
    }
    EXPECT_EQ(services.messages.texts(), Lines{});
}

// The name box shows the name the job is saved under: ".KVN" is added to a short name or one without the
// ending, in either letter case exactly.
TEST_F(JobFileDialog, SaveNames) {
    struct Case {
        const char* typed;
        const char* saved;
    };
    const Case cases[] = {
        {"ab", "ab.KVN"},           {"abcd", "abcd.KVN"},   {".kvn", ".kvn.KVN"},
        {"job.kvn", "job.kvn"},     {"job.KVN", "job.KVN"}, {"job.Kvn", "job.Kvn.KVN"},
        {"job.txt", "job.txt.KVN"}, {"jobs", "jobs.KVN"},   {"é.kv", "é.kv.KVN"},
    };
    for (const Case& c : cases) {
        use(JobDialogMode::Save, c.typed);
        EXPECT_EQ(dialog().txtFileName.Text(), c.saved);
        EXPECT_TRUE(std::filesystem::exists(folder / c.saved)) << c.saved;
        EXPECT_FALSE(dialog().Visible());
    }
    EXPECT_EQ(services.messages.texts(), Lines{});
}

TEST_F(JobFileDialog, TheJobPathJoinsTheFolderAndTheName) {
    event([] {
        dialog().Dir1.setPath("/");
        dialog().txtFileName.setText("job.KVN");
    });
    EXPECT_EQ(dialog().JobPath(), "/job.KVN");
    event([&] { dialog().Dir1.setPath(folder.string()); });
    EXPECT_EQ(dialog().JobPath(), (folder / "job.KVN").string());
}

// Enter in the name box moves to the OK button; only the button saves or opens.
TEST_F(JobFileDialog, EnterMovesToTheOkButton) {
    event([&] {
        form<frmDFEngineering>().lblMenuSave.userClick();
        dialog().Dir1.setPath(folder.string());
        dialog().txtFileName.SetFocus();
        dialog().txtFileName.typeKey('j');
        dialog().txtFileName.typeKey(13);
    });
    EXPECT_EQ(Runtime::instance().focused(), &dialog().OKButton);
    EXPECT_EQ(dialog().txtFileName.Text(), "j");
    EXPECT_TRUE(filesInFolder().empty());
    EXPECT_TRUE(dialog().Visible());
}

TEST_F(JobFileDialog, AnEmptyNameIsRefusedAndTheDialogStays) {
    use(JobDialogMode::Save, "");
    expectOneMessage("You must enter a filename before saving!");
    EXPECT_TRUE(dialog().Visible());
    use(JobDialogMode::Open, "");
    expectOneMessage("You must enter a filename to retrieve!");
    EXPECT_TRUE(dialog().Visible());
    EXPECT_TRUE(filesInFolder().empty());
}

// Only a direct-fired job has a job file.
TEST_F(JobFileDialog, SavingAJobOfAnotherLineWritesNothing) {
    struct Case {
        const char* unitType;
        const char* message;
    };
    for (const Case c : {Case{"", "You must make a Unit Type selection before saving a job!"},
                         Case{"ID", "Job files can be saved for Direct-Fired jobs only."},
                         Case{"AT", "Job files can be saved for Direct-Fired jobs only."}}) {
        UnitType = c.unitType;
        use(JobDialogMode::Save, "other");
        EXPECT_FALSE(dialog().Visible());
        expectOneMessage(c.message);
        EXPECT_TRUE(filesInFolder().empty());
    }
}

// A save that fails says which file and why, and the file saved before stays as it was.
TEST_F(JobFileDialog, AFailedSaveIsReportedAndTheEarlierFileStays) {
    use(JobDialogMode::Save, "job");
    const std::string earlier = bytesOf(pathOf("job.KVN"));
    event([] { form<frmDFEngineering>().txtCFM.setText("12345"); });
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit small = {1000, limit.rlim_max};
    auto* const previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    use(JobDialogMode::Save, "job.KVN");
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    expectOneMessage("The job file \"" + pathOf("job.KVN") +
                     "\" could not be written: " + SystemErrorText(EFBIG));
    EXPECT_EQ(bytesOf(pathOf("job.KVN")), earlier);
    EXPECT_EQ(filesInFolder(), Lines{"job.KVN"});
    EXPECT_FALSE(Runtime::instance().ended());
}

// A file the dialog does not accept changes nothing: not the product line, not the version, not a screen.
TEST_F(JobFileDialog, RefusedFilesChangeNothing) {
    const std::string invalid = "Save file is invalid.  Please select a valid .KVN file.";
    const std::string otherLine =
        "Korvane no longer provides TMA-Series or TAR-Series units.  Please contact your "
        "Korvane Sales Manager for more information.";
    struct Case {
        const char* what;
        std::string bytes;
        bool exists;
        std::string message;
    };
    const Case cases[] = {
        {"no such file", "", false,
         "Save file is invalid: there is no such file.  Please select a valid .KVN file."},
        {"an empty file", "", true, invalid},
        {"one line only", "\"DF\"\r\n", true, invalid},
        {"a first line too short", "\"\r\n\"NEW\"\r\n", true, invalid},
        {"a second line too short", "\"DF\"\r\n\r\n", true, invalid},
        {"an indirect-fired job", "\"ID\"\r\n\"NEW\"\r\n", true, otherLine},
        {"a first line in other letter case", "\"df\"\r\n\"NEW\"\r\n", true, otherLine},
        {"another version", "\"DF\"\r\n\"V1.0\"\r\n", true, invalid},
        {"a version in other letter case", "\"DF\"\r\n\"new\"\r\n", true, invalid},
    };
    event([] { form<frmDFEngineering>().txtCFM.setText("5000"); });
    JobFileVersion = "V2.0";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.exists)
            writeBytes(pathOf("refused.KVN"), c.bytes);
        else
            std::filesystem::remove(pathOf("refused.KVN"));
        UnitType = "AT";
        CurrentScreen = 3;
        use(JobDialogMode::Open, "refused.KVN");
        expectOneMessage(c.message);
        EXPECT_FALSE(dialog().Visible());
        EXPECT_EQ(UnitType, "AT");
        EXPECT_EQ(JobFileVersion, "V2.0");
        EXPECT_EQ(CurrentScreen, 3);
        EXPECT_EQ(form<frmDFEngineering>().txtCFM.Text(), "5000");
    }
}

// A folder, a named pipe (which would wait for a writer for ever), a file that may not be read, one whose
// reading fails and one larger than any job file are refused at once, each with its reason, and the job on
// the screens stays.
TEST_F(JobFileDialog, UnreadableFilesAreRefusedWithTheirReason) {
    std::filesystem::create_directory(folder / "dir.KVN");
    ASSERT_EQ(::mkfifo(pathOf("fifo.KVN").c_str(), 0644), 0);
    std::filesystem::create_symlink("/proc/self/mem", folder / "failing.KVN");
    writeBytes(pathOf("huge.KVN"), "\"DF\"\r\n\"NEW\"\r\n");
    std::filesystem::resize_file(pathOf("huge.KVN"), LargestJobFileBytes + 1);
    writeBytes(pathOf("locked.KVN"), "\"DF\"\r\n\"NEW\"\r\n");
    std::filesystem::permissions(pathOf("locked.KVN"), std::filesystem::perms::none);
    event([] { form<frmDFEngineering>().txtCFM.setText("5000"); });
    const auto refused = [](const std::string& reason) {
        return "Save file is invalid: " + reason + ".  Please select a valid .KVN file.";
    };
    const std::pair<const char*, std::string> cases[] = {
        {"dir.KVN", refused("it is a folder")},
        {"fifo.KVN", refused("it is a pipe or a device, not a file")},
        {"failing.KVN", refused("it cannot be read to its end (" + SystemErrorText(EIO) + ")")},
        {"huge.KVN", refused("it is larger than 8 MB, more than any job file holds")},
        // Whoever may read every file (the system's administrator) reads this one too.
        {"locked.KVN", ::geteuid() == 0 ? "" : refused("you may not read it")},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        if (message.empty()) continue;
        use(JobDialogMode::Open, name);
        expectOneMessage(message);
        EXPECT_FALSE(Runtime::instance().ended());
        EXPECT_EQ(form<frmDFEngineering>().txtCFM.Text(), "5000");
    }
    std::filesystem::permissions(pathOf("locked.KVN"), std::filesystem::perms::owner_all);
}

// No ending is added on opening: the name opens the file of exactly that name.
TEST_F(JobFileDialog, OpeningTakesTheNameAsTyped) {
    event([] { form<frmDFEngineering>().txtCFM.setText("4321"); });
    use(JobDialogMode::Save, "job");
    std::filesystem::rename(folder / "job.KVN", folder / "job");
    event([] { form<frmDFEngineering>().txtCFM.setText("1"); });
    use(JobDialogMode::Open, "job");
    EXPECT_EQ(services.messages.texts(), Lines{});
    EXPECT_EQ(form<frmDFEngineering>().txtCFM.Text(), "4321");
}

// An older file (version V2.0) opens as a new one does; a job without a chosen model opens on the
// engineering screen, one with a chosen model on the choice page.
TEST_F(JobFileDialog, TheScreenAfterOpening) {
    use(JobDialogMode::Save, "job");
    Lines lines = linesOf(bytesOf(pathOf("job.KVN")));
    lines[1] = "\"V2.0\"";
    writeBytes(pathOf("old.KVN"), joined(lines));
    UnitType = "";
    use(JobDialogMode::Open, "old.KVN");
    EXPECT_EQ(UnitType, "DF");
    EXPECT_EQ(JobFileVersion, "V2.0");
    EXPECT_EQ(SavedChoice, 0);
    EXPECT_EQ(CurrentScreen, 2);
    EXPECT_TRUE(form<frmDFEngineering>().Visible());

    // A job whose model stands in row 1; the choice page checks and selects it again.
    event([] {
        auto& eng = form<frmDFEngineering>();
        eng.txtCFM.setText("5000");
        eng.txtTempRise.setText("50");
        eng.txtInletDFGas.setText("7");
    });
    use(JobDialogMode::Save, "chosen");
    lines = linesOf(bytesOf(pathOf("chosen.KVN")));
    lines[69 - 1] = "1";
    lines[183 - 1] = "1";
    writeBytes(pathOf("chosen.KVN"), joined(lines));
    use(JobDialogMode::Open, "chosen.KVN");
    EXPECT_EQ(JobFileVersion, "NEW");
    EXPECT_EQ(SavedChoice, 1);
    EXPECT_EQ(CurrentScreen, 7);
    EXPECT_TRUE(form<frmMain>().Visible());
    EXPECT_TRUE(ChoiceTable.isGood(1));
}

} // namespace
} // namespace korvane
