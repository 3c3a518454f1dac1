#pragma once
#include "platform/form.h"

namespace korvane {

// The job-file dialog: one window for saving and opening, its OK button's caption telling which.
class DialogSave : public Form {
public:
    static constexpr const char* Name = "DialogSave";
    DialogSave();
    FormDesign design() override;
    void bindEvents() override;
    void Form_Load() override;

    DriveListBox& Drive1() const { return get<DriveListBox>("Drive1"); }
    DirListBox& Dir1() const { return get<DirListBox>("Dir1"); }
    FileListBox& File1() const { return get<FileListBox>("File1"); }
    TextBox& txtFileName() const { return get<TextBox>("txtFileName"); }
    CommandButton& OKButton() const { return get<CommandButton>("OKButton"); }
    CommandButton& CancelButton() const { return get<CommandButton>("CancelButton"); }

    void Drive1_Change();
    void Dir1_Change();
    void File1_DblClick();
    void txtFileName_KeyPress(int& keyAscii);
    void CancelButton_Click();
    void OKButton_Click();

private:
    bool restoringDrive_ = false;
};

} // namespace korvane
