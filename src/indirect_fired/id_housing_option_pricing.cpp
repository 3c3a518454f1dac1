// The options of the indirect-fired housing screen and the weatherizing heat of an outdoor unit: prices from
// IDHousing, part numbers from IDHousingPart, both one row per model with parallel columns.
#include "indirect_fired/frm_id_airflow.h"
#include "indirect_fired/frm_id_engineering.h"
#include "indirect_fired/frm_id_housing.h"
#include "indirect_fired/id_fields.h"
#include "indirect_fired/id_price_tables.h"
#include "indirect_fired/id_pricing_row.h"
#include "platform/runtime.h"
#include "platform/values.h"
#include "state/job_state.h"

#include <array>

namespace korvane {

namespace {

using namespace IDField;

frmIDHousing& housing() { return form<frmIDHousing>(); }
frmIDAirflow& airflow() { return form<frmIDAirflow>(); }

// The prices and part numbers of one model.
struct HousingRows {
    const IDPricingRow& row;
    PriceRecord prices;
    PriceRecord parts;

    explicit HousingRows(const IDPricingRow& r)
        : row(r), prices(r.book, IDModelLookup("IDHousing", r.model)),
          parts(r.book, IDModelLookup("IDHousingPart", r.model)) {}

    void price(int field, const char* priceColumn) { row.field(field) = prices.price(priceColumn); }
    void part(int field, const char* partColumn) { row.field(field) = parts.text(partColumn); }
    // The price of the extra sections of the unit, added to the field: the count times the per-section
    // price in the rep's currency, rounded once.
    void addSections(int field, const char* priceColumn) {
        const double perSection = prices.stored(priceColumn).value_or(0);
        row.field(field) =
            row.field(field).toDouble() + RoundHalfEven(ExtraSectionCount * perSection / RepCanMult);
    }
    // The base price and the extra sections' together, rounded once.
    void priceWithSections(int field, const char* priceColumn, const char* perSectionColumn) {
        const double base = prices.stored(priceColumn).value_or(0);
        const double perSection = prices.stored(perSectionColumn).value_or(0);
        row.field(field) = RoundHalfEven((base + ExtraSectionCount * perSection) / RepCanMult);
    }
};

// The factory curb of one height: its price, and with full perimeter its extra sections.
void factoryCurb(HousingRows& rows, const char* price, const char* part, const char* extraPrice,
                 const char* extraPart) {
    rows.price(CurbPrice, price);
    rows.part(CurbPart, part);
    if (housing().optUnitCurbFull.Value()) {
        rows.addSections(CurbPrice, extraPrice);
        rows.part(CurbExtraPart, extraPart);
    }
}

// The hanger and pad mounts, each with its per-section extra.
struct Mount {
    ControlRef<OptionButton> button;
    const char* price;
    const char* extraPrice;
    const char* part;
    const char* extraPart;
};
constexpr ControlsOf<frmIDHousing> hou;
// clang-format off
constexpr std::array<Mount, 4> Mounts = {{
    {hou("optHangNeo"), "NeopreneHangerprice", "NeopreneHangerExtraPrice",
     "NeopreneHanger", "NeopreneHangerExtra"},
    {hou("optHangSpring"), "SpringHangerprice", "SpringHangerExtraPrice",
     "SpringHanger", "SpringHangerExtra"},
    {hou("optPadNeo"), "NeoprenePadprice", "NeoprenePadExtraPrice",
     "NeoprenePad", "NeoprenePadExtra"},
    {hou("optPadSpring"), "SpringPadprice", "SpringPadExtraPrice",
     "SpringPad", "SpringPadExtra"},
}};
// clang-format on

// Waffle pads: one under the heat-exchanger and blower section and one under each optional section present.
// A coil housing's pad is priced as the mixing box's and keeps no part number of its own.
void wafflePads(HousingRows& rows) {
    const auto addPad = [&](const char* column) {
        rows.row.field(IsolationPrice) =
            rows.row.field(IsolationPrice).toDouble() + rows.prices.price(column);
    };
    rows.price(IsolationPrice, "WafflePadHEBprice");
    rows.part(IsolationPart, "WafflePadHEB");
    if (!airflow().optFiltNo.Value()) {
        addPad("WafflePadFiltPrice");
        rows.part(IsolationExtraPart, "WafflePadFilt");
    }
    if (!airflow().optMixBoxNo.Value()) {
        addPad("WafflePadMixBoxPrice");
        rows.part(IsolationExtraPart, "WafflePadMixBox");
    }
    if (!housing().optCoilHousingNo.Value()) addPad("WafflePadMixBoxPrice");
}

void vibrationIsolation(HousingRows& rows) {
    for (const Mount& mount : Mounts) {
        if (!mount.button().Value()) continue;
        rows.price(IsolationPrice, mount.price);
        rows.addSections(IsolationPrice, mount.extraPrice);
        rows.part(IsolationPart, mount.part);
        rows.part(IsolationExtraPart, mount.extraPart);
        return;
    }
    if (housing().optPadWaffle.Value()) wafflePads(rows);
}

} // namespace

void PriceIDHousingOptions(const IDPricingRow& row) {
    auto& h = housing();
    HousingRows rows(row);

    // The curb sub-options stay cleared unless the factory curb is chosen, so the main option is not read.
    if (h.optUnitCurb16.Value())
        factoryCurb(rows, "Curb16Price", "Curb16", "Curb16extraprice", "Curb16Extra");
    else if (h.optUnitCurb24.Value())
        factoryCurb(rows, "Curb24price", "Curb24", "Curb24extraprice", "Curb24Extra");
    if (h.optUnitCurbShpHed.Value()) {
        rows.price(CurbShipAheadPrice, "CurbShipAheadPrice");
        rows.part(CurbShipAheadPart, "CurbShipAhead");
    }
    if (h.optCurbByOthers.Value()) {
        rows.price(CurbPrice, "CurbAngleOnlyPrice");
        rows.part(CurbPart, "CurbAngleOnly");
        if (h.optCurbBOFull.Value()) {
            rows.addSections(CurbPrice, "CurbAngleOnlyExtraPrice");
            rows.part(CurbExtraPart, "CurbAngleOnlyExtra");
        }
    }

    if (h.optPlatformVertical.Value() || h.optPlatformBBOnly.Value()) {
        rows.price(PlatformPrice, "ServicePlatformPrice");
        rows.part(PlatformPart, "ServicePlatform");
    } else if (h.optPlatformAll.Value()) {
        rows.priceWithSections(PlatformPrice, "ServicePlatformPrice", "serviceplatformsectionprice");
        rows.part(PlatformPart, "ServicePlatform");
        rows.part(PlatformSectionPart, "ServicePlatformSection");
    }

    // Insulation of the burner/blower section alone stores the extra sections' part number all the same.
    if (h.optInsulationBBOnly.Value() || h.optInsulationAll.Value()) {
        if (h.optInsulationBBOnly.Value())
            rows.price(InsulationPrice, "InsulPrice");
        else
            rows.priceWithSections(InsulationPrice, "InsulPrice", "InsulExtraPrice");
        rows.part(InsulationPart, "Insul");
        rows.part(InsulationExtraPart, "InsulExtra");
    }

    vibrationIsolation(rows);

    if (h.optLubeLines.Value()) {
        rows.price(LubeLinesPrice, "LubeLinesPrice");
        rows.part(LubeLinesPart, "LubeLines");
    }
    if (h.optRoofPitched.Value()) {
        rows.price(PitchedRoofPrice, "PitchedRoofPrice");
        rows.part(PitchedRoofPart, "PitchedRoof");
    }
    if (h.optVerticalMount.Value()) {
        rows.price(MountingStandPrice, "MountingStandPrice");
        rows.part(MountingStandPart, "MountingStand");
    }
    if (form<frmIDEngineering>().optLocateOut.Value()) {
        rows.price(WeatherizingPrice, "WeatherizingHeatPrice");
        rows.part(WeatherizingPart, "WeatherizingHeat");
    }
}

} // namespace korvane
