#pragma once
// A program folder beside the build's whose customer database holds a given number of customers, made once
// per run of a benchmark program and removed at its end.
#include "platform/database.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace korvane {

class CustomerFolder {
public:
    // The folder with that many customers.
    static const CustomerFolder& of(int customers) {
        static std::map<int, std::unique_ptr<CustomerFolder>> folders;
        auto& folder = folders[customers];
        if (!folder) folder.reset(new CustomerFolder(customers));
        return *folder;
    }

    // The name of customer i of n: spread over the alphabet, in both cases, some of them twice.
    static std::string name(int i, int n) {
        static const char* const words[] = {"Acme",  "baxter", "Crane",   "delta",
                                            "Eagle", "fulton", "Granite", "harbor"};
        const int k = i % (n / 2 + 7);
        return std::string(words[(k * 7) % 8]) + " Sheet Metal " + std::to_string(k * 7919 % 1000003);
    }

    ~CustomerFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    CustomerFolder(const CustomerFolder&) = delete;
    CustomerFolder& operator=(const CustomerFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }
    std::filesystem::path database() const { return folder_ / "data" / "KORVANECustomers.db"; }

private:
    explicit CustomerFolder(int customers) {
        namespace fs = std::filesystem;
        folder_ = fs::temp_directory_path() /
                  ("korvane-bench-" + std::to_string(::getpid()) + "-" + std::to_string(customers));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::copy(fs::path(KORVANE_BENCH_PROGRAM_FOLDER) / "data", folder_ / "data",
                 fs::copy_options::recursive);
        Database db = Database::open(database(), false);
        db.transaction([&] {
            for (int i = 0; i < customers; ++i)
                db.execute(
                    "INSERT INTO Customers (CustomerName, Contact, Address1, City, State, ZipCode) "
                    "VALUES (?, ?, ?, ?, ?, ?)",
                    {name(i, customers), "Pat", std::to_string(i) + " Mill Rd", "Troy", "NY", "12180"});
        });
    }

    std::filesystem::path folder_;
};

} // namespace korvane
