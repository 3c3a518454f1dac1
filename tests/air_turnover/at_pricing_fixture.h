#pragma once
#include "air_turnover/at_fields.h"
#include "air_turnover/at_pricing.h"
#include "air_turnover/frm_at.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "support/pricing_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace korvane::testing {

// The air-turnover pricing on the shipped product database, with every lookup it makes recorded.
class ATPricingTest : public PricingTest {
protected:
    ATPricingTest() {
        // The burner input and firing rate the input checks set for 4,500 CFM at a rise of 50 degrees.
        InputMbh = 303.75;
        OilGph = 2;
    }
    static frmAT& screen() { return form<frmAT>(); }

    // A passing candidate in the row, as the selection leaves it.
    static void candidate(int row, const std::string& model, const std::string& heatType, double hp) {
        ChoiceTable(row, ATField::Model) = model;
        ChoiceTable(row, ATField::HeatType) = heatType;
        ChoiceTable(row, ATField::Status) = "GOOD";
        ChoiceTable(row, ATField::MotorHP) = hp;
        ChoiceTable(row, ATField::BaseMotorHP) = hp;
    }
    // One candidate priced.
    void price(const std::string& model = "TAR-136", const std::string& heatType = "45-1.0", double hp = 1) {
        ChoiceTable.erase();
        candidate(1, model, heatType, hp);
        reprice();
    }
    // The rows as they stand priced again, as a pick in the larger-motor list does.
    void reprice() {
        lookups.entries.clear();
        PriceATUnits();
    }
    static const Variant& field(int f, int row = 1) { return ChoiceTable(row, f); }

    // A column of the first row of a table that holds every key, as stored.
    using Keys = StoredKeys;
    static Variant column(const std::string& table, const std::string& col, const Keys& keys) {
        return StoredColumn(table, col, keys);
    }
    static double number(const std::string& table, const std::string& col, const Keys& keys) {
        return column(table, col, keys).toDouble();
    }
};

} // namespace korvane::testing
