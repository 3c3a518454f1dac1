// The customer list of a rep who keeps 100,000 customers, in a customer database the benchmark makes: the
// two name lists filled after the table changed, looked at again when nothing changed (the maintenance
// window losing the focus, a job file opened), and a customer picked; the customer window opened on 10 and
// on 100,000 customers, and moved from one customer to the next.
#include "customer_folder.h"
#include "order/customer_names.h"
#include "order/frm_customers.h"
#include "order/frm_shipping.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "shell/startup.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace korvane;

constexpr int Customers = 100000;

// The program on the customer folder, with the order-information screen loaded and its lists filled.
frmShipping& orderScreen() {
    RegisterKorvaneForms();
    Runtime::instance().reset();
    ResetProgramState();
    Runtime::instance().setProgramFolder(CustomerFolder::of(Customers).path());
    return form<frmShipping>();
}

void BM_FillCustomerListsAfterAChange(benchmark::State& state) {
    auto& shipping = orderScreen();
    Database other = Database::open(CustomerFolder::of(Customers).database(), false);
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        other.execute("UPDATE Customers SET Contact = ? WHERE rowid = 1", {"Contact " + std::to_string(++k)});
        state.ResumeTiming();
        LoadCustomerNames();
    }
    state.counters["names"] = shipping.cboCustName.ListCount();
    Runtime::instance().reset();
}
BENCHMARK(BM_FillCustomerListsAfterAChange)->Unit(benchmark::kMillisecond);

void BM_CustomerListsUnchanged(benchmark::State& state) {
    auto& shipping = orderScreen();
    for (auto _ : state)
        LoadCustomerNames();
    state.counters["names"] = shipping.cboCustName.ListCount();
    Runtime::instance().reset();
}
BENCHMARK(BM_CustomerListsUnchanged)->Unit(benchmark::kMicrosecond);

void BM_PickCustomer(benchmark::State& state) {
    auto& shipping = orderScreen();
    int i = 0;
    for (auto _ : state) {
        shipping.cboCustName.setText(CustomerFolder::name(i = (i + 7919) % Customers, Customers));
        FillCustomerFields();
    }
    if (shipping.txtCustCity.Text() != "Troy") state.SkipWithError("the pick found no customer");
    Runtime::instance().reset();
}
BENCHMARK(BM_PickCustomer)->Unit(benchmark::kMicrosecond);

// The window opened (its rows read, the first shown) and closed again.
void BM_OpenCustomerWindow(benchmark::State& state) {
    RegisterKorvaneForms();
    Runtime::instance().reset();
    ResetProgramState();
    Runtime::instance().setProgramFolder(CustomerFolder::of(static_cast<int>(state.range(0))).path());
    for (auto _ : state) {
        auto& window = form<frmCustomers>();
        benchmark::DoNotOptimize(window.txtFields(0).Text());
        state.PauseTiming();
        if (window.datPrimaryRS.Caption() != "Record: 1") state.SkipWithError("the window shows no customer");
        Runtime::instance().reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCustomerWindow)->Arg(10)->Arg(Customers)->Unit(benchmark::kMillisecond);

// The rep presses the arrow to the next customer, through the whole table and back to the first.
void BM_NextCustomerInWindow(benchmark::State& state) {
    RegisterKorvaneForms();
    Runtime::instance().reset();
    ResetProgramState();
    Runtime::instance().setProgramFolder(CustomerFolder::of(Customers).path());
    auto& window = form<frmCustomers>();
    for (auto _ : state) {
        if (window.datPrimaryRS.Caption() == "Record: " + std::to_string(Customers))
            window.cmdFirst.userClick();
        else
            window.cmdNext.userClick();
    }
    if (window.txtFields(3).Text() != "Troy") state.SkipWithError("the window shows no customer");
    Runtime::instance().reset();
}
BENCHMARK(BM_NextCustomerInWindow)->Unit(benchmark::kMicrosecond);

} // namespace
