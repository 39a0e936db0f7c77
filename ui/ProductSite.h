#pragma once

namespace vestrel {

// The product's web site: shown as the hint of the palette logos and in the
// About box, and opened in the browser when either is clicked.
inline constexpr char ProductSiteAddress[] = "https://vestrel.example.org/";

#ifndef VESTREL_VERSION
#define VESTREL_VERSION "0"
#endif

// The one version text of the program: window title, About box, message
// boxes and --version all show it.
inline constexpr char ProgramVersion[] = "v" VESTREL_VERSION;

// The program's own title: the application's name for the desktop and the
// title of its message boxes.
inline constexpr char ApplicationTitle[] = "\"Vestrel\" v" VESTREL_VERSION;

}  // namespace vestrel
