#pragma once
#include "navigation/program_services.h"
#include "platform/form.h"

namespace korvane {

// The job-file dialog: one window for saving and opening, its OK button's caption telling which.
class DialogSave : public Form {
public:
    static constexpr const char* Name = "DialogSave";
    DialogSave();
    void Form_Load() override;

    // clang-format off
    DriveListBox& Drive1 = driveList("Drive1", {240, 225, 2130, 315});
    DirListBox& Dir1 = dirList("Dir1", {210, 660, 2115, 2340});
    FileListBox& File1 = fileList("File1", {2415, 210, 2115, 2820}).pattern("*.KVN");
    Label& Label1 = label("Label1", {285, 3360, 1200, 405}).caption("Filename:").fore(RGB(128, 0, 0))
                        .font("MS Sans Serif", 12, true).transparent();
    TextBox& txtFileName = textBox("txtFileName", {1695, 3345, 4245, 405}).font("MS Sans Serif", 9.75, true);
    CommandButton& OKButton = commandButton("OKButton", {4695, 120, 1215, 375}).caption("OK").back(RGB(192, 192, 192));
    CommandButton& CancelButton = commandButton("CancelButton", {4680, 600, 1215, 375}).caption("Cancel")
                                      .back(RGB(192, 192, 192));
    // clang-format on

    Reaction Drive1_Change();
    Reaction Dir1_Change();
    Reaction File1_DblClick();
    Reaction txtFileName_KeyPress(int& keyAscii);
    Reaction CancelButton_Click();
    Reaction OKButton_Click();

    // The job file the folder list and the name box name together.
    std::string JobPath() const;

protected:
    Rules rules() override;

private:
    void SaveJob();
    void OpenJob();
    bool restoringDrive_ = false;
};

// The menu's OPEN and SAVE: points the dialog at the job folder named by the first line of KORVANE.txt
// beside the program (a relative folder lies in the program folder), captions it for the mode and shows it.
void ShowJobFileDialog(JobDialogMode mode);

} // namespace korvane
