#pragma once
// What the front end keeps of each window and control, and the small helpers its parts share. Only the
// renderer's own sources include this.
#include "qt/list_model.h"
#include "qt/renderer.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace korvane {

struct QtFrontEnd::View {
    Control* control = nullptr;
    QWidget* widget = nullptr;
    FormView* owner = nullptr;
    bool fresh = true; // not yet synced once
    std::optional<Font> font;
    std::optional<std::string> picture; // the picture names shown
    std::optional<std::string> disabledPicture;
    std::optional<std::string> downPicture;
    std::optional<std::string> folder;          // the folder a folder list shows
    std::uint64_t itemsRevision = 0;            // the revision of the list entries shown; 0 for none
    std::shared_ptr<SharedListModel> listModel; // the entries a combo box shows, shared with its likes
    // What a multi-line box was last given, while the rep has not changed the widget since: its text and
    // its selection (start and length).
    std::optional<std::string> appliedText;
    std::optional<std::pair<int, int>> appliedSelection;
};

struct QtFrontEnd::FormView {
    Form* form = nullptr;
    QWidget* window = nullptr;
    std::vector<std::unique_ptr<View>> views; // containers before the controls they hold
    std::unordered_map<const Control*, View*> byControl;
    std::optional<Rect> appliedRect;
    std::map<const Control*, std::vector<const Control*>> appliedOrder; // stacking per container
    std::vector<const Control*> appliedTabOrder;
    // The controls taking the focus that lie under a page in front of them: their widgets stay hidden, so
    // that neither the tab key nor any other key reaches what the rep cannot see.
    std::unordered_set<const Control*> covered;
    bool justShown = false; // shown by the sync under way: it comes to the front by itself
};

inline int px(Twips t) { return static_cast<int>(std::lround(t / static_cast<double>(TwipsPerPixel))); }
inline Twips twips(int pixels) { return pixels * TwipsPerPixel; }

inline QRect placeOf(const Rect& r) {
    const int left = px(r.left), top = px(r.top);
    return {left, top, std::max(0, px(r.left + r.width) - left), std::max(0, px(r.top + r.height) - top)};
}

inline QColor qcolor(Color c) { return {redOf(c), greenOf(c), blueOf(c)}; }

// Sets colours of the active and inactive states. A disabled control keeps the desktop's grey in its edit
// field, but stands on its own back colour as the old controls did, with its text in the desktop's grey
// text colour, which reads on the screens' panel grey.
void setColors(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, Color>> roles, bool force);

// The control still belongs to a loaded form, and the rep can reach it there.
bool reachable(const Control& c);

// The controls know a double click only as the event their rules bind to.
inline void raiseDblClick(Control& c) {
    if (c.onDblClick) c.onDblClick();
}

// Sets a flag for the length of a scope and puts back what it was.
class Flag {
public:
    explicit Flag(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Flag() { flag_ = before_; }
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;

private:
    bool& flag_;
    bool before_;
};

} // namespace korvane
