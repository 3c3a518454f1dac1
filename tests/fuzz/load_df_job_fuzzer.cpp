// libFuzzer target: the direct-fired job-file reader over any bytes. Whatever a file holds, reading it must
// neither crash nor hang, and nothing may escape it but what the program's event boundary reports.
//
//   load_df_job_fuzzer [libFuzzer options] [corpus folders]
//
// KORVANE_PROGRAM_FOLDER names the program folder whose data folder holds the product and customer
// databases; the reader reruns the selection and pricing on every file it reads to the end.

#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_configuration.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/frm_housing.h"
#include "direct_fired/jobfile/df_job_reader.h"
#include "navigation/frm_elimination.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/runtime.h"
#include "state/job_state.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace korvane;

// Every message box answered at once with its default button.
class QuietMessages : public MessageBoxService {
public:
    int show(const MessageBoxRequest& request) override { return request.defaultAnswer(); }
};

// The screens the reader writes into, without the rest of the program above them.
class ReaderOnlyProgram : public ProgramServices {
public:
    void showScreen() override {}
    void startNewSelection() override {}
    bool modelChosen() override { return false; }
    void showCustomerList() override {}
    void showJobDialog(JobDialogMode) override {}
    void createDocument(DocumentKind, const ProductLine&) override {}
};

QuietMessages messages;
ReaderOnlyProgram program;
std::string jobPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    registerForm<frmMain>();
    registerForm<frmElimination>();
    registerForm<frmConfiguration>();
    registerForm<frmDFEngineering>();
    registerForm<frmAirflow>();
    registerForm<frmControls>();
    registerForm<frmHousing>();
    registerForm<frmSpecials>();
    registerForm<frmShipping>();
    setProgramServices(&program);
    auto& runtime = Runtime::instance();
    runtime.setMessageBoxService(&messages);
    if (const char* folder = std::getenv("KORVANE_PROGRAM_FOLDER")) runtime.setProgramFolder(folder);
    jobPath =
        (std::filesystem::temp_directory_path() / ("korvane-fuzz-" + std::to_string(::getpid()) + ".KVN"))
            .string();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove(jobPath, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(jobPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Each file is read into screens fresh from their design, as after NEW SELECTION.
    Runtime::instance().reset();
    ResetProgramState();
    UnitType = "DF";
    LoadDFJob(jobPath);
    return 0;
}
