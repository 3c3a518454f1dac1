#include "direct_fired/jobfile/df_job_writer.h"

#include "direct_fired/frm_airflow.h"
#include "direct_fired/frm_controls.h"
#include "direct_fired/frm_df_engineering.h"
#include "direct_fired/jobfile/df_job_reader.h"
#include "direct_fired/jobfile/df_job_tokens.h"
#include "navigation/frm_main.h"
#include "order/frm_shipping.h"
#include "order/frm_specials.h"
#include "platform/control.h"
#include "platform/encoding.h"
#include "platform/errors.h"
#include "platform/file_contents.h"
#include "platform/runtime.h"
#include "platform/temporary_files.h"
#include "platform/values.h"
#include "state/choice_table.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvane {

namespace {

namespace fs = std::filesystem;

// The record as it grows, one line after the other, each ended by CR LF, in the Windows code page. Every
// text is written so that the reader gives it back as it stands: what the reader would take otherwise is
// written in another form the reader already takes for the same text, so files written before read as
// they always did.
class RecordWriter {
public:
    // A text of one line between double quotes, its line breaks blanks as a one-line box holds them.
    void text(std::string_view t) {
        out_ += '"';
        out_ += Utf8ToWindows1252(HeldText(t, false));
        out_ += '"';
        endLine();
    }
    // A text of several lines, as the lines of the file from the double quote that opens it to the one
    // that closes it. Each line is written as it stands where the reader gives it back so; a line that
    // would lose a double quote at its start or its end, or would end the text early, is written between
    // double quotes of its own, and a line that is a terminator itself is written bare.
    void multiLineText(std::string_view t, std::span<const std::string_view> terminators) {
        const std::string bytes = Utf8ToWindows1252(HeldText(t, true));
        std::vector<std::string_view> lines;
        for (std::size_t start = 0;;) {
            const std::size_t end = bytes.find("\r\n", start);
            lines.push_back(std::string_view(bytes).substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 2;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            const std::string open = i == 0 ? "\"" : "";
            const std::string close = i + 1 == lines.size() ? "\"" : "";
            const std::string forms[] = {open + std::string(line) + close, "\"" + std::string(line) + "\"",
                                         std::string(line)};
            const auto readsBack = [&](const std::string& form) {
                return MultiLineTextPart(form) == line && !EndsMultiLineText(form, terminators);
            };
            const auto form = std::ranges::find_if(forms, readsBack);
            if (form == std::end(forms))
                throw RuntimeFailure("A line of a text cannot be written to a job file");
            bare(*form);
        }
    }
    // A supplemental item's description, which the reader reads with doubled double quotes made single:
    // written as it stands where that leaves it whole, else with each of its double quotes doubled.
    void description(std::string_view t) {
        const std::string bytes = Utf8ToWindows1252(HeldText(t, false));
        std::string doubled;
        for (char c : bytes)
            doubled += c == '"' ? std::string(2, c) : std::string(1, c);
        for (const std::string& inner : {bytes, doubled}) {
            const std::string line = '"' + inner + '"';
            if (UnquoteField(CollapseDoubledQuotes(line)) == bytes) return bare(line);
        }
        throw RuntimeFailure("A supplemental item's description cannot be written to a job file");
    }
    // A line as it stands: a number, or a token written without quotes.
    void bare(std::string_view line) {
        out_ += line;
        endLine();
    }
    void number(double n) { bare(ShortestDecimal(n)); }
    // A value of the candidate table: a text as a text, a number as a number, nothing as an empty line.
    void value(const Variant& v) {
        if (v.isText())
            text(v.toText());
        else if (v.isNumber())
            number(v.toDouble());
        else
            bare("");
    }
    void texts(std::span<const TextRef> boxes) {
        for (TextRef box : boxes)
            text(box().Text());
    }
    void option(const OptionField& field) { text(tokenOf(field)); }
    void check(const CheckField& field) { text(field.box().Value() == 1 ? field.checked : field.unchecked); }
    void checks(std::span<const CheckField> fields) {
        for (const CheckField& field : fields)
            check(field);
    }
    void checkChoice(const CheckChoiceField& field) {
        for (const CheckChoiceToken& t : field.tokens)
            if (!t.olderFilesOnly && t.box().Value() == 1) return text(t.token);
        text(field.noneChecked);
    }
    // The sub-option of the BMS-ready package in use is recorded: the package with BMS-controlled dampers
    // keeps its own voltage and signal, which the screen holds beside the defaults of the other package.
    void bms(const BmsField& field, bool dampers) {
        const OptionField& first = dampers ? field.withDampers : field.withoutDampers;
        const OptionField& second = dampers ? field.withoutDampers : field.withDampers;
        std::string_view token = firstSetToken(first);
        if (token.empty()) token = firstSetToken(second);
        text(token.empty() ? first.noneSet : token);
    }

    static std::string_view tokenOf(const OptionField& field) {
        std::string_view token = firstSetToken(field);
        return token.empty() ? field.noneSet : token;
    }

    const std::string& contents() const { return out_; }

private:
    static std::string_view firstSetToken(const OptionField& field) {
        for (const OptionToken& t : field.tokens)
            if (!t.olderFilesOnly && t.option().Value()) return t.token;
        return {};
    }
    void endLine() { out_ += "\r\n"; }
    std::string out_;
};

std::string recordOfJob() {
    auto& main = form<frmMain>();
    auto& eng = form<frmDFEngineering>();
    auto& air = form<frmAirflow>();
    auto& ctl = form<frmControls>();
    auto& shp = form<frmShipping>();
    auto& specials = form<frmSpecials>();
    const int row = GetSelectedRow();

    RecordWriter w;
    w.text("DF");
    w.text("NEW");
    w.value(ChoiceTable(row, ChoiceField::Model));
    w.text(main.txtQty.Text());
    w.option(ArrangementField);
    w.texts(EngineeringTexts);
    w.value(ChoiceTable(row, ChoiceField::TotalSP));
    w.text(eng.lblBTUH.Caption());
    w.value(ChoiceTable(row, ChoiceField::GasTrainSize));
    w.text(eng.txtInletDFGas.Text());
    w.option(PressureUnitField);
    w.value(ChoiceTable(row, ChoiceField::MotorHP));
    w.option(VoltageField);
    w.text(main.txtMultiplier.Text());
    w.text(main.txtFreight.Text());
    w.text(shp.cboCustName.Text());
    w.texts(CustomerTexts);
    w.text(shp.cboShipTo.Text());
    w.texts(ShipToTexts);
    w.multiLineText(shp.txtNotes.Text(), NotesTerminators);
    for (const OptionField* field : {&FuelField, &GasTrainField, &HighPressureRegulatorField, &MotorTypeField,
                                     &LocationField, &InletDamperField, &DischargeDamperField,
                                     &InletHoodField, &FilterSectionField, &DischargeHeadField, &RemoteField})
        w.option(*field);
    w.checks(RemoteLightFields);
    // Relays are recorded by their number only when the box starts with one above 0.
    const std::string relays = AuxiliaryRelayText();
    w.text(EntryValue(relays) > 0 ? std::string_view(relays) : NoAuxiliaryRelay);
    w.checks(ControlExtraFields);
    w.text(""); // reserved
    w.option(DestinationField);
    for (const OptionField& field : HousingFields)
        w.option(field);
    w.option(StandField);
    w.number(row);
    for (int r = 1; r <= 20; ++r) {
        const frmSpecials::ItemRow item = specials.itemRow(r);
        // A row without a description holds no item, whatever its other boxes show.
        const bool holdsItem = !item.description.Text().empty();
        w.description(holdsItem ? item.description.Text() : std::string());
        // A price or weight still being typed is written as the box leaves it.
        for (const std::string& text : {SupplementalAmountText(item.listPrice), item.addedIsp.Text(),
                                        SupplementalAmountText(item.weight)})
            w.text(holdsItem ? text : std::string());
    }
    w.option(ProjectStatusField);
    w.texts(ProjectTexts);
    w.text(shp.optTermsNet30.Value() ? std::string(TermsNet30) : shp.txtTermsOther.Text());
    w.option(CallAheadField);
    w.texts(CallAheadTexts);
    // A named ship-via choice is followed by one empty text, which the readers step over.
    const std::string_view shipVia = RecordWriter::tokenOf(ShipViaField);
    w.text(shipVia);
    if (shipVia != ShipViaField.noneSet) w.text("");
    w.multiLineText(shp.txtFreightBillTo.Text(), TextTerminators);
    w.text(EndOfText);
    w.number(shp.chkCurbShipSame.Value());
    w.text(shp.cboShipAhead.Text());
    w.texts(ShipAheadTexts);
    w.text(shp.txtTag.Text());
    w.multiLineText(shp.txtSpecialShipping.Text(), TextTerminators);
    w.text(EndOfText);
    w.number(row);
    w.option(AirflowStyleField);
    w.checkChoice(ExhaustVfdField);
    w.check(VfdUnitField);
    if (air.chkVFDExhaust.Value() == 1)
        w.text(air.cboVFDhp.Text());
    else if (air.chkVFDExUnit.Value() == 1)
        w.text(air.cboVFDExHP.Text());
    else
        w.text("");
    w.checks(DetectorFields);
    w.checkChoice(SignalConditionerField);
    w.check(SmokeDetectorField);
    w.option(PaintField);
    w.check(LightingBoxField);
    w.check(DualStarterField);
    w.text(air.chkDAuxMotorStart.Value() == 1 ? air.cboDAuxMotorHP.Text() : std::string(NoStarterHP));
    w.check(SingleStarterField);
    w.text(air.chkSAuxMotorStart.Value() == 1 ? air.cboSAuxMotorHP.Text() : std::string(NoStarterHP));
    w.check(CarbonDioxideInterlockField);
    w.checkChoice(PotentiometerField);
    w.check(RoomOverrideStatField);
    const bool dampers = ctl.optBMSAMVAV.Value();
    w.bms(BmsVoltageField, dampers);
    w.bms(BmsSignalField, dampers);
    w.checks(LastCheckFields);
    return w.contents();
}

RuntimeFailure writeFailure(const fs::path& path, const std::string& reason) {
    return RuntimeFailure("The job file \"" + path.string() + "\" could not be written: " + reason);
}

// A hidden file of a save, left by one killed before its end.
bool isJobFileName(std::string_view name) { return name.ends_with(".KVN") || name.ends_with(".kvn"); }

// The folder's own entry of the new name reaches the disk too; a file system that cannot flush a folder
// says so, and its names are then as safe as it makes them.
void flushFolder(const fs::path& path, const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw writeFailure(path, std::strerror(errno));
    const int status = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (status != 0 && error != EINVAL && error != EROFS) throw writeFailure(path, std::strerror(error));
}

// Writes the bytes to a hidden file in the destination's folder and renames it over the destination once
// it is whole and on the disk. The earlier file keeps its permissions; one the rep made read-only is not
// replaced.
void replaceFile(const fs::path& named, const std::string& bytes) {
    if (named.filename().empty()) throw writeFailure(named, "the path names no file");
    // A job file that is a symbolic link is saved through it, into the file it leads to: a rename over the
    // link itself would put a plain file in its place and leave the target behind, unchanged.
    fs::path path = named;
    std::error_code linkError;
    if (fs::is_symlink(named, linkError)) {
        path = fs::canonical(named, linkError);
        if (linkError) throw writeFailure(named, "it is a link to a file that cannot be reached");
    }
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    struct stat earlier {};
    const bool existed = ::stat(path.c_str(), &earlier) == 0;
    if (existed) {
        // The rename would put a file in place of a pipe or a device, which the opener refuses to read.
        const FileContents::Failure kind = RefusalOfKind(earlier.st_mode);
        if (kind == FileContents::Failure::Folder) throw writeFailure(path, "a folder has that name");
        if (kind != FileContents::Failure::None) throw writeFailure(path, JobFileRefusal({kind, 0, {}}));
    }
    // A rename would replace it whatever its permissions say.
    if (existed && ((earlier.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
        throw writeFailure(path, "the file is read-only");
    RemoveStaleTemporaries(folder, isJobFileName);

    fs::path temporary;
    int fd = -1;
    for (int n = 0; fd < 0; ++n) {
        temporary = folder / HiddenTemporaryName(path, n);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        const int error = errno;
        if (fd < 0 && (error != EEXIST || n == 100)) throw writeFailure(path, std::strerror(error));
    }
    const auto discard = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return writeFailure(path, std::strerror(error));
    };
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw discard(errno);
        done += static_cast<std::size_t>(written);
    }
    if (existed && ::fchmod(fd, earlier.st_mode & 07777) != 0) throw discard(errno);
    if (::fsync(fd) != 0) throw discard(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw writeFailure(path, std::strerror(error));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw writeFailure(path, std::strerror(error));
    }
    flushFolder(path, folder);
}

} // namespace

void SaveDFJob(const std::string& path) {
    const std::string bytes = recordOfJob();
    // Never a file the program would refuse to open again.
    if (bytes.size() > LargestJobFileBytes)
        throw writeFailure(path, std::string("the job would be larger than ") + LargestJobFileText +
                                     ", the most a job file holds; please shorten its notes");
    replaceFile(path, bytes);
}

} // namespace korvane
