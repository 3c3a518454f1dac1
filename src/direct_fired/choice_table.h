#pragma once
#include "platform/variant.h"

#include <array>

namespace korvane {

// The candidate table shared by selection, pricing, the grids, the documents and the job file:
// rows 0 to 20 (row 0 holds no model) by fields 0 to 400.
class CandidateTable {
public:
    static constexpr int Rows = 21;
    static constexpr int Fields = 401;

    // A row or field outside the table is a failure of the program, never a silent write elsewhere.
    Variant& operator()(int row, int field);
    const Variant& operator()(int row, int field) const;
    // Every cell back to Empty.
    void erase();

private:
    std::array<std::array<Variant, Fields>, Rows> cells_{};
};

inline CandidateTable ChoiceTable;

} // namespace korvane
