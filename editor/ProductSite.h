#pragma once

namespace vestrel {

// The product's web site: shown as the hint of the palette logos and in the
// About box, and opened in the browser when either is clicked.
inline constexpr char ProductSiteAddress[] = "https://vestrel.example.org/";

}  // namespace vestrel
