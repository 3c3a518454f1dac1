/*
 * Keeps one unowned pointer to the choice page: setChoicePage must store it before ChoicePage is
 * called, which throws while it is null.
 */
#include "documents/choice_page_controls.h"

#include "platform/errors.h"

namespace korvane {

namespace {
ChoicePageControls* installedPage = nullptr;
} // namespace

ChoicePageControls& ChoicePage() {
    if (installedPage == nullptr) throw RuntimeFailure("The choice page is not installed for the documents");
    return *installedPage;
}

void setChoicePage(ChoicePageControls* page) { installedPage = page; }

} // namespace korvane
