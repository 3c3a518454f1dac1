#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace korvane {

// The word processor the quotation letters type into: the few objects and members of Word's automation
// model that the letters use, under Word's own names, so a letter reads as it always did. A property is a
// getter of its name and a setter "set" + name. Every member may throw RuntimeFailure; what was typed
// before the failure stays in the document.
namespace word {

class Options {
public:
    virtual ~Options() = default;
    // Whether typing replaces the text after the insertion point instead of inserting before it.
    virtual bool Overtype() = 0;
    virtual void setOvertype(bool on) = 0;
};

// The paragraph format at the insertion point: it applies to the paragraph the insertion point is in, and
// every paragraph typed after it takes it over.
class ParagraphFormat {
public:
    virtual ~ParagraphFormat() = default;
    // Extra space above and below the paragraph, in points (0 to 1584).
    virtual double SpaceBefore() = 0;
    virtual void setSpaceBefore(double points) = 0;
    virtual double SpaceAfter() = 0;
    virtual void setSpaceAfter(double points) = 0;
};

// The font at the insertion point: text typed from now on takes it.
class Font {
public:
    virtual ~Font() = default;
    // In points (1 to 1638, by half points).
    virtual double Size() = 0;
    virtual void setSize(double points) = 0;
};

// The insertion point of the active document.
class Selection {
public:
    virtual ~Selection() = default;
    virtual word::ParagraphFormat& ParagraphFormat() = 0;
    virtual word::Font& Font() = 0;
    // Types the text at the insertion point. A tab character is a tab; a carriage return starts a new
    // paragraph as TypeParagraph does (a line feed right after it belongs to it; a line feed alone does the
    // same); other control characters are not typed.
    virtual void TypeText(const std::string& text) = 0;
    // Ends the paragraph; the next text starts a new one with the same paragraph format.
    virtual void TypeParagraph() = 0;
};

class Document {
public:
    virtual ~Document() = default;
    // Makes it the document the application's Selection types into.
    virtual void Activate() = 0;
    // Word showed a letter as it was being typed. Here the document is written whole once it is typed: this
    // writes it as it stands to a new file and, when the application and the document are visible, opens
    // it in the desktop's word processor. Each call writes a new file; the file's path is returned. A letter
    // that fails half-way may still show what it typed, as Word kept it on the screen.
    virtual std::filesystem::path Show() = 0;
};

// The arguments of Documents.Add that the letters give. The template and new-template arguments are
// always omitted: there are no templates here.
struct DocumentsAddArguments {
    std::optional<std::int16_t> DocumentType;
    std::optional<bool> Visible;
};

class Documents {
public:
    virtual ~Documents() = default;
    // A new blank document, made the active one. Add() gives no argument at all, the older form.
    std::shared_ptr<Document> Add() { return add({}); }
    std::shared_ptr<Document> Add(const DocumentsAddArguments& arguments) { return add(arguments); }

protected:
    virtual std::shared_ptr<Document> add(const DocumentsAddArguments& arguments) = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual word::Options& Options() = 0;
    virtual bool Visible() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void Activate() = 0;
    // The version as Word states it, such as "15.0".
    virtual std::string Version() = 0;
    virtual word::Documents& Documents() = 0;
    // The insertion point of the active document; a RuntimeFailure when no document is open.
    virtual std::shared_ptr<word::Selection> Selection() = 0;
};

} // namespace word

// Where the letters get their word processor from.
class WordKit {
public:
    virtual ~WordKit() = default;
    // A new application object, as asking for a new "Word.Application" gave one: never one already in use.
    virtual std::shared_ptr<word::Application> CreateApplication() = 0;
};

// The program's word processor; a RuntimeFailure when none is set up.
WordKit& wordKit();
// Sets it up (the kit stays the caller's); nullptr takes it away.
void setWordKit(WordKit* kit);

} // namespace korvane
