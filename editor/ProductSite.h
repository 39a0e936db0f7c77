#pragma once

namespace vestrel {

// The product's web site: shown as the hint of the palette logos and in the
// About box, and opened in the browser when either is clicked.
inline constexpr char ProductSiteAddress[] = "https://vestrel.example.org/";

// The program's own title: the application's name for the desktop and the
// title of its message boxes.
inline constexpr char ApplicationTitle[] = "\"Vestrel\" v1.0";

}  // namespace vestrel
