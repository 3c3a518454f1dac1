#pragma once
#include "platform/variant.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace korvane {

// What every page of the program's PDFs shares: the standard page header, the job information block of a
// worksheet's first page, and how a finished document is written and opened.

// The maker's street address printed in every page header: a setting (KORVANE_STREET_ADDRESS overrides
// the default), as the web address is.
std::string MakerStreetAddress();

// The header's address line: street, phone, fax and web address.
std::string MakerAddressLine();

// The header picture in the data folder.
std::filesystem::path PageHeaderPicture();

// The five items that open every worksheet page on the current page: the header picture, the rule under
// it, the version, the maker's address line and "Page " followed by pageNumber.
void DrawPageHeader(const std::string& pageNumber);

// The first three of those items, which every page of every document opens with: the header picture,
// the rule under it and the version.
void DrawPageHeaderTop();

// The fourth: the maker's address line under the rule.
void DrawMakerAddress();

// An address's last line: the city with the blanks around it trimmed, ", ", the state, two blanks and the
// ZIP code, the state and ZIP code exactly as typed.
std::string CityStateZip(std::string_view city, std::string_view state, std::string_view zip);

// A rep-profile value as the documents print it: a field without a value prints nothing.
std::string ProfileText(const Variant& value);

// The first page of a worksheet: the page header with "Page 1", then the rep, project and invoice blocks
// from the rep profile and the order-information screen. Draws on the current page, which must be the
// first page of a document just started.
void DrawJobInformation();

// Builds a program PDF with build(), then writes it to fileName in the program folder and opens it in the
// desktop's PDF viewer.
// - Any failure while building shows a critical message naming what is wrong; nothing is written, and the
//   program and the rep's job carry on.
// - A failure writing or opening the file (a viewer holding the earlier file, for one) shows the message
//   that a program PDF file is already open; the earlier file stays as it was, as the kit writes beside
//   it and renames the new file into place only once it is whole.
void MakeProgramPdf(const std::string& fileName, const std::function<void()>& build);

} // namespace korvane
