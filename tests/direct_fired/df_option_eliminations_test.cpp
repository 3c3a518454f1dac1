/*
 * Runs the option eliminations for direct-fired models over a few candidate rows and checks what
 * becomes of them. A test fills in the rows, sets options on the screens, calls
 * EliminateDFByOptions once and then reads two results: the status tag of a row and the text of
 * reasons gathered across the rows. A later reason overwrites the row's tag but is appended to the
 * text, so the tag names the last group that objected while the text keeps the reasons in order.
 */
#include "df_option_eliminations_fixture.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

// The text is compared character for character, so the two spaces before the 5 belong to it. A
// candidate entered without a motor size is expected to be reported with 5 HP.
const std::string ByOthers10 =
    " was eliminated because you selected VFD for Exhaust (Powered by Others) with VFD "
    "motor selection of 10 HP. The motor hp selected for the model is  5 HP. Please "
    "contact Korvane for a customized selection.";
const std::string Stand30 =
    " was eliminated because a 30\" Stand was selected. This option is not available on "
    "this model.";

TEST_F(DFOptionEliminationsTest, RowsWithoutAModelAreLeftAlone) {
    candidate(1, "T-650");
    candidate(2, "T-1000");
    housing().opt30Stand.setValue(true);
    // Options that would eliminate any model, and a gas pressure below every minimum.
    airflow().chkVFDExhaust.setValue(1);
    airflow().cboVFDhp.setText("10");
    engineering().txtInletDFGas.setText("");
    EliminateDFByOptions();
    EXPECT_EQ(status(1), "Bad (STAND)");
    EXPECT_EQ(status(2), "Bad (STAND)");
    // Paragraphs run row by row and, within a row, group by group: both reasons for T-650 come
    // before the first one for T-1000.
    EXPECT_EQ(eliminations(), paragraph("T-650", ByOthers10) + paragraph("T-650", Stand30) +
                                  paragraph("T-1000", ByOthers10) + paragraph("T-1000", Stand30));
    // Rows 1 and 2 alone were given a model. The same options must leave no trace in the rows
    // after them.
    for (int row = 3; row <= 20; ++row)
        for (int field : {1, 2, 7})
            EXPECT_TRUE(ChoiceTable(row, field).isEmpty()) << row << "," << field;
}

TEST_F(DFOptionEliminationsTest, ARowKeepsTheLastTagAndEveryParagraphInGroupOrder) {
    // An upright T-4000 at 208/1/60 with an ODP standard motor of 15 HP on 24-inch legs, with an exhaust
    // VFD and a motorized discharge damper: every group but the fuel group has its say, in group order.
    candidate(1, "T-4000", 15);
    // With 5 HP this row stays under the 10 hp maximum that the 15 HP row exceeds, so the motor
    // group has no paragraph for it.
    candidate(2, "T-350", 5);
    airflow().chkVFDExhaust.setValue(1);
    airflow().cboVFDhp.setText("20");
    engineering().optVol2081.setValue(true);
    engineering().optMtrODPStd.setValue(true);
    airflow().optDisDampMtr.setValue(true);
    configuration().optUnitVTL.setValue(true);
    housing().optLegs24.setValue(true);
    engineering().txtCFM.setText("37,500");
    airflow().optHoodMoistureLimiter.setValue(true);
    EliminateDFByOptions();

    // T-4000 collects five paragraphs and the voltage one is written last, so its tag stays. For
    // T-350 the hood is the last of three.
    EXPECT_EQ(status(1), "Bad (VOLTAGE)");
    EXPECT_EQ(status(2), "ML/SMALL UNIT");
    EXPECT_EQ(
        eliminations(),
        paragraph("T-4000",
                  " was eliminated because you selected VFD for Exhaust (Powered by Others) with VFD motor "
                  "selection of 20 HP. The motor hp selected for the model is  15 HP. Please contact "
                  "Korvane for a customized selection.") +
            paragraph("T-4000",
                      " was eliminated because you selected ODP/STD, Voltage is 208/1, and  Motor HP is "
                      "15.  Maximum is 10 hp for this combination.") +
            paragraph("T-4000",
                      " was eliminated because you selected a Motorized Discharge Damper. This option is "
                      "not available on this model.") +
            paragraph("T-4000",
                      " was eliminated because you selected 24\" legs and a SCFM of 37,500. Minimum leg "
                      "height is 48\" on this model with the entered SCFM.") +
            paragraph("T-4000",
                      " was eliminated because you selected 208/1/60 Voltage. Please contact factory for "
                      "your customized selection.") +
            paragraph("T-350",
                      " was eliminated because you selected VFD for Exhaust (Powered by Others) with VFD "
                      "motor selection of 20 HP. The motor hp selected for the model is  5 HP. Please "
                      "contact Korvane for a customized selection.") +
            paragraph("T-350",
                      " was eliminated because you selected 24\" Legs. This option is not available on "
                      "this model.") +
            paragraph("T-350",
                      " was eliminated because you selected a Hood with Moisture Limiter. This option is "
                      "not available on this model."));
}

TEST_F(DFOptionEliminationsTest, ModelsAlreadyOutAreJudgedAgainAndTheEarlierReasonsStay) {
    const std::string capacity =
        "Model T-350 was eliminated because mbh =  400.001. Maximum for this model is 400 MBH.\r\n\r\n";
    // Entered before the run, so the final comparison shows that new reasons are added behind the
    // old text and do not replace it.
    form<frmElimination>().txtElimination.setText(capacity);
    candidate(1, "T-350", Variant(), "BAD BTUH");
    candidate(2, "T-650", 5, "BAD");
    housing().opt30Stand.setValue(true);
    engineering().optFR.setValue(true);
    EliminateDFByOptions();
    // A tag from an earlier check does not exempt a row: BAD BTUH gives way to Bad (MUA). The
    // 30-inch stand is no reason against T-350, which therefore gets a single new paragraph.
    EXPECT_EQ(status(1), "Bad (MUA)");
    EXPECT_EQ(status(2), "Bad (STAND)");
    EXPECT_EQ(eliminations(),
              capacity +
                  paragraph("T-350", " was eliminated. Model T-350 is only available in the MUA style.") +
                  paragraph("T-650", Stand30));
}

TEST_F(DFOptionEliminationsTest, APassingJobLeavesEveryCandidateGood) {
    everyModel();
    EliminateDFByOptions();
    for (int row = 1; row <= 7; ++row)
        EXPECT_EQ(status(row), "GOOD") << row;
    EXPECT_EQ(eliminations(), "");
    EXPECT_EQ(GasPressureWc, 14);
}

} // namespace
} // namespace korvane::testing
