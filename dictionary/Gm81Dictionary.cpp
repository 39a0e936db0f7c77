// The GML dictionary of Game Maker 8.1, written as what it does differently
// from the Game Maker 7 one in FunctionDictionary.cpp: everything Game Maker 8
// kept is taken from there, so the two cannot drift apart, and what it changed
// is all in this one list. The entries use the same notation:
//   name(a,b)         a function and the names of its parameters; a trailing
//                     "..." stands for any number of further arguments
//   name([a])         a parameter in square brackets may be left out; only
//                     the last parameters of a list are written so
//   name()            a function without parameters
//   name              a built-in variable
//   name*             a read-only built-in variable (the star is not typed)
//   name#             a built-in constant (the hash is not typed)
//   name[0..7]        an array and its index range, a few written [0...7] as
//                     the manual writes them; a star after the bracket marks
//                     it read-only
//
// Game Maker 8 dropped the sprite and background properties that went away
// with the new image handling (precise, transparent, smooth, preload, the
// bounding box setters) and the 3D sound listener with its factors; the
// functions that load or grab images take removeback and smooth instead. What
// it adds comes from the 8.x manual: random ranges and seeds, the splash
// screen functions, saving and loading of sprites, backgrounds and data
// structures, collision masks, include files and a few variables and
// constants.
//
// The differences are kept letter by letter as a walk down the Game Maker 7
// table, in its order:
//   Remove(e)         e is not in Game Maker 8.1
//   Change(e, f)      f stands where e stood
//   After(e)          e is kept as it is; what is added next follows it
//   Add(f)            f is new and goes where the walk stands: after what the
//                     step before kept, changed or added, in the place of what
//                     it removed, or at the top when no step came before
// Every entry a step names must stand further down the Game Maker 7 table
// than the one before it. The entries no step names are kept, in their order.
// Each table's capacity is the length of its longest entry.
//
// Nothing here runs at start-up: the tables are made at their first use.

#include "dictionary/Gm81Dictionary.h"

#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace vestrel {
namespace {

enum class Step : unsigned char { kRemove, kChange, kAfter, kAdd };

struct Edit {
  Step step;
  std::string_view entry;        // named in the Game Maker 7 table, or added
  std::string_view replacement;  // what a change puts in the entry's place
};

constexpr Edit Remove(std::string_view entry) { return {Step::kRemove, entry, {}}; }
constexpr Edit Change(std::string_view entry, std::string_view replacement) {
  return {Step::kChange, entry, replacement};
}
constexpr Edit After(std::string_view entry) { return {Step::kAfter, entry, {}}; }
constexpr Edit Add(std::string_view entry) { return {Step::kAdd, entry, {}}; }

// One step per line, long ones unbroken, so the data reads like a list.
// clang-format off

constexpr Edit kBEdits[] = {
    // Backgrounds lose their own transparency, smoothing and preloading.
    Remove("background_get_transparent(ind)"),
    Remove("background_get_smooth(ind)"),
    Remove("background_get_preload(ind)"),
    Change("background_assign(ind,source)", "background_assign(ind,back)"),
    Change("background_add(fname,transparent,smooth,preload)", "background_add(fname,removeback,smooth)"),
    Change("background_replace(ind,fname,transparent,smooth,preload)", "background_replace(ind,fname,removeback,smooth)"),
    Add("background_add_background(fname)"),
    Add("background_replace_background(ind,fname)"),
    Change("background_create_color(w,h,col,preload)", "background_create_color(w,h,col)"),
    Change("background_create_gradient(w,h,col1,col2,kind,preload)", "background_create_gradient(w,h,col1,col2,kind)"),
    Change("background_create_from_screen(x,y,w,h,transparent,smooth,preload)", "background_create_from_screen(x,y,w,h,removeback,smooth)"),
    Change("background_create_from_surface(id,x,y,w,h,transparent,smooth,preload)", "background_create_from_surface(id,x,y,w,h,removeback,smooth)"),
    After("background_set_alpha_from_background(ind,back)"),
    Add("background_save(ind,fname)"),
};

constexpr Edit kCEdits[] = {
    After("caption_health"),
    Add("cursor_sprite"),
    After("c_olive#"),
    Add("c_orange#"),
    // The manual's spelling; Game Maker 7's cr_arrrow (a third r) stays, as
    // Game Maker 8 accepts both.
    After("cr_none#"),
    Add("cr_arrow#"),
};

constexpr Edit kDEdits[] = {
    After("distance_to_object(obj)"),
    Add("debug_mode*"),
    After("draw_line(x1,y1,x2,y2)"),
    Add("draw_line_width(x1,y1,x2,y2,w)"),
    After("draw_ellipse(x1,y1,x2,y2,outline)"),
    Add("draw_set_circle_precision(precision)"),
    After("draw_line_color(x1,y1,x2,y2,col1,col2)"),
    Add("draw_line_width_color(x1,y1,x2,y2,w,col1,col2)"),
    // The antialiasing level, optional.
    Change("display_reset()", "display_reset([aa])"),
    After("directory_create(dname)"),
    Add("discard_include_file(fname)"),
    Add("disk_free([drive])"),
    Add("disk_size([drive])"),
    // Every data structure can be copied, written to a string and read back.
    After("ds_stack_clear(id)"),
    Add("ds_stack_copy(id,source)"),
    After("ds_stack_top(id)"),
    Add("ds_stack_write(id)"),
    Add("ds_stack_read(id,str)"),
    After("ds_queue_clear(id)"),
    Add("ds_queue_copy(id,source)"),
    After("ds_queue_tail(id)"),
    Add("ds_queue_write(id)"),
    Add("ds_queue_read(id,str)"),
    After("ds_list_clear(id)"),
    Add("ds_list_copy(id,source)"),
    After("ds_list_sort(id,ascending)"),
    Add("ds_list_shuffle(id)"),
    Add("ds_list_write(id)"),
    Add("ds_list_read(id,str)"),
    After("ds_map_clear(id)"),
    Add("ds_map_copy(id,source)"),
    After("ds_map_find_last(id)"),
    Add("ds_map_write(id)"),
    Add("ds_map_read(id,str)"),
    After("ds_priority_clear(id)"),
    Add("ds_priority_copy(id,source)"),
    After("ds_priority_find_max(id)"),
    Add("ds_priority_write(id)"),
    Add("ds_priority_read(id,str)"),
    After("ds_grid_destroy(id)"),
    Add("ds_grid_copy(id,source)"),
    After("ds_grid_multiply_disk(id,xm,ym,r,val)"),
    Add("ds_grid_set_grid_region(id,source,x1,y1,x2,y2,xpos,ypos)"),
    Add("ds_grid_add_grid_region(id,source,x1,y1,x2,y2,xpos,ypos)"),
    Add("ds_grid_multiply_grid_region(id,source,x1,y1,x2,y2,xpos,ypos)"),
    After("ds_grid_value_disk_y(id,xm,ym,r,val)"),
    Add("ds_grid_shuffle(id)"),
    Add("ds_grid_write(id)"),
    Add("ds_grid_read(id,str)"),
    After("d3d_set_hidden(enable)"),
    Add("d3d_set_zwriteenable(enable)"),
    After("d3d_set_culling(cull)"),
    Add("d3d_light_define_ambient(col)"),
};

constexpr Edit kEEdits[] = {
    After("ev_keyrelease#"),
    Add("ev_trigger#"),
    After("ev_no_more_health#"),
    Add("ev_close_button#"),
    After("execute_file(fname,...)"),
    Add("export_include_file(fname)"),
    Add("export_include_file_location(fname,location)"),
};

constexpr Edit kFEdits[] = {
    After("file_text_eof(file)"),
    Add("file_text_eoln(file)"),
};

constexpr Edit kGEdits[] = {
    // Saving now comes before loading, and both name their file "string".
    Remove("game_load(filename)"),
    Change("game_save(filename)", "game_save(string)"),
    Add("game_load(string)"),
    After("gamemaker_registered*"),
    Add("gamemaker_pro*"),
    Add("gamemaker_version*"),
};

constexpr Edit kIEdits[] = {
    Add("irandom(x)"),
    Add("irandom_range(x1,x2)"),
};

constexpr Edit kMEdits[] = {
    After("mouse_check_button_released(button)"),
    Add("mouse_wheel_up()"),
    Add("mouse_wheel_down()"),
    Change("message_button(sprite)", "message_button(spr)"),
};

constexpr Edit kPEdits[] = {
    After("path_shift(ind,xshift,yshift)"),
    Add("program_directory*"),
    After("pt_shape_smoke#"),
    Add("pt_shape_snow#"),
    After("ps_distr_gaussian#"),
    Add("ps_distr_invgaussian#"),
};

constexpr Edit kREdits[] = {
    After("random(x)"),
    Add("random_range(x1,x2)"),
    Add("random_set_seed(seed)"),
    Add("random_get_seed()"),
    Add("randomize()"),
    Change("room_first", "room_first*"),
    Change("room_last", "room_last*"),
    // The size, caption and persistence move below the room functions; the
    // size becomes read-only.
    Remove("room_width"),
    Remove("room_height"),
    Remove("room_caption"),
    Remove("room_persistent"),
    After("room_next(numb)"),
    Add("room_width*"),
    Add("room_height*"),
    Add("room_caption"),
    Add("room_persistent"),
};

constexpr Edit kSEdits[] = {
    After("set_program_priority(priority)"),
    Add("set_application_title(title)"),
    // The 3D sound listener and its factors give way to the splash screens.
    Remove("sound_3d_set_distance_factor(snd,factor)"),
    Remove("sound_3d_set_rolloff_factor(snd,factor)"),
    Remove("sound_3d_set_doppler_factor(snd,factor)"),
    Remove("sound_3d_set_listener_position(snd,x,y,z)"),
    Remove("sound_3d_set_listener_velocity(snd,x,y,z)"),
    Remove("sound_3d_set_listener_orientation(snd,xf,yf,zf,xt,yt,zt)"),
    Add("splash_show_video(fname,loop)"),
    Add("splash_show_text(fname,delay)"),
    Add("splash_show_image(fname,delay)"),
    Add("splash_show_web(url,delay)"),
    Add("splash_set_main(main)"),
    Add("splash_set_scale(scale)"),
    Add("splash_set_cursor(vis)"),
    Add("splash_set_color(col)"),
    Add("splash_set_caption(cap)"),
    Add("splash_set_fullscreen(full)"),
    Add("splash_set_border(border)"),
    Add("splash_set_size(w,h)"),
    Add("splash_set_position(x,y)"),
    Add("splash_set_adapt(adapt)"),
    Add("splash_set_top(top)"),
    Add("splash_set_interrupt(interrupt)"),
    Add("splash_set_stop_key(stop)"),
    Add("splash_set_stop_mouse(stop)"),
    Add("splash_set_close_button(show)"),
    // Sprites lose their own transparency, smoothing, preloading and bounding
    // box settings; collision masks take their place.
    Remove("sprite_get_transparent(ind)"),
    Remove("sprite_get_smooth(ind)"),
    Remove("sprite_get_preload(ind)"),
    Remove("sprite_get_bbox_mode(ind)"),
    Remove("sprite_get_precise(ind)"),
    Remove("sprite_set_bbox_mode(ind,mode)"),
    Remove("sprite_set_bbox(ind,left,top,right,bottom)"),
    Remove("sprite_set_precise(ind,mode)"),
    Change("sprite_assign(ind,source)", "sprite_assign(ind,spr)"),
    Change("sprite_add(fname,imgnumb,precise,transparent,smooth,preload,xorig,yorig)", "sprite_add(fname,imgnumb,removeback,smooth,xorig,yorig)"),
    Change("sprite_replace(ind,fname,imgnumb,precise,transparent,smooth,preload,xorig,yorig)", "sprite_replace(ind,fname,imgnumb,removeback,smooth,xorig,yorig)"),
    Add("sprite_add_sprite(fname)"),
    Add("sprite_replace_sprite(ind,fname)"),
    Change("sprite_create_from_screen(x,y,w,h,precise,transparent,smooth,preload,xorig,yorig)", "sprite_create_from_screen(x,y,w,h,removeback,smooth,xorig,yorig)"),
    Change("sprite_add_from_screen(ind,x,y,w,h)", "sprite_add_from_screen(ind,x,y,w,h,removeback,smooth)"),
    Change("sprite_create_from_surface(id,x,y,w,h,precise,transparent,smooth,preload,xorig,yorig)", "sprite_create_from_surface(id,x,y,w,h,removeback,smooth,xorig,yorig)"),
    Change("sprite_add_from_surface(ind,id,x,y,w,h)", "sprite_add_from_surface(ind,id,x,y,w,h,removeback,smooth)"),
    After("sprite_set_alpha_from_sprite(ind,spr)"),
    Add("sprite_collision_mask(ind,sepmasks,bboxmode,bbleft,bbright,bbtop,bbbottom,kind,tolerance)"),
    Add("sprite_save(ind,subimg,fname)"),
    Add("sprite_save_strip(ind,fname)"),
};

constexpr Edit kTEdits[] = {
    After("timeline_speed"),
    Add("timeline_running"),
    Add("timeline_loop"),
    After("transition_kind"),
    Add("transition_steps"),
    After("timeline_delete(ind)"),
    Add("timeline_clear(ind)"),
};

// The letters whose tables Game Maker 8.1 changes; the others are Game
// Maker 7's as they are.
struct LetterEdits {
  char letter;
  std::span<const Edit> edits;
};

constexpr LetterEdits kEdits[] = {
    {'b', kBEdits}, {'c', kCEdits}, {'d', kDEdits}, {'e', kEEdits}, {'f', kFEdits},
    {'g', kGEdits}, {'i', kIEdits}, {'m', kMEdits}, {'p', kPEdits}, {'r', kREdits},
    {'s', kSEdits}, {'t', kTEdits},
};
// clang-format on

std::span<const Edit> EditsOf(char letter) {
  for (const LetterEdits& letter_edits : kEdits) {
    if (letter_edits.letter == letter) return letter_edits.edits;
  }
  return {};
}

// The Game Maker 7 table `gm7` of `letter` with `edits` applied. A step that
// names an entry the walk cannot find is a fault of the list above; it stops
// the program with that entry rather than give a wrong table.
std::vector<std::string_view> Apply(char letter, std::span<const std::string_view> gm7,
                                    std::span<const Edit> edits) {
  std::vector<std::string_view> entries;
  entries.reserve(gm7.size() + edits.size());
  std::size_t next = 0;  // the first Game Maker 7 entry not yet walked past
  // Keeps the entries before `entry` and steps past it.
  const auto walk_to = [&](std::string_view entry) {
    const auto found = std::find(gm7.begin() + static_cast<std::ptrdiff_t>(next), gm7.end(), entry);
    if (found == gm7.end()) {
      qFatal(
          "Game Maker 8.1 dictionary, letter %c: \"%.*s\" is not further down the Game Maker 7 "
          "table",
          letter, static_cast<int>(entry.size()), entry.data());
    }
    entries.insert(entries.end(), gm7.begin() + static_cast<std::ptrdiff_t>(next), found);
    next = static_cast<std::size_t>(found - gm7.begin()) + 1;
  };
  for (const Edit& edit : edits) {
    switch (edit.step) {
      case Step::kRemove:
        walk_to(edit.entry);
        break;
      case Step::kChange:
        walk_to(edit.entry);
        entries.push_back(edit.replacement);
        break;
      case Step::kAfter:
        walk_to(edit.entry);
        entries.push_back(edit.entry);
        break;
      case Step::kAdd:
        entries.push_back(edit.entry);
        break;
    }
  }
  entries.insert(entries.end(), gm7.begin() + static_cast<std::ptrdiff_t>(next), gm7.end());
  return entries;
}

class Gm81Tables {
 public:
  Gm81Tables() {
    const std::span<const DictionaryTable> gm7 = DictionaryTables(GameMakerVersion::Gm7);
    entries_.reserve(gm7.size());
    tables_.reserve(gm7.size());
    for (const DictionaryTable& table : gm7) {
      entries_.push_back(Apply(table.letter, table.entries, EditsOf(table.letter)));
      const std::vector<std::string_view>& entries = entries_.back();
      std::size_t longest = 0;
      for (const std::string_view entry : entries) longest = std::max(longest, entry.size());
      tables_.push_back({table.letter, static_cast<int>(longest), entries});
    }
  }

  std::span<const DictionaryTable> Tables() const { return tables_; }

 private:
  // Each letter's entries; the spans in tables_ point into them.
  std::vector<std::vector<std::string_view>> entries_;
  std::vector<DictionaryTable> tables_;
};

}  // namespace

std::span<const DictionaryTable> Gm81DictionaryTables() {
  static const Gm81Tables tables;
  return tables.Tables();
}

}  // namespace vestrel
