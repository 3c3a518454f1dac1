#include "jobfile/dialog_save.h"

#include "jobfile/job_file.h"
#include "navigation/frm_main.h"
#include "platform/errors.h"
#include "platform/file_contents.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "state/job_state.h"

#include <algorithm>
#include <filesystem>

namespace korvane {

DialogSave::DialogSave()
    : Form(Name, {.caption = "Save Selection",
                  .width = 6135,
                  .height = 3930,
                  .backColor = RGB(192, 192, 192),
                  .settings = {.borderStyle = vbFixedDialog,
                               .minButton = false,
                               .maxButton = false,
                               .showInTaskbar = false,
                               .startUpPosition = vbStartUpScreen}}) {}

Rules DialogSave::rules() {
    return {
        on(Drive1).change(&DialogSave::Drive1_Change),
        on(Dir1).change(&DialogSave::Dir1_Change),
        on(File1).dblClick(&DialogSave::File1_DblClick),
        on(txtFileName).keyPress(&DialogSave::txtFileName_KeyPress),
        on(CancelButton).click(&DialogSave::CancelButton_Click),
        on(OKButton).click(&DialogSave::OKButton_Click),
    };
}

// The file list shows the job files of the folder the dialog opens on.
void DialogSave::Form_Load() { File1.setPath(Dir1.Path()); }

void DialogSave::Drive1_Change() {
    if (restoringDrive_) return;
    try {
        Dir1.setPath(Drive1.Drive());
        File1.setPath(Dir1.Path());
    } catch (const RuntimeFailure&) {
        // A drive that cannot be read: the drive list goes back to the drive of the folder shown, which
        // stays as it is.
        restoringDrive_ = true;
        try {
            Drive1.setDrive(std::filesystem::path(Dir1.Path()).root_path().string());
        } catch (...) {
            restoringDrive_ = false;
            throw;
        }
        restoringDrive_ = false;
    }
}

void DialogSave::Dir1_Change() { File1.setPath(Dir1.Path()); }

void DialogSave::File1_DblClick() { txtFileName.setText(File1.FileName()); }

// Enter leads to the OK button without pressing it.
void DialogSave::txtFileName_KeyPress(int& keyAscii) {
    if (keyAscii == 13) OKButton.SetFocus();
}

void DialogSave::CancelButton_Click() { unloadForm<DialogSave>(); }

// The caption the menu gave the button says which way the job goes.
void DialogSave::OKButton_Click() {
    if (OKButton.Caption() == "Save")
        SaveJob();
    else
        OpenJob();
}

std::string DialogSave::JobPath() const {
    const std::string& folder = Dir1.Path();
    if (!folder.empty() && folder.back() == '/') return folder + txtFileName.Text();
    return folder + "/" + txtFileName.Text();
}

namespace {
void dialogMessage(const std::string& text) { MsgBox(text, vbCritical, "Korvane Message"); }

// The number of characters of a text held as UTF-8.
std::size_t characterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

void DialogSave::SaveJob() {
    if (txtFileName.Text().empty()) {
        dialogMessage("You must enter a filename before saving!");
        return;
    }
    // The box shows the name the job is saved under.
    if (characterCount(txtFileName.Text()) < 5) txtFileName.setText(txtFileName.Text() + ".KVN");
    const std::string& name = txtFileName.Text();
    const std::string ending = name.substr(name.size() - 4);
    if (ending != ".kvn" && ending != ".KVN") txtFileName.setText(name + ".KVN");
    const std::string path = JobPath();
    Hide();
    const ProductLine* line = lineOfUnitType(UnitType);
    if (!line) {
        dialogMessage("You must make a Unit Type selection before saving a job!");
        return;
    }
    if (!line->saveJob) {
        dialogMessage("Job files can be saved for Direct-Fired jobs only.");
        return;
    }
    try {
        // The file holds entries the choice page's boxes would keep.
        form<frmMain>().ApplyChoiceEntryBounds();
        line->saveJob(path);
    } catch (const RuntimeFailure& failure) {
        dialogMessage(failure.what());
    }
}

void DialogSave::OpenJob() {
    if (txtFileName.Text().empty()) {
        dialogMessage("You must enter a filename to retrieve!");
        return;
    }
    const std::string path = JobPath();
    Hide();
    std::string refusal;
    const std::optional<JobFileHeader> header = ReadJobFileHeader(path, &refusal);
    if (!header) {
        dialogMessage(refusal.empty()
                          ? "Save file is invalid.  Please select a valid .KVN file."
                          : "Save file is invalid: " + refusal + ".  Please select a valid .KVN file.");
        return;
    }
    // Only a line whose jobs are saved opens its job files.
    const ProductLine* line = lineOfUnitType(header->unitType);
    if (!line || !line->openJob) {
        dialogMessage(
            "Korvane no longer provides TMA-Series or TAR-Series units.  Please contact your Korvane "
            "Sales Manager for more information.");
        return;
    }
    if (header->version != "V2.0" && header->version != "NEW") {
        dialogMessage("Save file is invalid.  Please select a valid .KVN file.");
        return;
    }
    UnitType = line->unitType;
    JobFileVersion = header->version;
    line->openJob(path);
    // A job with a chosen model opens on the choice page, any other on the engineering screen.
    const ScreenKind opening = SavedChoice != 0 ? ScreenKind::ChoiceOfUnits : ScreenKind::Engineering;
    if (const LineScreen* screen = line->screen(opening)) setCurrentScreen(screen->number);
    Program().showScreen();
}

void ShowJobFileDialog(JobDialogMode mode) {
    // Every step goes on whatever failed before it: the job folder is only a convenience, and the dialog
    // must come up in any case.
    std::string folder;
    try {
        // Only the first line counts; a line feed alone does not end it.
        const FileContents read = ReadRegularFile(ProgramFolder() / "KORVANE.txt");
        if (read.ok()) folder = read.bytes.substr(0, read.bytes.find('\r'));
        // A folder named from where the program lies, whatever folder it was started from.
        if (!folder.empty() && std::filesystem::path(folder).is_relative())
            folder = (ProgramFolder() / folder).string();
    } catch (const std::exception&) {
        folder.clear();
    }
    try {
        form<DialogSave>().Dir1.setPath(folder);
    } catch (const std::exception&) {
    }
    // The folder may be the one shown before, with job files saved into it since.
    try {
        form<DialogSave>().File1.Refresh();
    } catch (const std::exception&) {
    }
    try {
        form<DialogSave>().Show();
    } catch (const std::exception&) {
    }
    try {
        const bool open = mode == JobDialogMode::Open;
        auto& dialog = form<DialogSave>();
        dialog.setCaption(open ? "Open Selection" : "Save Selection");
        dialog.OKButton.setCaption(open ? "Open" : "Save");
    } catch (const std::exception&) {
    }
}

} // namespace korvane
