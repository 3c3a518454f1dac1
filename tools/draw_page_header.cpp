// draw_page_header: draws the picture that heads every page of the program's PDFs ("KORVANE page
// header.jpg" in the data folder) and writes it as a JPEG file.
//
// It is not part of the CMake build; the JPEG file it writes is kept in data/. To change the picture, edit
// its drawing here, then rebuild and rerun from the repository root:
//
//   QT6GUI="$(pkg-config --cflags --libs Qt6Gui)"
//   g++ -std=c++20 -fPIC tools/draw_page_header.cpp $QT6GUI -o /tmp/draw_page_header
//   QT_QPA_PLATFORM=offscreen /tmp/draw_page_header "data/KORVANE page header.jpg"
//
// The documents place the picture at its natural size 20 points above the top of the content area, and the
// rule under the header runs 50 points below that top: the picture has 54 points of height and leaves the
// page label (at 420 points) free. It is drawn at 300 dots per inch and says so in the file, so it prints at
// 396 x 54 points and stays sharp.
#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

constexpr int Dpi = 300;
constexpr int Width = 1650; // 396 points
constexpr int Height = 225; // 54 points

const QColor kRed(178, 31, 23);
const QColor kGrey(80, 80, 80);

QFont font(const char* family, int pixelSize, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    const QFontInfo info(f);
    if (info.family() != f.family())
        std::fprintf(stderr, "draw_page_header: font %s not found, drawn with %s\n", family,
                     qPrintable(info.family()));
    return f;
}

// A flame standing on (cx, base), leaning to its tip.
QPainterPath flame(qreal cx, qreal base, qreal w, qreal h) {
    QPainterPath path;
    path.moveTo(cx + 0.1 * w, base - h);
    path.cubicTo(cx + 0.25 * w, base - 0.6 * h, cx + w, base - 0.55 * h, cx + 0.85 * w, base - 0.2 * h);
    path.cubicTo(cx + 0.7 * w, base + 0.04 * h, cx - 0.7 * w, base + 0.04 * h, cx - 0.85 * w, base - 0.2 * h);
    path.cubicTo(cx - w, base - 0.5 * h, cx - 0.2 * w, base - 0.65 * h, cx + 0.1 * w, base - h);
    path.closeSubpath();
    return path;
}

QImage header() {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = static_cast<int>(Dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The mark: a white flame in a red rounded square.
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRoundedRect(QRectF(8, 20, 185, 185), 28, 28);
    p.setBrush(Qt::white);
    p.drawPath(flame(100, 180, 52, 140));
    p.setBrush(kRed);
    p.drawPath(flame(100, 172, 22, 62));

    // The name, the rule under it and what the maker builds.
    QFont title = font("Liberation Sans", 132, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(title);
    p.setPen(kRed);
    p.drawText(QRectF(228, 4, 900, 150), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KORVANE"));

    p.setPen(QPen(kRed, 5));
    p.drawLine(QPointF(232, 160), QPointF(Width - 12, 160));

    p.setFont(font("Liberation Sans", 42, false));
    p.setPen(kGrey);
    p.drawText(QRectF(234, 166, 1000, 52), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Make-Up Air Systems"));
    p.drawText(QRectF(700, 166, Width - 712, 52), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Direct-Fired  \u00b7  Indirect-Fired  \u00b7  Air Turnover"));
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_page_header OUTPUT-FILE\n");
        return 2;
    }
    // Written through a save file so a failed run never leaves a half-written picture in the data folder.
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(92);
    if (!file.open(QIODevice::WriteOnly) || !writer.write(header()) || !file.commit()) {
        std::fprintf(stderr, "draw_page_header: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
