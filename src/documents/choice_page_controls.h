#pragma once
#include "platform/control.h"

namespace korvane {

// The controls of the main window's choice page that the documents read: the choice buttons, quantity,
// multiplier and freight. The main window belongs to the shell above the documents, so the shell hands
// them over through this at start-up; each call reaches the window as it is loaded at that moment.
class ChoicePageControls {
public:
    virtual ~ChoicePageControls() = default;
    // The choice button of candidate column index (1 to 10).
    virtual const OptionButton& optSelect(int index) = 0;
    virtual const TextBox& txtQty() = 0;
    virtual const TextBox& txtMultiplier() = 0;
    virtual const TextBox& txtFreight() = 0;
};

// The installed choice page; a RuntimeFailure when the shell has installed none.
ChoicePageControls& ChoicePage();
void setChoicePage(ChoicePageControls* page);

} // namespace korvane
