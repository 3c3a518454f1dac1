// The pair rule of the airflow screen: of the exhaust VFD powered by others or by the unit, and of the
// single or dual starter, at most one box is checked, and a horsepower list holds a value only while its
// box is.
#include "direct_fired/frm_airflow.h"
#include "support/korvane_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace korvane {
namespace {

class AirflowRules : public testing::KorvaneTest {
protected:
    void SetUp() override { startAndAccept(); }
};

// What one box and its list show.
struct Shown {
    int box;
    std::string list;
    bool enabled;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{box " << s.box << ", \"" << s.list << "\", " << (s.enabled ? "enabled" : "disabled") << "}";
}

const Shown Off{0, "", false};
Shown On(const char* hp) { return {1, hp, true}; }

TEST_F(AirflowRules, EachPairKeepsOneBoxWithItsHorsepower) {
    struct Case {
        const char* name;
        std::function<void(frmAirflow&)> act;
        // chkVFDExhaust, chkVFDExUnit, chkSAuxMotorStart, chkDAuxMotorStart with their lists.
        Shown vfdOthers, vfdUnit, single, dual;
    };
    const std::vector<Case> cases = {
        {"powered by others checked", [](frmAirflow& f) { f.chkVFDExhaust.userClick(); }, On("1"), Off, Off,
         Off},
        {"then powered by the unit",
         [](frmAirflow& f) {
             f.chkVFDExhaust.userClick();
             f.chkVFDExUnit.userClick();
         },
         Off, On("1"), Off, Off},
        {"a picked horsepower goes with the uncheck",
         [](frmAirflow& f) {
             f.chkVFDExUnit.userClick();
             f.cboVFDExHP.userPick(7);
             f.chkVFDExUnit.userClick();
         },
         Off, Off, Off, Off},
        {"a picked horsepower stays while checked",
         [](frmAirflow& f) {
             f.chkVFDExUnit.userClick();
             f.cboVFDExHP.userPick(7);
         },
         Off, On("20"), Off, Off},
        {"dual starters over the single",
         [](frmAirflow& f) {
             f.chkSAuxMotorStart.userClick();
             f.cboSAuxMotorHP.userPick(4);
             f.chkDAuxMotorStart.userClick();
         },
         Off, Off, Off, On("1")},
        {"the pairs are apart",
         [](frmAirflow& f) {
             f.chkVFDExhaust.userClick();
             f.chkSAuxMotorStart.userClick();
         },
         On("1"), Off, On("1"), Off},
        // As the job-file reader restores a job: the box first, then the list's text.
        {"code checks, then sets the horsepower",
         [](frmAirflow& f) {
             f.chkDAuxMotorStart.setValue(1);
             f.cboDAuxMotorHP.setText("7.5");
         },
         Off, Off, Off, On("7.5")},
        {"checked again starts from the first horsepower",
         [](frmAirflow& f) {
             f.chkVFDExhaust.setValue(1);
             f.cboVFDhp.setText("30");
             f.chkVFDExhaust.setValue(0);
             f.chkVFDExhaust.setValue(1);
         },
         On("1"), Off, Off, Off},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& f = form<frmAirflow>();
        event([&] {
            for (CheckBox* box :
                 {&f.chkVFDExhaust, &f.chkVFDExUnit, &f.chkSAuxMotorStart, &f.chkDAuxMotorStart})
                box->setValue(0);
            c.act(f);
        });
        auto shown = [](const CheckBox& box, const ComboBox& list) {
            return Shown{box.Value(), list.Text(), list.Enabled()};
        };
        EXPECT_EQ(shown(f.chkVFDExhaust, f.cboVFDhp), c.vfdOthers);
        EXPECT_EQ(shown(f.chkVFDExUnit, f.cboVFDExHP), c.vfdUnit);
        EXPECT_EQ(shown(f.chkSAuxMotorStart, f.cboSAuxMotorHP), c.single);
        EXPECT_EQ(shown(f.chkDAuxMotorStart, f.cboDAuxMotorHP), c.dual);
        EXPECT_EQ(f.chkVFDUnit.Value(), 0);
    }
}

} // namespace
} // namespace korvane
