/*
 * Keeps the one kit pointer that decides whether documents draw with libharu or a substitute.
 */
#include "platform/pdf_kit.h"

#include "platform/haru_pdf_kit.h"

namespace korvane {

namespace {
PdfKit* installedKit = nullptr;
} // namespace

PdfKit& pdfKit() {
    static HaruPdfKit haru;
    return installedKit != nullptr ? *installedKit : haru;
}

void setPdfKit(PdfKit* kit) { installedKit = kit; }

} // namespace korvane
