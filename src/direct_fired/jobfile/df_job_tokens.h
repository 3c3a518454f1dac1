#pragma once
#include "platform/runtime.h"

#include <span>
#include <string_view>

namespace korvane {

// The words a direct-fired job file records its option groups and check boxes with, shared by the writer
// and the reader. The readers compare them exactly, letter case included, so they are kept exactly as the
// reps' files have always held them.

using OptionRef = ControlRef<OptionButton>;
using CheckRef = ControlRef<CheckBox>;
using TextRef = ControlRef<TextBox>;

// One option of a group and its token.
struct OptionToken {
    std::string_view token;
    OptionRef option;
    // A token only older files hold: the reader knows it, the writer never writes it.
    bool olderFilesOnly = false;
};

// A field that records an option group.
struct OptionField {
    // In the order the writer tests the options; the first set one gives the token, and the reader takes
    // the first token that matches.
    std::span<const OptionToken> tokens;
    // Written when no option of the group is set. A group that always holds an option writes the token of
    // its design default here, should it ever be left with none.
    std::string_view noneSet;
    // Set by the reader for a value that matches no token; without one the group stays as it is.
    OptionRef fallback = {};
    // The reader unsets every option of the group for the none-set token, so the choice of a job opened
    // earlier does not stay on the screen.
    bool noneSetClears = false;
};

// A check box recorded as one of two tokens.
struct CheckField {
    CheckRef box;
    std::string_view checked;
    std::string_view unchecked;
};

// A pair of check boxes of which at most one is checked, recorded as the token of the checked one.
struct CheckChoiceToken {
    std::string_view token;
    CheckRef box;
    bool olderFilesOnly = false;
};
struct CheckChoiceField {
    std::span<const CheckChoiceToken> tokens;
    std::string_view noneChecked;
};

// The option groups, in the order of the record.
extern const OptionField ArrangementField;               // unit arrangement
extern const OptionField PressureUnitField;              // inlet gas pressure unit
extern const OptionField VoltageField;                   // supply voltage
extern const OptionField FuelField;                      // fuel; its tokens also end the notes text
extern const OptionField GasTrainField;                  // gas-train insurance
extern const OptionField HighPressureRegulatorField;     // high gas pressure regulator
extern const OptionField MotorTypeField;                 // motor type (the standard motors: MotorConversions)
extern const OptionField LocationField;                  // indoor or outdoor
extern const OptionField InletDamperField;               // airflow screen
extern const OptionField DischargeDamperField;           //
extern const OptionField InletHoodField;                 //
extern const OptionField FilterSectionField;             //
extern const OptionField DischargeHeadField;             //
extern const OptionField RemoteField;                    // controls screen, the eleven remotes
extern const OptionField DestinationField;               // United States or Canada
extern const std::span<const OptionField> HousingFields; // curb, insulation, double wall, lube lines,
                                                         // suspension frame, service platform
extern const OptionField StandField;                     // mounting stand or legs
extern const OptionField ProjectStatusField;             // order-information screen
extern const OptionField CallAheadField;                 //
extern const OptionField ShipViaField;                   // a named option is followed by one empty text
extern const OptionField AirflowStyleField;              // engineering screen, return air configuration
extern const OptionField PaintField;                     // cabinet finish

// The voltage and the signal of the two BMS-ready packages share a field each: the tokens of the package
// without BMS-controlled dampers, then those of the package with them.
struct BmsField {
    OptionField withoutDampers;
    OptionField withDampers;
};
extern const BmsField BmsVoltageField;
extern const BmsField BmsSignalField;

// A standard-efficiency motor recorded in a file: kept on a single-phase supply, otherwise replaced by its
// premium twin with the message.
struct MotorConversion {
    std::string_view token;
    OptionRef standard;
    OptionRef premium;
    const char* message;
};
extern const std::span<const MotorConversion> MotorConversions;

// The check boxes, in runs as the record holds them.
extern const std::span<const CheckField> RemoteLightFields;  // burner lockout light to remote reset kit
extern const std::span<const CheckField> ControlExtraFields; // fail-safe interlock to enclosure heater
extern const CheckField VfdUnitField;                        // the unit VFD, no longer offered
extern const std::span<const CheckField> DetectorFields;     // CO2 and CO detectors, unwired GFI
extern const CheckField SmokeDetectorField;
extern const CheckField LightingBoxField;
extern const CheckField DualStarterField;
extern const CheckField SingleStarterField;
extern const CheckField CarbonDioxideInterlockField;
extern const CheckField RoomOverrideStatField;
extern const std::span<const CheckField> LastCheckFields; // wired GFI, CO interlock, opposite hand

extern const CheckChoiceField ExhaustVfdField; // exhaust-fan VFD powered by others or by the unit
extern const CheckChoiceField SignalConditionerField;
extern const CheckChoiceField PotentiometerField;

// The runs of plain text boxes, each in the order of the record.
extern const std::span<const TextRef> EngineeringTexts; // CFM, temperature rise, ESP, altitude
extern const std::span<const TextRef> CustomerTexts;    // customer address to P.O. number
extern const std::span<const TextRef> ShipToTexts;      // ship-to address
extern const std::span<const TextRef> ProjectTexts;     // project contact to total quantity
extern const std::span<const TextRef> CallAheadTexts;   // call-ahead contact to customer e-mail
extern const std::span<const TextRef> ShipAheadTexts;   // ship-ahead address

// Written for a job without auxiliary relays.
inline constexpr std::string_view NoAuxiliaryRelay = "No Auxiliary Relay";
// Written for the terms when Net 30 is set.
inline constexpr std::string_view TermsNet30 = "Terms Net 30";
// Written for a starter's horsepower when the starter is not chosen.
inline constexpr std::string_view NoStarterHP = "N/A";
// Ends the freight bill-to address and the special shipping instructions.
inline constexpr std::string_view EndOfText = ";;;";
// The lines that end the multi-line texts: a fuel token ends the notes, the end marker the freight
// bill-to address and the special shipping instructions.
extern const std::span<const std::string_view> NotesTerminators;
inline constexpr std::string_view TextTerminators[] = {EndOfText};
// Older files kept the control enclosure heater in the reserved field.
inline constexpr std::string_view ReservedHeaterToken = "CE Heater SL";

} // namespace korvane
