#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>
#include <vector>

namespace vestrel {

// The artwork as PNG files rendered from its SVG at build time
// (tools/render_pictures.cpp), at the pixel sizes the program shows each
// picture at on screens of the usual scales: ":/<path>@<w>x<h>.png", listed in
// ":/art-index.txt". A build without Qt SVG draws from nothing else; one with
// it draws from them where the size matches, and from the SVG elsewhere.
struct RenderedPicture {
  QSizeF view;               // the SVG's own size
  std::vector<QSize> sizes;  // the sizes it was rendered at, in pixels
};

// `path` (":/icons/...svg") as rendered at build time, or null when it was not.
const RenderedPicture* RenderedArt(const QString& path);

// The file of `path` rendered at `pixels`; it exists when RenderedArt lists the size.
QString RenderedFile(const QString& path, const QSize& pixels);

// The file of `path` rendered at exactly `pixels`, or an empty string.
QString RenderedFileAt(const QString& path, const QSize& pixels);

}  // namespace vestrel
