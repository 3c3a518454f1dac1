#include "jobfile/dialog_save.h"

#include "platform/errors.h"
#include "platform/runtime.h"

#include <filesystem>
#include <fstream>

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

void DialogSave::OKButton_Click() {}

void ShowJobFileDialog(JobDialogMode mode) {
    // Every step goes on whatever failed before it: the job folder is only a convenience, and the dialog
    // must come up in any case.
    std::string folder;
    try {
        // Only the first line counts; a line feed alone does not end it.
        std::ifstream in(ProgramFolder() / "KORVANE.txt", std::ios::binary);
        if (in && !std::getline(in, folder, '\r')) folder.clear();
    } catch (const std::exception&) {
        folder.clear();
    }
    try {
        form<DialogSave>().Dir1.setPath(folder);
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
