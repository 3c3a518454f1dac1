#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/jobfile/job_file_fixture.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "state/choice_table.h"
#include "support/system_errors.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvane {
namespace {

using testing::JobFileTest;
using Lines = std::vector<std::string>;

class JobFileWriter : public JobFileTest {};

// A job of design values, as the rep finds it after choosing Direct-Fired: every field on its own line,
// the tokens of the design options, the chosen row 0 and no model.
TEST_F(JobFileWriter, TheDesignJobLineByLine) {
    // Every field not listed is the empty text, a line of two double quotes.
    const std::map<int, std::string> fields = {
        {1, "\"DF\""},
        {2, "\"NEW\""},
        {3, ""},
        {4, "\"1\""},
        {5, "\"HHL\""},
        {9, "\"0\""},
        {10, ""},
        {11, "\"00000\""},
        {12, ""},
        {14, "\"WC\""},
        {15, ""},
        {16, "\"Voltage 460/3/60\""},
        {17, "\"0.55\""},
        {25, "\" \""},
        {26, "\" \""},
        {28, "\"Brannock & Pell Equipment Co.\""},
        {39, "\"Natural Gas Fuel\""},
        {40, "\"Std Gas Train\""},
        {41, "\"No High Gas Pressure Regulator\""},
        {42, "\"ODP/HIGH\""},
        {43, "\"Indoor\""},
        {44, "\"No Inlet Damper\""},
        {45, "\"No Discharge Damper\""},
        {46, "\"No Hood\""},
        {47, "\"No Filters\""},
        {48, "\"No Head Splash Plate\""},
        {49, "\"Basic Remote\""},
        {50, "\"No Burner Lockout Light\""},
        {51, "\"No Clogged Filter Light\""},
        {52, "\"No Remote Reset Kit\""},
        {53, "\"No Auxiliary Relay\""},
        {54, "\"No Fail Safe Unit\""},
        {55, "\"No Freezestat\""},
        {56, "\"No Outside Air Stat\""},
        {57, "\"No Low Fire Start\""},
        {58, "\"No Propane Switch Kit\""},
        {59, "\"No CE Heater\""},
        {61, "\"US Destination\""},
        {62, "\"No Curb\""},
        {63, "\"No Insulation\""},
        {64, "\"No Double Wall\""},
        {65, "\"No Lube Lines\""},
        {66, "\"No Suspension Frame\""},
        {67, "\"No Service Platform\""},
        {68, "\"No Stand\""},
        {69, "0"},
        {150, "\"No Project Status Selected\""},
        {157, "\" \""},
        {158, "\" \""},
        {164, "\"Terms Net 30\""},
        {165, "\"No Call Ahead Selected\""},
        {170, "\"No Ship Via Selected\""},
        {172, "\";;;\""},
        {173, "0"},
        {182, "\";;;\""},
        {183, "0"},
        {184, "\"MUA\""},
        {185, "\"NO VFD Exhaust\""},
        {186, "\"No VFD Unit\""},
        {188, "\"NO CD Detector\""},
        {189, "\"NO CM Detector\""},
        {190, "\"NO GFI\""},
        {191, "\"NO Signal Conditioner\""},
        {192, "\"No Smoke Detector\""},
        {193, "\"Unpainted\""},
        {194, "\"NO LIGHTING BOX\""},
        {195, "\"NO DUAL AUX MOTOR STARTERS\""},
        {196, "\"N/A\""},
        {197, "\"NO SINGLE AUX MOTOR STARTER\""},
        {198, "\"N/A\""},
        {199, "\"NO CARBON DIOXIDE INTERLOCK\""},
        {200, "\"NO POTENTIOMETER\""},
        {201, "\"NO ROOM OVERRIDE STAT\""},
        {202, "\"BMS 120V\""},
        {203, "\"BMS SIGNAL COND 10V\""},
        {204, "\"NO GFI WIRED\""},
        {205, "\"NO CM INTERLOCK\""},
        {206, "\"NO OPPOSITE HAND\""},
    };
    const Lines lines = save();
    ASSERT_EQ(lines.size(), 206u);
    for (int field = 1; field <= 206; ++field) {
        const auto listed = fields.find(field);
        EXPECT_EQ(lines[field - 1], listed == fields.end() ? "\"\"" : listed->second) << "field " << field;
    }
}

TEST_F(JobFileWriter, TheChosenModelAndItsRow) {
    ChoiceTable(4, ChoiceField::Model) = "T-650";
    ChoiceTable(4, ChoiceField::TotalSP) = 1.875;
    ChoiceTable(4, ChoiceField::MotorHP) = 7.5;
    event([] { form<frmMain>().optSelect(4).setValue(true); });
    Lines lines = save();
    EXPECT_EQ(lines[3 - 1], "\"T-650\"");
    EXPECT_EQ(lines[10 - 1], "1.875");
    EXPECT_EQ(lines[12 - 1], "") << "no manifold size was priced";
    EXPECT_EQ(lines[15 - 1], "7.5");
    EXPECT_EQ(lines[69 - 1], "4");
    EXPECT_EQ(lines[183 - 1], "4");
}

// Texts are written between double quotes and nothing inside them is escaped: a text of several lines goes
// on over the next lines of the file.
TEST_F(JobFileWriter, TextsOfSeveralLinesAndQuotesStandAsTheyAre) {
    struct Case {
        std::string notes;
        Lines lines;
    };
    const Case cases[] = {
        {"abc\r\ndef", {"\"abc", "def\""}},
        {"abc\r\n", {"\"abc", "\""}},
        {"", {"\"\""}},
        {"12\" duct", {"\"12\" duct\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        event([&] { form<frmShipping>().txtNotes.setText(c.notes); });
        const Lines lines = save();
        ASSERT_EQ(lines.size(), 205u + c.lines.size());
        EXPECT_EQ(Lines(lines.begin() + 37, lines.begin() + 37 + c.lines.size()), c.lines);
        EXPECT_EQ(lines[37 + c.lines.size()], "\"Natural Gas Fuel\"") << "the fuel follows the notes at once";
    }
}

TEST_F(JobFileWriter, ShipViaFreightBillToAndEndMarkers) {
    Lines lines = save();
    EXPECT_EQ(Lines(lines.begin() + 169, lines.begin() + 172),
              (Lines{"\"No Ship Via Selected\"", "\"\"", "\";;;\""}));
    event([] {
        auto& shp = form<frmShipping>();
        shp.optCollect.setValue(true);
        shp.txtFreightBillTo.setText("Box 12\r\nHalifax");
        shp.txtSpecialShipping.setText("Tarp");
    });
    lines = save();
    EXPECT_EQ(Lines(lines.begin() + 169, lines.begin() + 175),
              (Lines{"\"Ship Via Collect\"", "\"\"", "\"Box 12", "Halifax\"", "\";;;\"", "0"}));
    EXPECT_EQ(Lines(lines.begin() + 182, lines.begin() + 184), (Lines{"\"Tarp\"", "\";;;\""}));
}

TEST_F(JobFileWriter, SupplementalRowsWithoutADescriptionHoldNoItem) {
    event([] {
        auto& specials = form<frmSpecials>();
        auto first = specials.itemRow(1);
        first.description.setText("Roof curb");
        first.listPrice.setText("1,250");
        first.addedIsp.setText(".1");
        first.weight.setText("85");
        auto second = specials.itemRow(2);
        second.listPrice.setText("500");
        second.addedIsp.setText("0.2");
        second.weight.setText("40");
        specials.itemRow(20).description.setText("Last");
    });
    const Lines lines = save();
    EXPECT_EQ(Lines(lines.begin() + 69, lines.begin() + 77),
              (Lines{"\"Roof curb\"", "\"1,250\"", "\".1\"", "\"85\"", "\"\"", "\"\"", "\"\"", "\"\""}));
    EXPECT_EQ(lines[146 - 1], "\"Last\"");
}

// A credit the rep is still typing ("-" so far) is saved as the box leaves it, so the file reads back to
// the job the screens show once the focus leaves the box.
TEST_F(JobFileWriter, APriceStillBeingTypedIsWrittenAsTheBoxLeavesIt) {
    event([] {
        const auto item = form<frmSpecials>().itemRow(1);
        item.description.setText("Trade-in allowance");
        item.weight.setText("85");
        item.listPrice.SetFocus();
        item.listPrice.typeKey('-');
    });
    ASSERT_EQ(form<frmSpecials>().txtAddPr01.Text(), "-");
    const Lines lines = save();
    EXPECT_EQ(Lines(lines.begin() + 69, lines.begin() + 73),
              (Lines{"\"Trade-in allowance\"", "\"\"", "\"\"", "\"85\""}));
}

TEST_F(JobFileWriter, RelaysTermsAndHorsepowers) {
    struct Relay {
        const char* box;
        const char* line;
    };
    // A count is written as its whole number; a text the checks refuse stands as typed.
    for (const Relay r : {Relay{"2", "\"2\""}, Relay{"2.", "\"2\""}, Relay{"1e1", "\"10\""},
                          Relay{"1x", "\"1x\""}, Relay{"0", "\"No Auxiliary Relay\""},
                          Relay{"", "\"No Auxiliary Relay\""}, Relay{"a", "\"No Auxiliary Relay\""}}) {
        event([&] { form<frmControls>().txtAuxiliaryRelay.setText(r.box); });
        EXPECT_EQ(save()[53 - 1], r.line) << r.box;
    }

    event([] {
        auto& shp = form<frmShipping>();
        shp.txtTermsOther.setText("Net 60");
    });
    EXPECT_EQ(save()[164 - 1], "\"Terms Net 30\"") << "the other terms count only when chosen";
    event([] { form<frmShipping>().optTermsOther.setValue(true); });
    EXPECT_EQ(save()[164 - 1], "\"Net 60\"");

    event([] {
        auto& air = form<frmAirflow>();
        air.chkVFDExUnit.setValue(1);
        air.cboVFDExHP.setText("7.5");
        air.chkSAuxMotorStart.setValue(1);
        air.cboSAuxMotorHP.setText("3");
    });
    Lines lines = save();
    EXPECT_EQ(lines[185 - 1], "\"VFD EX UNIT\"");
    EXPECT_EQ(lines[187 - 1], "\"7.5\"");
    EXPECT_EQ(lines[196 - 1], "\"N/A\"");
    EXPECT_EQ(lines[198 - 1], "\"3\"");
}

// A check box counts only at 1; the curb box is written as its value.
TEST_F(JobFileWriter, AGrayedCheckBoxIsNotChecked) {
    event([] {
        form<frmControls>().chkSmokeDet.setValue(2);
        form<frmShipping>().chkCurbShipSame.setValue(2);
    });
    const Lines lines = save();
    EXPECT_EQ(lines[192 - 1], "\"No Smoke Detector\"");
    EXPECT_EQ(lines[173 - 1], "2");
}

// A group that always holds an option has no word for none; left with none, it is written as its design
// default, so the record keeps one line per field.
TEST_F(JobFileWriter, AGroupLeftWithoutAnOptionWritesItsDesignDefault) {
    event([] {
        auto& eng = form<frmDFEngineering>();
        for (OptionButton* o : {&eng.optMUA, &eng.optFuelNat, &eng.optMtrODPHigh, &eng.optInletHighRegNo})
            o->setValue(false);
        form<frmControls>().optBasicRemote.setValue(false);
    });
    const Lines lines = save();
    ASSERT_EQ(lines.size(), 206u);
    EXPECT_EQ(lines[184 - 1], "\"MUA\"");
    EXPECT_EQ(lines[39 - 1], "\"Natural Gas Fuel\"");
    EXPECT_EQ(lines[42 - 1], "\"ODP/HIGH\"");
    EXPECT_EQ(lines[41 - 1], "\"No High Gas Pressure Regulator\"");
    EXPECT_EQ(lines[49 - 1], "\"Basic Remote\"");
}

// The package with BMS-controlled dampers keeps its own voltage and signal in the file.
TEST_F(JobFileWriter, TheDamperPackageWritesItsOwnVoltageAndSignal) {
    event([] {
        auto& ctl = form<frmControls>();
        ctl.optBMSAMVAV.setValue(true);
        ctl.optBMSD24VDC.setValue(true);
        ctl.optBMSDSigCond420ma.setValue(true);
    });
    const Lines lines = save();
    EXPECT_EQ(lines[202 - 1], "\"BMSD 24VDC\"");
    EXPECT_EQ(lines[203 - 1], "\"BMSD SIGNAL COND 420ma\"");
}

// The file is in the Windows code page, as the reps' other programs read it.
TEST_F(JobFileWriter, TextsAreWrittenInTheWindowsCodePage) {
    event([] { form<frmShipping>().txtProject.setText("Café – 5 € ‘ok’ ✓"); });
    save();
    const std::string bytes = bytesOf(pathOf("job.KVN"));
    EXPECT_NE(bytes.find("\"Caf\xE9 \x96 5 \x80 \x91ok\x92 ?\"\r\n"), std::string::npos);
}

// Saving over a job file replaces it without a question and keeps who may read it.
TEST_F(JobFileWriter, SavingReplacesTheEarlierFile) {
    writeBytes(pathOf("job.KVN"), "an earlier job");
    ::chmod(pathOf("job.KVN").c_str(), 0640);
    save();
    EXPECT_TRUE(bytesOf(pathOf("job.KVN")).starts_with("\"DF\"\r\n\"NEW\"\r\n"));
    struct stat info {};
    ASSERT_EQ(::stat(pathOf("job.KVN").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// A save that cannot be completed leaves the earlier file whole, leaves nothing else behind and says which
// file and why.
TEST_F(JobFileWriter, AFailedSaveKeepsTheEarlierFile) {
    writeBytes(pathOf("job.KVN"), "an earlier job");
    // A file-size limit makes the disk refuse the write part-way, for any user.
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit small = {1000, limit.rlim_max};
    auto* const previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string failure;
    try {
        SaveDFJob(pathOf("job.KVN"));
    } catch (const RuntimeFailure& e) {
        failure = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(failure,
              "The job file \"" + pathOf("job.KVN") + "\" could not be written: " + SystemErrorText(EFBIG));
    EXPECT_EQ(bytesOf(pathOf("job.KVN")), "an earlier job");
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

// A rename replaces a file whatever its permissions: a file the rep made read-only is refused instead.
TEST_F(JobFileWriter, AReadOnlyFileIsNotReplaced) {
    writeBytes(pathOf("job.KVN"), "a protected job");
    ASSERT_EQ(::chmod(pathOf("job.KVN").c_str(), 0444), 0);
    std::string failure;
    try {
        SaveDFJob(pathOf("job.KVN"));
    } catch (const RuntimeFailure& e) {
        failure = e.what();
    }
    EXPECT_EQ(failure,
              "The job file \"" + pathOf("job.KVN") + "\" could not be written: the file is read-only");
    EXPECT_EQ(bytesOf(pathOf("job.KVN")), "a protected job");
    struct stat info {};
    ASSERT_EQ(::stat(pathOf("job.KVN").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
}

// A save killed halfway leaves its hidden file behind; the next save into the folder removes those whose
// process is gone, and this process's own, and keeps those of a save still under way and every other file.
TEST_F(JobFileWriter, HiddenFilesOfKilledSavesAreRemovedByTheNextSave) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string own = std::to_string(::getpid()), dead = std::to_string(gone);
    const std::vector<std::string> stale = {".job.KVN." + dead + "-0.tmp", ".other.kvn." + own + "-3.tmp"};
    const std::vector<std::string> kept = {".job.KVN.1-0.tmp", ".notes.txt." + dead + "-0.tmp",
                                           ".job.KVN." + dead + "-x.tmp", "job.KVN." + dead + "-0.tmp"};
    for (const auto& name : stale)
        writeBytes(pathOf(name), "half a job");
    for (const auto& name : kept)
        writeBytes(pathOf(name), "not ours to remove");
    save();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept;
    expected.push_back("job.KVN");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

// A job file that is a symbolic link is saved into the file it leads to: the link stays a link. A link
// that leads nowhere is refused with the reason, and nothing is written.
TEST_F(JobFileWriter, SavingOverALinkWritesThroughIt) {
    std::filesystem::create_directory(folder / "jobs");
    writeBytes(pathOf("jobs/real.KVN"), "an earlier job");
    std::filesystem::create_symlink(folder / "jobs" / "real.KVN", folder / "link.KVN");
    save("link.KVN");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.KVN"));
    EXPECT_EQ(bytesOf(pathOf("jobs/real.KVN")).substr(0, 6), "\"DF\"\r\n");

    std::filesystem::create_symlink(folder / "nowhere.KVN", folder / "dangling.KVN");
    std::string failure;
    try {
        SaveDFJob(pathOf("dangling.KVN"));
    } catch (const RuntimeFailure& e) {
        failure = e.what();
    }
    EXPECT_EQ(failure, "The job file \"" + pathOf("dangling.KVN") +
                           "\" could not be written: it is a link to a file that cannot be reached");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling.KVN"));
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere.KVN"));
}

// A save that would put a file in place of a pipe or a device, named or reached through a link, is
// refused with the reason the opener gives for it; the pipe stays.
TEST_F(JobFileWriter, APipeIsNotReplacedByASave) {
    ASSERT_EQ(::mkfifo(pathOf("pipe").c_str(), 0644), 0);
    std::filesystem::create_symlink(folder / "pipe", folder / "link.KVN");
    for (const char* name : {"link.KVN", "pipe"}) {
        SCOPED_TRACE(name);
        std::string failure;
        try {
            SaveDFJob(pathOf(name));
        } catch (const RuntimeFailure& e) {
            failure = e.what();
        }
        EXPECT_EQ(failure, "The job file \"" + std::filesystem::canonical(folder / "pipe").string() +
                               "\" could not be written: it is a pipe or a device, not a file");
        EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe"));
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.KVN"));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2) << "no file was left behind";
}

// A job larger than the program would open again is not saved: the earlier file stays.
TEST_F(JobFileWriter, AJobTooLargeToOpenAgainIsNotSaved) {
    writeBytes(pathOf("job.KVN"), "an earlier job");
    event([] { form<frmShipping>().txtNotes.setText(std::string(LargestJobFileBytes, 'n')); });
    std::string failure;
    try {
        SaveDFJob(pathOf("job.KVN"));
    } catch (const RuntimeFailure& e) {
        failure = e.what();
    }
    EXPECT_EQ(failure, "The job file \"" + pathOf("job.KVN") +
                           "\" could not be written: the job would be larger than 8 MB, the most a job file "
                           "holds; please shorten its notes");
    EXPECT_EQ(bytesOf(pathOf("job.KVN")), "an earlier job");
}

TEST_F(JobFileWriter, AFolderThatIsNotThereIsAFailure) {
    EXPECT_THROW(SaveDFJob((folder / "gone" / "job.KVN").string()), RuntimeFailure);
    std::filesystem::create_directory(folder / "job.KVN");
    EXPECT_THROW(SaveDFJob(pathOf("job.KVN")), RuntimeFailure);
}

} // namespace
} // namespace korvane
