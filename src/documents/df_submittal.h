#pragma once
#include <string>

namespace korvane {

// The submittal of the chosen direct-fired model (CreateDFSubmittal, in documents.h): a cover, a data
// sheet with the options the rep chose, and the important notes, without prices. Drawn in these steps on
// the document being built.

// The motor's name-plate amperage and the minimum circuit ampacity (MCA) of its supply.
struct MotorAmperage {
    double amperage = 0;
    double mca = 0;
    bool operator==(const MotorAmperage&) const = default;
};

// The amperage and MCA of a motor of hp horsepower at a voltage text ("460/3/60" ... "208/1/60"); both 0
// for a voltage the table does not know.
MotorAmperage DFMotorAmperage(const std::string& voltage, double hp);

// Page 1: the cover, with the job's title and site, today's date and who submits it.
void DrawDFSubmittalCover();

// The header of the data sheet and of every page its option list goes on to: the header picture, the rule
// and the version, the job title, "Make-Up Air" and the unit tag.
void DrawDFSubmittalPageHeader();

// The data sheet's four tables on the left: description, performance, motor and heating. Writes "0" into
// an empty altitude box of the engineering screen, and sets BtuhOutput and BtuhInput from the heating
// output the engineering screen shows.
void DrawDFDataSheetTables();

// The data sheet's right column: the standard construction features and the list "Selected Options and
// Accessories", which goes on to a further page when it reaches the bottom of the page.
void DrawDFSubmittalOptions();

} // namespace korvane
