#pragma once
#include "platform/form.h"

namespace korvane {

// The eliminated-models window: one paragraph per model the last selection eliminated, with its reason.
class frmElimination : public Form {
public:
    static constexpr const char* Name = "frmElimination";
    frmElimination();
    FormDesign design() override;
    void bindEvents() override;

    TextBox& txtElimination() const { return get<TextBox>("txtElimination"); }
    CommandButton& cmdClose() const { return get<CommandButton>("cmdClose"); }
};

} // namespace korvane
