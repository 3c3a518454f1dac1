#pragma once
#include "platform/errors.h"
#include "platform/word_kit.h"

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace korvane::testing {

// One automation call: Word's member name and its argument as text ("False", "8", ", , 1, True", the typed
// text). Typing calls also carry the font size in force.
struct WordCall {
    std::string member;
    std::string argument;
    double fontSize = 0;
    bool operator==(const WordCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const WordCall& call) {
    out << call.member;
    if (!call.argument.empty()) out << " [" << call.argument << "]";
    if (call.fontSize != 0) out << " @" << call.fontSize << "pt";
    return out;
}

// Stands in for the word processor: records every call of every application it creates, in order, in one
// list. The version it states can be set, so a letter can be shown one it must refuse. Asking for the
// selection with no document open fails as it does in Word.
class RecordingWordKit : public WordKit {
public:
    std::string version = "15.0";
    double defaultFontSize = 11; // a new document's font size
    std::vector<WordCall> calls;

    std::shared_ptr<word::Application> CreateApplication() override {
        record("CreateApplication");
        return std::make_shared<FakeApplication>(*this);
    }

    // The member names alone, in order.
    std::vector<std::string> members() const {
        std::vector<std::string> m;
        for (const auto& c : calls)
            m.push_back(c.member);
        return m;
    }

    // The typed texts joined into paragraphs, as a reader of the document sees its lines. The last entry is
    // the paragraph the insertion point is in (empty after a closing TypeParagraph).
    std::vector<std::string> paragraphs() const {
        std::vector<std::string> p{""};
        for (const auto& c : calls) {
            if (c.member == "TypeText") p.back() += c.argument;
            if (c.member == "TypeParagraph") p.emplace_back();
        }
        return p;
    }

    // The calls that typed something: TypeText and TypeParagraph with the size they were typed at.
    std::vector<WordCall> typing() const {
        std::vector<WordCall> t;
        for (const auto& c : calls)
            if (c.member == "TypeText" || c.member == "TypeParagraph") t.push_back(c);
        return t;
    }

    static std::string text(bool value) { return value ? "True" : "False"; }
    static std::string text(double value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }

private:
    void record(std::string member, std::string argument = {}, double fontSize = 0) {
        calls.push_back({std::move(member), std::move(argument), fontSize});
    }

    class FakeSelection : public word::Selection, public word::ParagraphFormat, public word::Font {
    public:
        explicit FakeSelection(RecordingWordKit& kit) : kit_(kit), size_(kit.defaultFontSize) {}
        word::ParagraphFormat& ParagraphFormat() override { return *this; }
        word::Font& Font() override { return *this; }
        void TypeText(const std::string& text) override { kit_.record("TypeText", text, size_); }
        void TypeParagraph() override { kit_.record("TypeParagraph", {}, size_); }

        double SpaceBefore() override { return before_; }
        void setSpaceBefore(double points) override {
            kit_.record("ParagraphFormat.SpaceBefore", text(points));
            before_ = points;
        }
        double SpaceAfter() override { return after_; }
        void setSpaceAfter(double points) override {
            kit_.record("ParagraphFormat.SpaceAfter", text(points));
            after_ = points;
        }
        double Size() override { return size_; }
        void setSize(double points) override {
            kit_.record("Font.Size", text(points));
            size_ = points;
        }

    private:
        RecordingWordKit& kit_;
        double size_;
        double before_ = 0;
        double after_ = 0;
    };

    class FakeDocument : public word::Document {
    public:
        FakeDocument(RecordingWordKit& kit, const word::Document** active)
            : kit_(kit), active_(active), selection_(std::make_shared<FakeSelection>(kit)) {}
        void Activate() override {
            kit_.record("Document.Activate");
            *active_ = this;
        }
        std::filesystem::path Show() override {
            kit_.record("Show");
            return {};
        }
        std::shared_ptr<FakeSelection> selection() const { return selection_; }

    private:
        RecordingWordKit& kit_;
        const word::Document** active_;
        std::shared_ptr<FakeSelection> selection_;
    };

    class FakeApplication : public word::Application, public word::Options, public word::Documents {
    public:
        explicit FakeApplication(RecordingWordKit& kit) : kit_(kit) {}

        word::Options& Options() override { return *this; }
        bool Overtype() override { return overtype_; }
        void setOvertype(bool on) override {
            kit_.record("Options.Overtype", text(on));
            overtype_ = on;
        }
        bool Visible() override { return visible_; }
        void setVisible(bool visible) override {
            kit_.record("Visible", text(visible));
            visible_ = visible;
        }
        void Activate() override { kit_.record("Activate"); }
        std::string Version() override {
            kit_.record("Version");
            return kit_.version;
        }
        word::Documents& Documents() override { return *this; }
        std::shared_ptr<word::Selection> Selection() override {
            kit_.record("Selection");
            for (const auto& d : documents_)
                if (d.get() == active_) return d->selection();
            throw RuntimeFailure("This command is not available because no document is open.");
        }

    protected:
        std::shared_ptr<word::Document> add(const word::DocumentsAddArguments& arguments) override {
            std::string described;
            if (arguments.DocumentType || arguments.Visible) {
                described = ", , ";
                if (arguments.DocumentType) described += std::to_string(*arguments.DocumentType);
                if (arguments.Visible) described += ", " + text(*arguments.Visible);
            }
            kit_.record("Documents.Add", described);
            auto document = std::make_shared<FakeDocument>(kit_, &active_);
            documents_.push_back(document);
            active_ = document.get();
            return document;
        }

    private:
        RecordingWordKit& kit_;
        bool overtype_ = false;
        bool visible_ = false;
        std::vector<std::shared_ptr<FakeDocument>> documents_;
        const word::Document* active_ = nullptr;
    };
};

// Sets a recording word processor up for one test and takes it away afterwards.
class WordKitFixture {
public:
    RecordingWordKit word;
    WordKitFixture() { setWordKit(&word); }
    ~WordKitFixture() { setWordKit(nullptr); }
    WordKitFixture(const WordKitFixture&) = delete;
    WordKitFixture& operator=(const WordKitFixture&) = delete;
};

} // namespace korvane::testing
