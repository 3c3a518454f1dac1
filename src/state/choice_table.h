#pragma once
#include "platform/variant.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

// The fields of the candidate table that every line shares, by name: what the selection writes (0 to 8)
// and the totals of pricing (198 to 200) that the choice page and the documents read. Each line names its
// own pricing fields in a header of its own (direct-fired: direct_fired/df_fields.h); code never reads
// the table by bare field numbers.
namespace ChoiceField {
inline constexpr int ExternalSP = 0; // external static pressure (direct-fired); base motor HP (others)
inline constexpr int Model = 1;      // model designation
inline constexpr int Status = 2;     // "GOOD" or the tag of the elimination rule that fired last
inline constexpr int InternalSP = 3;
inline constexpr int TotalSP = 4;
inline constexpr int FanRPM = 5;
inline constexpr int BrakeHP = 6;
inline constexpr int MotorHP = 7;
inline constexpr int HeatType = 8;       // air turnover
inline constexpr int GasTrainSize = 198; // the gas manifold's pipe size in inches, not a price
inline constexpr int WeightTotal = 199;  // shipping weight total, pounds
inline constexpr int ListTotal = 200;    // list-price total
} // namespace ChoiceField

// The candidate table shared by selection, pricing, the grids, the documents and the job file:
// rows 0 to 20 (row 0 holds no model) by fields 0 to 400.
class CandidateTable {
public:
    static constexpr int Rows = 21;
    static constexpr int Fields = 401;

    // A row or field outside the table is a failure of the program, never a silent write elsewhere.
    Variant& operator()(int row, int field) {
        check(row, field);
        if (cells_.empty()) [[unlikely]]
            cells_.resize(Rows * Fields);
        written_[row][field / 64] |= std::uint64_t{1} << (field % 64);
        return cells_[row * Fields + field];
    }
    const Variant& operator()(int row, int field) const {
        check(row, field);
        return cells_.empty() ? NeverWritten : cells_[row * Fields + field];
    }
    // Every cell back to Empty.
    void erase();

    Variant& model(int row) { return (*this)(row, ChoiceField::Model); }
    Variant& status(int row) { return (*this)(row, ChoiceField::Status); }
    Variant& motorHP(int row) { return (*this)(row, ChoiceField::MotorHP); }
    Variant& listTotal(int row) { return (*this)(row, ChoiceField::ListTotal); }
    bool isGood(int row) const { return (*this)(row, ChoiceField::Status).isText("GOOD"); }

private:
    static void check(int row, int field) {
        if (row < 0 || row >= Rows || field < 0 || field >= Fields) [[unlikely]]
            outOfRange(row, field);
    }
    [[noreturn]] static void outOfRange(int row, int field);

    static constexpr int Words = (Fields + 63) / 64;
    static inline const Variant NeverWritten{};
    // Rows by fields, made at the first write: made before the program starts, the table's eight thousand
    // cells would hold up the first window at every launch.
    std::vector<Variant> cells_;
    // Which cells were handed out for writing since the last erase: a run fills a few hundred of the
    // table's eight thousand cells and erases it twice, so an erase visits only those.
    std::array<std::array<std::uint64_t, Words>, Rows> written_{};
};

inline CandidateTable ChoiceTable;

// A field of the candidate table as a number, the one rule every reader follows: a field that holds nothing
// (never written, or an empty database cell) is 0 and a text that states a number is that number. Any other
// text is no number and fails as the program's fault ("Type mismatch"), never counting as a silent 0 that
// would leave a total or a grid short.
double FieldNumber(const Variant& field);
double CellNumber(int row, int field);
// A field as a text: a number in its plain decimal form, a field that holds nothing the empty text.
std::string CellText(int row, int field);

// Moves the candidates still "GOOD" to rows 1, 2, ... in their order, carrying fields 0 to 200, and
// empties the rest of the table. Runs before pricing, which owns the fields above 200.
void CompactChoices();

} // namespace korvane
