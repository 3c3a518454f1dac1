#include "jobfile/dialog_save.h"

#include "platform/errors.h"
#include "platform/runtime.h"

#include <filesystem>

namespace korvane {

DialogSave::DialogSave() : Form(Name) {}

FormDesign DialogSave::design() {
    constexpr Color Grey = RGB(192, 192, 192);
    return {.caption = "Save Selection",
            .width = 6135,
            .height = 3930,
            .backColor = Grey,
            .settings = {.borderStyle = vbFixedDialog,
                         .minButton = false,
                         .maxButton = false,
                         .showInTaskbar = false,
                         .startUpPosition = vbStartUpScreen,
                         .font = {}},
            .controls = {
                driveList("Drive1", {240, 225, 2130, 315}),
                dirList("Dir1", {210, 660, 2115, 2340}),
                fileList("File1", {2415, 210, 2115, 2820}).pattern("*.KVN"),
                label("Label1", {285, 3360, 1200, 405})
                    .caption("Filename:")
                    .fore(RGB(128, 0, 0))
                    .font("MS Sans Serif", 12, true)
                    .transparent(),
                textBox("txtFileName", {1695, 3345, 4245, 405}).font("MS Sans Serif", 9.75, true),
                commandButton("OKButton", {4695, 120, 1215, 375}).caption("OK").back(Grey),
                commandButton("CancelButton", {4680, 600, 1215, 375}).caption("Cancel").back(Grey),
            }};
}

void DialogSave::bindEvents() {
    Drive1().onChange = [this] { Drive1_Change(); };
    Dir1().onChange = [this] { Dir1_Change(); };
    File1().onDblClick = [this] { File1_DblClick(); };
    txtFileName().onKeyPress = [this](int& keyAscii) { txtFileName_KeyPress(keyAscii); };
    CancelButton().onClick = [this] { CancelButton_Click(); };
    OKButton().onClick = [this] { OKButton_Click(); };
}

// The file list shows the job files of the folder the dialog opens on.
void DialogSave::Form_Load() { File1().setPath(Dir1().Path()); }

void DialogSave::Drive1_Change() {
    if (restoringDrive_) return;
    try {
        Dir1().setPath(Drive1().Drive());
        File1().setPath(Dir1().Path());
    } catch (const RuntimeFailure&) {
        // A drive that cannot be read: the drive list goes back to the drive of the folder shown, which
        // stays as it is.
        restoringDrive_ = true;
        try {
            Drive1().setDrive(std::filesystem::path(Dir1().Path()).root_path().string());
        } catch (...) {
            restoringDrive_ = false;
            throw;
        }
        restoringDrive_ = false;
    }
}

void DialogSave::Dir1_Change() { File1().setPath(Dir1().Path()); }

void DialogSave::File1_DblClick() { txtFileName().setText(File1().FileName()); }

// Enter leads to the OK button without pressing it.
void DialogSave::txtFileName_KeyPress(int& keyAscii) {
    if (keyAscii == 13) OKButton().SetFocus();
}

void DialogSave::CancelButton_Click() { unloadForm<DialogSave>(); }

void DialogSave::OKButton_Click() {}

} // namespace korvane
