// Game Maker 6 and 7 project files, read for their names. The layout, from
// the format's public description: after the header come the game settings
// (the constants among them), then nine sections of resources, each a version,
// a count and for each resource an "exists" flag, the name, a version and the
// resource's fields as they are, pictures and sounds among them, each behind
// its length. Nothing says where a resource ends, so each one is walked field
// by field up to its end; a picture or a sound is passed over by its length,
// never read. Format 701 then has the included files and the extension
// packages by name; after them come the game information, the libraries'
// code, the room order and the resource tree.

#include "project/Gm6Project.h"

#include <array>

namespace vestrel {
namespace {

void SkipInts(Bytes& in, qsizetype n) { in.Skip(4 * n); }

// A picture in the form "10, then its length and bytes" or "-1" for none.
void SkipPicture(Bytes& in) {
  if (in.Int() != -1) in.SkipSized();
}

// The game settings, which hold the constants.
void ReadSettings(Bytes& in, GameProject& project) {
  const qint32 version = in.Int();  // 542 or 600 in Game Maker 6, 702 in 7
  if (version < 542 || version > 702) {
    in.Fail();
    return;
  }
  // From full screen to freezing when the window loses focus; Game Maker 7
  // adds two keys (F9 and the close button).
  SkipInts(in, (version >= 600 ? 20 : 19) + (version >= 702 ? 2 : 0));
  if (in.Int() == 2) {  // the loading bar's own back and front pictures
    SkipPicture(in);
    SkipPicture(in);
  }
  if (in.Int() != 0) SkipPicture(in);  // an own picture while loading
  SkipInts(in, 3);                     // its transparency, alpha and scaling
  in.SkipSized();                      // the icon
  SkipInts(in, 4);                     // what to do with errors
  in.SkipSized();                      // the author
  if (version >= 702)
    in.SkipSized();  // the version, as text
  else
    in.Int();      // the version
  in.Skip(8);      // when the settings last changed
  in.SkipSized();  // the information
  for (qint32 i = 0, n = in.Count(8); i < n && in.Ok(); ++i) {
    GameConstant constant;
    constant.name = in.String();
    constant.value = in.String();
    project.constants.push_back(std::move(constant));
  }
  if (version >= 702) {
    SkipInts(in, 4);                             // major, minor, release and build
    for (int i = 0; i < 4; ++i) in.SkipSized();  // company, product, copyright, description
  } else {
    for (qint32 i = 0, n = in.Count(4); i < n && in.Ok(); ++i) in.SkipSized();  // included files
    SkipInts(in, 3);  // where they go, overwriting, removing
  }
}

// A list of actions, as objects' events and time lines' moments hold them.
void SkipActions(Bytes& in) {
  in.Int();  // the version
  for (qint32 i = 0, n = in.Count(4); i < n && in.Ok(); ++i) {
    SkipInts(in, 8);  // version, library, id, kind, relative, question, applies, type
    in.SkipSized();   // the function's name
    in.SkipSized();   // the code
    in.Int();         // how many arguments it uses
    in.Skip(qsizetype(in.Count(4)) * 4);  // the arguments' kinds
    SkipInts(in, 2);                      // applies to, relative
    for (qint32 a = 0, arguments = in.Count(4); a < arguments && in.Ok(); ++a) in.SkipSized();
    in.Int();  // "not"
  }
}

void SkipSound(Bytes& in, qint32 version) {
  if (version == 440) {
    const qint32 kind = in.Int();
    in.SkipSized();  // the file type
    if (kind != -1) in.SkipSized();
    SkipInts(in, 3);
  } else if (version == 600) {
    in.Int();        // the kind
    in.SkipSized();  // the file type
    in.SkipSized();  // the file's name
    if (in.Int() != 0) in.SkipSized();
    in.Int();     // the effects
    in.Skip(16);  // volume and pan
    in.Int();     // preload
  } else {
    in.Fail();
  }
}

void SkipSprite(Bytes& in, qint32 version) {
  if (version != 400 && version != 542) return in.Fail();
  SkipInts(in, 7);  // size, bounding box, transparency
  SkipInts(in, version == 542 ? 2 : 0);
  SkipInts(in, 2);  // bounding box kind, precise collisions
  SkipInts(in, version == 400 ? 2 : 0);
  SkipInts(in, 2);  // the origin
  for (qint32 i = 0, n = in.Count(4); i < n && in.Ok(); ++i) SkipPicture(in);
}

void SkipBackground(Bytes& in, qint32 version) {
  if (version != 400 && version != 543) return in.Fail();
  SkipInts(in, 3);  // size, transparency
  SkipInts(in, version == 400 ? 2 : 9);
  if (in.Int() != 0) SkipPicture(in);
}

void SkipPath(Bytes& in, qint32 version) {
  if (version != 530) return in.Fail();
  SkipInts(in, 6);
  in.Skip(qsizetype(in.Count(24)) * 24);  // the points, three doubles each
}

void SkipFont(Bytes& in, qint32 version) {
  if (version != 540) return in.Fail();
  in.SkipSized();  // the typeface
  SkipInts(in, 5);
}

void SkipTimeLine(Bytes& in, qint32 version) {
  if (version != 500) return in.Fail();
  for (qint32 i = 0, n = in.Count(8); i < n && in.Ok(); ++i) {
    in.Int();  // the moment
    SkipActions(in);
  }
}

void SkipObject(Bytes& in, qint32 version) {
  if (version != 430) return in.Fail();
  SkipInts(in, 7);  // sprite, solid, visible, depth, persistent, parent, mask
  // The last kind of event: each kind's events follow, each a number and
  // its actions, the kind closed by -1.
  const qint32 last_kind = in.Int();
  if (last_kind < 0 || last_kind > 63) return in.Fail();
  for (qint32 kind = 0; kind <= last_kind && in.Ok(); ++kind) {
    while (in.Ok() && in.Int() != -1) SkipActions(in);
  }
}

void SkipRoom(Bytes& in, qint32 version) {
  if (version != 520 && version != 541) return in.Fail();
  in.SkipSized();                         // the caption
  SkipInts(in, 9);                        // size, snap, grid, speed, persistence, colour
  in.SkipSized();                         // the creation code
  in.Skip(qsizetype(in.Count(40)) * 40);  // backgrounds
  in.Int();                               // views enabled
  const qsizetype view = 4 * (version == 520 ? 12 : 14);
  in.Skip(qsizetype(in.Count(view)) * view);
  for (qint32 i = 0, n = in.Count(24); i < n && in.Ok(); ++i) {
    SkipInts(in, 4);  // place, object, id
    in.SkipSized();   // the creation code
    in.Int();         // locked
  }
  in.Skip(qsizetype(in.Count(40)) * 40);            // tiles
  SkipInts(in, 11 + (version == 520 ? 6 : 0) + 3);  // the room editor's state
}

void SkipResource(Bytes& in, ResourceKind kind, qint32 version) {
  switch (kind) {
    case ResourceKind::Sound:
      return SkipSound(in, version);
    case ResourceKind::Sprite:
      return SkipSprite(in, version);
    case ResourceKind::Background:
      return SkipBackground(in, version);
    case ResourceKind::Path:
      return SkipPath(in, version);
    case ResourceKind::Font:
      return SkipFont(in, version);
    case ResourceKind::TimeLine:
      return SkipTimeLine(in, version);
    case ResourceKind::Object:
      return SkipObject(in, version);
    case ResourceKind::Room:
      return SkipRoom(in, version);
    default:
      return in.Fail();
  }
}

}  // namespace

bool ReadGm6Names(Bytes& in, qint32 version, GameProject& project) {
  in.Int();     // the game's id
  in.Skip(16);  // its DirectPlay GUID
  ReadSettings(in, project);
  for (const ResourceKind kind : kSections) {
    // The fonts' place held data files before Game Maker 5.4.
    if (in.Int() != 540 && kind == ResourceKind::Font) in.Fail();
    for (qint32 i = 0, n = in.Count(4); i < n && in.Ok(); ++i) {
      if (in.Int() == 0) continue;  // a deleted resource keeps its place
      const QString name = in.String();
      const qint32 resource_version = in.Int();
      if (kind == ResourceKind::Script) {
        if (resource_version != 400) in.Fail();
        GameScript script{name, in.String(), QString()};
        if (in.Ok()) project.scripts.push_back(std::move(script));
      } else {
        SkipResource(in, kind, resource_version);
      }
      if (in.Ok()) project.resources.push_back({name, kind});
    }
  }
  in.Int();  // the last instance's id
  in.Int();  // the last tile's id
  if (version < 701) return in.Ok();
  in.Int();  // the included files' version
  for (qint32 i = 0, n = in.Count(4); i < n && in.Ok(); ++i) {
    in.Int();                           // the version
    in.SkipSized();                     // the file's name
    in.SkipSized();                     // its path
    SkipInts(in, 2);                    // whether an original is chosen, its size
    if (in.Int() != 0) in.SkipSized();  // the file kept in the project
    in.Int();                           // where it is exported
    in.SkipSized();                     // the folder
    SkipInts(in, 3);                    // overwriting, freeing, removing
  }
  in.Int();  // the packages' version
  for (qint32 i = 0, n = in.Count(4); i < n && in.Ok(); ++i) project.extensions << in.String();
  return in.Ok();
}

void SkipGm6ToTree(Bytes& in) {
  const qint32 information = in.Int();
  SkipInts(in, 2);  // the colour, mimicking the game's window
  if (information >= 600) {
    in.SkipSized();   // the caption
    SkipInts(in, 8);  // the window's place, size and manners
  }
  in.SkipSized();  // the text
  in.Int();        // the libraries' version
  for (qint32 i = 0, n = in.Count(4); i < n && in.Ok(); ++i) in.SkipSized();
  in.Int();  // the room order's version
  in.Skip(qsizetype(in.Count(4)) * 4);
}

}  // namespace vestrel
