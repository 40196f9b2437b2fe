// What a template's control order and rectangles say beyond each control: its radio groups,
// its default button and the label of each field.
#include "platform/gui/template_structure.h"

#include <string_view>

namespace {

bool StartsGroup(const ControlTemplate& control) { return (control.styles & kGroup) != 0; }

bool SharesRow(const DlgRect& a, const DlgRect& b) { return a.y < b.y + b.cy && b.y < a.y + a.cy; }

bool Contains(const DlgRect& outer, const DlgRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
         inner.y + inner.cy <= outer.y + outer.cy;
}

// The smallest group box around the rectangle.
int FrameAround(std::span<const ControlTemplate> controls, const DlgRect& field) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
    const ControlTemplate& c = controls[i];
    if (c.kind != ControlKind::GroupBox || !Contains(c.rect, field)) continue;
    if (best < 0 || c.rect.cx * c.rect.cy < controls[best].rect.cx * controls[best].rect.cy) {
      best = i;
    }
  }
  return best;
}

// The nearest static text whose right edge lies at or before the field's left edge, within the
// field's own group box: a text of the next group on the same row names another field.
int LabelLeftOf(std::span<const ControlTemplate> controls, const DlgRect& field) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
    const ControlTemplate& c = controls[i];
    if (c.kind != ControlKind::Static || !SharesRow(c.rect, field)) continue;
    if (FrameAround(controls, c.rect) != FrameAround(controls, field)) continue;
    const int right = c.rect.x + c.rect.cx;
    if (right > field.x) continue;
    if (best < 0 || right > controls[best].rect.x + controls[best].rect.cx) best = i;
  }
  return best;
}

std::string SpokenText(const char* text) {
  std::string spoken;
  for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
    if (*p == '&' && p[1] == '&') {
      spoken += *++p;  // "&&" stands for one '&'
    } else if (*p != '&') {
      spoken += *p;
    }
  }
  for (std::string_view colon : {":", "："}) {
    if (std::string_view(spoken).ends_with(colon)) spoken.resize(spoken.size() - colon.size());
  }
  return spoken;
}

}  // namespace

std::vector<std::vector<int>> RadioGroupsOf(std::span<const ControlTemplate> controls) {
  std::vector<std::vector<int>> groups;
  bool open = false;
  for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
    const ControlTemplate& c = controls[i];
    if (c.kind == ControlKind::RadioButton) {
      if (StartsGroup(c) || !open) groups.emplace_back();
      groups.back().push_back(i);
      open = true;
    } else if (StartsGroup(c)) {
      open = false;
    }
  }
  return groups;
}

int DefaultButtonIndex(std::span<const ControlTemplate> controls) {
  int index = -1;
  for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
    if (controls[i].kind == ControlKind::DefPushButton) index = i;
  }
  return index;
}

std::string AccessibleNameOf(std::span<const ControlTemplate> controls, int index) {
  const ControlTemplate& control = controls[index];
  switch (control.kind) {
    case ControlKind::RadioButton:
      return SpokenText(control.text);
    case ControlKind::Edit:
    case ControlKind::ListBox: {
      int label = LabelLeftOf(controls, control.rect);
      if (label < 0) label = FrameAround(controls, control.rect);
      return label < 0 ? std::string() : SpokenText(controls[label].text);
    }
    default:
      return {};
  }
}
