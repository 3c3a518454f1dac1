// The customer list of a rep who keeps 100,000 customers, in a customer database the benchmark makes: the
// two name lists filled after the table changed, looked at again when nothing changed (the maintenance
// window losing the focus, a job file opened), and a customer picked.
#include "order/customer_names.h"
#include "order/frm_shipping.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "shell/startup.h"
#include "state/job_state.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace korvane;
namespace fs = std::filesystem;

constexpr int Customers = 100000;

// The name of customer i: spread over the alphabet, in both cases, some of them twice.
std::string customerName(int i) {
    static const char* const words[] = {"Acme",  "baxter", "Crane",   "delta",
                                        "Eagle", "fulton", "Granite", "harbor"};
    const int n = i % (Customers / 2 + 7);
    return std::string(words[(n * 7) % 8]) + " Sheet Metal " + std::to_string(n * 7919 % 1000003);
}

// A program folder beside the build's, whose customer database holds the customers.
class CustomerFolder {
public:
    CustomerFolder() {
        folder_ = fs::temp_directory_path() / ("korvane-customer-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "data");
        fs::copy(fs::path(KORVANE_BENCH_PROGRAM_FOLDER) / "data", folder_ / "data",
                 fs::copy_options::recursive);
        Database db = Database::open(database(), false);
        db.transaction([&] {
            for (int i = 0; i < Customers; ++i)
                db.execute("INSERT INTO Customers (CustomerName, Contact, Address1, City, State, ZipCode) "
                           "VALUES (?, ?, ?, ?, ?, ?)",
                           {customerName(i), "Pat", std::to_string(i) + " Mill Rd", "Troy", "NY", "12180"});
        });
    }
    ~CustomerFolder() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    const fs::path& path() const { return folder_; }
    fs::path database() const { return folder_ / "data" / "KORVANECustomers.db"; }

private:
    fs::path folder_;
};

CustomerFolder& customerFolder() {
    static CustomerFolder folder;
    return folder;
}

// The program on the customer folder, with the order-information screen loaded and its lists filled.
frmShipping& orderScreen() {
    RegisterKorvaneForms();
    Runtime::instance().reset();
    ResetProgramState();
    Runtime::instance().setProgramFolder(customerFolder().path());
    return form<frmShipping>();
}

void BM_FillCustomerListsAfterAChange(benchmark::State& state) {
    auto& shipping = orderScreen();
    Database other = Database::open(customerFolder().database(), false);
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
        shipping.cboCustName.setText(customerName(i = (i + 7919) % Customers));
        FillCustomerFields();
    }
    if (shipping.txtCustCity.Text() != "Troy") state.SkipWithError("the pick found no customer");
    Runtime::instance().reset();
}
BENCHMARK(BM_PickCustomer)->Unit(benchmark::kMicrosecond);

} // namespace
