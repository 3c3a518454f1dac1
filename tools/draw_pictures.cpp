// draw_pictures: draws the program's own pictures (navigation bar buttons, product-line buttons on the
// start page, the start-up form's background, the arrangement buttons of the direct-fired and indirect-fired
// arrangement screens) and writes them into one folder: PNG files, and the start-up form's as binary PPM.
//
// It is not part of the CMake build; the files it writes are kept in data/pictures. To change a
// picture, edit its drawing here, then rebuild and rerun from the repository root:
//
//   QT6GUI="$(pkg-config --cflags --libs Qt6Gui)"
//   g++ -std=c++20 -fPIC tools/draw_pictures.cpp $QT6GUI -o /tmp/draw_pictures
//   QT_QPA_PLATFORM=offscreen /tmp/draw_pictures data/pictures
//
// Sizes are in pixels. The program places the pictures on buttons sized in twips, 15 twips a pixel: a
// navigation button is 639 x 847 twips but only a face of about 32 x 32 px shows between its strips, a
// product-line button is 990 x 555 twips, the start-up form 7605 x 5040 twips, a horizontal arrangement
// button 2520 x 1545 twips and an upright one 1695 x 2400 twips (each shows its picture inside a 4 px edge).
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

const QColor kRed(160, 20, 20);
const QColor kGrey(64, 64, 64);
const QColor kOff(160, 160, 160);
const QColor kTitleRed(178, 31, 23);
const QColor kTitleGrey(80, 80, 80);

// The two colours of one drawing: the enabled button draws its parts in dark grey with dark red marks,
// the disabled one draws everything in one light grey so it reads as unavailable.
struct Ink {
    QColor body;
    QColor mark;
};

const Ink kOnInk{kGrey, kRed};
const Ink kOffInk{kOff, kOff};

QPen pen(const QColor& colour, qreal width = 2.5) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QImage blank(int width, int height, const QColor& background = Qt::transparent) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    return image;
}

// Written through a save file so a failed run never leaves a half-written picture in the data folder. A
// name ending in ".ppm" is written as binary PPM: its pixels as they are, with no alpha, so the program reads
// it without decoding (the start-up picture, which stands in the first window the rep waits for).
bool save(const QImage& image, const QDir& folder, const QString& name) {
    QSaveFile file(folder.filePath(name));
    const bool raw = name.endsWith(QLatin1String(".ppm"));
    const QImage written = raw ? image.convertToFormat(QImage::Format_RGB888) : image;
    if (!file.open(QIODevice::WriteOnly) || !written.save(&file, raw ? "PPM" : "PNG") || !file.commit()) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(folder.filePath(name)));
        return false;
    }
    return true;
}

void arrowHead(QPainter& p, QPointF tip, qreal dx, qreal size) {
    // dx is +1 for a head pointing right, -1 for one pointing left.
    p.drawPolyline(
        QPolygonF{{tip.x() - dx * size, tip.y() - size}, tip, {tip.x() - dx * size, tip.y() + size}});
}

// A flame standing on (cx, base): a teardrop leaning to its tip, with a small light core when there is
// room for one.
void drawFlame(QPainter& p, qreal cx, qreal base, qreal halfWidth, qreal height, const QColor& colour,
               bool core = true) {
    auto flame = [](qreal x, qreal b, qreal w, qreal h) {
        QPainterPath path;
        path.moveTo(x + 0.1 * w, b - h);
        path.cubicTo(x + 0.25 * w, b - 0.6 * h, x + w, b - 0.55 * h, x + 0.85 * w, b - 0.2 * h);
        path.cubicTo(x + 0.7 * w, b + 0.04 * h, x - 0.7 * w, b + 0.04 * h, x - 0.85 * w, b - 0.2 * h);
        path.cubicTo(x - w, b - 0.5 * h, x - 0.2 * w, b - 0.65 * h, x + 0.1 * w, b - h);
        path.closeSubpath();
        return path;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(flame(cx, base, halfWidth, height));
    if (core) {
        p.setBrush(QColor(255, 255, 255, 210));
        p.drawPath(flame(cx, base - 0.06 * height, 0.45 * halfWidth, 0.45 * height));
    }
    p.setBrush(Qt::NoBrush);
}

// --- Navigation bar faces, 32 x 32 ---------------------------------------------------------------------

void drawMenu(QPainter& p, const Ink& ink) {
    p.setPen(pen(ink.mark, 3.5));
    for (qreal y : {9.0, 16.0, 23.0})
        p.drawLine(QPointF(6, y), QPointF(26, y));
}

void drawBack(QPainter& p, const Ink& ink) {
    p.setPen(pen(ink.mark, 3.5));
    p.drawLine(QPointF(25, 16), QPointF(8, 16));
    arrowHead(p, {7, 16}, -1, 8);
}

void drawForward(QPainter& p, const Ink& ink) {
    p.setPen(pen(ink.mark, 3.5));
    p.drawLine(QPointF(7, 16), QPointF(24, 16));
    arrowHead(p, {25, 16}, 1, 8);
}

// The unit's arrangement: the cabinet with the air leaving through its side.
void drawArrangement(QPainter& p, const Ink& ink) {
    p.setPen(pen(ink.body));
    p.drawRect(QRectF(3.5, 7.5, 15, 17));
    p.drawLine(QPointF(3.5, 12.5), QPointF(18.5, 12.5));
    p.setPen(pen(ink.mark, 3));
    p.drawLine(QPointF(11, 18), QPointF(27, 18));
    arrowHead(p, {28, 18}, 1, 5);
}

// Engineering: a dial with its needle.
void drawGauge(QPainter& p, const Ink& ink) {
    const QPointF centre(16, 20);
    const qreal radius = 12;
    p.setPen(pen(ink.body));
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -20 * 16, 220 * 16);
    p.drawLine(QPointF(4.7, 24.1), QPointF(27.3, 24.1));
    p.setPen(pen(ink.body, 1.8));
    for (int degrees : {180, 135, 90, 45, 0}) {
        QLineF tick = QLineF::fromPolar(radius - 1, degrees).translated(centre);
        QLineF inner = QLineF::fromPolar(radius - 4, degrees).translated(centre);
        p.drawLine(inner.p2(), tick.p2());
    }
    p.setPen(pen(ink.mark, 2.5));
    p.drawLine(centre, QLineF::fromPolar(radius - 3, 50).translated(centre).p2());
    p.setPen(Qt::NoPen);
    p.setBrush(ink.mark);
    p.drawEllipse(centre, 2.6, 2.6);
    p.setBrush(Qt::NoBrush);
}

// Airflow: three streams of air.
void drawAirflow(QPainter& p, const Ink& ink) {
    const qreal rows[] = {9, 16, 23};
    for (int i = 0; i < 3; ++i) {
        const qreal y = rows[i];
        QPainterPath wave;
        wave.moveTo(4, y);
        wave.cubicTo(8, y - 4, 12, y - 4, 16, y);
        wave.cubicTo(20, y + 4, 24, y + 4, 28, y);
        p.setPen(pen(i == 1 ? ink.mark : ink.body, 2.8));
        p.drawPath(wave);
    }
}

// Controls: two toggle switches, one on, one off.
void drawControls(QPainter& p, const Ink& ink) {
    p.setPen(pen(ink.body, 2));
    p.drawRoundedRect(QRectF(4, 4.5, 24, 10), 5, 5);
    p.drawRoundedRect(QRectF(4, 17.5, 24, 10), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.mark);
    p.drawEllipse(QPointF(23, 9.5), 3.6, 3.6);
    p.setBrush(ink.body);
    p.drawEllipse(QPointF(9, 22.5), 3.6, 3.6);
    p.setBrush(Qt::NoBrush);
}

// Housing: the unit's cabinet under its roof.
void drawHousing(QPainter& p, const Ink& ink) {
    p.setPen(pen(ink.body));
    p.drawRect(QRectF(7.5, 14, 17, 13.5));
    p.drawRect(QRectF(13.5, 19.5, 5, 8));
    p.setPen(pen(ink.mark, 3));
    p.drawPolyline(QPolygonF{{3.5, 16}, {16, 5}, {28.5, 16}});
}

// Supplemental items: something added to the unit.
void drawSupplemental(QPainter& p, const Ink& ink) {
    p.setPen(pen(ink.body));
    p.drawRoundedRect(QRectF(4.5, 4.5, 23, 23), 3, 3);
    p.setPen(pen(ink.mark, 3.5));
    p.drawLine(QPointF(16, 10), QPointF(16, 22));
    p.drawLine(QPointF(10, 16), QPointF(22, 16));
}

// Available units: a table of units with one checked.
void drawAvailable(QPainter& p, const Ink& ink) {
    p.setPen(pen(ink.body, 2));
    p.drawRect(QRectF(3, 4, 20, 22));
    p.setPen(pen(ink.body, 1.5));
    for (qreal y : {9.5, 15.0, 20.5})
        p.drawLine(QPointF(3, y), QPointF(23, y));
    p.drawLine(QPointF(9, 4), QPointF(9, 26));
    // A white edge keeps the check readable where it crosses the grid.
    QPolygonF check{{14, 20}, {19, 26}, {29, 12}};
    p.setPen(pen(ink.mark == kOff ? QColor(230, 230, 230) : Qt::white, 6.5));
    p.drawPolyline(check);
    p.setPen(pen(ink.mark, 3.5));
    p.drawPolyline(check);
}

// Shipping: a truck.
void drawShipping(QPainter& p, const Ink& ink) {
    p.setPen(pen(ink.body, 2));
    p.drawRect(QRectF(2, 8, 18, 14));
    p.drawPolygon(QPolygonF{{20, 12}, {25.5, 12}, {30, 17}, {30, 22}, {20, 22}});
    p.drawLine(QPointF(21.5, 17), QPointF(29, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(ink.mark);
    p.drawEllipse(QPointF(8, 24), 3.6, 3.6);
    p.drawEllipse(QPointF(25, 24), 3.6, 3.6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 24), 1.2, 1.2);
    p.drawEllipse(QPointF(25, 24), 1.2, 1.2);
    p.setBrush(Qt::NoBrush);
}

// The web: a globe.
void drawWeb(QPainter& p, const Ink& ink) {
    const QPointF centre(16, 16);
    p.setPen(pen(ink.mark, 1.6));
    p.drawEllipse(centre, 5.5, 12);
    p.drawLine(QPointF(16, 4), QPointF(16, 28));
    p.drawLine(QPointF(4, 16), QPointF(28, 16));
    p.drawLine(QPointF(6, 10), QPointF(26, 10));
    p.drawLine(QPointF(6, 22), QPointF(26, 22));
    p.setPen(pen(ink.body, 2.4));
    p.drawEllipse(centre, 12, 12);
}

// Exit: the power symbol.
void drawExit(QPainter& p, const Ink& ink) {
    p.setPen(pen(ink.mark, 3.5));
    p.drawArc(QRectF(5, 6, 22, 22), 125 * 16, 290 * 16);
    p.drawLine(QPointF(16, 4), QPointF(16, 15));
}

using Drawing = std::function<void(QPainter&, const Ink&)>;

QImage navFace(const Drawing& draw, const Ink& ink) {
    QImage image = blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, ink);
    return image;
}

// --- Product-line buttons on the start page, 64 x 36 ----------------------------------------------------

// The unit seen from the side: a cabinet with an intake hood on the left and the air leaving on the right.
void drawCabinet(QPainter& p) {
    p.setPen(pen(kGrey, 2));
    p.drawRect(QRectF(10, 6, 40, 25));
    p.drawPolygon(QPolygonF{{10, 10}, {3, 13}, {3, 27}, {10, 27}});
    p.setPen(pen(kGrey, 1.3));
    for (qreal y : {17.0, 21.0, 25.0})
        p.drawLine(QPointF(4.5, y), QPointF(9, y));
    p.setPen(pen(kGrey, 2));
    p.drawLine(QPointF(52, 19), QPointF(60, 19));
    arrowHead(p, {61, 19}, 1, 3.5);
}

QImage productLine(const std::function<void(QPainter&)>& inside) {
    QImage image = blank(64, 36);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawCabinet(p);
    inside(p);
    return image;
}

// Direct-fired: the flame burns in the air stream itself.
void drawDirectFired(QPainter& p) { drawFlame(p, 30, 28, 9, 20, kRed); }

// Indirect-fired: the flame burns inside a heat exchanger, walled off from the air stream.
void drawIndirectFired(QPainter& p) {
    p.setPen(pen(kGrey, 2.2));
    p.drawRoundedRect(QRectF(18, 11, 18, 16), 2, 2);
    drawFlame(p, 27, 25, 5, 12, kRed);
    p.setPen(pen(kGrey, 1.5));
    for (qreal y : {12.5, 18.5, 24.5})
        p.drawLine(QPointF(39, y), QPointF(46, y));
    p.drawLine(QPointF(46, 12.5), QPointF(46, 24.5));
}

// Air turnover: the room's air goes round and round.
void drawAirTurnover(QPainter& p) {
    const QPointF centre(30, 18.5);
    const qreal radius = 8.5;
    p.setPen(pen(kRed, 2.6));
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 30 * 16, 120 * 16);
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 210 * 16, 120 * 16);
    // A head at the end of each arc, pointing on around the circle (counter-clockwise).
    auto at = [&](qreal r, qreal degrees) { return QLineF::fromPolar(r, degrees).translated(centre).p2(); };
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    for (qreal end : {150.0, 330.0})
        p.drawPolygon(QPolygonF{at(radius + 4.5, end), at(radius - 4.5, end), at(radius, end + 38)});
    p.setBrush(Qt::NoBrush);
}

// --- The start-up form's background, 507 x 336 ---------------------------------------------------------

QFont font(const char* family, int pixelSize, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    const QFontInfo info(f);
    if (info.family() != f.family())
        std::fprintf(stderr, "draw_pictures: font %s not found, drawn with %s\n", family,
                     qPrintable(info.family()));
    return f;
}

// Only the band above the agreement box (y 8 to 78) carries drawing: the box covers x 19..491, y 83..287
// and the two buttons sit at y 297..322. The picture is that band alone; below it the picture box shows its
// own white, and the fewer pixels cost the rep's first window less.
QImage splash() {
    QImage image = blank(507, 80, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QFont title = font("Liberation Sans", 44, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(title);
    p.setPen(kTitleRed);
    // The spacing also follows the last letter; the shift keeps the word itself centred.
    p.drawText(QRectF(2, 6, 507, 48), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("KORVANE"));

    p.setPen(QPen(kTitleRed, 1.5));
    p.drawLine(QPointF(120, 54.5), QPointF(387, 54.5));

    p.setFont(font("Liberation Sans", 16, false));
    p.setPen(kTitleGrey);
    p.drawText(QRectF(0, 58, 507, 20), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Make-Up Air Selection and Pricing"));
    return image;
}

// --- Arrangement buttons: horizontal units 160 x 95, upright units 104 x 150 ------------------------------

// Where the unit's air leaves it.
enum class Discharge { Horizontal, Bottom, Top, Left, Right };
// Where the unit's controls stand: at the left or right end of the drawing, or in the middle where the
// arrangement names no hand.
enum class ControlSide { Left, Right, Middle };

const QColor kBody(222, 222, 222);

// The air entering or leaving: a line with an open head at `to`.
void airArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.setPen(pen(colour, 3));
    p.drawLine(from, to);
    const QLineF back(to, from);
    for (qreal turn : {-35.0, 35.0}) {
        QLineF side = QLineF::fromPolar(7, back.angle() + turn).translated(to);
        p.drawLine(side);
    }
}

// The unit's cabinet with its control panel, a small dark box marked C.
void unitBox(QPainter& p, const QRectF& box, ControlSide side) {
    p.setPen(pen(kGrey, 2));
    p.setBrush(kBody);
    p.drawRect(box);
    p.setBrush(Qt::NoBrush);
    const QSizeF panel(13, 17);
    const qreal y = box.bottom() - panel.height() - 5;
    const qreal x = side == ControlSide::Left    ? box.left() + 5
                    : side == ControlSide::Right ? box.right() - 5 - panel.width()
                                                 : box.center().x() - panel.width() / 2;
    const QRectF panelRect(QPointF(x, y), panel);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    p.drawRect(panelRect);
    p.setBrush(Qt::NoBrush);
    QFont letter = font("Liberation Sans", 11, true);
    p.setFont(letter);
    p.setPen(Qt::white);
    p.drawText(panelRect, Qt::AlignCenter, QStringLiteral("C"));
}

void arrangementCode(QPainter& p, const QString& code) {
    p.setFont(font("Liberation Sans", 15, true));
    p.setPen(kRed);
    p.drawText(QRectF(6, 3, 60, 20), Qt::AlignLeft | Qt::AlignVCenter, code);
}

// A horizontal unit seen from the side: the air comes in at the left end and leaves at the right end,
// through the bottom or through the top.
QImage horizontalArrangement(const QString& code, Discharge discharge) {
    QImage image = blank(160, 95);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    arrangementCode(p, code);
    const QRectF box(36, 30, 90, 38);
    unitBox(p, box, ControlSide::Left);
    airArrow(p, QPointF(6, 49), QPointF(31, 49), kGrey);
    switch (discharge) {
    case Discharge::Horizontal:
        airArrow(p, QPointF(130, 49), QPointF(155, 49), kRed);
        break;
    case Discharge::Bottom:
        airArrow(p, QPointF(110, 72), QPointF(110, 92), kRed);
        break;
    default:
        airArrow(p, QPointF(110, 26), QPointF(110, 4), kRed);
        break;
    }
    return image;
}

// Which way the air goes through an upright unit.
enum class Flow { Up, Down };

// An upright unit. Blowing up, the air comes in at the bottom and leaves through the top or through one side
// near the top; blowing down, it comes in at the top and leaves through the bottom or through one side near
// the bottom.
QImage uprightArrangement(const QString& code, Discharge discharge, ControlSide side, Flow flow = Flow::Up) {
    QImage image = blank(104, 150);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    arrangementCode(p, code);
    const QRectF box(27, 34, 50, 92);
    unitBox(p, box, side);
    const bool up = flow == Flow::Up;
    if (up)
        airArrow(p, QPointF(52, 148), QPointF(52, 131), kGrey);
    else
        airArrow(p, QPointF(52, 6), QPointF(52, 29), kGrey);
    const qreal sideY = up ? 52 : 100;
    switch (discharge) {
    case Discharge::Left:
        airArrow(p, QPointF(23, sideY), QPointF(3, sideY), kRed);
        break;
    case Discharge::Right:
        airArrow(p, QPointF(81, sideY), QPointF(101, sideY), kRed);
        break;
    default:
        if (up)
            airArrow(p, QPointF(52, 30), QPointF(52, 8), kRed);
        else
            airArrow(p, QPointF(52, 130), QPointF(52, 148), kRed);
        break;
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "draw_pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    // In the order of the navigation bar's buttons: the index is the button's.
    const Drawing nav[] = {drawMenu,     drawBack,     drawForward, drawArrangement,  drawGauge,
                           drawAirflow,  drawControls, drawHousing, drawSupplemental, drawAvailable,
                           drawShipping, drawWeb,      drawExit};

    bool ok = true;
    for (int i = 0; i < 13; ++i) {
        ok = save(navFace(nav[i], kOnInk), folder, QStringLiteral("nav%1.png").arg(i)) && ok;
        // Only the buttons that move between screens are ever shown disabled.
        if (i >= 1 && i <= 10)
            ok = save(navFace(nav[i], kOffInk), folder, QStringLiteral("nav%1_off.png").arg(i)) && ok;
    }
    ok = save(productLine(drawDirectFired), folder, QStringLiteral("line_df.png")) && ok;
    ok = save(productLine(drawIndirectFired), folder, QStringLiteral("line_id.png")) && ok;
    ok = save(productLine(drawAirTurnover), folder, QStringLiteral("line_at.png")) && ok;
    ok = save(splash(), folder, QStringLiteral("splash.ppm")) && ok;
    const struct {
        const char* file;
        QImage image;
    } arrangements[] = {
        {"arrangement_hhl.png", horizontalArrangement(QStringLiteral("HHL"), Discharge::Horizontal)},
        {"arrangement_hbl.png", horizontalArrangement(QStringLiteral("HBL"), Discharge::Bottom)},
        {"arrangement_htl.png", horizontalArrangement(QStringLiteral("HTL"), Discharge::Top)},
        {"arrangement_vtl.png",
         uprightArrangement(QStringLiteral("VTL"), Discharge::Left, ControlSide::Left)},
        {"arrangement_vt.png", uprightArrangement(QStringLiteral("VT"), Discharge::Top, ControlSide::Middle)},
        {"arrangement_vtr.png",
         uprightArrangement(QStringLiteral("VTR"), Discharge::Right, ControlSide::Right)},
        {"arrangement_vb.png",
         uprightArrangement(QStringLiteral("VB"), Discharge::Bottom, ControlSide::Middle, Flow::Down)},
        {"arrangement_vbl.png",
         uprightArrangement(QStringLiteral("VBL"), Discharge::Left, ControlSide::Left, Flow::Down)},
        {"arrangement_vbr.png",
         uprightArrangement(QStringLiteral("VBR"), Discharge::Right, ControlSide::Right, Flow::Down)},
    };
    for (const auto& a : arrangements)
        ok = save(a.image, folder, QString::fromLatin1(a.file)) && ok;
    return ok ? 0 : 1;
}
