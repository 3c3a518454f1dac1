#include "direct_fired/jobfile/df_job_reader.h"

#include "direct_fired/df_pricing.h"
#include "direct_fired/df_selection.h"
#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/jobfile/df_job_tokens.h"
#include "navigation/frm_main.h"
#include "order/customer_names.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/encoding.h"
#include "platform/file_contents.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/values.h"
#include "state/choice_table.h"
#include "state/job_state.h"

#include <algorithm>
#include <span>

namespace korvane {

bool EndsMultiLineText(std::string_view line, std::span<const std::string_view> terminators) {
    return line.size() >= 2 &&
           std::ranges::find(terminators, line.substr(1, line.size() - 2)) != terminators.end();
}

std::string_view MultiLineTextPart(std::string_view line) {
    const bool opens = !line.empty() && line.front() == '"';
    const bool closes = !line.empty() && line.back() == '"';
    if (line.size() <= 1 && (line.empty() || opens)) return {};
    return line.substr(opens ? 1 : 0, line.size() - (opens ? 1 : 0) - (closes ? 1 : 0));
}

std::string CollapseDoubledQuotes(std::string_view line) {
    // Positions 2 to L - 2 of the line as it was read, counted from 1: a removal shifts what follows one
    // place to the left, so the scan reads on from the character after the one removed, and the bound
    // stays where it was.
    const std::size_t length = line.size();
    if (length < 3) return std::string(line);
    std::string out(1, line[0]);
    std::size_t next = 1; // the character now at the position being scanned
    for (std::size_t position = 2; position + 2 <= length && next < length; ++position) {
        const bool pair = line[next] == '"' && next + 1 < length && line[next + 1] == '"';
        out += line[next];
        next += pair ? 2 : 1;
    }
    out.append(line.substr(std::min(next, length)));
    return out;
}

namespace {

// One reading of a job file: the current line and the steps that take the fields in file order.
class DFJobReader {
public:
    explicit DFJobReader(JobFileLines& file) : file_(file) {}

    // Fields 1 to 206 into the screens; JobFileError where the file ends early or a line cannot be the
    // field it stands for.
    void readRecord();

private:
    void read() {
        if (!file_.next(JobFileLine)) throw JobFileError("The job file ends before its last field");
    }
    // The unquoted value of the current line as the file holds it (for comparing with tokens) and as the
    // program holds texts.
    std::string token() const { return UnquoteField(JobFileLine); }
    std::string value() const { return Windows1252ToUtf8(token()); }

    void readText(TextBox& box) {
        read();
        box.setText(value());
    }
    void readTexts(std::span<const TextRef> boxes) {
        for (TextRef box : boxes)
            readText(box());
    }
    void readCombo(ComboBox& box) {
        read();
        box.setText(value());
    }
    // True when the token named an option of the group and it was set.
    bool applyOption(const OptionField& field, std::string_view t) {
        for (const OptionToken& row : field.tokens)
            if (t == row.token) {
                row.option().setValue(true);
                return true;
            }
        if (field.noneSetClears && t == field.noneSet) {
            for (const OptionToken& row : field.tokens)
                row.option().setValue(false);
        } else if (field.fallback) {
            field.fallback().setValue(true);
        }
        return false;
    }
    bool readOption(const OptionField& field) {
        read();
        return applyOption(field, token());
    }
    void readCheck(const CheckField& field) {
        read();
        field.box().setValue(token() == field.checked ? 1 : 0);
    }
    void readChecks(std::span<const CheckField> fields) {
        for (const CheckField& field : fields)
            readCheck(field);
    }
    void readCheckChoice(const CheckChoiceField& field) {
        read();
        const std::string t = token();
        for (const CheckChoiceToken& row : field.tokens)
            if (t == row.token) return row.box().setValue(1);
        for (const CheckChoiceToken& row : field.tokens)
            row.box().setValue(0);
    }
    void readBms(const BmsField& field) {
        read();
        const std::string t = token();
        if (!applyOption(field.withoutDampers, t)) applyOption(field.withDampers, t);
    }
    void readMotorType();
    void readSupplementalItems();
    void readTerms();

    // Lines up to the first one whose unquoted value is a terminator, as one text: each line without the
    // double quote that opens or closes the field, the lines joined by CR LF. The terminator line stays in
    // JobFileLine. Nothing follows the last line, so a text comes back exactly as it was saved.
    std::string ReadMultiLineText(std::span<const std::string_view> terminators);

    JobFileLines& file_;
    std::string JobFileLine;
};

std::string DFJobReader::ReadMultiLineText(std::span<const std::string_view> terminators) {
    std::string text;
    for (bool first = true;; first = false) {
        read();
        if (EndsMultiLineText(JobFileLine, terminators)) return Windows1252ToUtf8(text);
        if (!first) text += "\r\n";
        text += MultiLineTextPart(JobFileLine);
    }
}

// Standard-efficiency motors are offered on single-phase supplies only; on any other the job gets the
// premium motor of the same enclosure, and the rep is told. The voltage is already restored here.
void DFJobReader::readMotorType() {
    read();
    const std::string t = token();
    auto& eng = form<frmDFEngineering>();
    for (const MotorConversion& motor : MotorConversions) {
        if (t != motor.token) continue;
        if (eng.optVol2081.Value() || eng.optVol2301.Value()) {
            motor.standard().setValue(true);
        } else {
            motor.premium().setValue(true);
            MsgBox(motor.message, vbCritical, "Korvane Message");
        }
        return;
    }
    applyOption(MotorTypeField, t);
}

void DFJobReader::readSupplementalItems() {
    auto& specials = form<frmSpecials>();
    for (int r = 1; r <= 20; ++r) {
        const frmSpecials::ItemRow item = specials.itemRow(r);
        read();
        JobFileLine = CollapseDoubledQuotes(JobFileLine);
        item.description.setText(value());
        readText(item.listPrice);
        readText(item.addedIsp);
        readText(item.weight);
    }
}

void DFJobReader::readTerms() {
    auto& shp = form<frmShipping>();
    read();
    if (token() == TermsNet30) {
        shp.optTermsNet30.setValue(true);
        return;
    }
    shp.optTermsOther.setValue(true);
    shp.txtTermsOther.setText(value());
}

void DFJobReader::readRecord() {
    auto& main = form<frmMain>();
    read(); // product line and version: the dialog has checked them
    read();
    read(); // the chosen model: the selection finds it again
    readText(main.txtQty);
    // The opposite hand comes back with the last field.
    form<frmConfiguration>().chkOppHand.setValue(0);
    readOption(ArrangementField);

    auto& eng = form<frmDFEngineering>();
    readTexts(EngineeringTexts);
    if (eng.txtAltitude.Text().empty()) eng.txtAltitude.setText("0");
    read(); // total static pressure of the chosen model
    read();
    eng.lblBTUH.setCaption(value());
    read(); // gas manifold size of the chosen model
    readText(eng.txtInletDFGas);
    readOption(PressureUnitField);
    read(); // motor HP of the chosen model
    readOption(VoltageField);
    readText(main.txtMultiplier);
    readText(main.txtFreight);
    // What the boxes would refuse is refused here too, with their messages, before the job is priced.
    main.ApplyChoiceEntryBounds();

    LoadCustomerNames();
    auto& shp = form<frmShipping>();
    readCombo(shp.cboCustName);
    readTexts(CustomerTexts);
    readCombo(shp.cboShipTo);
    readTexts(ShipToTexts);
    shp.txtNotes.setText(ReadMultiLineText(NotesTerminators));
    applyOption(FuelField, token()); // the line that ended the notes
    readOption(GasTrainField);
    readOption(HighPressureRegulatorField);
    readMotorType();
    readOption(LocationField);
    for (const OptionField* field : {&InletDamperField, &DischargeDamperField, &InletHoodField,
                                     &FilterSectionField, &DischargeHeadField})
        readOption(*field);

    auto& ctl = form<frmControls>();
    // Both come back with late fields.
    ctl.chkCMInterlock.setValue(0);
    ctl.chkGFIWired.setValue(0);
    readOption(RemoteField);
    readChecks(RemoteLightFields);
    read();
    ctl.txtAuxiliaryRelay.setText(token() == NoAuxiliaryRelay ? std::string() : value());
    readChecks(ControlExtraFields);
    read();
    if (token() == ReservedHeaterToken) ctl.chkCEHeater.setValue(1);
    readOption(DestinationField);
    for (const OptionField& field : HousingFields)
        readOption(field);
    readOption(StandField);
    // The chosen row is written bare.
    read();
    for (int i = 1; i <= 10; ++i)
        if (JobFileLine == std::to_string(i)) main.optSelect(i).setValue(true);

    readSupplementalItems();
    readOption(ProjectStatusField);
    readTexts(ProjectTexts);
    readTerms();
    readOption(CallAheadField);
    readTexts(CallAheadTexts);
    if (readOption(ShipViaField)) read(); // the empty text behind a named ship-via choice

    shp.txtFreightBillTo.setText(ReadMultiLineText(TextTerminators));
    read();
    shp.chkCurbShipSame.setValue(JobFileLine == "0" ? 0 : 1);
    readCombo(shp.cboShipAhead);
    readTexts(ShipAheadTexts);
    readText(shp.txtTag);
    shp.txtSpecialShipping.setText(ReadMultiLineText(TextTerminators));
    // The chosen row again, bare; only a row the choice page can have is taken.
    read();
    const double saved = RoundHalfEven(Val(JobFileLine));
    SavedChoice = saved >= 1 && saved <= 10 ? static_cast<std::int16_t>(saved) : 0;
    readOption(AirflowStyleField);

    auto& air = form<frmAirflow>();
    readCheckChoice(ExhaustVfdField);
    read();
    if (token() == VfdUnitField.checked)
        MsgBox("A VFD Unit was previously selected and is no longer available. The VFD Unit was deselected.",
               vbCritical, "Korvane Message");
    read();
    if (air.chkVFDExhaust.Value() == 1)
        air.cboVFDhp.setText(value());
    else if (air.chkVFDExUnit.Value() == 1)
        air.cboVFDExHP.setText(value());
    readChecks(DetectorFields);
    readCheckChoice(SignalConditionerField);
    readCheck(SmokeDetectorField);
    readOption(PaintField);
    readCheck(LightingBoxField);
    for (const auto& [starter, horsepower] : {std::pair{&DualStarterField, &air.cboDAuxMotorHP},
                                              std::pair{&SingleStarterField, &air.cboSAuxMotorHP}}) {
        readCheck(*starter);
        read();
        if (starter->box().Value() == 1) horsepower->setText(value());
    }
    readCheck(CarbonDioxideInterlockField);
    readCheckChoice(PotentiometerField);
    readCheck(RoomOverrideStatField);
    readBms(BmsVoltageField);
    readBms(BmsSignalField);
    readChecks(LastCheckFields);
}

} // namespace

void LoadDFJob(const std::string& path) {
    try {
        JobFileLines file(path);
        DFJobReader(file).readRecord();
    } catch (const std::exception&) {
        // What was restored stays; the rest of the job is as it was before the opening.
        MsgBox("The job file could not be read completely.", vbCritical, "Korvane Message");
        return;
    }
    // The candidates of the restored job, found and priced again; the input checks are not run here.
    try {
        SelectDFUnits();
        CompactChoices();
        PriceDFUnits();
        TotalDFPrices();
    } catch (const RuntimeFailure&) {
    }
}

} // namespace korvane
