#pragma once
#include "direct_fired/df_price_keys.h"
#include "direct_fired/df_pricing.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "state/choice_table.h"
#include "state/job_state.h"
#include "state/price_lookup.h"
#include "support/pricing_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane::testing {

// The direct-fired pricing on the shipped product database, with every lookup it makes recorded.
class DFPricingTest : public PricingTest {
protected:
    static frmDFEngineering& engineering() { return form<frmDFEngineering>(); }
    static frmConfiguration& arrangement() { return form<frmConfiguration>(); }
    static frmAirflow& airflow() { return form<frmAirflow>(); }
    static frmHousing& housing() { return form<frmHousing>(); }
    static frmControls& controls() { return form<frmControls>(); }

    // A passing candidate in the row, as the selection leaves it.
    static void candidate(int row, const std::string& model, const Variant& hp) {
        ChoiceTable(row, ChoiceField::Model) = model;
        ChoiceTable(row, ChoiceField::Status) = "GOOD";
        ChoiceTable(row, ChoiceField::MotorHP) = hp;
    }
    // One candidate priced at the CFM.
    void price(const std::string& model, const Variant& hp, const std::string& cfm) {
        ChoiceTable.erase();
        candidate(1, model, hp);
        engineering().txtCFM.setText(cfm);
        lookups.entries.clear();
        PriceDFUnits();
    }
    static const Variant& field(int f, int row = 1) { return ChoiceTable(row, f); }

    bool lookedForCode(const std::string& code) const { return lookedWith("OPTION = '" + code + "'"); }

    // A value of the program's product database, read with SQL of the test's own.
    static double stored(const std::string& sql, std::vector<Variant> params) {
        Database db = Database::open(DataFolder() / "KORVANE.db", true);
        const auto row = db.queryFirst(sql, std::move(params));
        if (!row) {
            ADD_FAILURE() << "no row for " << sql;
            return 0;
        }
        return row->values().front().toDouble();
    }
    static double optionPrice(const std::string& model, const std::string& code) {
        return stored("SELECT PRICE FROM DFOptions WHERE Model = ? AND OPTION = ?", {model, code});
    }
};

} // namespace korvane::testing
