#pragma once
#include <string>

namespace korvane {

enum class ProductLine { None, DirectFired, IndirectFired, AirTurnover };

// The line of a UnitType text ("DF", "ID", "AT"); None for any other.
ProductLine lineOfUnitType(const std::string& unitType);

enum class JobDialogMode { Open, Save };
enum class DocumentKind { Worksheet, Submittal, QuoteLetter };

// What the screen forms' bar and menu need of the program built above them: the dispatcher, the reset,
// the choice page, the customer window, the job-file dialog and the documents. The program installs its
// implementation at start-up.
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
    virtual void createDocument(DocumentKind kind, ProductLine line) = 0;

    // What the main window's own rules need of the lines.
    // Its load colours the direct-fired engineering screen and loads and hides the indirect-fired screens.
    virtual void colourEngineeringScreen() = 0;
    virtual void hideIndirectFiredScreens() = 0;
    // Prices, totals and refills the choice grid of the line of the choice screen shown.
    virtual void repriceChoices() = 0;
    // Lists the larger motors of the model in the choice column (indirect-fired and air-turnover pages).
    virtual void listLargerMotors(int column) = 0;
    // Whether the indirect-fired job has a coil housing: its choice grid has one row more.
    virtual bool indirectFiredCoilHousing() = 0;
    // Whether the air-turnover screen is shown now (asking never loads it).
    virtual bool airTurnoverShown() = 0;
};

// The installed services; a RuntimeFailure when none is installed.
ProgramServices& Program();
void setProgramServices(ProgramServices* services);

} // namespace korvane
