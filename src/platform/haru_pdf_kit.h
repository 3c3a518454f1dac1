#pragma once
#include "platform/pdf_kit.h"

namespace korvane {

// The PDF kit over libharu: the standard fonts in the Windows-1252 code page (WinAnsiEncoding), not
// embedded; JPEG and PNG pictures; files written beside their destination and renamed into place.
// Every failure libharu reports becomes a RuntimeFailure naming the call that failed.
class HaruPdfKit : public PdfKit {
public:
    std::unique_ptr<PdfDocument> NewDocument() override;
};

} // namespace korvane
