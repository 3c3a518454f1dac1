#pragma once
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_configuration.h"
#include "indirect_fired/frm_id_controls.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_pricing.h"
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

// The indirect-fired pricing on the shipped product database, with every lookup it makes recorded.
class IDPricingTest : public PricingTest {
protected:
    IDPricingTest() {
        // The burner input and firing rate the input checks would set for a 600 MBH job.
        InputMbh = 600;
        OilGph = 4;
    }
    static frmIDEngineering& engineering() { return form<frmIDEngineering>(); }
    static frmIDConfiguration& arrangement() { return form<frmIDConfiguration>(); }
    static frmIDAirflow& airflow() { return form<frmIDAirflow>(); }
    static frmIDHousing& housing() { return form<frmIDHousing>(); }
    static frmIDControls& controls() { return form<frmIDControls>(); }

    // A passing candidate in the row, as the selection leaves it.
    static void candidate(int row, const std::string& model, const Variant& hp) {
        ChoiceTable(row, IDField::Model) = model;
        ChoiceTable(row, IDField::Status) = "GOOD";
        ChoiceTable(row, IDField::MotorHP) = hp;
        ChoiceTable(row, IDField::BaseMotorHP) = hp;
    }
    // One candidate priced.
    void price(const std::string& model, const Variant& hp = 5) {
        ChoiceTable.erase();
        candidate(1, model, hp);
        reprice();
    }
    // The rows as they stand priced again, as the larger-motor list does.
    void reprice() {
        lookups.entries.clear();
        PriceIDUnits();
    }
    static const Variant& field(int f, int row = 1) { return ChoiceTable(row, f); }

    // A value of the program's product database, read with SQL of the test's own.
    static Variant stored(const std::string& sql, std::vector<Variant> params = {}) {
        Database db = Database::open(DataFolder() / "KORVANE.db", true);
        const auto row = db.queryFirst(sql, std::move(params));
        if (!row) {
            ADD_FAILURE() << "no row for " << sql;
            return Variant();
        }
        return row->values().front();
    }
    // A column of a table's row by its key, as stored.
    static Variant column(const std::string& table, const std::string& column, const std::string& key,
                          const std::string& value) {
        return StoredColumn(table, column, {{key, value}});
    }
    static double number(const std::string& table, const std::string& col, const std::string& key,
                         const std::string& value) {
        return column(table, col, key, value).toDouble();
    }
};

} // namespace korvane::testing
