// Dialog templates as data: a dialog's caption, size, font and controls in template order.
#pragma once

#include <span>

// Rectangles and sizes are in dialog units, as in a resource script.
struct DlgRect {
  int x;
  int y;
  int cx;
  int cy;
};

enum class ControlKind {
  PushButton,
  DefPushButton,
  Edit,  // a read-only edit is an Edit with kReadOnly
  Static,
  GroupBox,
  RadioButton,  // automatic radio button
  ListBox,
  Icon,  // text names the icon resource, e.g. "128"
};

// Control styles; combine with |.
enum ControlStyle : unsigned {
  kNoStyle = 0,
  kGroup = 1u << 0,        // starts a group (ends the previous radio group)
  kTabStop = 1u << 1,      // takes the focus by Tab
  kAutoHScroll = 1u << 2,  // edit scrolls horizontally while typing
  kBorder = 1u << 3,
  kVScroll = 1u << 4,    // vertical scroll bar
  kNotify = 1u << 5,     // list box notifies selection changes
  kNoSort = 1u << 6,     // list box keeps insertion order
  kReadOnly = 1u << 7,   // edit shows text but takes no typing
  kCenter = 1u << 8,     // static text centred (and wrapped over its lines)
  kNoPrefix = 1u << 9,   // static text shows '&' literally
  kDisabled = 1u << 10,  // created disabled
};

inline constexpr int IDC_STATIC = -1;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

struct ControlTemplate {
  ControlKind kind;
  int id;            // IDC_STATIC for a control without an identifier of its own
  const char* text;  // UTF-8
  DlgRect rect;
  unsigned styles;
};

struct DialogTemplate {
  int id;
  const char* caption;  // UTF-8
  int cx;               // size in dialog units
  int cy;
  const char* fontName;
  int pointSize;
  std::span<const ControlTemplate> controls;  // template order, which is also the tab order
};
