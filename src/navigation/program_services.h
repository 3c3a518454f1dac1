#pragma once
#include "navigation/product_line.h"

namespace korvane {

enum class JobDialogMode { Open, Save };
enum class DocumentKind { Worksheet, Submittal, QuoteLetter };

// What the screen forms' bar and menu need of the program built above them: the dispatcher, the reset,
// the choice page, the customer window, the job-file dialog and the documents. The program installs its
// implementation at start-up. What they need of a product line they read from its row (product_line.h).
class ProgramServices {
public:
    virtual ~ProgramServices() = default;
    // Shows the screen CurrentScreen names.
    virtual void showScreen() = 0;
    // Unloads every form and reloads the main window, as at a fresh start.
    virtual void startNewSelection() = 0;
    // Whether a model is chosen on the choice page.
    virtual bool modelChosen() = 0;
    // Shows the customer maintenance window and refills the order screen's name lists.
    virtual void showCustomerList() = 0;
    // Points the job-file dialog at the job folder, captions it for the mode and shows it.
    virtual void showJobDialog(JobDialogMode mode) = 0;
    // Produces a document of the chosen model of the line.
    virtual void createDocument(DocumentKind kind, const ProductLine& line) = 0;
};

// The installed services; a RuntimeFailure when none is installed.
ProgramServices& Program();
void setProgramServices(ProgramServices* services);

} // namespace korvane
